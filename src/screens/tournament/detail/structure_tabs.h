#pragma once

#include "screens/tournament/detail/tournament_tab.h"
#include "ui/keyed_list_model.h"

// The two tabs that list how a tournament is built: its blind levels and its prizes.
namespace Corvane {

/// A row for each blind level; the current one is marked and brought into view whenever the tab is shown.
class PopupTournamentBlindListAdapter : public TournamentTab {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_LIST(rows)
    /// From 1; 0 before the start and after the end.
    CORVANE_PROPERTY(int, currentBlindUpLevel)

private:
    void Start() override;
    void OnEnable() override;
    void ShowCurrentLevel();
};

/// A row for each paid place. In the lobby it follows the registrations; at a table it is worked out once.
class PopupTournamentPrizeListAdapter : public TournamentTab {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_LIST(rows)

private:
    void Start() override;
    void RetrieveDataAndUpdate();
};

}  // namespace Corvane
