/*
 * Turns the filter bar's toggles into the arguments of the registry's tournament query. Each
 * change builds a new toggle list, stores it and has the registry update its view with all filters
 * together. The two toggle groups treat their first toggle differently: for states it stands alone
 * in place of the rest, while for types it is on together with them.
 */
#include "screens/lobby/channels/tournament_list_view_option.h"

#include "data/lobby/lobby_state.h"
#include "data/player/my_info.h"
#include "screens/lobby/channels/tournament_tab_list_adapter.h"

namespace Corvane {
namespace {

QList<bool> AllStates() {
    return {true, false, false, false};
}

/// After the first toggle, which stands for all, toggle i is the registry's bit i.
int32_t BitsOf(const QList<bool>& toggles) {
    int32_t bits = 0;
    // Bit 0 stays clear because the loop starts at 1. Toggles off, on, off, on give 2 + 8 = 10.
    for (int index = 1; index < toggles.size(); ++index) bits |= toggles[index] << index;
    return bits;
}

bool AreTheRestOn(const QList<bool>& toggles) {
    return !toggles.mid(1).contains(false);
}

}  // namespace

void TournamentListViewOption::Show(Registry::SubType subType, bool show) {
    // Hiding the bar keeps the last tournament sub type, which SubType returns during a game.
    if (show) subType_ = subType;
    SetActive(show);
}

DataPool::ChannelInfo::SubType TournamentListViewOption::SubType() const {
    return DataPool::MyInfo::Instance().IsInGame() ? subType_ : DataPool::LobbyState::Instance().CurrentTab;
}

QString TournamentListViewOption::TabSetID() {
    const auto* tabs = TournamentTabListAdapter::Instance();
    // A choice that the player can neither see nor undo narrows nothing.
    return tabs && tabs->IsActiveInHierarchy() ? tabs->tabSetID() : "0";
}

DataPool::ChannelInfo::TournamentViewSetting TournamentListViewOption::ViewSettingOption() const {
    using Setting = Registry::TournamentViewSetting;
    // The first toggle needs its own case, since its bits alone would come to 0.
    return stateToggles().first() ? Setting::All : static_cast<Setting>(BitsOf(stateToggles));
}

DataPool::ChannelInfo::TournamentType TournamentListViewOption::TypeOption() const {
    return static_cast<Registry::TournamentType>(BitsOf(typeToggles));
}

void TournamentListViewOption::UpdateTournamentListView() const {
    Registry::Instance().UpdateTournamentListView(SubType(), TabSetID(), isShowRegTournament, ViewSettingOption(),
                                                  TypeOption());
}

void TournamentListViewOption::OnValueChangedShowReg(bool on) {
    isShowRegTournament = on;
    // Switching the registered view resets the state filter to all, so an older choice does not
    // narrow the new view.
    stateToggles = AllStates();
    UpdateTournamentListView();
}

void TournamentListViewOption::OnValueChangedStateToggle(int index, bool on) {
    Debug::LogFormat("OnValueChangedStateToggle {0} {1}", index, on);
    QList<bool> toggles = stateToggles;
    toggles[index] = on;
    // With all on, choosing toggle 1 clears the first and leaves 1 alone. Choosing the last
    // missing one collapses the group back to just the first.
    if (on) toggles[0] = index == 0 || AreTheRestOn(toggles);
    stateToggles = toggles[0] ? AllStates() : toggles;
    UpdateTournamentListView();
}

void TournamentListViewOption::OnValueChangedTypeToggle(int index, bool on) {
    Debug::LogFormat("OnValueChangedTypeToggle {0} {1}", index, on);
    QList<bool> toggles = typeToggles;
    toggles[index] = on;
    if (index > 0) {
        // The first toggle follows the others: switching one off clears it, and switching the last
        // one on sets it.
        toggles[0] = AreTheRestOn(toggles);
    } else if (on) {
        // Switching the first on selects every type; switching it off leaves the others as they
        // are.
        toggles.fill(true);
    }
    typeToggles = toggles;
    UpdateTournamentListView();
}

}  // namespace Corvane
