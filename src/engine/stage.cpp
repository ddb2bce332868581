/*
 * Builds a fixed 1080 by 1920 canvas with three layers and fills it with items made from QML. The
 * constructor needs no window; OpenWindow later hangs the canvas into one, and from then on the
 * window's events pass through eventFilter, which refits the canvas or passes input on to the
 * application. Items come from Load, which finds and caches a component by file name, and
 * Instantiate, which builds and checks one item.
 */
#include "engine/stage.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include "engine/application.h"
#include "engine/component.h"
#include "engine/log.h"

namespace Corvane {
namespace {

// The constructor argument is both the visual parent and the QObject parent, so the canvas owns
// the layer.
QQuickItem* AddLayer(QQuickItem* canvas) {
    auto* layer = new QQuickItem(canvas);
    layer->setSize(Stage::kCanvasSize);
    return layer;
}

}  // namespace

// Members are initialised in the order of their declaration, so the canvas exists before its
// layers, and siblings are drawn in the order they were added.
Stage::Stage()
    : qml_(std::make_unique<QQmlEngine>()),
      canvas_(std::make_unique<QQuickItem>()),
      sceneLayer_(AddLayer(canvas_.get())),
      overlayLayer_(AddLayer(canvas_.get())),
      popupLayer_(AddLayer(canvas_.get())) {
    qml_->addImportPath("qrc:/qml");
    canvas_->setSize(kCanvasSize);
    canvas_->setClip(true);
}

// Defined here because deleting the engine and the window needs their full types, which the header
// only declares.
Stage::~Stage() = default;

void Stage::OpenWindow(QSize size) {
    window_ = std::make_unique<QQuickWindow>();
    window_->setTitle(Application::Instance().productName);
    window_->setColor(Qt::black);
    window_->setMinimumSize(kCanvasSize / 4);
    window_->resize(size);
    window_->installEventFilter(this);
    // Sets the visual parent only: canvas_ keeps the ownership and, being declared after window_,
    // is destroyed before it.
    canvas_->setParentItem(window_->contentItem());
    FitCanvas();

    const auto followBackground = [this] {
        const bool away = window_->visibility() == QWindow::Minimized ||
                          QGuiApplication::applicationState() == Qt::ApplicationSuspended;
        Guarded([away] { Application::Instance().SetPaused(away); });
    };
    connect(window_.get(), &QWindow::windowStateChanged, this, followBackground, Qt::QueuedConnection);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, followBackground);
    window_->show();
}

double Stage::PixelScale() const {
    return window_ ? canvas_->scale() * window_->devicePixelRatio() : 1;
}

void Stage::FitCanvas() {
    const QSizeF room = window_->size();
    // The smaller ratio lets the whole canvas fit: a window of 1920 by 1080 gives 1.78 and 0.5625,
    // so 0.5625 is used.
    canvas_->setScale(std::min(room.width() / kCanvasSize.width(), room.height() / kCanvasSize.height()));
    // Items scale about their centre, so the unscaled size is what gets centred. That window gives
    // (420, -420), and the scaled canvas then spans its full height.
    canvas_->setPosition({(room.width() - kCanvasSize.width()) / 2, (room.height() - kCanvasSize.height()) / 2});
    OnPixelScaleChanged.Raise();
}

bool Stage::eventFilter(QObject*, QEvent* event) {
    bool consumed = false;
    Guarded([&] {
        switch (event->type()) {
            case QEvent::Resize: FitCanvas(); break;
            case QEvent::Close: Application::Instance().Quit(); break;
            case QEvent::MouseButtonPress:
            case QEvent::TouchBegin: Application::Instance().OnAnyInput.Raise(); break;
            case QEvent::KeyPress: {
                const auto* key = static_cast<QKeyEvent*>(event);
                // Repeats of a held back key are consumed too, but only the first press goes back.
                consumed = key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back;
                Application::Instance().OnAnyInput.Raise();
                if (consumed && !key->isAutoRepeat() && !TakenByFocus(*key)) Application::Instance().PressBack();
                break;
            }
            default: break;
        }
    });
    return consumed;
}

bool Stage::TakenByFocus(const QKeyEvent& key) const {
    // A layer open above the popups, such as a drop-down list, says so and closes itself before the popup under it.
    // Other focused items are not asked: a text field or a web page takes every key.
    QQuickItem* focus = window_->activeFocusItem();
    if (!focus || !focus->property("closesOnBack").toBool()) return false;
    // The focused item gets a copy, because sendEvent needs an event it may change.
    QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.text());
    QCoreApplication::sendEvent(focus, &copy);
    return true;
}

QQmlComponent* Stage::Load(const QString& file) {
    if (QQmlComponent* source = loaded_.value(file)) return source;
    // A test may put a component of that name in the file's place.
    if (auto* standIn = qml_->findChild<QQmlComponent*>(file, Qt::FindDirectChildrenOnly)) return standIn;
    QDirIterator search(":/qml", {file + ".qml"}, QDir::Files | QDir::CaseSensitive, QDirIterator::Subdirectories);
    if (!search.hasNext()) throw std::invalid_argument("There is no " + file.toStdString() + ".qml");
    // The search yields a path that starts with ":/", so the "qrc" prefix makes it a URL. The
    // engine is the component's parent and deletes it.
    return loaded_[file] = new QQmlComponent(qml_.get(), QUrl("qrc" + search.next()), qml_.get());
}

QQuickItem* Stage::Instantiate(QQmlComponent* source, const QMetaObject& type, QQuickItem* parent,
                               const QVariantMap& properties) {
    if (!source) throw std::invalid_argument("No QML template was given");
    // Two steps, so that the item has its parent and its arguments before any of its hooks run.
    QObject* object = source->beginCreate(source->creationContext() ? source->creationContext() : qml_->rootContext());
    if (!object) throw std::runtime_error(source->errorString().toStdString());
    // Without this the JavaScript garbage collector could claim the item.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    object->setParent(parent);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item) item->setParentItem(parent);
    source->setInitialProperties(object, properties);
    source->completeCreate();

    // Checked after completeCreate, since a begun creation must be completed. Create relies on
    // this check for its static_cast.
    if (!item || !type.cast(object)) {
        FrameLoop::DeleteAfterFrame(object);
        throw std::runtime_error(source->url().toString().toStdString() + " is not a " + type.className());
    }
    return item;
}

void Stage::Clear() {
    // findChildren returns a separate list, so destroying items does not disturb the loop. The
    // layers themselves stay.
    for (QQuickItem* layer : {popupLayer_, overlayLayer_, sceneLayer_}) {
        for (QQuickItem* item : layer->findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly)) Component::Destroy(item);
    }
}

}  // namespace Corvane
