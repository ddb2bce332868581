/*
 * Shows the ranking of one week or month and keeps the player's own row in view. A change of game
 * type, period kind or period ends in Request; the reply fills the podium with the first three and
 * the list with the rest. From then on the view's reports of its visible rows drive PinMyItem,
 * which decides whether the pinned copy shows at the top or the bottom.
 */
#include "screens/wallet/ranking/popup_ranking.h"

#include "data/server_info.h"
#include "flow/replies.h"
#include "protocol/messages/lobby.h"

namespace Corvane {
namespace {

constexpr size_t kPodiumSize = 3;
constexpr int32_t kLastShownRank = 999;

QVariantMap RowOf(const PopupRankingRanker& ranker, const PopupRankingRanker& me) {
    // Without a rank above 0 the player's row is not marked, even if the keys agree.
    const bool isMe = ranker.UserKey == me.UserKey && me.Rank > 0;
    return {{"isMe", isMe},
            {"rank", ranker.Rank},
            {"rankText", ranker.Rank > kLastShownRank ? "999+" : QString::number(ranker.Rank)},
            {"nick", isMe ? me.Nick : ranker.Nick},
            {"point", Format("{0} PT", CommonUtil::RoundHalfToEven(ranker.Point))},
            {"avatar", ToNumber(ranker.Avatar)},
            {"userKey", ranker.UserKey}};
}

}  // namespace

void PopupRanking::Start() {
    LOBBY::RankList::Instance().AddRecvListener(this, &PopupRanking::OnRankList);
    connect(this, &PopupRanking::firstVisibleChanged, this, &PopupRanking::PinMyItem);
    connect(this, &PopupRanking::lastVisibleChanged, this, &PopupRanking::PinMyItem);
    SetWeekly(true);
}

void PopupRanking::SetRing(bool ring) {
    isRing = ring;
    Request();
}

void PopupRanking::SetWeekly(bool weekly) {
    isWeekly = weekly;
    // The new periods must be in place before SelectPeriod, because Request looks its key up in
    // periodData_. Place 0 is the newest and exists, as the list is never empty.
    SetPeriodList();
    SelectPeriod(0);
}

void PopupRanking::SelectPeriod(int index) {
    period = index;
    Request();
}

void PopupRanking::SetPeriodList() {
    const DataPool::ServerInfo& server = DataPool::ServerInfo::Instance();
    periodData_ = PeriodData::List(isWeekly, server.ServerTimeNow(),
                                   isRing ? server.StartDateRank_Ring : server.StartDateRank_MTT);
    QStringList texts;
    for (const PeriodData& entry : periodData_) texts.append(entry.ToString());
    periods = texts;
}

void PopupRanking::Request() const {
    using NetCommon::HOLDEM_SUB_TYPE;
    using NetCommon::RANK_PERIOD_TYPE;
    const PeriodData& key = periodData_.at(period);
    CommonUtil::ShowLoading();
    LOBBY::RankList::Instance().Send(isWeekly ? RANK_PERIOD_TYPE::week : RANK_PERIOD_TYPE::month,
                                     isRing ? HOLDEM_SUB_TYPE::ring : HOLDEM_SUB_TYPE::tournament, key.Year,
                                     key.PeriodValue);
}

void PopupRanking::OnRankList(const Json& reply) {
    // Comes before the check, so that a refusal also ends the loading display; the old standings
    // then stay.
    CommonUtil::HideLoading();
    if (IsRefused(reply)) return;
    RankingInfo info;
    info.SetData(DataOf(reply));
    isEmpty = info.Rankers.empty();
    SetTop3(info);
    SetItems(info);
}

void PopupRanking::SetTop3(const RankingInfo& info) {
    QList<QVariantMap> rows;
    for (size_t i = 0; i < std::min(kPodiumSize, info.Rankers.size()); ++i) {
        const PopupRankingRanker& ranker = info.Rankers[i];
        Debug::LogFormat("SetTop3 {0} {1} {2}", ranker.Rank, ranker.Nick, ranker.Point);
        rows.append(RowOf(ranker, info.MyRankInfo));
    }
    podium.SetRows(rows);
}

void PopupRanking::SetItems(const RankingInfo& info) {
    const PopupRankingRanker& me = info.MyRankInfo;
    QList<QVariantMap> rows;
    myIndex_ = -1;
    rankers.Clear();
    for (size_t i = kPodiumSize; i < info.Rankers.size(); ++i) {
        // Counted without the podium: the fifth ranker, i = 4, is row 1. A player on the podium
        // keeps -1 and gets no pinned row.
        if (info.Rankers[i].UserKey == me.UserKey) myIndex_ = static_cast<int>(rows.size());
        rows.append(RowOf(info.Rankers[i], me));
    }
    rankers.SetRows(rows);
    pinned.SetRows(myIndex_ < 0 ? QList<QVariantMap>() : QList{RowOf(me, me)});
    if (!rows.isEmpty()) {
        rankers.ScrollTo(0);
        Debug::LogFormat("SmoothScrollTo {0} {1} {2}", rows.value(firstVisible)["rank"].toInt(),
                         rows.value(lastVisible, rows.back())["rank"].toInt(), me.Rank);
    }
    // Each reply starts this afresh. The call below is needed because the visible range may not
    // have changed.
    mayPin_ = me.Point > 0;
    PinMyItem();
}

void PopupRanking::PinMyItem() {
    const bool wasSticky = showHeader || showTail;
    const bool isListed = myIndex_ >= 0;
    // Once the row has been in sight, pinning stays allowed until the next reply. With the player
    // at row 12 and rows 3 to 9 visible, the tail shows; with 15 to 21 the header; with 10 to 16
    // neither.
    mayPin_ = mayPin_ || (myIndex_ >= firstVisible && myIndex_ <= lastVisible);
    showHeader = isListed && mayPin_ && myIndex_ < firstVisible;
    showTail = isListed && mayPin_ && myIndex_ > lastVisible;
    if (wasSticky != (showHeader || showTail)) Debug::LogFormat("StickyMyItem {0}", !wasSticky);
}

}  // namespace Corvane
