#pragma once

#include "data/lobby/announce_info.h"
#include "engine/component.h"
#include "ui/keyed_list_model.h"

namespace Corvane {

/// The notices of the current page, in "PopupAnnounce".
class AnnounceListAdapter : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_LIST(rows)

public:
    Q_INVOKABLE void OnClickAnnounce(uint id) const;

private:
    void Awake() override;
    void OnUpdateAnnounceList();
};

/// The home view's ticker, which rolls through the pinned notices and steps aside for a broadcast.
class HomeAnnouncement : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, current)
    CORVANE_PROPERTY(QString, next)
    /// From 0 to 1 while the next line pushes the current one out.
    CORVANE_PROPERTY(double, roll)
    CORVANE_PROPERTY(bool, showsLines, true)

public:
    Q_INVOKABLE void OnAnnounceClicked() const;

private:
    void Start() override;
    void OnEnable() override { StartRoutine(Roll()); }
    Routine Roll();
    void OnUpdateAnnounceList();
    void ShowLines(size_t index);

    std::vector<DataPool::AnnounceInfo::Announce> announceList_;
    size_t currentIndex_ = 0;
};

}  // namespace Corvane
