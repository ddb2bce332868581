#pragma once

#include "screens/lobby/channels/tournament_list_view_option.h"
#include "ui/keyed_list_model.h"

namespace Corvane {

/// The channels or tournaments of one sub type, with the tournaments' filter bar. In the lobby it follows the current
/// tab; in a table's popup (`forPopup`) it is told the sub type, and polls the tournaments' states by itself.
class ChannelListAdapter : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(bool, forPopup)
    /// For the popup to bind: a NetCommon::HOLDEM_SUB_TYPE. At 0 the list starts on that of the table on screen.
    CORVANE_PROPERTY(int, popupSubType)
    CORVANE_PROPERTY(Corvane::TournamentListViewOption*, tlvo)
    /// Which of the two lists is shown.
    CORVANE_PROPERTY(bool, isTournamentChannel)
    CORVANE_LIST(channels)
    CORVANE_LIST(tournaments)

public:
    using SubType = NetCommon::HOLDEM_SUB_TYPE;

    /// Whether this list, and not the gold lobby or the friends' popup, shows such channels.
    static bool HasRowsFor(SubType subType) {
        return NetCommon::IsTournament(subType) || (subType >= SubType::ring && subType <= SubType::sitGo);
    }

    void SetSubType(SubType subType);

    Q_INVOKABLE void OnClickChannel(uint cid) const;
    Q_INVOKABLE void OnClickTournament(uint mttID) const;
    /// At the end of the list: fetches more of the schedule, if that is running out.
    Q_INVOKABLE void GetTournametList();

private:
    void Awake() override;
    void LogFiltersShown() const;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }

    void UpdateList();
    void RefreshChannelList() const;
    void OnUpdateChannelState();
    void OnRefreshTournamentList(const std::optional<DataPool::TournamentChannelList>& items);
    void OnTournamentMyInfoUpdated(bool isReg);
    Routine FetchMoreTournaments();

    void SwitchTo(SubType subType);
    DataPool::TournamentChannelList FilteredTournaments() const;
    /// Keeps the scroll position.
    void FillRows();
    /// After a change of state: as FillRows, and tells which tournament rows go and whether the rest move.
    void MergeRows();
    KeyedListModel& ShownRows() { return isTournamentChannel ? tournaments : channels; }

    SubType subType_ = SubType::ring;
    bool isInitialized_ = false;
    bool getTournametList_ = false;
};

}  // namespace Corvane
