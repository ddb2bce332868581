#include "screens/baccarat/cards/peel_card.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "platform/pictures.h"

namespace Corvane::Baccarat {
namespace {

/// A corner shows less of the card than an edge does, so it runs ahead of the pointer.
constexpr double kCornerLead = 2.0;
constexpr double kCornerRadius = 0.096;

/// Shades a lifted part as a curved one: dark where it leaves the table, with a gleam just above.
QLinearGradient CurlShading(double depth) {
    QLinearGradient shading(0, 0, 0, -std::clamp(depth, 1.0, 110.0));
    shading.setColorAt(0, QColor(20, 24, 36, 130));
    shading.setColorAt(0.16, QColor(20, 24, 36, 40));
    shading.setColorAt(0.4, QColor(255, 255, 255, 60));
    shading.setColorAt(1, QColor(255, 255, 255, 0));
    return shading;
}

}  // namespace

PeelCard::PeelCard() {
    setAntialiasing(true);
    connect(this, &PeelCard::angleChanged, this, [this] { update(); });
    connect(this, &PeelCard::densityChanged, this, &PeelCard::Rasterize);
}

void PeelCard::SetPictures(const QString& face, const QString& back) {
    faceName_ = face;
    backName_ = back;
    Rasterize();
}

void PeelCard::Rasterize() {
    // Left to the first painting.
    face_ = back_ = {};
    setTextureSize((size() * density()).toSize());
    update();
}

void PeelCard::SetPeel(double lean, double rise, double fall) {
    lean_ = lean;
    lift = rise;
    fall_ = fall;
    update();
}

void PeelCard::paint(QPainter* painter) {
    if (back_.isNull()) {
        const QSize pixels = (cardSize() * density()).toSize();
        face_ = Pictures::Instance().Render(faceName_, pixels);
        back_ = Pictures::Instance().Render(backName_, pixels);
    }
    const QRectF card(QPointF(-cardSize().width() / 2, -cardSize().height() / 2), cardSize());
    QPainterPath outline;
    outline.addRoundedRect(card, card.width() * kCornerRadius, card.width() * kCornerRadius);

    // From here on the fold is the x axis, and the pull goes up.
    const double lean = lean_ * (1 - fall_);
    QTransform lying = QTransform().rotate(angle() - lean);
    const double extent = lying.mapRect(card).height();
    const double depth = std::lerp(lift() * (lean_ == 0 ? 1 : kCornerLead) / 2, extent, fall_);
    const double fold = extent / 2 - depth;
    lying *= QTransform::fromTranslate(0, -fold);
    painter->translate(width() / 2, height() / 2 + fall_ * extent);
    painter->rotate(lean);
    painter->translate(0, fold);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);

    // Nothing is left beyond the fold; what lay there is mirrored across it.
    QPainterPath nearSide;
    nearSide.addRect(-width(), -2 * height(), 2 * width(), 2 * height());
    const auto fill = [&](const QPainterPath& shape, const QImage& picture, const QTransform& placing) {
        if (picture.isNull()) return;
        QBrush brush(picture);
        brush.setTransform(QTransform::fromScale(card.width() / picture.width(), card.height() / picture.height()) *
                           QTransform::fromTranslate(card.x(), card.y()) * placing);
        painter->fillPath(shape, brush);
    };
    const QPainterPath rest = lying.map(outline).intersected(nearSide);
    painter->fillPath(rest.translated(0, 6), QColor(0, 0, 0, 80));
    fill(rest, back_, lying);
    if (depth <= 0) return;

    const QTransform folded = lying * QTransform::fromScale(1, -1);
    const QPainterPath flap = folded.map(outline).intersected(nearSide);
    for (const double spread : {5, 10, 15})
        painter->fillPath(flap.translated(0, -spread * (1 - fall_)), QColor(0, 0, 0, 36));
    // The face is printed on the underside, which is the back seen in a mirror.
    fill(flap, face_, QTransform::fromScale(-1, 1) * folded);
    painter->setOpacity(1 - fall_);
    painter->fillPath(flap, CurlShading(depth));
}

}  // namespace Corvane::Baccarat
