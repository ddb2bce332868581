/*
 * Shows up to three actions that can be chosen before the turn, and books the chosen one in the
 * registry under the table's id. Open takes a snapshot of the choices and the call amount, and
 * Show draws it. A click books or cancels, then opens the panel afresh.
 */
#include "screens/holdem/controls/book_betting.h"

#include "data/settings/bet_setting_info.h"
#include "screens/holdem/controls/betting.h"
#include "screens/holdem/table_on_screen.h"

namespace Corvane::Holdem {
namespace {

using Choice = GameDefine::BookBetting;

Choice Booked() {
    return Registry().GetBookBetting(Model().TID);
}

void Book(Choice choice) {
    Registry().SetBookBetting(Model().TID, choice);
}

std::array<Choice, 3> ChoicesFor(const HoldemDataManager& model) {
    if (model.MyDiffAmount() <= 0) return {Choice::None, Choice::Check, Choice::Raise};
    if (model.IsAllIn()) return {Choice::Fold, Choice::AllIn, Choice::None};
    // With 200 to call, 1000 chips and a smallest raise of 1000, no raise short of all chips is
    // left, so the third choice is the all-in.
    if (model.MinRaise() >= model.MyGameChips()) return {Choice::Fold, Choice::Call, Choice::AllIn};
    return {Choice::Fold, Choice::Call, model.IsActivateRaiseBtn() ? Choice::Raise : Choice::None};
}

}  // namespace

void BookBetting::Awake() {
    OnAmountUnitChanged(this, &BookBetting::Show);
    // Show redraws the snapshot and does not read new amounts, which is why OnClickToggle has to
    // compare the price.
    Model().OnUpdateBettingInfo.Add(this, &BookBetting::Show);
}

void BookBetting::Open() {
    isRightHanded = DataPool::BetSettingInfo::Instance().IsRightHandUse();
    types_ = ChoicesFor(Model());
    callAmount_ = Model().MyDiffAmount();
    // Only the last place can hold a raise. If it no longer does, the booking would live on with
    // no toggle to show or cancel it.
    if (Booked() == Choice::Raise && types_.back() != Choice::Raise) Book(Choice::None);
    Show();
}

void BookBetting::OnClickToggle(int index) {
    const Choice choice = types_.at(index);
    // Between a bet and the next turn the panel still shows the old price, which is not what a call would pay.
    const bool isStale = (choice == Choice::Call || choice == Choice::Check) && callAmount_ != Model().MyDiffAmount();
    // A tap on the booked choice cancels it. A stale tap books nothing, and Open then shows the
    // new price.
    if (!isStale) Book(choice == Booked() ? Choice::None : choice);
    Open();
}

void BookBetting::Show() {
    if (!IsActiveInHierarchy()) return;
    QVariantList shown;
    for (const Choice choice : types_) {
        const auto action = ActionOf(choice);
        // A hidden toggle keeps its entry, so that the index of a click still fits types_.
        shown.append(QVariantMap{{"shown", action.has_value()},
                                 {"title", action ? ActionTitle(*action) : QString()},
                                 {"amount", choice == Choice::Call ? TableAmountText(callAmount_) : QString()},
                                 {"isOn", action && choice == Booked()}});
    }
    toggles = shown;
}

}  // namespace Corvane::Holdem
