/*
 * Creates, shows and hides popups by name through the PopupManager. The message popups are built
 * hidden, given their labels and handlers, and shown last, so that no event of theirs is missed.
 * Most callbacks hang on OnHideFinished and so run however the popup was hidden; the popup with a
 * labelled button is the exception. The loading popup is remembered in one shared pointer, which
 * both kinds of loading use.
 */
#include "foundation/popups.h"

#include "engine/popup_manager.h"
#include "foundation/debug.h"

namespace Corvane::CommonUtil {
namespace {

struct LoadingIndicator : SingleInstance<LoadingIndicator> {
    QPointer<Popup> popupLoading;
};

void ShowLoadingPopup(const QString& popupName, const QString& message, bool autohide) {
    // A reference, so that assigning below updates the shared pointer. QPointer turns null when
    // the popup is deleted, which the next line relies on.
    QPointer<Popup>& popup = LoadingIndicator::Instance().popupLoading;
    // A loading popup that is still shown is reused whatever its name: ShowInGameLoading during
    // ShowLoading only changes the message and the hiding time.
    if (!popup || !popup->IsShown()) popup = ShowPopup(popupName);
    popup->SetLabel(0, message);
    // A reused popup may still have a timer from an earlier call, so it must be cancelled when
    // this one is to stay.
    autohide ? popup->HideAfter(kLongestLoading) : popup->CancelAutoHide();
}

Popup* MessagePopup(const QString& popupName, const QStringList& labels, Action onHidden) {
    Popup* popup = GetPopup(popupName, {{"labels", labels}});
    if (onHidden) popup->OnHideFinished.Add(popup, std::move(onHidden));
    return popup;
}

Popup* Shown(Popup* popup) {
    popup->Show();
    return popup;
}

}  // namespace

Popup* GetPopup(const QString& popupName, const QVariantMap& arguments) {
    return PopupManager::Instance().Create(popupName, arguments);
}

Popup* ShowPopup(const QString& popupName, bool addToPopupQueue) {
    return ShowPopupWith(popupName, {}, addToPopupQueue);
}

Popup* ShowPopupWith(const QString& popupName, const QVariantMap& arguments, bool addToPopupQueue) {
    Popup* popup = GetPopup(popupName, arguments);
    popup->Show(addToPopupQueue);
    return popup;
}

void ShowPopup(Popup* popup, bool addToPopupQueue, bool instantAction) {
    popup->Show(addToPopupQueue, instantAction);
}

void HidePopup(const QString& popupName) {
    // Hides one popup at most, the first of that name in the manager's list.
    if (Popup* popup = GetVisiblePopup(popupName)) popup->Hide();
}

Popup* GetVisiblePopup(const QString& popupName) {
    for (Popup* popup : PopupManager::Instance().VisiblePopups()) {
        if (popup->popupName() == popupName) return popup;
    }
    return nullptr;
}

// Hides all visible popups but those of the given name, from the last in the list to the first.
// The loop runs over its own list, so hiding can't disturb the iteration.
void HideCurrentVisiblePopup(const QString& ignorePopupName) {
    const QList<Popup*> popups = PopupManager::Instance().VisiblePopups();
    for (Popup* popup : popups | std::views::reverse) {
        if (popup->popupName() != ignorePopupName) popup->Hide(true);
    }
}

void ShowLoading(const QString& message, bool autohide) {
    Debug::Log("ShowLoading");
    ShowLoadingPopup("PopupLoading", message, autohide);
}

void ShowInGameLoading(const QString& message, bool autohide) {
    Debug::Log("ShowInGameLoading");
    ShowLoadingPopup("PopupInGameLoading", message, autohide);
}

void HideLoading() {
    Debug::Log("HideLoading");
    // Works for either loading popup and does nothing when there is none. The pointer is kept, as
    // ShowLoadingPopup checks IsShown before reusing it.
    if (Popup* popup = LoadingIndicator::Instance().popupLoading) popup->Hide();
}

void ShowToast(const QString& message, bool important, Action callback) {
    // An important message goes in the second label and any other in the first; the unused one is
    // left empty.
    Shown(MessagePopup("Toast", important ? QStringList{"", message} : QStringList{message, ""}, std::move(callback)));
}

Popup* ShowPopupOneButton(const QString& message, Action callback) {
    return Shown(MessagePopup("PopupOneButton", {message}, std::move(callback)));
}

Popup* ShowPopupOneButton(const QString& message, const QString& btnLabel, bool interactableBtn, Action callback) {
    Popup* popup = MessagePopup("PopupOneButton", {message}, {});
    popup->SetButtonLabel(0, btnLabel);
    // The callback belongs to the button here, not to hiding: a popup hidden by other code doesn't
    // run it. With back button and overlay switched off below, a button that isn't interactable
    // leaves the hiding to the caller.
    popup->SetButtonAction(0, [popup, callback] {
        popup->Hide();
        if (callback) callback();
    });
    popup->blockBackButton = true;
    popup->hideOnBackButton = false;
    popup->hideOnOverlayClick = false;
    popup->OnShowFinished.Add(popup, [=] { popup->SetButtonInteractable(0, interactableBtn); });
    return Shown(popup);
}

Popup* ShowPopupTwoButton(const QString& message, const QString& leftBtnLabel, const QString& rightBtnLabel,
                          Action callbackLeft, Action callbackRight, bool defaultCallbackLeft) {
    // Holds the action to run once the popup is hidden, starting with the default. It is shared
    // because the handlers use it after this function has returned.
    const auto pending = std::make_shared<Action>(defaultCallbackLeft ? callbackLeft : callbackRight);
    Popup* popup = MessagePopup("PopupTwoButton", {message}, [pending] {
        if (*pending) (*pending)();
    });
    popup->buttonLabels = {leftBtnLabel, rightBtnLabel};
    for (int button : {0, 1}) {
        // The button's action replaces the default before Hide, since the end of hiding runs
        // whatever is held then. So one of the two runs, not both: with the right one as default,
        // pressing left runs the left, and hiding without a press runs the right.
        popup->SetButtonAction(button, [popup, pending, callback = button == 0 ? callbackLeft : callbackRight] {
            *pending = callback;
            popup->Hide();
        });
    }
    return Shown(popup);
}

Popup* ShowPopupNoButton(const QString& message, bool useOverlay, double hideDelay, Action callback) {
    Popup* popup = MessagePopup("PopupNoButton", {message}, std::move(callback));
    popup->useOverlay = useOverlay;
    popup->HideAfter(hideDelay);
    return Shown(popup);
}

Popup* ShowPopupMaintenance(const QString& message, Action callback) {
    Popup* popup = MessagePopup("PopupMaintenance", {message}, std::move(callback));
    // The other popups go as soon as this one starts to hide. Its own name is excluded, or it
    // would be told to hide again from within its own hiding.
    popup->OnHideStarted.Add(popup, [] { HideCurrentVisiblePopup("PopupMaintenance"); });
    return Shown(popup);
}

}  // namespace Corvane::CommonUtil
