/*
 * Derives what the player may tap, and what is lit, from the model, and turns taps into requests.
 * BetControl subscribes to the model's events once and calls the Refresh of the concrete control,
 * which works out its whole state again rather than adjusting it.
 */
#include "screens/baccarat/betting/bet_controls.h"

#include "foundation/convert.h"
#include "foundation/popups.h"
#include "protocol/messages/game.h"
#include "screens/baccarat/baccarat_scene.h"
#include "screens/baccarat/betting/place_bet.h"

namespace Corvane::Baccarat {

using enum BetButton::BetButtonType;

void BetControl::Start() {
    // These events are raised with a seat, and other players' seats do not change what this player
    // may do.
    const auto onSeat = [this](SeatNum seat) {
        if (seat == Model().MySeatNum()) Refresh();
    };
    BaccaratDataManager& model = Model();
    for (auto* event : {&model.OnAddPlayer, &model.OnResetBet, &model.OnBetComplete, &model.OnBetPass}) {
        event->Add(this, onSeat);
    }
    model.OnBetting.Add(this, [onSeat](SeatNum seat, BetType, int64_t, int64_t) { onSeat(seat); });
    model.OnChangeGameState.Add(this, &BetControl::Refresh);
    model.OnRemovePlayer.Add(this, [this](SeatNum, bool isMine) {
        if (isMine) Refresh();
    });
    // The scene can open in the middle of a hand, so the first state is not left to the next
    // event.
    Refresh();
}

void BetAreaBtn::Refresh() {
    const BaccaratDataManager& model = Model();
    const auto type = BetType(betType());
    const auto seat = SeatNum(seatNum());
    const Phase phase = model.GameState();
    const bool isPair = std::ranges::any_of(model.Sides, [&](const Side& s) { return s.PairBet == type && s.IsPair; });
    // Relies on the order of the phases in the enum: whatever comes before BCR_Result, except
    // betting itself, counts as in play.
    const bool isInPlay = phase != Phase::BCR_BetStart && phase < Phase::BCR_Result;

    interactable = model.CheckMyBettingArea(seat, type);
    // A pair area lights as soon as its side has a pair, ahead of the result. At BCR_Result the
    // model decides for each area.
    winEffect = phase == Phase::BCR_Result ? model.IsWinArea(type) : isPair;
    myBetEffect = isInPlay && !winEffect && model.IsMyBetArea(seat, type);
}

void BetAreaBtn::OnClick() {
    Debug::LogFormat("{0} {1}", BetType(betType()), SeatNum(seatNum()));
    PlaceBet(BetType(betType()), Model().SelectedBetChip());
}

void BetButton::Refresh() {
    // Settled before IsAllowed, which reads the type. The button passes while passing is possible
    // and nothing is staked; otherwise it completes.
    if (type() == Pass || type() == Complete) type = Model().CanPass() && !Model().IsDidBet() ? Pass : Complete;
    interactable = Model().IsBetEnable() && IsAllowed();
}

bool BetButton::IsAllowed() const {
    const BaccaratDataManager& model = Model();
    if (type() == Pass) return model.IsPassUnlock();
    if (type() == Reset || type() == Complete) return model.IsDidBet();
    // Repeating needs an empty stake, a previous bet and chips for all of it: after a total of
    // 3,000, the X2 buttons need 6,000.
    return !model.IsDidBet() && model.PrevTotalBet() > 0 &&
           model.MyGameChip() >= CommonUtil::MultiplyAmount(Multiplier(), model.PrevTotalBet());
}

int BetButton::Multiplier() const {
    return type() == PlayerRebettingX2 || type() == BankerRebettingX2 ? 2 : 1;
}

void BetButton::OnClick() {
    // Blocks a second tap until a Refresh enables the button again.
    interactable = false;
    switch (type()) {
        case Reset: return GAME::BACCARAT::BetReset::Instance().Send();
        case Pass: return GAME::BACCARAT::BetPass::Instance().Send();
        case Complete: return GAME::BACCARAT::BetComplete::Instance().Send();
        default: return Rebet();
    }
}

void BetButton::Rebet() const {
    Debug::LogFormat("{0}", Model().PrevTotalBet());
    // Relies on both banker values standing last in the enum. The main stake moves to the button's
    // side: 1,000 on the player before becomes 1,000 on the banker with BankerRebetting, while
    // side bets stay where they were.
    const BetType mainBet = type() >= BankerRebetting ? BetType::main_banker : BetType::main_player;
    for (const auto& [previous, amount] : Model().PrevBetInfo) {
        const BetType bet = IsSideBet(previous) ? previous : mainBet;
        const int64_t stake = Model().CheckBetMaxLimit(bet, CommonUtil::MultiplyAmount(Multiplier(), amount)).amount;
        // The limit is applied to each bet separately, and one that it leaves with nothing is not
        // sent.
        if (stake > 0) GAME::BACCARAT::Bet::Instance().Send(bet, stake);
    }
}

void Bottom::Start() {
    const auto follow = [this](GameDefine::PlayState state) {
        watching = state == GameDefine::PlayState::Watching;
        if (watching) CommonUtil::HidePopup("PopupInGameChipSelection");
    };
    Model().OnChangeMyPlayState.Add(this, follow);
    // Applies the present state once, since the event reports only later changes.
    follow(Model().MyPlayState());
}

}  // namespace Corvane::Baccarat
