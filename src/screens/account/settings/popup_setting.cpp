/*
 * Runs the settings popup, its language drop-down and its switches. The chosen language lives in
 * Translations and the switch values in GameSettingInfo; the controls write there and read back
 * when a change is announced. That is why Select and OnValueChanged leave current and isOn alone:
 * ShowCurrent and ShowSetting update them.
 */
#include "screens/account/settings/popup_setting.h"

#include "data/client_info.h"
#include "data/settings/game_setting_info.h"
#include "engine/application.h"
#include "foundation/convert.h"
#include "foundation/popups.h"
#include "platform/desktop.h"
#include "platform/settings.h"
#include "platform/translations.h"

namespace Corvane {
namespace {

using CommonDefine::GameSettingType;
using DataPool::ClientInfo;
using DataPool::GameSettingInfo;

struct Language {
    const char* code;
    const char* name;
};
// The order matters: LanguageSelect offers the names in this order and takes the index back in
// Select. The last entry is also the fallback of ShowCurrent.
constexpr std::array<Language, 5> kLanguages{
    {{"ko", "한국어"}, {"en", "English"}, {"ja", "日本語"}, {"zh-CN", "简体中文"}, {"zh-TW", "繁體中文"}}};

void ShowSitePage(const char* path) {
    CommonUtil::ShowPopupWith("PopupWebView", {{"OpenURL", QString(Settings::Instance().Text("webSiteUrl") + path)}});
}

}  // namespace

void PopupSetting::Start() {
    version = ClientInfo::Instance().AppVersion();
    needUpdate = ClientInfo::Instance().NeedUpdate;
}

void PopupSetting::ShowTab(const QString& name) {
    const QStringList names{"game", "betting", "account"};
    // The names stand in the order of the Tab enum. "Betting" gives 1; an unknown name gives -1
    // from indexOf, which max lifts to 0.
    tab = std::max(static_cast<int>(names.indexOf(name.toLower())), 0);
}

void PopupSetting::OnClickPrivacyPolicy() const {
    ShowSitePage("/privacypolicy/");
}

void PopupSetting::OnClickTermsOfService() const {
    ShowSitePage("/termsofservice/#sys");
}

void PopupSetting::OnClickInquiry() const {
    CommonUtil::ShowPopup("PopupInquiry");
}

void PopupSetting::OnClickUpdate() const {
    Desktop::OpenInBrowser(ClientInfo::Instance().AppStoreURL());
    Application::Instance().Quit();
}

// ---- Language

void LanguageSelect::Awake() {
    QStringList list;
    for (const Language& language : kLanguages) list.append(language.name);
    names = list;
    Translations::Instance().OnTextsChanged.Add(this, &LanguageSelect::ShowCurrent);
    ShowCurrent();
}

void LanguageSelect::ShowCurrent() {
    const QString& code = Translations::Instance().Language();
    // The search ends one short of the last entry, so an unknown code yields index 4 instead of
    // one past the array. "ja" yields 2.
    const auto found = std::find_if(kLanguages.begin(), kLanguages.end() - 1,
                                    [&](const Language& language) { return code == language.code; });
    current = static_cast<int>(found - kLanguages.begin());
}

void LanguageSelect::Select(int index) {
    Translations::Instance().SetLanguage(kLanguages.at(index).code);
}

// ---- Switches

void PopupSettingToggleBtn::Awake() {
    // The name is converted once, so setting has to be in place before Awake runs.
    type_ = CommonUtil::ConvertTo<GameSettingType>(setting());
    GameSettingInfo::Instance().OnUpdateGameSettingInfo.Add(this, &PopupSettingToggleBtn::ShowSetting);
    ShowSetting();
}

void PopupSettingToggleBtn::ShowSetting() {
    const GameSettingInfo& settings = GameSettingInfo::Instance();
    switch (type_) {
        case GameSettingType::AutoRebuy: isOn = settings.Get(type_) != CommonDefine::Zero; break;
        case GameSettingType::CardOpen: isOn = settings.IsCardOpenManually(); break;
        default: isOn = settings.IsOn(type_);
    }
    // The night alarm can be switched only while PushAlarm is on, so this is worked out again at
    // each update, not just for changes of its own setting.
    interactable = type_ != GameSettingType::PushAlarm_Night || settings.IsOn(GameSettingType::PushAlarm);
}

// Writes what ShowSetting reads back. AutoRebuy holds a number, so switching it on stores
// OffRebuyValue and switching it off stores Zero; CardOpen stores the name of a CardOpenType.
void PopupSettingToggleBtn::OnValueChanged(bool on) const {
    using CommonDefine::CardOpenType;
    GameSettingInfo& settings = GameSettingInfo::Instance();
    switch (type_) {
        case GameSettingType::AutoRebuy:
            return settings.Set(type_, on ? settings.OffRebuyValue() : QString(CommonDefine::Zero));
        case GameSettingType::CardOpen:
            return settings.Set(type_, EnumName(on ? CardOpenType::Slide : CardOpenType::Off));
        default: return settings.Set(type_, on ? CommonDefine::On : CommonDefine::Off);
    }
}

}  // namespace Corvane
