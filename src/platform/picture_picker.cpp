/*
 * Shows one file dialog at a time and hands the chosen path to a callback. Pick normally returns
 * while the dialog is open; its accepted or rejected signal later leads to Finish, which clears
 * the dialog and the callback together. With a chooser set, or when the dialog cannot be created,
 * the callback runs before Pick returns.
 */
#include "platform/picture_picker.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QStandardPaths>

#include "engine/log.h"
#include "engine/stage.h"

namespace Corvane {
namespace {

/// Where a person keeps pictures, as a phone's gallery would open.
QUrl PicturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QUrl::fromLocalFile(QFileInfo(pictures).isDir() ? pictures : QDir::homePath());
}

}  // namespace

void PicturePicker::Pick(const QString& title, const QString& mimeType, Callback callback) {
    if (chooser) return callback(chooser());
    // The second caller's callback is dropped without being called. The QPointer turns null if the
    // dialog is destroyed, so this cannot block later picks.
    if (dialog_) return;

    // Qt offers its file dialog to a program without widgets only as a QML type.
    Stage& stage = Stage::Instance();
    QQmlComponent source(&stage.Qml());
    source.setData("import QtQuick.Dialogs; FileDialog {}", {});
    dialog_ = source.createWithInitialProperties({
        {"title", title},
        {"nameFilters", QStringList{QMimeDatabase().mimeTypeForName(mimeType).filterString()}},
        {"currentFolder", PicturesFolder()},
        {"parentWindow", QVariant::fromValue<QWindow*>(stage.Window())},
    });
    if (!dialog_) {
        EngineLog::WriteWithTime(LogLevel::Error, "Cannot open the file dialog: " + source.errorString());
        return callback({});
    }
    callback_ = std::move(callback);
    // The window now owns the dialog and destroys it if it closes down first.
    dialog_->setParent(stage.Window());
    // The dialog is known only as a QObject, so signals and methods are bound by name, and a
    // misspelt one shows only at run time.
    connect(dialog_, SIGNAL(accepted()), this, SLOT(OnAccepted()));
    connect(dialog_, SIGNAL(rejected()), this, SLOT(OnRejected()));
    QMetaObject::invokeMethod(dialog_, "open");
}

void PicturePicker::OnAccepted() {
    Finish(dialog_->property("selectedFile").toUrl().toLocalFile());
}

void PicturePicker::OnRejected() {
    Finish({});
}

void PicturePicker::Finish(const QString& path) {
    dialog_->disconnect(this);
    // Deferred, because this runs inside a signal of the dialog itself.
    dialog_->deleteLater();
    dialog_ = nullptr;
    // Both members are emptied before the call, so the callback may itself start a new Pick.
    Guarded([&] { std::exchange(callback_, {})(path); });
}

}  // namespace Corvane
