#pragma once

#include <QStringList>
#include <map>

#include "engine/component.h"

namespace Corvane {

/// Base of every popup. It covers the whole canvas, is enabled while shown, outlives scene changes, and is destroyed
/// once it has hidden. A popup without behaviour of its own is filled through its numbered labels and buttons.
class Popup : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, popupName)
    /// 0 when hidden, 1 when shown; the frame draws the way between.
    CORVANE_PROPERTY(double, progress)
    CORVANE_PROPERTY(bool, useOverlay, true)
    CORVANE_PROPERTY(bool, hideOnOverlayClick, true)
    CORVANE_PROPERTY(bool, hideOnBackButton, true)
    /// The back key does nothing at all while this popup is on top.
    CORVANE_PROPERTY(bool, blockBackButton)
    /// Seconds after which it hides by itself; 0 for never.
    CORVANE_PROPERTY(double, displayTime)
    CORVANE_PROPERTY(QStringList, labels)
    CORVANE_PROPERTY(QStringList, buttonLabels)
    CORVANE_PROPERTY(QStringList, pictures)
    CORVANE_PROPERTY(QList<int>, disabledButtons)

public:
    void SetLabel(int index, const QString& text);
    void SetPicture(int index, const QString& name);
    void SetButtonLabel(int index, const QString& text);
    void SetButtonAction(int index, Action action);
    void SetButtonInteractable(int index, bool interactable);

    /// A queued popup waits until the queued one before it has hidden.
    void Show(bool addToQueue = false, bool instant = false);
    Q_INVOKABLE void Hide(bool instant = false);
    void HideAfter(double seconds);
    void CancelAutoHide();
    /// From the start of its showing to the start of its hiding.
    bool IsShown() const { return phase_ == Phase::Shown; }

    /// Runs the button's action; a button without one hides the popup.
    Q_INVOKABLE void Click(int button);
    Q_INVOKABLE void ClickOverlay();

    Event<> OnShowFinished;
    Event<> OnHideStarted;
    Event<> OnHideFinished;

Q_SIGNALS:
    void opening();
    void closing();

protected:
    /// The back key, unless it is blocked. Returns whether the popup has used it.
    virtual bool OnBackButton();

private:
    friend class PopupManager;
    enum class Phase { Waiting, Shown, Hiding, Hidden };

    void BeginShow(bool instant);
    void Slide(double to, double seconds, Action done);
    void FinishHide();

    Phase phase_ = Phase::Waiting;
    std::map<int, Action> buttonActions_;
    Tween slide_;
    /// Apart from the popup's own delayed calls, which a subclass may cancel wholesale.
    Actor autoHide_;
};

}  // namespace Corvane
