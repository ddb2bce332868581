#pragma once

#include "data/player/mission_info.h"
#include "engine/popup.h"
#include "ui/keyed_list_model.h"

namespace Corvane {

/// The daily and weekly missions. The server counts the progress; this shows it and claims the rewards.
class PopupMission : public Popup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(bool, dailyTab, true)
    CORVANE_PROPERTY(bool, canClaimDaily)
    CORVANE_PROPERTY(bool, canClaimWeekly)
    CORVANE_LIST(rows)

public:
    Q_INVOKABLE void SelectPeriod(bool daily);
    Q_INVOKABLE void OnClickClaim(int id);
    Q_INVOKABLE void OnClickClaimAll() const;

private:
    using ID = DataPool::MissionInfo::ID;

    void Start() override;
    void OnUpdateMissionInfo();
    QVariantMap RowOf(ID id) const;

    /// Its button rests until the next list.
    std::optional<ID> claimed_;
};

}  // namespace Corvane
