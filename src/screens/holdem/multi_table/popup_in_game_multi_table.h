#pragma once

#include "engine/popup.h"

namespace Corvane::Holdem {

/// Where the player picks one more table without leaving the scene. It has a gold side and a chip side, each with its
/// tabs; the joining itself is done by the lobby's lists, which it shows.
class PopupInGameMultiTable : public Popup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(bool, showGoldTab)
    /// The terms that name the tabs of that side, and which is on.
    CORVANE_PROPERTY(QStringList, tabTerms)
    CORVANE_PROPERTY(int, currentTab)
    /// The sub type of the channels to list. Gold ring games are listed by table, all others by channel.
    CORVANE_PROPERTY(int, subType)
    CORVANE_PROPERTY(bool, showChannels)
    CORVANE_PROPERTY(bool, showGoldTables)
    CORVANE_PROPERTY(bool, showFriendTables)

public:
    /// Each side remembers its tab.
    Q_INVOKABLE void Set(bool gold);
    Q_INVOKABLE void OnToggleOnSubTypeTab(int index);

protected:
    void Awake() override;

private:
    int goldSubTypeTab_ = 0;
    int chipSubTypeTab_ = 0;
};

}  // namespace Corvane::Holdem
