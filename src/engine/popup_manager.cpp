/*
 * Creates popups hidden on the popup layer, and keeps one list of those shown and one queue of
 * those that take turns. Popups report here through NoteShown and NoteHiding, and FinishHide calls
 * ShowNextQueued. A queued popup stays at the head while it is shown, which holds back the rest.
 */
#include "engine/popup_manager.h"

#include "engine/stage.h"

namespace Corvane {

Popup* PopupManager::Create(const QString& name, QVariantMap arguments) {
    // Inserting a map overwrites equal keys, so these values win over the caller's.
    arguments.insert({{"popupName", name},
                      {"objectName", name},
                      {"visible", false},
                      {"width", Stage::kCanvasSize.width()},
                      {"height", Stage::kCanvasSize.height()}});
    return Stage::Instance().Create<Popup>(name + "View", Stage::Instance().PopupLayer(), arguments);
}

QList<Popup*> PopupManager::VisiblePopups() const {
    QList<Popup*> popups;
    for (Popup* popup : visible_) {
        if (popup && !popup->IsDestroyed()) popups.append(popup);
    }
    return popups;
}

Popup* PopupManager::CurrentQueuedPopup() const {
    return queue_.empty() ? nullptr : queue_.front().popup.data();
}

bool PopupManager::HandleBack() {
    QList<Popup*> popups = VisiblePopups();
    // Popups of equal z keep the order in which they were shown, so the reverse walk below asks
    // the latest first.
    std::ranges::stable_sort(popups, {}, &QQuickItem::z);
    return std::any_of(popups.rbegin(), popups.rend(),
                       [](Popup* popup) { return popup->blockBackButton || popup->OnBackButton(); });
}

void PopupManager::Enqueue(Popup* popup, bool instant) {
    queue_.push_back({popup, instant});
    ShowNextQueued();
}

void PopupManager::ShowNextQueued() {
    std::erase_if(queue_, [](const Queued& entry) { return !entry.popup || entry.popup->IsDestroyed(); });
    Popup* next = CurrentQueuedPopup();
    // A head that is already shown or hiding is left alone, so Enqueue may call this at any time.
    if (next && next->phase_ == Popup::Phase::Waiting) next->BeginShow(queue_.front().instant);
}

void PopupManager::NoteShown(Popup* popup) {
    // A popup that has waited must come up above those made after it.
    QQuickItem* top = popup->parentItem()->childItems().constLast();
    if (top != popup) popup->stackAfter(top);
    visible_.append(popup);
}

void PopupManager::NoteHiding(Popup* popup) {
    visible_.removeAll(popup);
}

}  // namespace Corvane
