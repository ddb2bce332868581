/*
 * Gives the table tests a user, a focus and builders for the server's messages. A snapshot is
 * built, changed where needed and joined, after which the other helpers deal, act and end hands at
 * that table. They all go through one sending method, which feeds the registry first and then the
 * screen. The registry and the screen are shared instances, while the focus and the record of sent
 * messages belong to the single test.
 */
#pragma once

#include "data/player/my_info.h"
#include "protocol/network_manager.h"
#include "support/client_test.h"
#include "support/data_samples.h"
#include "tables/game_main.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/holdem/holdem_table_manager.h"
#include "tables/table_focus.h"

namespace Corvane {

using namespace GameDefine;
using namespace std::chrono_literals;
using NetEvent::GTOC;
using Samples::SubType;
using testing::ElementsAre;

/// The table models with the least of a game manager around them. The player at seat n is "Pn"; the user is "P1".
class TableTest : public ClientTest {
protected:
    static constexpr int kTournament = 7;

    // Stands in for the move between tables: the focus is changed first, and then the screen loads
    // the table with that id from what the registry holds.
    struct Focus : TableFocus {
        void MoveTable(const QString& tid) override {
            SetTID(tid);
            Screen().SetTableInfo(tid);
        }
    };

    // Ignores the messages, since the tests pass them to the models directly. It matters just that
    // a scene is open.
    struct Scene : GameMain {
        void OnNotiGame(GTOC, const Json&) override {}
    };

    TableTest() {
        // Key and nickname match the entry of seat 1, which is how the models can recognise that
        // player as the user.
        DataPool::MyInfo::Instance().UserKey = "1";
        DataPool::MyInfo::Instance().SetNick("P1");
        NetworkManager::Instance().OnSend.Add(
            this, [this](NetEvent::CTOS ctos, const Json& data) { sent.emplace_back(ctos, data); });
        // The same id is the default of the sending helpers, so a message without an id goes to
        // the table on screen.
        focus.SetTID("A");
    }

    static HoldemDataManager& Screen() { return HoldemDataManager::Instance(); }
    static HoldemTableManager& Registry() { return HoldemTableManager::Instance(); }
    static HoldemTable& Table(const QString& tid = "A") {
        // The list of ids and the list of tables share their order. The id must belong to a joined
        // table, because an unknown one gives the index -1.
        return *Registry().HoldemTables().at(Registry().TIDList().indexOf(tid));
    }
    static PlayerInfo& Player(int seat, const HoldemModel& model = Screen()) {
        return *model.PlayerInfos.At(SeatNum(seat));
    }
    static Scene* OpenScene() { return Component::Create<Scene>(Stage::Instance().SceneLayer()); }
    static std::string NameAt(int seat) { return "P" + std::to_string(seat); }

    static Json With(Json record, const char* changes) {
        // Merges objects at every depth but replaces arrays whole. The record is a copy, so the
        // caller's JSON stays as it was.
        record.update(Json::parse(changes), true);
        return record;
    }

    static Json SeatEntry(int seat, int64_t chips = 10'000) {
        return {{"seatNum", seat}, {"id", seat},    {"name", NameAt(seat)},    {"avata", 1},
                {"chips", chips},  {"chip", chips}, {"isDisConnected", false}, {"isEmpty", false},
                {"isLeave", false}};
    }

    /// An idle table with blinds of 100 and 200, and these stacks from seat 1 on.
    static Json Snapshot(const char* tid, const std::vector<int64_t>& stacks = {10'000, 10'000, 10'000},
                         SubType subType = SubType::ring) {
        Json pack = Json::parse(R"({"seats":[], "table":{"cid":"10101", "state":3, "minBuyIn":2000, "maxPlayers":6,
            "dealer":1, "smallBlind":100, "bigBlind":200, "ante":0, "game":{}, "players":[], "gameWinners":[],
            "breakInfo":{"active":false}}})");
        pack["table"]["tid"] = tid;
        pack["table"]["sub_type"] = ToNumber(subType);
        pack["tmtState"] = TournamentState();
        // The table's time is the current clock written as an offset from the start, so it stays
        // right after a test has advanced the clock.
        pack["tableTime"] = Samples::In(Clock::UtcNow() - kStartTime);
        for (size_t i = 0; i < stacks.size(); ++i) pack["seats"].push_back(SeatEntry(i + 1, stacks[i]));
        return pack;
    }

    static Json TournamentSnapshot(const char* tid) {
        return Snapshot(tid, {10'000, 10'000, 10'000}, SubType::gold_tournament);
    }

    static Json TournamentState() {
        return {{"mtt_id", kTournament}, {"ingame_state", 0}, {"isFinalTable", false}, {"finalTid", ""}};
    }

    /// To the registry, and then to the screen if the table is in focus.
    void Send(GTOC gtoc, const Json& pack = Json::object(), const QString& tid = "A") {
        // Checked before the registry runs, because handling the message may move the focus.
        // Checked afterwards, a table that has just been brought to the screen would receive the
        // same message twice.
        const bool isOnScreen = tid == focus.TID();
        Registry().OnNotiGame(gtoc, tid, pack);
        if (!isOnScreen) return;
        // A snapshot rebuilds the screen from scratch, while the other messages change what is
        // already there.
        gtoc == GTOC::GAME_INFO ? Screen().SetTableInfo(pack) : Screen().Apply(gtoc, pack);
    }

    void Join(const Json& snapshot) {
        Send(GTOC::GAME_INFO, snapshot, QString::fromStdString(snapshot["table"]["tid"].get<std::string>()));
    }

    /// Deals everybody in. The last two seats post the blinds, as far as their stacks go after the ante.
    void Deal(const QString& tid = "A", int64_t ante = 0) {
        Json players = Json::array();
        const int count = Table(tid).PlayerInfos.size();
        for (const auto& [seatNum, player] : Table(tid).PlayerInfos) {
            // Three seats get the offsets 0, 1 and 2, and two seats get 1 and 2. This needs seats
            // numbered from 1 without gaps.
            const int offset = ToNumber(seatNum) - (count - 2);
            const int64_t stack = std::max<int64_t>(player->Chips - ante, 0);
            // Offset 1 posts 100 and offset 2 posts 200, capped by what the ante leaves. With 500
            // chips and an ante of 400, the big blind posts just 100.
            const int64_t blind = std::min<int64_t>(std::max(offset, 0) * 100, stack);
            // The empty blind is tested first: a seat whose stack went into the ante reports
            // "ante" with 0, even when it is due to post a blind.
            const Json bet{{"action", blind == 0 ? "ante" : offset == 1 ? "sb" : "bb"}, {"amount", blind}};
            players.push_back({{"name", player->Name},
                               {"chips", stack - blind},
                               {"allIn", stack == blind},
                               {"overChips", 0},
                               {"dealBtnOffset", offset},
                               {"turnBet", bet.dump()}});
        }
        // The previous hand is cleared before the new one is announced, the order in which the
        // tests send these two messages.
        Send(GTOC::INIT_GAME, {}, tid);
        Send(GTOC::NEW_ROUND,
             {{"dealerIndex", std::max(count - 2, 1)},
              {"sb", 100},
              {"bb", 200},
              {"ante", ante},
              {"playerArray", players},
              {"tmtState", TournamentState()}},
             tid);
    }

    void Act(GTOC gtoc, int seat, int64_t betMoney, const QString& tid = "A") {
        Send(gtoc, {{"name", NameAt(seat)}, {"betMoney", betMoney}}, tid);
    }

    static Json Result(int seat, const char* pocket, const char* changes = "{}") {
        Json entry = Json::parse(R"({"chips":500, "folded":false, "allIn":false, "pocket_card":[]})");
        entry["name"] = NameAt(seat);
        entry["hand"] = R"({"message":"Pair", "cards":["AS","AD","KH","9C","7D"]})";
        // Cards are separated by spaces, and a text without cards leaves the array empty, as for a
        // player who does not show.
        for (const QString& card : QString(pocket).split(' ', Qt::SkipEmptyParts)) entry["pocket_card"].push_back(card);
        // Applied last, so a test can override the defaults, for example to mark the player as
        // folded or all in.
        return With(entry, changes);
    }

    static Json Share(int seat, int potId, int64_t amount) {
        return {{"name", NameAt(seat)}, {"potId", potId}, {"amount", amount}};
    }

    void End(const std::vector<Json>& winners, const std::vector<Json>& players, const QString& tid = "A") {
        // The board is the same five cards for every hand, whatever was dealt before, and matches
        // the three board cards named in the players' results.
        Send(GTOC::END_GAME, {{"board", {"KH", "9C", "7D", "4S", "2H"}}, {"winners", winners}, {"players", players}},
             tid);
    }

    // One frame has to pass before the odds can be read.
    void AwaitOdds() { StepFrame(); }

    Focus focus;
    std::vector<std::pair<NetEvent::CTOS, Json>> sent;
};

}  // namespace Corvane
