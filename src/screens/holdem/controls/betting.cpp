/*
 * Sets up the turn's buttons from the model and turns clicks into messages to the server. OnEnable
 * fills the buttons and then lets CarryOutBookedBet click for the player if an action was booked.
 * A click on Raise only opens the gauge; the gauge reports each level to SetBetAmount, which makes
 * the same button a Confirm or an all-in. The next click on it then sends.
 */
#include "screens/holdem/controls/betting.h"

#include "data/settings/bet_setting_info.h"
#include "foundation/terms.h"
#include "protocol/messages/game.h"
#include "screens/holdem/table_on_screen.h"

namespace Corvane::Holdem {

using GameDefine::BetButton;

// The terms lie in a row from kFoldTerm in the order of BetButton's values, so moving a value
// changes the titles.
QString ActionTitle(BetButton bet) {
    constexpr int kFoldTerm = 143;
    constexpr int kBetTerm = 158;
    const bool opensBetting = bet == BetButton::Raise && Model().IsFirstBet();
    return CommonUtil::GetTranslationInGame(opensBetting ? kBetTerm : kFoldTerm + ToNumber(bet));
}

void SendAction(BetButton bet, const QString& tid) {
    switch (bet) {
        case BetButton::Fold: return GAME::HOLDEM::BetFold::Instance().Send(tid);
        case BetButton::Check: return GAME::HOLDEM::BetCheck::Instance().Send(tid);
        case BetButton::Call: return GAME::HOLDEM::BetCall::Instance().Send(tid);
        case BetButton::AllIn: return GAME::HOLDEM::BetAllIn::Instance().Send(tid);
        // Raise and Confirm end here: the one opens the gauge, the other needs an amount and is
        // sent by OnClickBetButton.
        default: return;
    }
}

std::optional<BetButton> ActionOf(GameDefine::BookBetting booked) {
    using enum GameDefine::BookBetting;
    switch (booked) {
        case Fold: return BetButton::Fold;
        // Had anybody bet, the table would have turned "fold or check" into a fold.
        case FoldCheck:
        case Check: return BetButton::Check;
        case Call: return BetButton::Call;
        case Raise: return BetButton::Raise;
        case AllIn: return BetButton::AllIn;
        default: return std::nullopt;
    }
}

// ---- BettingButton

void BettingButton::Awake() {
    OnAmountUnitChanged(this, &BettingButton::SetBtnText);
}

void BettingButton::Set(BetButton betBtn, int64_t amount) {
    betBtn_ = betBtn;
    amount_ = amount;
    SetBtnText();
}

void BettingButton::SetBtnText() {
    title = ActionTitle(betBtn_);
    amountText = amount_ > 0 ? TableAmountText(amount_) : QString();
}

void BettingButton::OnClick() {
    Betting::Instance()->OnClickBetButton(betBtn_);
}

// ---- Betting

void Betting::OnEnable() {
    const HoldemDataManager& model = Model();
    // Until the table's data is complete the buttons stay as they were, and a booked action stays
    // booked.
    if (!model.SetTableInfoCompleted) return;
    isRightHanded = DataPool::BetSettingInfo::Instance().IsRightHandUse();

    const int64_t toCall = model.MyDiffAmount();
    foldButton()->Set(BetButton::Fold);
    foldButton()->SetActive(toCall > 0);
    if (model.IsAllIn()) {
        callButton()->Set(BetButton::AllIn);
    } else {
        // With 300 to call this reads Call 300 beside a fold button; with 0 it is a Check without
        // a figure, and fold is hidden.
        callButton()->Set(toCall > 0 ? BetButton::Call : BetButton::Check, toCall);
    }

    betAmount_ = model.MinRaise();
    const int64_t chips = model.MyGameChips();
    // A smallest raise of 400 against 1000 chips offers Raise 400; against 250 chips, or exactly
    // 400, it is an all-in for what is there.
    raiseButton()->Set(betAmount_ < chips ? BetButton::Raise : BetButton::AllIn, std::min(betAmount_, chips));
    const bool showsRaise = !model.IsAllIn() && !model.IsAllPlayerAllIn() && model.IsActivateRaiseBtn();
    raiseButton()->SetActive(showsRaise);

    CarryOutBookedBet(showsRaise && betAmount_ < chips);
}

void Betting::OnDisable() {
    raiseGauge()->SetActive(false);
}

void Betting::CarryOutBookedBet(bool canRaise) {
    const QString tid = Model().TID;
    const std::optional<BetButton> booked = ActionOf(Registry().GetBookBetting(tid));
    if (!booked) return;
    // Withdrawn before anything is done, so that a booking serves one turn only, even when the
    // raise lapses below.
    Registry().SetBookBetting(tid, GameDefine::BookBetting::None);
    // The bets since it was chosen may leave nothing to raise with: the gauge would have no confirm.
    if (*booked == BetButton::Raise && !canRaise) return;
    OnClickBetButton(*booked);
}

void Betting::OnClickBetButton(BetButton bet) {
    raiseGauge()->SetActive(bet == BetButton::Raise);
    if (bet == BetButton::Raise) return;

    // The panel closes at once, so that a second tap cannot act twice.
    HoldemDataManager& model = Model();
    model.ResetCurrentTurn();
    model.SetMyPlayState(GameDefine::PlayState::None);
    if (bet == BetButton::Confirm) {
        // The message carries only the part above the current call amount: a whole bet of 1000
        // over 400 is sent as 600.
        GAME::HOLDEM::BetRace::Instance().Send(model.TID, betAmount_ - model.CurrentCallAmount);
    } else {
        SendAction(bet, model.TID);
    }
}

void Betting::SetBetAmount(int64_t level) {
    betAmount_ = level;
    // The pot limit can stop a raise short of the player's chips.
    if (level >= Model().MaxRaise() && level >= Model().MyGameChips()) {
        raiseButton()->Set(BetButton::AllIn);
    } else {
        raiseButton()->Set(BetButton::Confirm, level);
    }
}

void Betting::OnClickHideGauge() {
    raiseGauge()->SetActive(false);
    betAmount_ = Model().MinRaise();
    // Back to Raise, so that the next tap opens the gauge again; a button left on Confirm would
    // send the bet.
    raiseButton()->Set(BetButton::Raise, betAmount_);
}

}  // namespace Corvane::Holdem
