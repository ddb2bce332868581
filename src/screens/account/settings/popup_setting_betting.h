#pragma once

#include "engine/component.h"
#include "engine/property.h"

namespace Corvane {

/// The raise presets of one set, and the layout of the betting controls. Everything is saved when it goes.
class PopupSettingBetting : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(bool, isRingSet, true)
    // These two take effect with the save.
    CORVANE_PROPERTY(bool, smallBlindUnit)
    CORVANE_PROPERTY(bool, leftHanded)

public:
    Q_INVOKABLE void SelectSet(bool ring) const;

private:
    void Start() override;
    void OnDestroy() override;
    void OnLoadingComplete();

    /// Whose settings these are; empty while the page has never been shown.
    QString userKey_;
};

/// The row of one raise preset: its type, and its number if the type has one.
class BetComboBox : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// A BetSettingIndex.
    CORVANE_PROPERTY(int, preset)
    /// The ComboBoxBtn kind that edits the number; empty without one.
    CORVANE_PROPERTY(QString, valueKind)

private:
    void Awake() override;
    void Refresh();
};

}  // namespace Corvane
