#pragma once

#include <QHash>
#include <QImage>

#include "engine/single_instance.h"

namespace Corvane {

/// Every picture goes by a name: a file of assets/pictures without its folder and ending, or a name that Store gave.
/// QML shows either kind with `Picture { name: ... }`.
class Pictures : public SingleInstance<Pictures> {
public:
    Pictures();

    bool Has(const QString& name) const { return files_.contains(name) || stored_.contains(name); }

    /// The picture, cut to fill `size`, or at its own size when that is empty. Null for an unknown name.
    QImage Render(const QString& name, QSize size = {}) const;

    /// Holds a downloaded or chosen picture, and returns a name that is new each time, so that no cache shows the old
    /// one. It replaces what was stored under the same key.
    QString Store(const QString& key, const QImage& image);

    /// Null when the bytes are no picture, or an absurdly large one.
    static QImage Decode(const QByteArray& bytes);

private:
    QHash<QString, QString> files_;
    QHash<QString, QImage> stored_;
    QHash<QString, QString> namesByKey_;
};

}  // namespace Corvane
