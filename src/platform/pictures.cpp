/*
 * Finds pictures by name in two places: drawings among the program's resources, indexed once at
 * construction, and images handed to Store. Render looks at the stored ones first and fits both
 * kinds the same way, filling the frame and cutting the overhang evenly. Decode needs no instance
 * and stores nothing.
 */
#include "platform/pictures.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace Corvane {
namespace {

// A 100x50 picture in a 40x40 frame grows to cover it at 80x40 and starts at x = -20, losing 20 on
// either side.
QRectF Covering(QSizeF picture, QSizeF frame) {
    const QSizeF size = picture.scaled(frame, Qt::KeepAspectRatioByExpanding);
    return {QPointF((frame.width() - size.width()) / 2, (frame.height() - size.height()) / 2), size};
}

}  // namespace

Pictures::Pictures() {
    for (QDirIterator file(":/assets/pictures", QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        const QFileInfo info = file.nextFileInfo();
        // Folders are not part of the name, so of two files with the same base name the one found
        // later wins.
        files_.insert(info.completeBaseName(), info.filePath());
    }
}

QImage Pictures::Render(const QString& name, QSize size) const {
    if (const QImage image = stored_.value(name); !image.isNull()) {
        if (size.isEmpty()) return image;
        const QImage scaled = image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        return scaled.copy({QPoint(scaled.width() - size.width(), scaled.height() - size.height()) / 2, size});
    }
    if (!files_.contains(name)) return {};

    QSvgRenderer drawing(files_.value(name));
    QImage image(size.isEmpty() ? drawing.defaultSize() : size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show through wherever the drawing is
    // transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter, Covering(drawing.defaultSize(), image.size()));
    return image;
}

QString Pictures::Store(const QString& key, const QImage& image) {
    static int count = 0;
    const QString name = "stored-" + QString::number(++count);
    // Notes the new name under the key and drops the image under the previous one, so old names
    // stop working at once.
    stored_.remove(std::exchange(namesByKey_[key], name));
    stored_.insert(name, image);
    return name;
}

QImage Pictures::Decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // An SVG from outside could pull local files into the picture.
    if (reader.format().startsWith("svg")) return {};
    // Applies the orientation noted in the file, so that a photo taken sideways stands upright.
    reader.setAutoTransform(true);
    return reader.read();
}

}  // namespace Corvane
