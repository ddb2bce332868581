/*
 * Takes a popup one way through its phases, from Waiting to Shown, Hiding and Hidden, after which
 * it is destroyed. Show begins at once or goes through the PopupManager's queue, which calls
 * BeginShow later. Hide leads through Slide to FinishHide, which lets the next queued popup come
 * up. Handlers run in the middle of these steps and may call Hide, so the phase is set before they
 * run and checked again after.
 */
#include "engine/popup.h"

#include "engine/log.h"
#include "engine/popup_manager.h"

namespace Corvane {
namespace {

constexpr double kShowTime = 0.2;
constexpr double kHideTime = 0.15;

// Changes a copy and assigns it back, since only an assignment to the property notifies QML. Index
// 3 on an empty list makes four entries, the first three of them empty.
void SetEntry(Property<QStringList>& list, int index, const QString& text) {
    if (index < 0) throw std::out_of_range("A popup has no entry " + std::to_string(index));
    QStringList entries = list;
    if (index >= entries.size()) entries.resize(index + 1);
    entries[index] = text;
    list = entries;
}

}  // namespace

void Popup::SetLabel(int index, const QString& text) {
    SetEntry(labels, index, text);
}

void Popup::SetPicture(int index, const QString& name) {
    SetEntry(pictures, index, name);
}

void Popup::SetButtonLabel(int index, const QString& text) {
    SetEntry(buttonLabels, index, text);
}

void Popup::SetButtonAction(int index, Action action) {
    buttonActions_[index] = std::move(action);
}

void Popup::SetButtonInteractable(int index, bool interactable) {
    QList<int> disabled = disabledButtons;
    // Removed first in either case, so an index is never listed twice.
    disabled.removeAll(index);
    if (!interactable) disabled.append(index);
    disabledButtons = disabled;
}

void Popup::Show(bool addToQueue, bool instant) {
    if (phase_ != Phase::Waiting) return;
    if (addToQueue) {
        PopupManager::Instance().Enqueue(this, instant);
    } else {
        BeginShow(instant);
    }
}

void Popup::BeginShow(bool instant) {
    phase_ = Phase::Shown;
    PopupManager::Instance().NoteShown(this);
    if (displayTime > 0) HideAfter(displayTime);
    Q_EMIT opening();
    setVisible(true);
    // A handler of opening may have hidden the popup already; sliding in would then replace the
    // slide out.
    if (IsShown()) Slide(1, instant ? 0 : kShowTime, [this] { OnShowFinished.Raise(); });
}

void Popup::Hide(bool instant) {
    // An instant call may cut short a hide that is under way, but a second ordinary one changes
    // nothing.
    if (phase_ == Phase::Hidden || (phase_ == Phase::Hiding && !instant)) return;
    const Phase before = std::exchange(phase_, Phase::Hiding);
    if (before != Phase::Hiding) {
        CancelAutoHide();
        // Taps on a popup that is on its way out would repeat its action.
        setEnabled(false);
        PopupManager::Instance().NoteHiding(this);
        if (before == Phase::Shown && !instant) Q_EMIT closing();
        Guarded([this] { OnHideStarted.Raise(); });
    }
    // A handler of OnHideStarted may have called Hide(true), which has then finished the job.
    if (phase_ == Phase::Hiding)
        Slide(0, instant || before == Phase::Waiting ? 0 : kHideTime, [this] { FinishHide(); });
}

void Popup::FinishHide() {
    phase_ = Phase::Hidden;
    setVisible(false);
    Guarded([this] { OnHideFinished.Raise(); });
    // Destroyed before the queue moves on, because ShowNextQueued drops the head only when it is
    // gone or destroyed.
    Destroy(this);
    PopupManager::Instance().ShowNextQueued();
}

void Popup::Slide(double to, double seconds, Action done) {
    // Stops the earlier slide, so that two never write progress at once. The new one sets out from
    // the present value, such as 0.4 when hidden halfway in.
    slide_.Kill();
    if (seconds > 0) {
        slide_ = Animate().Value(progress, to, seconds, [this](double value) { progress = value; }).OnComplete(done);
        return;
    }
    progress = to;
    done();
}

void Popup::HideAfter(double seconds) {
    // A new delay replaces the old: after HideAfter(5) and HideAfter(2) only the two seconds
    // count.
    CancelAutoHide();
    autoHide_.Invoke("Hide", seconds, WhileAlive([this] { Hide(); }));
}

void Popup::CancelAutoHide() {
    autoHide_.CancelInvoke();
}

void Popup::Click(int button) {
    if (!IsShown() || disabledButtons().contains(button)) return;
    // A copy, since the action may replace itself.
    const Action action = buttonActions_[button];
    action ? action() : Hide();
}

void Popup::ClickOverlay() {
    if (hideOnOverlayClick) Hide();
}

bool Popup::OnBackButton() {
    if (!hideOnBackButton) return false;
    Hide();
    return true;
}

}  // namespace Corvane
