/*
 * Fills the player, ranking and table tabs of a tournament's details. The adapters listen to
 * shared data pools, fill their rows once in Start and rebuild them on later updates. The table
 * list also remembers in unfolded_ which tables are open: a click changes that set, fetches
 * players if some are missing, and the rows are then rebuilt from the pool. Watching a table goes
 * through the table manager or a direct request, depending on whether the player is already in a
 * game.
 */
#include "screens/tournament/detail/player_tabs.h"

#include "data/channels/channel_info.h"
#include "data/player/my_info.h"
#include "data/tournament/tournament_rank_info.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/messages/tournament.h"
#include "screens/tournament/detail/popup_tournament.h"
#include "tables/holdem/holdem_table_manager.h"
#include "tables/table_focus.h"

namespace Corvane {

using namespace CommonUtil;
using namespace DataPool;

// ---- PopupTournamentPlayer

void PopupTournamentPlayer::Start() {
    if (IsInLobby()) ChannelInfo::Instance().onUpdateChannelState.Add(this, &PopupTournamentPlayer::Refresh);
    Refresh();
}

void PopupTournamentPlayer::Refresh() {
    const bool isRunning = Owner().HasStarted() || Tournament().MttState == NetCommon::MTT_STATE::in_progress;
    // The flag is only ever raised here, so a tab that has appeared does not vanish when the
    // tournament finishes while the popup is open.
    if (isRunning && !Tournament().IsFinished()) canShowTables = true;
}

// ---- PopupTournamentRankListAdapter

void PopupTournamentRankListAdapter::Start() {
    TournamentRankInfo::Instance().OnUpdateRankInfoList.Add(this,
                                                            &PopupTournamentRankListAdapter::OnUpdateRankInfoList);
    OnUpdateRankInfoList();
}

void PopupTournamentRankListAdapter::OnUpdateRankInfoList() {
    const std::vector<RankInfo>& players = TournamentRankInfo::Instance().RankInfoList;
    rows.SetItems(players, &RankInfo::NickData, [this](const RankInfo& player) { return RowOf(player); });
    // The rows are keyed by NickData, so the player's own row is found by the tournament nick. The
    // index is -1 when the player is not in the list.
    myIndex = static_cast<int>(rows.Keys().lastIndexOf(Tournament().TMT_Nick));
    myRow = rows.Row(myIndex);
}

QVariantMap PopupTournamentRankListAdapter::RowOf(const RankInfo& player) const {
    const bool isMine = player.NickData == Tournament().TMT_Nick;
    return {{"isMine", isMine},
            {"isOut", player.Drop},
            {"rank", RankText(player)},
            {"nick", isMine ? player.MyNickForUI() : player.NickForUI()},
            {"chip", player.Prize.isEmpty() ? GetTranslationCommon(100) : player.Prize}};
}

// Gives the place as text, or a dash while it would mean nothing. The first rule that applies
// wins. For a player ranked 57 without a prize, the text is a dash while registration is open and
// 57 once it is blocked.
QString PopupTournamentRankListAdapter::RankText(const RankInfo& player) const {
    using State = TournamentChannel::TournamentState;
    const TournamentChannel& tournament = Tournament();
    const State state = tournament.State();
    // The range test relies on the order of the TournamentState values. From the second phase on
    // it does not apply, so places can show before that phase begins.
    if (tournament.MultiPhase < 2 && state >= State::Register && state <= State::EarlyEnter) return "-";
    // Whoever is still in when a phase with a successor finishes gets a fixed text instead of a
    // place. This stands before the prize test, because these players may have no prize.
    if (tournament.NextMTTID != 0 && tournament.IsFinished() && !player.Drop) return GetTranslationCommon(49);
    // Late entries still push down the place of whoever is out.
    if (player.Prize.isEmpty() && !tournament.IsTournamentRegBlock()) return "-";
    return QString::number(player.Rank);
}

// ---- PopupTournamentTableListAdapter

void PopupTournamentTableListAdapter::Start() {
    TournamentTableInfo& pool = TournamentTableInfo::Instance();
    pool.OnUpdateTableList.Add(this, &PopupTournamentTableListAdapter::OnUpdateTableList);
    pool.OnUpdateTablePlayerInfo.Add(this, &PopupTournamentTableListAdapter::OnUpdateTablePlayerInfo);
    OnUpdateTableList();
}

void PopupTournamentTableListAdapter::OnUpdateTableList() {
    // A new table list starts with all tables folded, which also drops ids of tables that are
    // gone.
    unfolded_.clear();
    ShowTables();
}

void PopupTournamentTableListAdapter::OnUpdateTablePlayerInfo(const TableInfo& table) {
    Debug::LogFormat("PopupTournamentTableListAdapter OnUpdateTablePlayerInfo TID: {0} UserCnt: {1}", table.TID,
                     table.UserCnt);
    // The players of a table out of sight would pull the list back to it, away from where the player scrolled; its row
    // still takes them, to show them open when it comes back.
    if (IsInSight(table.TID)) return RequestChangeItemSize(table.TID, false);
    ShowTables();
}

void PopupTournamentTableListAdapter::ShowTables() {
    rows.SetItems(TournamentTableInfo::Instance().TableInfoList(), &TableInfo::TID, [this](const TableInfo& table) {
        const bool isUnfold = unfolded_.contains(table.TID);
        // Players are built only for open tables; a folded row carries an empty list.
        return QVariantMap{{"userCount", Format(GetTranslationCommon(103), table.UserCnt)},
                           {"isMyTable", table.IsMyTable()},
                           {"isUnfold", isUnfold},
                           {"players", isUnfold ? PlayerList(table) : QVariantList()}};
    });
}

QVariantList PopupTournamentTableListAdapter::PlayerList(const TableInfo& table) const {
    Debug::LogFormat("PopupTournamentTablePlayerList SetPlayerList Count: {0} activeInHierarchy: {1}",
                     table.TournamentPlayerInfos.size(), IsActiveInHierarchy());
    const int64_t bigBlind = BigBlind();
    QVariantList list;
    for (const TournamentPlayerInfo& player : table.TournamentPlayerInfos) {
        const bool isMine = player.UserKey == MyInfo::Instance().UserKey;
        list.append(QVariantMap{{"isMine", isMine},
                                {"nick", isMine ? player.MyNickForUI() : player.NickForUI()},
                                {"chip", ChipText(player.Chip)},
                                {"bb", BigBlindsText(player.Chip, bigBlind)}});
    }
    return list;
}

// Rebuilds the rows and scrolls to the table. Opening row 4 scrolls to row 4, folding it scrolls
// to row 3, so that the row before it is in view too. Folding row 0 would give -1, which is raised
// to 0, as is the index of a table no longer listed.
void PopupTournamentTableListAdapter::RequestChangeItemSize(const QString& tid, bool off) {
    Debug::LogFormat("PopupTournamentTableListAdapter RequestChangeItemSize off: {0}", off);
    ShowTables();
    const auto index = static_cast<int>(rows.Keys().indexOf(tid));
    rows.ScrollTo(std::max(0, off ? index - 1 : index));
}

bool PopupTournamentTableListAdapter::IsInSight(const QString& tid) const {
    QQuickItem* view = list();
    if (!view || !view->isVisible()) return false;
    // Held as a QVariant to compare directly with the row's index property; items without that
    // property do not match.
    const QVariant index = static_cast<int>(rows.Keys().indexOf(tid));
    // The view keeps some rows made beyond its edges, so a made row is not yet one in sight.
    const auto* content = view->property("contentItem").value<QQuickItem*>();
    // The row's rectangle is brought into the view's coordinates, since its own position is
    // relative to the scrolled content. A row that is partly cut off still counts as in sight.
    return content && std::ranges::any_of(content->childItems(), [&](const QQuickItem* row) {
               return row->isVisible() && row->property("index") == index &&
                      row->mapRectToItem(view, row->boundingRect()).intersects(view->boundingRect());
           });
}

// Folds an open table at once. A closed one is marked as open first and then shown right away if
// the pool holds as many players as the table counts; otherwise the players are requested, and the
// rows are rebuilt when OnUpdateTablePlayerInfo is called.
void PopupTournamentTableListAdapter::OnClickFold(const QString& tid) {
    if (unfolded_.remove(tid)) return RequestChangeItemSize(tid, true);
    unfolded_.insert(tid);
    const TableInfo* table = TournamentTableInfo::Instance().TableInfos.Find(tid);
    if (table && table->TournamentPlayerInfos.size() == table->UserCnt) return RequestChangeItemSize(tid, false);
    ShowLoading();
    TOURNAMENT::TournamentLobbyTablePlayerList::Instance().Send(Tournament().MTTID, tid);
}

void PopupTournamentTableListAdapter::OnClickWatch(const QString& tid) {
    const uint32_t mttID = Tournament().MTTID;
    // From within a game the table manager takes over, and the focused table's ids are left
    // untouched here.
    if (MyInfo::Instance().IsInGame()) return HoldemTableManager::Instance().TournamentObserverEnter(mttID, tid);
    ShowLoading();
    // The focus gets the tournament's number as its CID and the table's id before the request goes
    // out, so both are in place when the reply comes.
    TableFocus::Current().SetCID(QString::number(mttID));
    TableFocus::Current().SetTID(tid);
    TOURNAMENT::TournamentObserverEnter::Instance().Send(mttID, tid);
}

}  // namespace Corvane
