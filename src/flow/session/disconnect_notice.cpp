/*
 * Keeps one popup up through a run of reconnection attempts: each call relabels the popup on view,
 * and a new one is fetched only when none is shown.
 */
#include "flow/session/disconnect_notice.h"

#include "engine/application.h"
#include "engine/popup.h"
#include "foundation/popups.h"
#include "foundation/terms.h"

namespace Corvane {

using CommonUtil::GetTranslationCommon;

bool DisconnectNotice::IsShown() const {
    return popup_ && popup_->IsShown();
}

void DisconnectNotice::ShowAttempt(int attempt) {
    Show(121, Format("{0}({1})", GetTranslationCommon(122), attempt), false);
}

void DisconnectNotice::ShowGivenUp() {
    Show(123, GetTranslationCommon("CONFIRM"), true);
}

void DisconnectNotice::Hide() {
    // Emptied before the popup hides, so IsShown already answers false to anything that the hiding
    // sets off.
    if (Popup* popup = std::exchange(popup_, nullptr)) popup->Hide();
}

void DisconnectNotice::Show(int secondLine, const QString& button, bool canQuit) {
    if (!IsShown()) {
        Popup* popup = popup_ = CommonUtil::GetPopup("PopupOneButton");
        popup->blockBackButton = true;
        popup->hideOnOverlayClick = false;
        // The quit action is set from the first attempt on; the disabled button holds it back
        // until ShowGivenUp. Quitting waits until the popup has finished hiding.
        popup->SetButtonAction(0, [popup] {
            popup->OnHideFinished.Add(popup, [] { Application::Instance().Quit(); });
            popup->Hide();
        });
    }
    popup_->SetLabel(0, GetTranslationCommon(120) + '\n' + GetTranslationCommon(secondLine));
    popup_->SetButtonLabel(0, button);
    popup_->SetButtonInteractable(0, canQuit);
    popup_->Show();
}

}  // namespace Corvane
