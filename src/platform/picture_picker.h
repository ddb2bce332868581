#pragma once

#include <QPointer>
#include <functional>

#include "engine/single_instance.h"

namespace Corvane {

/// Lets the player choose a picture file. A desktop asks no permission for that.
class PicturePicker : public QObject, public SingleInstance<PicturePicker> {
    Q_OBJECT

public:
    /// Gets the file's path, or an empty text when nothing was chosen.
    using Callback = std::function<void(const QString& path)>;

    /// Offers the files of a type such as "image/png". Does nothing while a choice is already being made.
    void Pick(const QString& title, const QString& mimeType, Callback callback);

    /// When set, it answers in place of the dialog; for tests.
    std::function<QString()> chooser;

private:
    Q_SLOT void OnAccepted();
    Q_SLOT void OnRejected();
    void Finish(const QString& path);

    QPointer<QObject> dialog_;
    Callback callback_;
};

}  // namespace Corvane
