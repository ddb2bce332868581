/*
 * Fills the announcement list and runs the home ticker, both from AnnounceInfo and its update
 * event. The ticker keeps its own copy of the home notices; ShowLines sets the pair of visible
 * lines, and Roll animates from one to the other and then calls ShowLines for the next index.
 */
#include "screens/lobby/notices/announcements.h"

#include "data/popups.h"
#include "engine/application.h"
#include "screens/lobby/notices/broadcast_notice.h"

namespace Corvane {
namespace {

using DataPool::AnnounceInfo;

constexpr double kReadingSeconds = 4;
constexpr double kRollSeconds = 0.35;

}  // namespace

void AnnounceListAdapter::Awake() {
    AnnounceInfo::Instance().OnUpdateAnnounceList.Add(this, &AnnounceListAdapter::OnUpdateAnnounceList);
    OnUpdateAnnounceList();
}

void AnnounceListAdapter::OnUpdateAnnounceList() {
    rows.SetItems(AnnounceInfo::Instance().AnnounceList, &AnnounceInfo::Announce::ID, [](const auto& notice) {
        return QVariantMap{{"title", notice.Title}, {"time", notice.RegTime.toString("yyyy-MM-dd HH:mm")}};
    });
}

void AnnounceListAdapter::OnClickAnnounce(uint id) const {
    CommonUtil::ShowPopupAnnounceDetail(id);
}

void HomeAnnouncement::Start() {
    AnnounceInfo::Instance().OnUpdateAnnounceList.Add(this, &HomeAnnouncement::OnUpdateAnnounceList);
    BroadcastNotice::Instance().OnShowBroadcastNotice.Add(this, [this](bool show) { showsLines = !show; });
    OnUpdateAnnounceList();
    // The event only reports later changes, so a broadcast that is already showing has to be asked
    // for here.
    showsLines = !BroadcastNotice::Instance().IsShow();
}

void HomeAnnouncement::OnUpdateAnnounceList() {
    announceList_ = AnnounceInfo::Instance().AnnounceHomeList();
    ShowLines(0);
}

// Any index is wrapped: with three notices, index 3 shows notice 0 with notice 1 next. The empty
// list returns first, as the modulo would divide by zero.
void HomeAnnouncement::ShowLines(size_t index) {
    roll = 0;
    if (announceList_.empty()) {
        current = next = QString();
        return;
    }
    currentIndex_ = index % announceList_.size();
    current = announceList_[currentIndex_].Title;
    next = announceList_[(currentIndex_ + 1) % announceList_.size()].Title;
}

Routine HomeAnnouncement::Roll() {
    while (true) {
        co_await Seconds(kReadingSeconds);
        // A single notice has nothing to roll to. The loop does not wait for the tween, so the
        // four seconds include the 0.35 of the roll.
        if (announceList_.size() < 2 || Application::Instance().IsPaused()) continue;
        Animate(this).Number("roll", 1, kRollSeconds).OnComplete([this] { ShowLines(currentIndex_ + 1); });
    }
}

void HomeAnnouncement::OnAnnounceClicked() const {
    if (!announceList_.empty()) CommonUtil::ShowPopupAnnounceDetail(announceList_[currentIndex_].ID);
}

}  // namespace Corvane
