#pragma once

#include <QQuickPaintedItem>

#include "engine/property.h"
#include "rules/baccarat_score_board_info.h"

namespace Corvane {

/// A Baccarat road on its grid, six cells high and as wide as the road. RoadView.qml scrolls it to the newest column.
///
///     {"road", RoadPicture::Of(table.ScoreBoardInfo.GetBigRoad(29))}      RoadView { road: row.road; height: 150 }
class RoadPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    /// How a mark is drawn. Results take the first three; the derived roads take Ring, Dot and Slash.
    enum class Style { NumberedRing, Bead, Ring, Dot, Slash };
    Q_ENUM(Style)

    /// A value made by Of.
    CORVANE_PROPERTY(QVariant, road)
    CORVANE_PROPERTY(Corvane::RoadPicture::Style, style)
    /// How many cells, across and down, share one square of the grid.
    CORVANE_PROPERTY(int, cellsPerSquare, 1)
    CORVANE_PROPERTY(QColor, gridColor)
    CORVANE_PROPERTY(QFont, font)
    /// The window's pixels per design pixel.
    CORVANE_PROPERTY(double, density, 1)

public:
    struct Mark {
        /// 0 for an empty cell.
        QRgb color = 0;
        int number = 0;
        char letter = 0;
        bool playerPair = false;
        bool bankerPair = false;

        bool operator==(const Mark&) const = default;
    };
    struct Marks {
        /// Column by column.
        QList<Mark> cells;

        bool operator==(const Marks&) const = default;
    };

    static QVariant Of(const BaccaratScoreBoardInfo::ResultColumns& columns);
    static QVariant Of(const BaccaratScoreBoardInfo::PointColumns& columns);

    RoadPicture();
    void paint(QPainter* painter) override;

private:
    void Fit();
    void DrawMark(QPainter& painter, const Mark& mark) const;
};

}  // namespace Corvane
