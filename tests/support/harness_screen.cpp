/*
 * Finds items on the client's canvas by name, reads their text and drives them with mouse and key
 * events sent to the window. Lookups arrange the visible items first and search the topmost sheet
 * first, so the first match is the one in front. Taps by name or item step the clock until CanTap
 * agrees, scroll the item into view and pass through TapAt to Pointer, which turns design pixels
 * into window pixels. Each gesture ends with a frame, in which the client can react.
 */
#include <QDir>
#include <QQuickWindow>
#include <QTest>

#include "engine/popup.h"
#include "engine/stage.h"
#include "engine/transform.h"
#include "platform/markup.h"
#include "support/harness.h"

namespace Corvane {
namespace {

// Input and pictures need a window, so a forgotten OpenWindow is reported here instead of as a
// null pointer.
QQuickWindow* Window() {
    if (!Stage::Instance().Window()) throw std::logic_error("Call OpenWindow first");
    return Stage::Instance().Window();
}

/// Layouts and lists arrange themselves before a frame is drawn, and the harness draws none.
void Arrange(QQuickItem* item) {
    if (!item->isVisible()) return;
    item->ensurePolished();
    for (QQuickItem* child : item->childItems()) Arrange(child);
    // A second time, because arranging the children can change their sizes and so ask the parent
    // for a new layout.
    item->ensurePolished();
}

void VisitVisible(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
    // Opacity is not inherited as visibility is: a child of a transparent item still reports its
    // own. Stopping here leaves out the whole branch.
    if (!item->isVisible() || item->opacity() == 0) return;
    visit(item);
    for (QQuickItem* child : item->childItems()) VisitVisible(child, visit);
}

/// The scene, the overlays and the popups, topmost first.
QList<QQuickItem*> Sheets() {
    QList<QQuickItem*> sheets;
    for (QQuickItem* layer : Stage::Instance().Canvas()->childItems()) {
        QList<QQuickItem*> items = layer->childItems();
        // The sort is stable, so items of equal z keep their child order, in which the later one
        // is drawn on top. The reversal then puts it first.
        std::ranges::stable_sort(items, {}, &QQuickItem::z);
        sheets += items;
    }
    std::ranges::reverse(sheets);
    return sheets;
}

void ScrollIntoView(QQuickItem* item) {
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) continue;
        // Measured anew for each view on the way out, since scrolling an inner view has moved the
        // item within the outer ones.
        const QPointF middle = item->mapToItem(view, item->boundingRect().center());
        const auto scroll = [&](const char* axis, double at, double size) {
            // Scrolls only if the middle lies outside, and then centres it. In a view 400 high, a
            // middle at 700 raises contentY by 500 and ends up at 200.
            if (at < 0 || at > size) view->setProperty(axis, view->property(axis).toDouble() + at - size / 2);
        };
        scroll("contentX", middle.x(), view->width());
        scroll("contentY", middle.y(), view->height());
    }
}

}  // namespace

QList<QQuickItem*> Harness::FindAll(const QString& name) {
    Arrange(Stage::Instance().Canvas());
    QList<QQuickItem*> found = Sheets();
    for (const QString& part : name.split('/')) {
        // Each part of the name is searched for inside the matches of the part before it. Matches
        // can be nested, so an item may be reached twice; the check for duplicates keeps its first
        // place.
        for (QQuickItem* root : std::exchange(found, {})) {
            VisitVisible(root, [&](QQuickItem* item) {
                if (item->objectName() == part && !found.contains(item)) found.append(item);
            });
        }
    }
    return found;
}

QQuickItem* Harness::WaitFor(const QString& name, double limit) {
    StepUntil([&] { return Find(name) != nullptr; }, limit, name);
    return Find(name);
}

void Harness::WaitUntilGone(const QString& name, double limit) {
    StepUntil([&] { return Find(name) == nullptr; }, limit, name + " to go");
}

QString Harness::TextOf(const QString& name) {
    Arrange(Stage::Instance().Canvas());
    QQuickItem* root = name.isEmpty() ? Stage::Instance().Canvas() : Find(name);
    if (!root) throw std::runtime_error("Not on screen: " + name.toStdString());
    QStringList texts;
    VisitVisible(root, [&](QQuickItem* item) {
        if (!item->inherits("QQuickText") && !item->inherits("QQuickTextInput") && !item->inherits("QQuickTextEdit"))
            return;
        // Where an item has a "markup" property, its plain form is taken in place of "text", so
        // that tags do not show up in the result.
        const QVariant marked = item->property("markup");
        texts.append(marked.isValid() ? Markup::ToPlain(marked.toString()) : item->property("text").toString());
    });
    texts.removeAll("");
    return texts.join(' ');
}

// Goes down from the topmost sheet. A visible popup with an overlay blocks whatever lies below it,
// and a popup's own items can be tapped only once its progress has reached 1.
bool Harness::CanTap(QQuickItem* item) const {
    if (!item || !item->isEnabled()) return false;
    for (QQuickItem* sheet : Sheets()) {
        const auto* popup = qobject_cast<Popup*>(sheet);
        if (sheet->isAncestorOf(item)) return !popup || popup->progress == 1;
        if (popup && popup->isVisible() && popup->useOverlay) return false;
    }
    return true;
}

void Harness::Tap(const QString& name) {
    StepUntil([&] { return CanTap(Find(name)); }, 30, name + " to be ready for a tap");
    Tap(Find(name));
}

void Harness::Tap(QQuickItem* item) {
    // The item may be destroyed while time passes. The pointer then turns null, CanTap stays false
    // and the wait throws, without touching freed memory.
    const QPointer<QQuickItem> target(item);
    StepUntil([&] { return CanTap(target); }, 30, "an item to be ready for a tap");
    ScrollIntoView(item);
    TapAt(Transform::WorldPosition(item));
}

void Harness::Pointer(QEvent::Type type, QPointF point) {
    const QPoint pixel = Stage::Instance().Canvas()->mapToScene(point).toPoint();
    constexpr int kEventGap = 16;
    if (type == QEvent::MouseButtonPress) QTest::mousePress(Window(), Qt::LeftButton, {}, pixel, kEventGap);
    if (type == QEvent::MouseMove) QTest::mouseMove(Window(), pixel, kEventGap);
    if (type == QEvent::MouseButtonRelease) QTest::mouseRelease(Window(), Qt::LeftButton, {}, pixel);
}

void Harness::TapAt(QPointF point) {
    Pointer(QEvent::MouseButtonPress, point);
    Pointer(QEvent::MouseButtonRelease, point);
    StepFrame();
}

void Harness::Drag(QPointF from, QPointF to, double seconds) {
    // At 60 moves a second, 0.3 seconds make 18 moves of one 16 ms frame each. Even a drag of no
    // duration gets one move, and the last move lands exactly on the target.
    const int frames = std::max(1, static_cast<int>(seconds * 60));
    Pointer(QEvent::MouseButtonPress, from);
    for (int frame = 1; frame <= frames; ++frame) {
        Pointer(QEvent::MouseMove, from + (to - from) * frame / frames);
        StepFrame();
    }
    Pointer(QEvent::MouseButtonRelease, to);
    StepFrame();
}

void Harness::Type(const QString& name, const QString& text) {
    Tap(name);
    // Selects everything and deletes it, so the new text replaces the old.
    QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Window(), Qt::Key_Backspace);
    // Goes by whole code points, so a character outside the basic plane arrives as one key press
    // and not as two halves. A line break is sent as the Return key.
    for (const char32_t letter : text.toUcs4()) {
        QKeyEvent key(QEvent::KeyPress, letter == '\n' ? Qt::Key_Return : 0, {}, QString::fromUcs4(&letter, 1));
        QCoreApplication::sendEvent(Window(), &key);
    }
    StepFrame();
}

void Harness::PressBack() {
    QTest::keyClick(Window(), Qt::Key_Escape);
    StepFrame();
}

void Harness::SavePicture(const QString& name) {
    const QString path = ProjectPath("build/screens/" + name + ".png");
    QDir().mkpath(QFileInfo(path).path());
    // grabWindow renders the scene by itself, so it works although the window's own draw requests
    // are swallowed.
    if (!Window()->grabWindow().save(path)) throw std::runtime_error("Cannot save " + path.toStdString());
}

}  // namespace Corvane
