/*
 * Checks what a tournament reports as time passes: its state, the right to return and the blind
 * level. Times are taken from the server's clock, which SetNow moves, while the device clock
 * stands still 200 minutes before noon. A result that depended on the device clock or on the local
 * zone would therefore differ from the expected one. The state test builds a channel for each
 * case; the blind test goes through the registry, with freshly loaded levels and a newly listed
 * tournament.
 */
#include "data/player/my_info.h"
#include "data/server_info.h"
#include "support/client_test.h"
#include "support/data_samples.h"

namespace Corvane::Samples {
namespace {

using TournamentState = DataPool::TournamentChannel::TournamentState;

/// Each test runs in every time zone, and with a device clock that is hours off the server's.
class TournamentTimeTest : public ClientTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        Clock::StopAt(kStartTime - 200min);
        DataPool::MyInfo::Instance().SetLocation(CommonDefine::Location::Lobby);
        SetNow(0min);
    }

    static void SetNow(TimeSpan afterNoon) {
        DataPool::ServerInfo::Instance().SetServerTime(CommonDefine::Location::Lobby, kStartTime + afterNoon);
    }

    // A count of 0 leaves a table with nothing but its header, which is how a tournament without
    // levels is tested.
    static void LoadLevels(int count) {
        QByteArray text = "id,blindup_group,hand_seq,sb,bb,ante\n";
        for (int level = 1; level <= count; ++level) text += Format("{0},7,{0},1,2,0\n", level).toUtf8();
        Load(Table::BlindUpDefine, text);
    }

private:
    // A member rather than a step of SetUp, so the zone is already in force when SetUp sets the
    // clocks.
    ZoneScope zone_{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Zones, TournamentTimeTest, testing::ValuesIn(kZones));

// The cases sit on both sides of each limit. Entry opens at 60 s before the start, not at 61 s,
// and exactly at the start it still counts as early; 1 ms later the tournament is running. Closed
// registration changes nothing until that last minute. An offline tournament includes both ends of
// its window: it is in progress at 0 s with off_endTime now, but not 1 s before the start or 1 s
// after the end.
TEST_P(TournamentTimeTest, TheStateFollowsClockAndRegistration) {
    using enum TournamentState;
    const Json open = Json::object();
    const Json closed = {{"reg_endTime", In(0s)}};
    const Json offline = {{"is_off", true}, {"off_endTime", In(0s)}};
    const struct {
        TimeSpan startsIn;
        Json changes;
        TournamentState stranger, registered;
    } cases[] = {
        {1h, {{"reg_startTime", In(1s)}}, BeforeReg, BeforeReg},
        {61s, open, Register, Cancel},
        {60s, open, Register, EarlyEnter},
        {0s, open, Register, EarlyEnter},
        {-1ms, open, Registering, Enter},
        {61s, closed, Register, Cancel},
        {60s, closed, InProgress, InProgress},
        {0s, closed, InProgress, InProgress},
        {-1s, closed, RegDeadline, InProgress},
        {-1s, {{"isFinalTable", true}}, RegDeadline, InProgress},
        {-1s, {{"ingame_state", 1}}, RegDeadline, InProgress},
        {-1s, {{"reg_cnt", 50}}, Full, InProgress},
        {61s, {{"multi_phase", 2}}, Invitational, Invitational},
        {60s, {{"multi_phase", 2}}, Invitational, InProgress},
        {-1s, {{"multi_phase", 2}}, InProgress_MP_Over_2, InProgress},
        {-1h, {{"mtt_state", 2}, {"multi_phase", 2}}, Finished, Finished},
        {1h, {{"mtt_state", -1}}, Finished, Finished},
        {1s, offline, Invitational, Invitational},
        {0s, offline, InProgress_MP_Over_2, InProgress_MP_Over_2},
        {-1h, {{"is_off", true}, {"off_endTime", In(-1s)}}, Invitational, Invitational},
        {-1h, {{"is_off", true}, {"mtt_state", 2}}, Finished_Off, Finished_Off},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.startsIn.count()) + " ms " + c.changes.dump());
        const DataPool::TournamentChannel tournament(Tournament(1, c.startsIn, c.changes));
        // Drops the registration of the case before, so that the first check sees a stranger.
        Registry().Clear();
        EXPECT_EQ(EnumName(tournament.State()), EnumName(c.stranger));
        // Qualified because the using enum above brings in an enumerator Register that hides the
        // function.
        Samples::Register(1);
        EXPECT_EQ(EnumName(tournament.State()), EnumName(c.registered));
    }
}

TEST_P(TournamentTimeTest, APlayerWhoIsOutMayReturnUpToTheLimit) {
    DataPool::TournamentChannel tournament(Tournament(1, -10min, R"({"re_entryCnt":2})"));
    tournament.ApplyState({{"mtt_rank", -1}, {"re_entry_seq", 1}});
    EXPECT_EQ(tournament.State(), TournamentState::ReEntry);
    // mtt_rank is not sent again and keeps its -1, so it is the second re-entry reaching the limit
    // of 2 that ends ReEntry.
    tournament.ApplyState({{"re_entry_seq", 2}});
    EXPECT_EQ(tournament.State(), TournamentState::Registering);

    // Of 2 allowed, a count of 3 leaves none rather than a wrapped unsigned value, and a count of
    // 1 leaves one.
    tournament.RebuyCnt = tournament.AddonCnt = 2;
    Register(1).RemainRebuyCnt = 3;
    Register(1).RemainAddonCnt = 1;
    EXPECT_EQ(std::pair(tournament.RemainRebuyCnt(), tournament.RemainAddonCnt()), std::pair(0u, 1u));
}

// The break covers the last five minutes of each hour. From a start at 60, level 6 runs from 110
// to 120, but from 115 on its end moves to 125 and level 7 lasts until 135. A level still holds at
// its very end, as at 90. Long after the last level that level stays, and with no levels loaded it
// is level 1.
TEST_P(TournamentTimeTest, BlindLevelsAllowForTheHourlyBreak) {
    // Minutes after noon; a level lasts ten.
    const struct {
        int levels, start, now, level, levelEnd;
    } cases[] = {
        {20, 60, 0, 1, 70},     {20, 60, 85, 3, 90},    {20, 60, 90, 3, 90},    {20, 60, 114, 6, 120},
        {20, 60, 115, 6, 125},  {20, 60, 126, 7, 135},  {20, 117, 118, 1, 132}, {20, 117, 133, 2, 142},
        {20, 170, 176, 1, 185}, {20, 170, 236, 6, 240}, {6, 60, 900, 6, 120},   {0, 60, 900, 1, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("start {0}, now {1}", c.start, c.now).toStdString());
        LoadLevels(c.levels);
        ListTournaments({Tournament(1, c.start * 1min)});
        SetNow(c.now * 1min);
        EXPECT_EQ(Registry().GetCurrentBlindLevel(1), c.level);
        EXPECT_EQ((Registry().GetNextBlindUpTime(1, c.level) - kStartTime) / 1min, c.levelEnd);
    }
    // An unknown tournament has level 0, and its next time is simply now: the last case left the
    // clock at 900.
    EXPECT_EQ(Registry().GetCurrentBlindLevel(2), 0);
    EXPECT_EQ(Registry().GetNextBlindUpTime(2, 1), kStartTime + 900min);
}

}  // namespace
}  // namespace Corvane::Samples
