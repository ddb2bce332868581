/*
 * Drives a banner carousel through one number, place, which timer, drag and snap all move. Scrolls
 * go through ScrollTo, which wraps the index at the end of the move, so place may pass the last
 * banner while moving. A drag stops the timer and the running scroll, and its end snaps to a whole
 * banner and starts the timer again. A click maps place back to a banner and follows its link by
 * type.
 */
#include "screens/lobby/notices/banner_list_adapter.h"

#include "data/avatar_manager.h"
#include "data/player/my_info.h"
#include "data/popups.h"
#include "engine/application.h"
#include "foundation/convert.h"
#include "foundation/popups.h"
#include "screens/lobby/home_lobby.h"

namespace Corvane {
namespace {

using CommonUtil::ConvertTo;
using DataPool::BannerInfo;

enum LinkType : uint32_t { kWebPage = 1, kNotice, kInApp };

constexpr double kAutoScrollInterval = 5;
constexpr double kAutoScrollSeconds = 0.5;
constexpr double kSnapSeconds = 0.2;
/// A drag by this part of a banner is enough to turn to the next.
constexpr double kTurnDistance = 0.15;

constexpr uint16_t kFirstPopupKey = 101;
/// After a "-" comes the tab to open.
constexpr std::array kPopupNames{"PopupProfile",         "PopupSafe",           "PopupMegaWheel", "PopupShop",
                                 "PopupHandRecord",      "PopupMission",        "PopupRanking",   "PopupSetting-Game",
                                 "PopupSetting-Betting", "PopupSetting-Account"};

void ShowMyProfile() {
    const auto& me = DataPool::MyInfo::Instance();
    // The popup needs the picture, so it opens from the callback. The key is captured by value
    // because the callback may run later.
    AvatarManager::Instance().GetAvatar(me.Avatar(), me.UserKey, [userKey = me.UserKey](const QString& picture) {
        CommonUtil::ShowPopupWith("PopupProfile", {{"userKey", userKey}, {"avatar", picture}});
    });
}

void FollowInAppLink(const QString& address) {
    // A game may also be named, which is no fault of the address.
    bool isNumber = false;
    const uint16_t key = address.toUShort(&isNumber);
    // Key 101 gives index 0 and 110 gives 9, the last name. Key 100 gives -1, which becomes a huge
    // size_t, so the single check below rejects keys on both sides. Text that is no number takes
    // the array's size and fails the same check.
    const auto index = isNumber ? static_cast<size_t>(key - kFirstPopupKey) : kPopupNames.size();
    if (index >= kPopupNames.size()) return HomeLobby::Instance()->ShowGamePage(ConvertTo<HomeLobby::SubType>(address));

    const QStringList parts = QString(kPopupNames[index]).split('-');
    if (parts.first() == "PopupProfile") return ShowMyProfile();
    Popup* popup = CommonUtil::ShowPopup(parts.first());
    // "PopupSetting-Game" opens PopupSetting and then calls ShowTab with "Game". The call goes by
    // name, so a renamed ShowTab would fail at run time, not at compile time.
    if (parts.size() > 1) QMetaObject::invokeMethod(popup, "ShowTab", Q_ARG(QString, parts.last()));
}

}  // namespace

void BannerListAdapter::Start() {
    BannerInfo::Instance().OnUpdateBannerList.Add(this, &BannerListAdapter::RetrieveDataAndUpdate);
    ImgDownloadManager::Instance().OnDownloadComplete.Add(this, &BannerListAdapter::OnDownloadComplete);
    RetrieveDataAndUpdate();
    // Reads the row count, so the rows must be filled first. Two banners do not loop but go back
    // and forth.
    loops = banners.Count() > 2;
    StartAutoScroll();
}

void BannerListAdapter::OnDisable() {
    CancelInvoke();
    scroll_.Complete();
    // Puts place on a whole banner, so that a drag cut short does not leave the view between two
    // when it returns.
    place = currentItemIndex();
}

ImgDownloadManager::Type BannerListAdapter::PictureType() const {
    return homeBanner ? ImgDownloadManager::Type::HomeBanner : ImgDownloadManager::Type::LobbyBanner;
}

void BannerListAdapter::RetrieveDataAndUpdate() {
    data_ = BannerInfo::Instance().BannerInfos;
    banners.SetItems(data_, &BannerInfo::Banner::BID, [this](const BannerInfo::Banner& banner) {
        const auto* picture = ImgDownloadManager::Instance().Get(PictureType(), QString::number(banner.BID),
                                                                 homeBanner ? banner.Img_Home : banner.Img_Lobby);
        // Without a picture yet, the row gets an empty one; OnDownloadComplete redraws the rows
        // later.
        return QVariantMap{{"picture", picture ? picture->Sprite : QString()}};
    });
}

void BannerListAdapter::OnDownloadComplete(const ImgDownloadManager::ImageInfo& info) {
    Debug::LogFormat("BannerListAdapter OnDownloadComplete homeBanner: {0} info.Type: {1} info.PrimaryKey: {2}",
                     homeBanner(), info.Type, info.PrimaryKey);
    // Home and lobby carousels both hear this event, and each redraws only for its own type.
    if (info.Type == PictureType()) banners.Redraw();
}

void BannerListAdapter::StartAutoScroll() {
    // OnEnable, Start and the end of a drag all come here, so the old timer is dropped before a
    // new one starts.
    CancelInvoke();
    if (banners.Count() < 2) return;
    InvokeRepeating("AutoScroll", kAutoScrollInterval, kAutoScrollInterval, [this] { AutoScroll(); });
}

void BannerListAdapter::AutoScroll() {
    if (Application::Instance().IsPaused()) return;
    const int next = currentItemIndex + 1;
    // With three looping banners at index 2, the target is 3, and ScrollTo turns that into 0 on
    // arrival. With two, the step after index 1 goes back to 0.
    ScrollTo(loops || next < banners.Count() ? next : 0, kAutoScrollSeconds);
}

void BannerListAdapter::ScrollTo(int target, double seconds) {
    scroll_.Kill();
    scroll_ = Animate(this).Number("place", target, seconds).OnComplete([this, target] {
        const int count = std::max(1, banners.Count());
        // Adding count handles negative targets: for -1 of 3, the remainder is -1, then 2. The
        // minimum of 1 avoids a division by zero if the list was emptied during the scroll.
        currentItemIndex = (target % count + count) % count;
        place = currentItemIndex();
    });
}

void BannerListAdapter::OnBeginDrag() {
    if (banners.Count() < 2) return;
    Debug::Log("OnBeginDrag");
    CancelInvoke();
    scroll_.Kill();
    // May be a fraction when the drag catches a scroll halfway.
    dragStart_ = place;
}

void BannerListAdapter::OnDrag(double distance) {
    if (banners.Count() < 2) return;
    // A drag to the right lowers place: from 1, a distance of 0.3 gives 0.7.
    const double wanted = dragStart_ - distance;
    place = loops ? wanted : std::clamp(wanted, 0.0, banners.Count() - 1.0);
}

void BannerListAdapter::OnEndDrag() {
    if (banners.Count() < 2) return;
    Debug::Log("OnEndDrag");
    ScrollToCenter();
}

void BannerListAdapter::ScrollToCenter() {
    Debug::Log("ScrollToCenter");
    // From 1, a drag to 1.2 gives ceil(1.05) = 2 and turns, while 1.1 gives ceil(0.95) = 1 and
    // springs back. To the left, 0.8 gives floor(0.95) = 0.
    const double target = place > dragStart_ ? std::ceil(place - kTurnDistance) : std::floor(place + kTurnDistance);
    // The snap into place cancels whatever scroll is still under way.
    Debug::Log("OnSnappingStarted");
    ScrollTo(static_cast<int>(target), kSnapSeconds);
    StartAutoScroll();
}

void BannerListAdapter::OnClick() const {
    if (data_.empty()) return;
    // In the middle of a scroll, the banner that fills most of the view is meant.
    const auto count = std::ssize(data_);
    // While looping, place can lie outside the list: with three banners, 2.6 rounds to 3 and means
    // banner 0, and -0.6 rounds to -1 and means banner 2. The signed count keeps the remainder
    // correct for negatives.
    const auto banner = data_.at((CommonUtil::RoundHalfToEven(place) % count + count) % count);
    switch (banner.Link_Type) {
        case kWebPage: CommonUtil::ShowPopupWith("PopupWebView", {{"OpenURL", banner.Link_Addr}}); break;
        case kNotice: CommonUtil::ShowPopupAnnounceDetail(ConvertTo<uint32_t>(banner.Link_Addr)); break;
        case kInApp: FollowInAppLink(banner.Link_Addr); break;
        default: break;
    }
}

}  // namespace Corvane
