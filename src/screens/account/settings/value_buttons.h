#pragma once

#include "engine/popup.h"
#include "foundation/common_define.h"

namespace Corvane {

/// Shows a number or a choice of the settings, and opens the slider or the list that edits it.
class ComboBoxBtn : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// The name of a ComboBoxBtnType.
    CORVANE_PROPERTY(QString, kind)
    /// The BetSettingIndex, for the kinds that edit a raise preset.
    CORVANE_PROPERTY(int, preset, ToNumber(CommonDefine::BetSettingIndex::PreFlop_1))
    CORVANE_PROPERTY(QString, label)

public:
    Q_INVOKABLE void OnClick() const;

private:
    void Awake() override;
    void ShowLabel();
};

/// What the two editors share: which value they edit, as their button gave it.
class ValuePopup : public Popup {
    Q_OBJECT
    QML_ANONYMOUS

    CORVANE_PROPERTY(QString, kind)
    CORVANE_PROPERTY(int, preset, ToNumber(CommonDefine::BetSettingIndex::PreFlop_1))

protected:
    CommonDefine::ComboBoxBtnType Kind() const;
    CommonDefine::BetSettingIndex Preset() const { return static_cast<CommonDefine::BetSettingIndex>(preset()); }
};

/// Edits a range. The volume follows the slider; any other value is stored when the popup closes.
class PopupSettingSlider : public ValuePopup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, title)
    // Positions of the slider.
    CORVANE_PROPERTY(int, lowest)
    CORVANE_PROPERTY(int, highest)
    CORVANE_PROPERTY(int, current)
    CORVANE_PROPERTY(QString, minText)
    CORVANE_PROPERTY(QString, maxText)
    CORVANE_PROPERTY(QString, valueText)

public:
    Q_INVOKABLE void OnMoved(int to);

private:
    void Start() override;
    void ShowPosition(int to);
    void Store() const;

    double selectValue_ = 0;
    bool moved_ = false;
};

/// Edits a fixed choice, and closes when one is made.
class PopupSettingComboBox : public ValuePopup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QStringList, choices)
    CORVANE_PROPERTY(QString, current)

public:
    Q_INVOKABLE void OnSelect(const QString& choice);

private:
    void Start() override;
};

}  // namespace Corvane
