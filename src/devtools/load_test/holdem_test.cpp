#include "devtools/load_test/holdem_test.h"

#include "data/channels/channel_info.h"
#include "devtools/load_test/load_test.h"
#include "engine/random.h"
#include "flow/replies.h"

namespace Corvane::LOCALTEST {
namespace {

using NetEvent::GTOC;

constexpr double kThinkingSeconds = 1.5;

}  // namespace

bool HoldemTest::Handle(STOC stoc, const Json& reply) {
    switch (stoc) {
        case STOC::S_NOTI_GAME: OnNotiGame(reply.at("data")); return true;
        // What comes of a bet arrives as a table event.
        case STOC::S_BET_ALLIN:
        case STOC::S_BET_CHECK:
        case STOC::S_BET_CALL:
        case STOC::S_BET_RACE:
        case STOC::S_BET_FOLD: return true;
        default: return GameTest::Handle(stoc, reply);
    }
}

void HoldemTest::OnNotiGame(const Json& data) {
    const auto gtoc = FieldOf<GTOC>(data, "gtoc");
    Debug::LogFormat("{0}({1}) OnNotiGame - {2}", UUID, NickName, gtoc);
    if (IsRefused(data)) return LogError(Format("ErrorCode : {0}", ErrorOf(data)));
    if (!data.contains("pack")) return LogError("not containsKey - pack");
    Follow(gtoc, data.at("pack"));
}

bool HoldemTest::IsOwn(const Json& record) const {
    return FieldOf<QString>(record, "name") == NickName;
}

void HoldemTest::Follow(GTOC gtoc, const Json& pack) {
    switch (gtoc) {
        case GTOC::ADD_PLAYER:
            if (IsOwn(pack)) IsSitTable = true;
            return;
        case GTOC::INIT_GAME:
            callAmount_ = 0;
            round_ = ROUND::PREFLOP;
            return;
        case GTOC::GAME_INFO: return OnGameInfo(pack);
        case GTOC::NEW_ROUND: return OnNewRound(pack);
        case GTOC::TURN_START:
            if (IsOwn(pack)) Betting();
            return;
        case GTOC::DEAL_COMMON:
            round_ = static_cast<ROUND>(ToNumber(round_) + 1);
            LogWarning(Format("DEAL_COMMON {0}", round_));
            if (hasBeenDealtIn_) callAmount_ = 0;
            return;
        case GTOC::END_GAME: round_ = ROUND::END_GAME; return;
        case GTOC::TIME_REBUY: return OnRebuyOffer(pack);
        case GTOC::CALL:
        case GTOC::ALLIN:
        case GTOC::CHECK:
        case GTOC::FOLD:
        case GTOC::BET: return OnPlayerAction(gtoc, pack);
        case GTOC::TOURNAMENT_DROP: return OnTournamentDrop(pack);
        default: return;
    }
}

void HoldemTest::OnGameInfo(const Json& pack) {
    const Json& table = pack.at("table");
    Table_ID = FieldOf<QString>(table, "tid");
    bb_ = FieldOf<int64_t>(table, "bigBlind");
    for (const Json& seat : Optional(pack, "seats")) {
        if (IsOwn(seat) && FieldOf<bool>(seat, "isEmpty")) return ResoveEmptyGame();
    }
}

void HoldemTest::OnNewRound(const Json& pack) {
    round_ = ROUND::PREFLOP;
    callAmount_ = bb_ = FieldOf<int64_t>(pack, "bb");
    for (const Json& player : Embedded(pack.at("playerArray"))) hasBeenDealtIn_ |= IsOwn(Embedded(player));
}

void HoldemTest::OnPlayerAction(GTOC gtoc, const Json& pack) {
    const QString line = Format("{0} {1} {2}", gtoc, round_, FieldOf<QString>(pack, "name"));
    if (gtoc == GTOC::BET && !IsOwn(pack)) {
        callAmount_ = FieldOf<int64_t>(pack, "betMoney");
        return LogWarning(Format("{0} CallAmount : {1}", line, callAmount_));
    }
    LogWarning(line);
    const bool setsThePrice = gtoc == GTOC::CALL || gtoc == GTOC::ALLIN;
    if (setsThePrice && hasBeenDealtIn_) callAmount_ = FieldOf<int64_t>(pack, "betMoney");
}

void HoldemTest::Betting() {
    LogWarning(Format("TurnStart Send {0} {1} {1}", round_, NickName));
    const std::vector<CTOS>& choices = LoadTest::Instance().BetSelection;
    QStringList names;
    for (const CTOS choice : choices) names.append(EnumName(choice));
    Log(Format("Betting CallAmount {0} {1}", callAmount_, names.join(',')));

    CTOS betting = choices.at(Random::Range(0, static_cast<int>(choices.size())));
    if (betting == CTOS::C_BET_CHECK && callAmount_ > 0) betting = CTOS::C_BET_CALL;
    const int64_t raise = 2 * (callAmount_ > 0 ? callAmount_ : bb_);
    LogWarning(EnumName(betting));

    Invoke("Bet", kThinkingSeconds, [this, betting, raise] {
        LogTick("The Elapsed event was raised at {0}");
        Json data{{"tid", Table_ID}};
        if (betting == CTOS::C_BET_RACE) data["betMoney"] = raise;
        Send(betting, data);
    });
}

void HoldemTest::OnRebuyOffer(const Json& pack) {
    if (LoadTest::Instance().SeatsItsPlayers()) return;
    Invoke("Rebuy", kThinkingSeconds, [this, pack] {
        LogTick("Time Rebuy {0}");
        SendReBuy(pack);
    });
}

void HoldemTest::OnTournamentDrop(const Json& pack) {
    IsTournamentDrop = true;
    const uint32_t next = DataPool::ChannelInfo::Instance().GetMTTNextMTTID(MTT_ID.toUInt());
    const Json& prizes = Optional(pack, "prizeList");
    Log(Format("TOURNAMENT_DROP {0} prizeListCount: {1}", next, prizes.size()));

    const bool wonTheSeat = prizes.is_array() && !prizes.empty() && FieldOf<int32_t>(prizes.front(), "rank") == 1;
    if (next != 0 && wonTheSeat) Send(CTOS::C_JOIN_TOURNAMENT, {{"mtt_list", Json::array({next})}});
    Send(CTOS::C_TOURNAMENT_LEAVE, {{"mtt_id", MTT_ID}, {"tid", Table_ID}});
}

}  // namespace Corvane::LOCALTEST
