/*
 * Keeps the progress tab current while it is shown. Enabling waits a frame, then Listen connects
 * the sources and Fill writes the first values; after that, ranking updates refresh the stacks,
 * and channel updates, new rounds or a finished blind clock refresh the prize and the blinds.
 * Breaks take turns with this: StartBreakTime stops the blind clock and raises isBreakTime, which
 * holds back OnUpdateChannelState until EndBreakTime lowers it.
 */
#include "screens/tournament/detail/popup_tournament_progress.h"

#include "data/catalog/in_app_product_info.h"
#include "data/channels/channel_info.h"
#include "data/player/my_info.h"
#include "data/server_info.h"
#include "data/texts/time_text.h"
#include "data/tournament/tournament_rank_info.h"
#include "screens/tournament/detail/popup_tournament.h"
#include "screens/tournament/list/tournament_item.h"
#include "tables/game_main.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/table_focus.h"

namespace Corvane {
namespace {

using namespace DataPool;
using CommonUtil::UtcText;

DateTime Now() {
    return ServerInfo::Instance().ServerTimeNow();
}

}  // namespace

// The timers inside may be enabled after the tab, and run only once they are.
void PopupTournamentProgress::OnEnable() {
    BeforeNextFrame([this] {
        // The tab may have been hidden again during the wait.
        if (!IsActiveInHierarchy()) return;
        Listen();
        Fill();
    });
}

void PopupTournamentProgress::OnDisable() {
    // Drops a planned break along with any delayed refresh. The flag is lowered too, or updates
    // after the next showing would be ignored; Fill raises it again if a break is still running.
    CancelInvoke();
    isBreakTime = false;
}

void PopupTournamentProgress::Listen() {
    using Self = PopupTournamentProgress;
    TournamentRankInfo::Instance().OnUpdateRankInfoList.AddWhileEnabled(this, &Self::OnUpdateRankInfoList);
    breakTimeTimer()->OnTimeOver.AddWhileEnabled(this, &Self::EndBreakTime);
    if (IsInLobby()) ChannelInfo::Instance().onUpdateChannelState.AddWhileEnabled(this, &Self::OnUpdateChannelState);
    // At the tournament's own table the NEW_ROUND callback below brings the new level, so the
    // clock need not.
    if (!Owner().IsAtItsTable()) {
        // Not at once: at its very end a level is still the current one, and its clock would run out again.
        blindTimer()->OnTimeOver.AddWhileEnabled(
            this, [this] { Invoke("OnUpdateChannelState", 0, [this] { OnUpdateChannelState(); }); });
    }
    if (GameMain* scene = TableFocus::Current().GameMain) {
        scene->Callback().AddCallbackWhileEnabled("NEW_ROUND", this, &Self::OnUpdateChannelState);
        scene->Callback().AddCallbackWhileEnabled("TIME_TMT_BREAK", this, &Self::SetBreakTime);
    }
}

void PopupTournamentProgress::Fill() {
    if (Tournament().MultiPhase < 2) startChip = StartChipText();
    SetPrizeInfo();
    if (!Owner().HasStarted()) return;
    OnUpdateRankInfoList();
    // Comes before SetBreakTime, which may stop the blind clock again; in the reverse order the
    // clock would run during a break.
    SetBlindInfo();
    SetBreakTime();
}

void PopupTournamentProgress::OnUpdateRankInfoList() {
    const TournamentRankInfo& ranking = TournamentRankInfo::Instance();
    const int32_t rank = ranking.MyRank();
    myRank = rank > 0 ? QString::number(rank) : "-";
    userCount = Format("{0}/{1}", ranking.LiveCount, ranking.TotalCount());

    const int64_t bigBlind = BigBlind();
    const auto stack = [&](int64_t chips) -> QString {
        return ChipText(chips) + '\n' + BigBlindsText(chips, bigBlind);
    };
    maxChip = stack(ranking.MaxChip());
    avgChip = stack(ranking.AvgChip());
    minChip = stack(ranking.MinChip());
}

void PopupTournamentProgress::OnUpdateChannelState() {
    Debug::LogFormat("PopupTournamentProgress OnUpdateChannelState breakTimeObj: {0}", isBreakTime());
    // A finish that falls within a break is noticed only afterwards, when EndBreakTime calls this
    // again.
    if (isBreakTime) return;
    if (Tournament().IsFinished()) return Owner().TournamentEnd();
    SetPrizeInfo();
    if (Owner().HasStarted()) SetBlindInfo();
}

void PopupTournamentProgress::SetBlindInfo() {
    const TournamentChannel& tournament = Tournament();
    const uint16_t level = BlindLevel();
    // The offset is for display only: with BlLevelConst 10, level 3 reads 13, while the lookups
    // below still use 3.
    curBlindLv = QString::number(tournament.BlLevelConst + level);
    curBlind = GetBlindString(level);
    nextBlind = GetBlindString(level + 1);
    // The last level has nothing to count down to. Below it, a running clock is left alone, so
    // frequent updates do not restart it.
    if (level >= InAppProductInfo::Instance().GetBlindUpDefineCount(tournament.BlindUpGroup)) {
        blindTimer()->Clear();
    } else if (!blindTimer()->IsProgressing) {
        blindTimer()->Set(ChannelInfo::Instance().GetNextBlindUpTime(tournament.MTTID, level), true);
    }
}

QString PopupTournamentProgress::GetBlindString(int blindLv) const {
    const auto levels = InAppProductInfo::Instance().GetBlindUpDefineList(Tournament().BlindUpGroup);
    // Levels count from 1 and the list from 0. With 10 levels, 10 reads index 9, while 0 and 11
    // give "-", which is also how the last level shows its next blinds.
    if (blindLv < 1 || blindLv > std::ssize(levels)) return "-";
    const BlindUpDefine& level = levels[blindLv - 1];
    return Format("{0} / {1} (A {2})", ChipText(level.SB), ChipText(level.BB), ChipText(level.Ante));
}

void PopupTournamentProgress::SetPrizeInfo() {
    prize = TournamentItem::PrizeText(Tournament());
}

// A table knows of its own breaks, which also come for add-ons; anywhere else only the hourly one can be foreseen.
void PopupTournamentProgress::SetBreakTime() {
    Debug::LogFormat("SetBreakTime {0}", MyInfo::Instance().Location());
    const DateTime now = Now();
    if (Owner().IsAtItsTable()) {
        const auto& table = HoldemDataManager::Instance();
        // An end already past is ignored, and the return keeps the hourly rule away from a table.
        if (table.IsActiveBreakTime && now < table.BreakEnd) StartBreakTime(table.BreakEnd);
        return;
    }
    // If the break started at minute 55 and took 5, then at 14:20 it would be planned for 14:55,
    // 2100 seconds ahead, and at 14:57 it would start at once with its end at 15:00. The end is
    // not compared with now, so the break has to last until the hour is over.
    const DateTime start = std::chrono::floor<std::chrono::hours>(now) + ChannelInfo::StartBreakMin;
    const DateTime end = start + ChannelInfo::BreakTime;
    if (now >= start) return StartBreakTime(end);
    Debug::LogFormat("SetBreakTime {0} {1} {2} {3}", UtcText(now), UtcText(start), UtcText(end),
                     ToSeconds(start - now));
    // This can run several times before the break, and only the latest plan may remain.
    CancelInvoke("StartBreakTime");
    Invoke("StartBreakTime", ToSeconds(start - now), [this, end] { StartBreakTime(end); });
}

void PopupTournamentProgress::StartBreakTime(DateTime end) {
    Debug::LogFormat("StartBreakTime {0}", ToSeconds(end - Now()));
    // Raised first, so that a channel update from here on cannot set the blind clock again.
    isBreakTime = true;
    blindTimer()->Clear();
    breakTimeTimer()->Set(end, true);
}

void PopupTournamentProgress::EndBreakTime() {
    Debug::Log("EndBreakTime");
    breakTimeTimer()->Clear();
    // Must be lowered before OnUpdateChannelState, which otherwise returns at once and leaves the
    // blinds without a clock. SetBreakTime then looks for the next break.
    isBreakTime = false;
    OnUpdateChannelState();
    SetBreakTime();
}

}  // namespace Corvane
