#pragma once

#include "data/channels/channel_info.h"
#include "engine/component.h"

namespace Corvane {

/// The filter bar above a list of tournaments. Each new one starts with everything shown.
class TournamentListViewOption : public Component, public SceneInstance<TournamentListViewOption> {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(bool, isShowRegTournament)
    /// Whether the panel of filters is open.
    CORVANE_PROPERTY(bool, isOn)
    /// All, registration open, in progress, finished.
    CORVANE_PROPERTY(QList<bool>, stateToggles, {true, false, false, false})
    /// All, freeroll, guaranteed, satellite, private.
    CORVANE_PROPERTY(QList<bool>, typeToggles, {true, true, true, true, true})

public:
    using Registry = DataPool::ChannelInfo;

    void Show(Registry::SubType subType, bool show);

    Registry::SubType SubType() const;
    static QString TabSetID();
    Registry::TournamentViewSetting ViewSettingOption() const;
    Registry::TournamentType TypeOption() const;

    /// Has the registry announce the list that passes the filters.
    void UpdateTournamentListView() const;

    Q_INVOKABLE void OnValueChangedShowReg(bool on);
    Q_INVOKABLE void OnValueChangedStateToggle(int index, bool on);
    Q_INVOKABLE void OnValueChangedTypeToggle(int index, bool on);

private:
    Registry::SubType subType_ = Registry::SubType::tournament;
};

}  // namespace Corvane
