#pragma once

#include <QImage>
#include <QQuickPaintedItem>

#include "engine/property.h"

namespace Corvane::Baccarat {

/// Draws a face-down card that is bent up from its near edge, so that the underside of the lifted part shows. The item
/// is a square with the card in its middle, roomy enough for it to turn.
class PeelCard : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    /// Of the upright card.
    CORVANE_PROPERTY(QSizeF, cardSize)
    /// Clockwise degrees.
    CORVANE_PROPERTY(double, angle)
    /// The window's pixels per design pixel.
    CORVANE_PROPERTY(double, density, 1)
    /// How far the held edge has risen, in design pixels.
    CORVANE_PROPERTY(double, lift)

public:
    PeelCard();

    void SetPictures(const QString& face, const QString& back);
    /// The pull leans clockwise by `lean` degrees, which lifts a corner. As `fall` goes from 0 to 1 the card rolls on
    /// until it lies face up in its old place.
    void SetPeel(double lean, double rise, double fall);

    void paint(QPainter* painter) override;

private:
    void Rasterize();

    QString faceName_, backName_;
    QImage face_, back_;
    double lean_ = 0;
    double fall_ = 0;
};

}  // namespace Corvane::Baccarat
