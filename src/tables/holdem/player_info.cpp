/*
 * Turns the server's entries for a seat into the player's record and copies the part of it that a
 * given round needs. A new hand goes through NewRound, which resets the record and applies the
 * forced bets, while a snapshot taken during a hand goes through SetGamePlayingInfo. Both work out
 * the blind from the seat's distance to the button or from the last bet, and in both the order of
 * the steps matters, because later ones read what earlier ones set.
 */
#include "tables/holdem/player_info.h"

#include "data/fields.h"
#include "foundation/debug.h"
#include "tables/amounts.h"

namespace Corvane {

using namespace GameDefine;

Json TurnBetOf(const Json& entry) {
    return Embedded(Optional(entry, "turnBet"));
}

PlayerInfo::PlayerInfo(GameDefine::SeatNum seatNum, const Json& data, bool add) : SeatNum(seatNum) {
    const Fields fields(data);
    fields.Read("id", UserKey);
    fields.Read("avata", AvatarID);
    fields.Read("name", Name);
    Chips = AmountOf(fields, add ? "chip" : "chips");
    // The stack must be read first, since it stands in for a missing buy-in.
    UserBuyin = AmountOr(fields, "userBuyin", Chips);
    // For a player who has just sat down these three flags are not read and keep their default,
    // false.
    if (!add) {
        fields.Read("isDisConnected", Disconnected);
        fields.Read("isEmpty", Away);
        fields.Read("isLeave", Leave);
    }
    fields.ReadIfPresent("isWaitingBB", WaitingBB);
    CountryCode = fields.GetOr("countryCode", CountryCode).toUpper();
}

PlayerInfo::PlayerInfo(const PlayerInfo& info, RoundName currentRound)
    : UserKey(info.UserKey),
      AvatarID(info.AvatarID),
      SeatNum(info.SeatNum),
      Name(info.Name),
      CountryCode(info.CountryCode),
      Chips(info.Chips),
      UserBuyin(info.UserBuyin),
      PlayState(info.PlayState),
      Away(info.Away),
      Disconnected(info.Disconnected),
      Leave(info.Leave),
      WaitingBB(info.WaitingBB) {
    // The end of a hand needs the cards and the result, the betting rounds need the bets. Whatever
    // is not copied, such as OverChips or AnteAmount, keeps its default.
    if (currentRound == RoundName::GameEnd) {
        Folded = info.Folded;
        FinalChips = info.FinalChips;
        ShowOpenCard = info.ShowOpenCard;
        HandRank = info.HandRank;
        Winner = info.Winner;
        HandCards = info.HandCards;
        FinalHand = info.FinalHand;
        WinCommunityCards = info.WinCommunityCards;
    } else if (currentRound <= RoundName::River) {
        Folded = info.Folded;
        AllIn = info.AllIn;
        Bet = info.Bet;
        Blind = info.Blind;
        BetAmount = info.BetAmount;
    }
}

void PlayerInfo::Reset() {
    Folded = AllIn = OpenCard = ShowOpenCard = Winner = false;
    FinalChips = BetAmount = PrevBetAmount = AnteAmount = AnteAllInAmount = 0;
    Bet = Bet::None;
    Blind = Blind::None;
    HandCards.clear();
    HandRank.clear();
    Odds = {};
    // Only a player of the finished hand goes back to None; someone still waiting stays in that
    // state.
    if (PlayState == PlayState::Playing) PlayState = PlayState::None;
}

void PlayerInfo::SetBlind(int dealerOffset, bool payPostBlind, bool isSitGoOrTournament) {
    Blind = dealerOffset == 1 ? Blind::SB : dealerOffset == 2 ? Blind::BB : Blind::None;
    // In a cash game offset 5 with a post blind gives PB, and offset 2 stays BB because that seat
    // pays the big blind anyway. In a tournament offset 5 gives None.
    if (payPostBlind && !isSitGoOrTournament && Blind != Blind::BB) Blind = Blind::PB;
}

void PlayerInfo::NewRound(const Json& player, int64_t ante, bool isSitGoOrTournament) {
    const Fields fields(player);
    Reset();
    PlayState = PlayState::Playing;
    // Read before ApplyForcedBet, which branches on it.
    fields.Read("allIn", AllIn);
    AnteAmount = std::max<int64_t>(ante, 0);
    ApplyForcedBet(player, ante, isSitGoOrTournament);
    // The new stack is stored only now because ApplyForcedBet compares the ante with the old one.
    Chips = AmountOf(fields, "chips");
    OverChips = AmountOf(fields, "overChips");
}

// Chips is still the stack from before the hand.
void PlayerInfo::ApplyForcedBet(const Json& player, int64_t ante, bool isSitGoOrTournament) {
    const Json turnBet = TurnBetOf(player);
    const Fields bet(turnBet);
    if (!bet.Has("amount")) return;

    if (AllIn) {
        // With a stack of 300 and an ante of 100, the ante leaves chips for the bet, whose amount
        // is read. With a stack of 80 the ante takes everything: both ante fields become 80 and
        // BetAmount stays 0. An ante equal to the stack counts as the second case.
        if (ante < Chips) {
            BetAmount = AmountOf(bet, "amount");
        } else {
            AnteAmount = AnteAllInAmount = Chips;
        }
        // An all-in entry gets its blind from the seat's offset; the action is not consulted in
        // this branch.
        SetBlind(Fields(player).Get<int32_t>("dealBtnOffset"), false, isSitGoOrTournament);
    } else if (const auto blind = EnumTableOf(Blind).ValueOf(bet.GetOr<QString>("action").toStdString())) {
        BetAmount = AmountOf(bet, "amount");
        Blind = static_cast<GameDefine::Blind>(*blind);
    }
}

void PlayerInfo::SetGamePlayingInfo(RoundName currentRound, const Json& info, int64_t bigBlind,
                                    bool isSitGoOrTournament) {
    const Fields fields(info);
    PlayState = PlayState::Playing;
    fields.Read("folded", Folded);
    fields.Read("allIn", AllIn);
    // Done before the bet is read: a player who posted and then checked is known as PB only from
    // this call. With a big blind of 200, such a check during the deal with no amount ends with
    // BetAmount 200.
    SetBlind(fields.Get<int32_t>("dealBtnOffset"), fields.Get<bool>("isPayPostBlind"), isSitGoOrTournament);

    const Json turnBet = TurnBetOf(info);
    if (turnBet.is_null()) return;
    const Fields bet(turnBet);
    bet.Read("action", Bet);
    Debug::LogFormat("SetGamePlayingInfo Bet: {0}", Bet);
    if (Bet == Bet::PB) Blind = Blind::PB;
    if (Bet == Bet::BB) Blind = Blind::BB;
    if (Bet == Bet::SB) Blind = Blind::SB;

    if (bet.Has("roundName")) {
        const auto betRound = bet.Get<RoundName>("roundName");
        Debug::LogFormat("SetGamePlayingInfo TurnBet currentRound: {0} turnBet[DataFieldDefine.ROUNDNAME]: {1}",
                         currentRound, betRound);
        // A bet from an earlier round has already been collected, so its amount becomes 0 and the
        // action is forgotten. All-in and fold stay, because they hold for the rest of the hand.
        if (betRound != currentRound) {
            if (Bet != Bet::AllIn && Bet != Bet::Fold) Bet = Bet::None;
            BetAmount = 0;
            return;
        }
    }
    // The comparison relies on the order of the Bet enum: an action placed after PB takes no
    // amount, even if the entry has one.
    if (Bet <= Bet::PB && bet.Has("amount")) {
        BetAmount = AmountOf(bet, "amount");
        Debug::LogFormat("SetGamePlayingInfo TurnBet BetAmount: {0}", BetAmount);
    }
    // The check has replaced the posted blind as the last action, but the blind still lies there.
    if (currentRound == RoundName::Deal && IsPostBlind() && Bet == Bet::Check && BetAmount <= 0) BetAmount = bigBlind;
}

}  // namespace Corvane
