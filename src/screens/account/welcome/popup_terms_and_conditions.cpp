/*
 * Keeps the four ticks consistent with each other and stores the push choices twice, when the
 * popup starts and again on agreement. The agreement to the terms is recorded by OnClickAgree
 * alone.
 */
#include "screens/account/welcome/popup_terms_and_conditions.h"

#include "data/settings/game_setting_info.h"
#include "foundation/popups.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace Corvane {

using CommonDefine::Off;
using CommonDefine::On;

void PopupTermsAndConditions::Choose(bool terms, bool push, bool night) {
    termsAgree = terms;
    pushAgree = push;
    // Night needs push as well. Turning push off clears night too, so turning push on again leaves
    // night off until it is chosen anew.
    pushAgreeNight = push && night;
    selectAll = terms && push && night;
}

void PopupTermsAndConditions::StorePushChoices() const {
    auto& settings = DataPool::GameSettingInfo::Instance();
    settings.Set(CommonDefine::GameSettingType::PushAlarm, pushAgree ? On : Off);
    settings.Set(CommonDefine::GameSettingType::PushAlarm_Night, pushAgreeNight ? On : Off);
}

void PopupTermsAndConditions::ShowDocument(const QString& name) const {
    CommonUtil::ShowPopupWith("PopupWebView", {{"OpenURL", QString(Settings::Instance().Text("documentUrl") + name)}});
}

void PopupTermsAndConditions::OnClickAgree() {
    StorePushChoices();
    Preferences::Instance().SetString(CommonDefine::AgreeTermsAndConditions_Key, On);
    Hide();
}

}  // namespace Corvane
