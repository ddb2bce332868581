/*
 * Collects banners across replies, told apart by BID, and requests both pictures of a newly met
 * one before sorting the list and raising the event.
 */
#include "data/lobby/banner_info.h"

#include "data/fields.h"
#include "data/img_download_manager.h"

namespace Corvane::DataPool {

BannerInfo::Banner::Banner(const Json& entry) {
    const Fields fields(entry);
    fields.Read("bid", BID);
    fields.Read("link_type", Link_Type);
    fields.Read("link_addr", Link_Addr);
    fields.Read("img_home", Img_Home);
    fields.Read("img_lobby", Img_Lobby);
    fields.Read("sort_num", SortNum);
}

void BannerInfo::SetBannerList(const Json& list) {
    const std::vector<Banner> listed(list.begin(), list.end());
    // Walking backwards puts the later entries of a reply first, and the stable sort below keeps
    // them so among equal SortNum. A BID listed twice is added once, from its last entry.
    for (const Banner& banner : listed | std::views::reverse) {
        if (std::ranges::count(BannerInfos, banner) > 0) continue;
        BannerInfos.push_back(banner);
        const QString key = QString::number(banner.BID);
        ImgDownloadManager::Instance().Download(ImgDownloadManager::Type::HomeBanner, key, banner.Img_Home);
        ImgDownloadManager::Instance().Download(ImgDownloadManager::Type::LobbyBanner, key, banner.Img_Lobby);
    }
    std::ranges::stable_sort(BannerInfos, {}, &Banner::SortNum);
    OnUpdateBannerList.Raise();
}

}  // namespace Corvane::DataPool
