/*
 * Runs the replay sheet in two steps: a channel's list of hands gives the pages, and each page's
 * gameid then asks for its record. Both replies come back through HandRecordManager's callbacks.
 * The last record is kept, so that switching between views redraws it without another request.
 * Page and record can differ while a reply is on its way, and isRecordCurrent_ holds back adding a
 * favorite and mailing until they agree.
 */
#include "screens/history/popup_hand_detail.h"

#include "data/server_info.h"
#include "flow/records/hand_record_manager.h"
#include "flow/replies.h"
#include "protocol/messages/record.h"
#include "screens/history/hand_sheet.h"
#include "screens/history/popup_hand_email.h"

namespace Corvane {
namespace {

constexpr int kTooManyFavoritesTerm = 55;
constexpr char kTurnPage[] = "TurnPage";
constexpr double kSliderRest = 0.5;

}  // namespace

void PopupHandDetail::Start() {
    isEmpty = cuid().isEmpty() && gameid().isEmpty();
    if (isEmpty) return;
    HandRecordManager& records = HandRecordManager::Instance();
    records.onUpdatePagerHandList.Add(this, &PopupHandDetail::OnPagerHandList);
    records.onUpdateDetailHandInfo.Add(this, &PopupHandDetail::OnDetailHandInfo);
    records.onUpdateFavoriteHandList.Add(this, &PopupHandDetail::RefreshByGameId);
    // With a cuid, the list comes first and its reply picks the page; otherwise the gameid is
    // already known and the record is asked for directly.
    cuid().isEmpty() ? RequestHand() : RECORD::HandUserList::Instance().Send(cuid);
}

void PopupHandDetail::OnPagerHandList(const std::vector<PagerHandInfo>& list) {
    pagerInfoList_ = list;
    totalPageCount = static_cast<int>(list.size());
    // The page index starts at -1, so this first move to 0 passes the same-page check and requests
    // the record.
    if (!list.empty()) return SetCurrentPageIndex(0);

    currentPageIndex = -1;
    gameid = QString();
    RefreshByGameId();
    // Has to run before handTime is set, because it empties handTime.
    OnDetailHandInfo(std::nullopt);
    handTime = HandTimeText(DataPool::ServerInfo::Instance().ServerTimeNow());
}

void PopupHandDetail::SetCurrentPageIndex(int index) {
    if (pagerInfoList_.empty()) return;
    // std::clamp needs a lower bound no greater than the upper, hence the empty check first. The
    // arrows rely on the clamp: left on page 0 asks for -1, gets 0, and stops at the next line.
    index = std::clamp(index, 0, totalPageCount - 1);
    if (index == currentPageIndex) return;
    currentPageIndex = index;
    sliderValue = index;
    gameid = pagerInfoList_.at(index).GameId;
    RequestHand();
}

void PopupHandDetail::OnSliderValueChanged(int value) {
    sliderValue = value;
    // Each change restarts the wait, so a drag from page 0 to 7 sends one request, once the slider
    // has rested, rather than one for each page passed.
    CancelInvoke(kTurnPage);
    Invoke(kTurnPage, kSliderRest, [this] { SetCurrentPageIndex(sliderValue); });
}

void PopupHandDetail::RequestHand() {
    isRecordCurrent_ = false;
    RefreshByGameId();
    RECORD::HandInfoPage::Instance().Send(gameid);
}

void PopupHandDetail::RefreshByGameId() {
    like = HandRecordManager::Instance().IsFavoriteHandInfo(gameid);
}

void PopupHandDetail::OnDetailHandInfo(const std::optional<DetailHandInfo>& hand) {
    detailHandInfo_ = hand;
    // After two quick page turns the first one's reply still comes; only its actions tell whose it is.
    isRecordCurrent_ = hand && (hand->Activities.empty() || hand->HandId() == gameid());
    isEmpty = !hand;
    handTime = hand ? hand->Summary.UpdatedAt : QString();
    handPotMoney = hand ? HandAmountText(hand->Summary.PotMoney, hand->IsTournament()) : QString();
    RefreshByType();
}

void PopupHandDetail::OnToggleClicked() {
    showDetail = !showDetail;
    RefreshByType();
}

// Without a record both lists are emptied. The signal comes last, so its listeners find both lists
// already replaced.
void PopupHandDetail::RefreshByType() {
    using Rows = QList<QVariantMap>;
    activities.SetRows(detailHandInfo_ && showDetail ? HandSheet::ActivityRows(*detailHandInfo_) : Rows());
    players.SetRows(detailHandInfo_ ? HandSheet::PotRows(*detailHandInfo_, showDetail) : Rows());
    Q_EMIT sheetReplaced();
}

void PopupHandDetail::OnLikeToggled(bool value) {
    HandRecordManager& records = HandRecordManager::Instance();
    // Removing needs only the gameid, so it works before the record is here; adding takes its data
    // from the record.
    if (!value) return records.HandUserFavoriteDel(gameid);
    // True only when a record is held, so this also makes the dereference below valid.
    if (!isRecordCurrent_) return;
    if (records.FavoriteHandCount() >= HandRecordManager::kMostFavorites) {
        ShowCommonPopup(kTooManyFavoritesTerm);
    } else if (const auto info = detailHandInfo_->GetMyHandPlayerInfo(gameid)) {
        records.HandUserFavoriteReg(*info);
    }
}

void PopupHandDetail::OnMailClicked() const {
    if (!isRecordCurrent_) return;
    auto& mail = dynamic_cast<PopupHandEmail&>(*CommonUtil::GetPopup("PopupHandEmail"));
    // Init copies the record, so turning the page later does not change what is mailed.
    mail.Init(*detailHandInfo_);
    mail.Show();
}

}  // namespace Corvane
