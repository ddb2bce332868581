/*
 * Reads a seat from the server's packs and carries it through a hand. A seat comes from a snapshot
 * or from a joining player, SetBetChipInfo fills in the bets of a hand in progress, SetResult
 * books the outcome, and Reset ends the hand. SetResult needs the bets that Reset clears, so it
 * must come first.
 */
#include "tables/baccarat/baccarat_player_info.h"

#include "data/fields.h"
#include "foundation/convert.h"
#include "foundation/debug.h"
#include "tables/amounts.h"

namespace Corvane::Baccarat {
namespace {

// The amount's key is a parameter because a snapshot calls it "chips" and a joining player's pack
// "chip".
PlayerInfo ReadSeat(const Fields& fields, std::string_view chipsKey) {
    PlayerInfo player;
    fields.Read("seatNum", player.SeatNum);
    fields.Read("id", player.UserKey);
    fields.Read("avata", player.AvatarID);
    fields.Read("name", player.Name);
    player.Chips = AmountOf(fields, chipsKey);
    return player;
}

}  // namespace

PlayerInfo PlayerInfo::FromTableInfo(const Json& seat) {
    const Fields fields(seat);
    PlayerInfo player = ReadSeat(fields, "chips");
    // Flags missing from the pack keep the defaults of PlayerInfo, which are all false.
    fields.ReadIfPresent("isDisConnected", player.Disconnected);
    fields.ReadIfPresent("isEmpty", player.Away);
    fields.ReadIfPresent("isLeave", player.Leave);
    fields.ReadIfPresent("bSendCompleteBet", player.Ready);
    fields.ReadIfPresent("bBetPass", player.Pass);
    return player;
}

PlayerInfo PlayerInfo::FromAddPlayer(const Json& pack) {
    return ReadSeat(Fields(pack), "chip");
}

void PlayerInfo::Reset() {
    // Any other play state survives the end of the hand.
    if (PlayState == GameDefine::PlayState::Playing) PlayState = GameDefine::PlayState::None;
    BetChip.Clear();
    TieBetArea = {};
}

void PlayerInfo::SetBetChipInfo(const Json& text) {
    Debug::Log("SetBetChipInfo " + CommonUtil::ConvertTo<QString>(text));
    BetChip.Clear();
    const Json bets = Embedded(text);
    // "main" serves both sides; the type inside the entry says which one was staked.
    for (const char* key : {"main", "playerPair", "bankerPair", "super6", "tie"}) {
        const Fields bet(Optional(bets, key));
        const auto chip = AmountOr(bet, "chip", 0);
        // Empty areas are left out because DidBet takes any entry in BetChip for a bet.
        if (chip <= 0) continue;
        const auto type = bet.Get<BetType>("type");
        BetChip.Set(type, chip);
        Debug::LogFormat("SetBetChipInfo {0} {1}", type, chip);
    }
}

void PlayerInfo::SetResult(const Json& result) {
    const Fields fields(result);
    Chips = CommonUtil::AddAmounts(Chips, AmountOf(fields, "totalInChip") + AmountOf(fields, "totalGetChip"));
    WinResult.Clear();
    TieBetArea = {};
    TotalWinAmount = 0;
    for (const Json& entry : fields.List("resultArr")) {
        const auto type = Fields(entry).Get<BetType>("type");
        const auto won = AmountOf(Fields(entry), "resultChip");
        // An amount of 0 marks a returned stake and a negative one a loss. There is room for one
        // type, so the last 0 in the list counts.
        if (won == 0) TieBetArea = type;
        if (won <= 0) continue;
        WinResult.Set(type, won);
        // With 100 staked and 95 won, WinResult holds 95 and the total grows by 195.
        TotalWinAmount = CommonUtil::AddAmounts(TotalWinAmount, CommonUtil::AddAmounts(won, BetChip.ValueOr(type)));
    }
}

}  // namespace Corvane::Baccarat
