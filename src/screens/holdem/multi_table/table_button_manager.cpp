/*
 * Keeps the bar's four buttons in step with the registry of joined tables, and turns a swipe on
 * the felt into a press of a neighbouring button. Registry events find a button by table id, then
 * bind, clear or hold it; Arrange and CloseUp afterwards decide what shows and number the slots
 * anew. The vector's order is the bar's order, and after Arrange a button's slot equals its index,
 * which Swipe relies on.
 */
#include "screens/holdem/multi_table/table_button_manager.h"

#include "engine/popup_manager.h"
#include "engine/stage.h"
#include "flow/game/game_manager.h"
#include "screens/holdem/multi_table/table_button.h"
#include "screens/holdem/table_on_screen.h"

namespace Corvane::Holdem {
namespace {

constexpr double kSwipeResistanceX = 125;
constexpr int kMinTouchMoveCount = 3;

bool HasTable(const TableButton* button) {
    return !button->tid().isEmpty();
}

// True as well when no popup is visible, since all_of holds for an empty list. The card check is a
// callback that may be unset, so it is tested before it is called.
bool CanSwipe() {
    const auto isBreakNotice = [](const Popup* popup) { return popup->popupName() == "PopupInGameAddOnBreakTime"; };
    const auto& isNowCardOpen = Registry().IsNowCardOpen;
    return std::ranges::all_of(PopupManager::Instance().VisiblePopups(), isBreakNotice) &&
           !(isNowCardOpen && isNowCardOpen());
}

}  // namespace

bool TableButtonManager::IsLastSlotPromised() {
    return Registry().TableCount() == kSlotCount - 1 && GameManager::Instance().IsEntringTournament;
}

void TableButtonManager::Awake() {
    HoldemTableManager& registry = Registry();
    const QStringList joined = registry.TIDList();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        tableButtons_.push_back(Stage::Instance().Create<TableButton>("TableButtonView", this));
        // Past the end of the list value() gives an empty id, which leaves the remaining buttons
        // free.
        tableButtons_.back()->Set(joined.value(slot));
    }
    Arrange();

    registry.OnAddTable.Add(this, [this](const QString& tid, bool) { OnAddTable(tid); });
    registry.OnRemoveTable.Add(this, &TableButtonManager::OnRemoveTable);
    registry.OnHoldTable.Add(this, &TableButtonManager::HoldTable);
    registry.OnUpdateTableState.Add(this, [this](const QString& tid, const QString& state) {
        if (TableButton* button = FindTable(tid)) button->SetStateText(state);
    });
    GameManager::Instance().OnResetTableButtons.Add(this, &TableButtonManager::Reset);
}

QString TableButtonManager::TID() const {
    return tableButtons_.at(0)->tid;
}

TableButton* TableButtonManager::FindTable(const QString& tid) const {
    const auto found = std::ranges::find(tableButtons_, tid, [](const TableButton* button) { return button->tid(); });
    // Free buttons carry an empty id, so without the first test an empty id would find one of
    // them.
    return tid.isEmpty() || found == tableButtons_.end() ? nullptr : *found;
}

void TableButtonManager::Arrange() {
    // A free button before a table keeps the place of one that is still on its way back, hidden until it comes.
    const auto behindTables = std::find_if(tableButtons_.rbegin(), tableButtons_.rend(), HasTable).base();
    // With tables at 0 and 2 this is 3: button 1 stays hidden and button 3 becomes the add slot.
    // With no table it is 0, and with four it is 4, which matches no button.
    const auto addSlot = behindTables - tableButtons_.begin();
    for (int slot = 0; TableButton * button : tableButtons_) {
        button->SetActive(HasTable(button) || slot == addSlot);
        button->slot = slot++;
    }
}

void TableButtonManager::CloseUp() {
    // Table, free, table, free becomes table, table, free, free, with the tables in their old
    // order.
    std::ranges::stable_partition(tableButtons_, HasTable);
    Arrange();
}

void TableButtonManager::HoldTable(const QString& tid, bool hold, bool clear) {
    TableButton* button = FindTable(tid);
    if (!button) return;
    // Set before Clear, which spares the ids of a held button; CloseUp then still counts it as
    // having a table.
    button->Hold = hold;
    if (clear) button->Clear();
    CloseUp();
}

void TableButtonManager::Reset() {
    // Nothing shows until the tables come back; a held button keeps its table id for the one that it waits for.
    for (TableButton* button : tableButtons_) {
        button->Clear();
        button->SetActive(false);
    }
}

void TableButtonManager::OnAddTable(const QString& tid) {
    const HoldemTablePtr table = Registry().Item(tid);
    const QString cid = table ? table->CID : QString();
    // After a reset free buttons may stand before a held one, which still goes first.
    auto found = std::ranges::find_if(tableButtons_, [&](const TableButton* button) {
        return (button->Hold && button->CID == cid) || button->tid() == tid;
    });
    // Only when no held or matching button was found; with no free one either, the table gets no
    // button.
    if (found == tableButtons_.end()) found = std::ranges::find_if(tableButtons_, std::not_fn(HasTable));
    if (found == tableButtons_.end()) return;

    // Should the removal below lead to OnRemoveTable, CloseUp may reorder the vector under the
    // iterator, while this pointer still names the same button.
    TableButton* button = *found;
    // The player may be sent back to a table of the same id, whose new model must stay.
    if (button->Hold && button->tid() != tid) Registry().RemoveTable(button->tid, false);
    button->Set(tid);
    Arrange();
}

void TableButtonManager::OnRemoveTable(const QString& tid) {
    if (TableButton* button = FindTable(tid)) button->Clear();
    CloseUp();
}

void TableButtonManager::OnTouchBegan(double x) {
    touchX_ = x;
    touchMoveCount_ = 0;
}

void TableButtonManager::OnTouchEnded(double x) {
    const double travel = x - touchX_;
    // A finger that moves right, as from 100 to 300, asks for the button on the left. A travel of
    // exactly 125 is too short.
    if (std::abs(travel) > kSwipeResistanceX && touchMoveCount_ >= kMinTouchMoveCount && CanSwipe()) Swipe(travel > 0);
}

void TableButtonManager::Swipe(bool left) {
    const TableButton* current = FindTable(Model().TID);
    if (!current) return;
    // One neighbour that cannot be shown is stepped over.
    for (const int distance : {1, 2}) {
        const int slot = current->slot + (left ? -distance : distance);
        // The bar does not wrap round: a step past either end stops the search.
        if (slot < 0 || slot >= kSlotCount) return;
        TableButton* button = tableButtons_.at(slot);
        const HoldemTablePtr table = Registry().Item(button->tid);
        const bool canBeShown = table && table->GameState() != GameDefine::GameState::MoveTable;
        // The second neighbour needs no more than a table id. From slot 0, with slot 1 in
        // MoveTable, slot 2 is pressed whatever its state.
        if (canBeShown || (distance == 2 && HasTable(button))) return button->OnClickButton();
    }
}

}  // namespace Corvane::Holdem
