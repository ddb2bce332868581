/*
 * Keeps two small table texts current: the number of observers and the id of the hand or table.
 * Both components subscribe to the focused table in Start and then fill their text once
 * themselves, without waiting for the first event.
 */
#include "screens/table/widgets/table_labels.h"

#include "foundation/debug.h"
#include "foundation/terms.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/table_focus.h"

namespace Corvane {

void ObserverCount::Start() {
    TableFocus& focus = TableFocus::Current();
    const auto& model = HoldemDataManager::Instance();
    if (focus.IsGameTypeHoldem() && (model.IsSitGoChannel() || model.IsFriendMatch())) return SetActive(false);

    focus.OnUpdateObserverCount.Add(this, &ObserverCount::OnUpdateObserverCount);
    OnUpdateObserverCount(focus.ObserverCount());
}

void ObserverCount::OnUpdateObserverCount(int32_t count) {
    Debug::LogFormat("OnUpdateTotalTableUser {0}", count);
    text = Format("{0} {1}", CommonUtil::GetTranslationInGame(29), std::max(count, 0));
}

void TableIDText::Start() {
    TableFocus::Current().OnUpdateTID.Add(this, &TableIDText::OnUpdateTID);
    TableFocus::Current().OnUpdateHandID.Add(this, &TableIDText::OnUpdateHandID);
    OnUpdateTID();
}

void TableIDText::OnUpdateTID() {
    OnUpdateHandID(TableFocus::Current().HandID());
}

void TableIDText::OnUpdateHandID(const QString& handID) {
    Debug::Log("TableIDText OnUpdateHandID " + handID);
    const QString& tid = TableFocus::Current().TID();
    // A hand id counts only if its part before the first dash is the current table: at table 812,
    // hand 812-15 shows as it is, while 700-3, left from another table, gives way to 812.
    const QString& id = !handID.isEmpty() && handID.section('-', 0, 0) == tid ? handID : tid;
    text = id.isEmpty() ? QString() : "# " + id;
}

}  // namespace Corvane
