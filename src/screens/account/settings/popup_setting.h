#pragma once

#include "engine/popup.h"
#include "foundation/common_define.h"

namespace Corvane {

/// The settings on three tabs, with the links to the legal pages and to support, and the client's version.
class PopupSetting : public Popup {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Tab { Game, Betting, Account };
    Q_ENUM(Tab)

    CORVANE_PROPERTY(int, tab, Game)
    CORVANE_PROPERTY(QString, version)
    CORVANE_PROPERTY(bool, needUpdate)

public:
    /// By its name in any letter case; another name gives the first tab.
    Q_INVOKABLE void ShowTab(const QString& name);
    Q_INVOKABLE void OnClickPrivacyPolicy() const;
    Q_INVOKABLE void OnClickTermsOfService() const;
    Q_INVOKABLE void OnClickInquiry() const;
    Q_INVOKABLE void OnClickUpdate() const;

private:
    void Start() override;
};

/// The language drop-down. Each language is named in itself, so that it can be found from any other.
class LanguageSelect : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QStringList, names)
    CORVANE_PROPERTY(int, current)

public:
    Q_INVOKABLE void Select(int index);

private:
    void Awake() override;
    void ShowCurrent();
};

/// The switch of one game setting. It follows the setting, whoever changes it.
class PopupSettingToggleBtn : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// The name of a GameSettingType.
    CORVANE_PROPERTY(QString, setting)
    CORVANE_PROPERTY(bool, isOn)
    CORVANE_PROPERTY(bool, interactable, true)

public:
    Q_INVOKABLE void OnValueChanged(bool on) const;

private:
    void Awake() override;
    void ShowSetting();

    CommonDefine::GameSettingType type_{};
};

}  // namespace Corvane
