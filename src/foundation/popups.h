#pragma once

#include "engine/popup.h"

/// Popups by name, and the common ones that every screen uses.
///
/// A popup is destroyed once it has hidden, so keep it in a QPointer. It may outlive the screen that opened it, so a
/// screen wraps its callbacks in WhileAlive.
namespace Corvane::CommonUtil {

/// A new popup, not yet shown. `arguments` are the first values of its properties.
Popup* GetPopup(const QString& popupName, const QVariantMap& arguments = {});
Popup* ShowPopup(const QString& popupName, bool addToPopupQueue = false);
Popup* ShowPopupWith(const QString& popupName, const QVariantMap& arguments, bool addToPopupQueue = false);
void ShowPopup(Popup* popup, bool addToPopupQueue = false, bool instantAction = false);
void HidePopup(const QString& popupName);
Popup* GetVisiblePopup(const QString& popupName);
/// Hides every visible popup at once, newest first, except those of that name.
void HideCurrentVisiblePopup(const QString& ignorePopupName = "PopupInGameResult");

/// How long a loading indicator with `autohide` waits for a reply before it goes by itself.
inline constexpr double kLongestLoading = 60;
/// There is one loading indicator. With `autohide` it goes by itself kLongestLoading seconds after the last request.
void ShowLoading(const QString& message = {}, bool autohide = true);
void ShowInGameLoading(const QString& message = {}, bool autohide = true);
void HideLoading();

// A callback runs when its popup has finished hiding.
void ShowToast(const QString& message, bool important = false, Action callback = {});
Popup* ShowPopupOneButton(const QString& message, Action callback = {});
/// Only its button closes this one, and `callback` runs at the press.
Popup* ShowPopupOneButton(const QString& message, const QString& btnLabel, bool interactableBtn, Action callback = {});
/// Closed in any other way than by a button, it runs the default callback.
Popup* ShowPopupTwoButton(const QString& message, const QString& leftBtnLabel, const QString& rightBtnLabel,
                          Action callbackLeft, Action callbackRight, bool defaultCallbackLeft = true);
Popup* ShowPopupNoButton(const QString& message, bool useOverlay, double hideDelay, Action callback = {});
/// Takes every other popup with it when it closes.
Popup* ShowPopupMaintenance(const QString& message, Action callback = {});

}  // namespace Corvane::CommonUtil
