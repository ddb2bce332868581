/*
 * Fills the blind list and the prize list. The blind levels are built once from the catalogue, and
 * showing the tab again only moves the mark to the current level. The prizes depend on the entries
 * and the total, so in the lobby they are rebuilt on registry updates; at a table they are
 * computed once, at the start.
 */
#include "screens/tournament/detail/structure_tabs.h"

#include "data/catalog/in_app_product_info.h"
#include "data/channels/channel_info.h"
#include "data/tournament/tournament_prize_info.h"
#include "data/tournament/tournament_rank_info.h"
#include "screens/tournament/detail/popup_tournament.h"

namespace Corvane {

using namespace DataPool;

void PopupTournamentBlindListAdapter::Start() {
    const TournamentChannel& tournament = Tournament();
    QList<QVariantMap> levels;
    for (const BlindUpDefine& level : InAppProductInfo::Instance().GetBlindUpDefineList(tournament.BlindUpGroup)) {
        // The size is read before the row is added, so with BlLevelConst 10 the first row is level
        // 11.
        levels.append({{"level", tournament.BlLevelConst + levels.size() + 1},
                       {"blind", QString(ChipText(level.SB) + '/' + ChipText(level.BB))},
                       {"ante", ChipText(level.Ante)},
                       {"time", Format("{0}:00", tournament.BlindUpMin)}});
    }
    rows.SetRows(levels);
    ShowCurrentLevel();
}

void PopupTournamentBlindListAdapter::OnEnable() {
    // Before Start has filled the rows there is nothing to scroll to, and Start marks the level
    // itself.
    if (rows.Count() > 0) ShowCurrentLevel();
}

void PopupTournamentBlindListAdapter::ShowCurrentLevel() {
    // 0 means that no level is current, before the start or after the finish. Otherwise levels
    // count from 1, without BlLevelConst, so level 4 scrolls to row 3.
    currentBlindUpLevel = Owner().HasStarted() && !Tournament().IsFinished() ? BlindLevel() : 0;
    Debug::LogFormat("PopupTournamentBlindListAdapter CurrentBlindUpLevel: {0}", currentBlindUpLevel());
    if (currentBlindUpLevel != 0) rows.ScrollTo(currentBlindUpLevel - 1);
}

void PopupTournamentPrizeListAdapter::Start() {
    if (IsInLobby()) {
        ChannelInfo& registry = ChannelInfo::Instance();
        registry.onUpdateChannelState.Add(this, &PopupTournamentPrizeListAdapter::RetrieveDataAndUpdate);
        registry.OnTournamentMyInfoUpdated.Add(this, &PopupTournamentPrizeListAdapter::RetrieveDataAndUpdate);
    }
    RetrieveDataAndUpdate();
}

void PopupTournamentPrizeListAdapter::RetrieveDataAndUpdate() {
    // Updates that arrive while the tab is hidden are skipped.
    if (!IsActiveInHierarchy()) return;
    const TournamentChannel& tournament = Tournament();
    // At a table the registry is not polled, so the ranking is the fresher source.
    const TournamentRankInfo& ranking = TournamentRankInfo::Instance();
    const uint32_t players = IsInLobby() || tournament.MultiPhase > 1 ? tournament.RegCnt : ranking.TotalCount();
    // A ranking without a positive total falls back to the registry's, even at a table.
    const int64_t total = IsInLobby() || ranking.TotalPrize <= 0 ? tournament.TotalPrize() : ranking.TotalPrize;

    QList<QVariantMap> places;
    // Prizes are worked out for at least two players, so 0 or 1 entries still give the list for 2.
    for (const auto& place : TournamentPrizeInfo::Instance().GetRankPrizeList(
             tournament.PrizeType, total, std::max(2u, players), tournament.PrizeProductUID, tournament.PrizeGtdGroup,
             tournament.MostPlayers())) {
        places.append({{"rank", places.size() + 1}, {"prize", place.PrizeStr}, {"rate", place.Rate}});
    }
    rows.SetRows(places);
}

}  // namespace Corvane
