#pragma once

#include <QPointer>
#include <deque>

#include "engine/popup.h"
#include "engine/single_instance.h"

namespace Corvane {

/// Makes popups by name and knows which are shown or queued. The popup "PopupSafe" is the file PopupSafeView.qml.
class PopupManager : public SingleInstance<PopupManager> {
public:
    /// A new popup, not yet shown, with `arguments` as the first values of its properties. Throws for an unknown name.
    Popup* Create(const QString& name, QVariantMap arguments = {});

    /// Oldest first.
    QList<Popup*> VisiblePopups() const;
    /// The popup at the head of the queue, if any.
    Popup* CurrentQueuedPopup() const;

    /// Offers the back key to the popups, topmost first. Returns whether one has used or blocked it.
    bool HandleBack();

private:
    friend class Popup;
    struct Queued {
        QPointer<Popup> popup;
        bool instant;
    };

    void Enqueue(Popup* popup, bool instant);
    void ShowNextQueued();
    void NoteShown(Popup* popup);
    void NoteHiding(Popup* popup);

    QList<QPointer<Popup>> visible_;
    std::deque<Queued> queue_;
};

}  // namespace Corvane
