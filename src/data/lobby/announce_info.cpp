/*
 * Holds the notices of one page and tells listeners when they change. A list reply replaces the
 * page and raises the event; a detail reply later fills in one of those notices, found by its ID,
 * and opens it. IsAnnounceContentsEmpty tells a caller whether that second reply is still needed.
 */
#include "data/lobby/announce_info.h"

#include "data/fields.h"
#include "data/popups.h"

namespace Corvane::DataPool {

namespace {

constexpr int32_t kPageSize = 10;

}  // namespace

QString AnnounceInfo::Announce::ToString() const {
    return Format("ID:{0}, SortNum:{1}, Title:{2}", ID, SortNum, Title);
}

void AnnounceInfo::SetAnnounceList(const Json& data) {
    const Fields page(data);
    page.Read("reqPage", currentPageIndex);
    totalPageCount = page.Get<int32_t>("total") / kPageSize + 1;

    AnnounceList.clear();
    for (const Json& entry : page.List("list")) {
        const Fields fields(entry);
        Announce announce;
        fields.Read("id", announce.ID);
        fields.Read("title", announce.Title);
        announce.RegTime = ToLocal(fields.Get<DateTime>("regTime"));
        fields.Read("sort_num", announce.SortNum);
        AnnounceList.push_back(announce);
    }
    OnUpdateAnnounceList.Raise();
}

void AnnounceInfo::SetAnnounceDetail(const Json& data) {
    const Fields fields(data);
    const auto announce = std::ranges::find(AnnounceList, fields.Get<uint32_t>("id"), &Announce::ID);
    // The page may have been replaced while the detail was under way; a notice that has left it is
    // neither filled in nor opened.
    if (announce == AnnounceList.end()) return;

    fields.Read("content", announce->Content);
    fields.Read("link_type", announce->LinkType);
    fields.Read("link_addr", announce->LinkAddr);
    announce->HasDetail = true;
    CommonUtil::ShowPopupAnnounceDetail(announce->ID);
}

std::vector<AnnounceInfo::Announce> AnnounceInfo::AnnounceHomeList() const {
    std::vector<Announce> pinned = AnnounceList;
    std::erase_if(pinned, [](const Announce& announce) { return announce.SortNum == 0; });
    // Stable, so equal numbers keep the page's order: 2, 0, 1, 2 gives 1 and then the two 2s as
    // they came.
    std::ranges::stable_sort(pinned, {}, &Announce::SortNum);
    return pinned;
}

bool AnnounceInfo::IsAnnounceContentsEmpty(uint32_t id, Announce& announce) const {
    const auto found = std::ranges::find(AnnounceList, id, &Announce::ID);
    announce = found == AnnounceList.end() ? Announce() : *found;
    return !announce.HasDetail;
}

}  // namespace Corvane::DataPool
