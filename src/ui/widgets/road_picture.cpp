/*
 * Draws a Baccarat road as a grid with a mark in each filled cell. Of flattens the road's columns
 * into the value held in road, Fit derives the item's width and texture size from it, and paint
 * draws in units of kCell scaled to the item's height, leaving each mark's shape to DrawMark. All
 * of them rely on cells lying column by column, kRows to a column.
 */
#include "ui/widgets/road_picture.h"

#include <QPainter>

namespace Corvane {
namespace {

using Board = BaccaratScoreBoardInfo;

constexpr int kRows = Board::MAX_COLUMN_LENGTH;
/// A mark is drawn about the origin, in a cell of this size.
constexpr double kCell = 100;

RoadPicture::Mark MarkOf(const Board::ScoreBoardData& result) {
    // In the game a Super 6 is also a banker's win, so it is tested before that. What is none of
    // the three gets 'T'.
    const char letter = result.IsSuper6() ? '6' : result.IsBankerWin() ? 'B' : result.IsPlayerWin() ? 'P' : 'T';
    return {result.BoardColor(), result.Number, letter, result.IsPlayerPair, result.IsBankerPair};
}

RoadPicture::Mark MarkOf(const Board::ChinessPoint& point) {
    // The number and letter stay 0, so these marks suit the styles that draw neither.
    return {point.BoardColor()};
}

QVariant MarksOf(const auto& columns) {
    RoadPicture::Marks marks;
    for (const auto& column : columns) {
        // Empty cells are kept as blank marks, because paint finds a cell's place from its index
        // alone; each column must therefore supply kRows cells.
        for (const auto& cell : column) marks.cells.append(cell.IsEmpty() ? RoadPicture::Mark() : MarkOf(cell));
    }
    return QVariant::fromValue(marks);
}

void DrawDisc(QPainter& painter, QPointF centre, double radius, const QColor& color, const QPen& pen = Qt::NoPen) {
    painter.setPen(pen);
    painter.setBrush(color);
    painter.drawEllipse(centre, radius, radius);
}

void DrawSign(QPainter& painter, const QString& sign) {
    painter.setPen(Qt::white);
    painter.drawText(QRectF(-kCell / 2, -kCell / 2, kCell, kCell), Qt::AlignCenter, sign);
}

}  // namespace

QVariant RoadPicture::Of(const Board::ResultColumns& columns) {
    return MarksOf(columns);
}

QVariant RoadPicture::Of(const Board::PointColumns& columns) {
    return MarksOf(columns);
}

RoadPicture::RoadPicture() {
    setAntialiasing(true);
    connect(this, &RoadPicture::roadChanged, this, &RoadPicture::Fit);
    connect(this, &RoadPicture::styleChanged, this, &RoadPicture::Fit);
    connect(this, &RoadPicture::densityChanged, this, &RoadPicture::Fit);
    connect(this, &RoadPicture::heightChanged, this, &RoadPicture::Fit);
}

void RoadPicture::Fit() {
    const qsizetype columns = road().value<Marks>().cells.size() / kRows;
    // Keeps cells square: 120 marks in six rows make 20 columns, 500 wide at a height of 150. This
    // comes before size() is read, since the implicit width sets the item's width unless one was
    // given.
    setImplicitWidth(columns * height() / kRows);
    setTextureSize((size() * density()).toSize());
    update();
}

void RoadPicture::paint(QPainter* painter) {
    const QList<Mark> cells = road().value<Marks>().cells;
    const int columns = static_cast<int>(cells.size() / kRows);
    const double scale = height() / kRows / kCell;
    painter->scale(scale, scale);

    // A step of 0 would keep the loops below from ending.
    const int step = std::max(cellsPerSquare(), 1);
    painter->setPen(QPen(gridColor(), 1.5 / scale));
    for (int x = step; x < columns; x += step) painter->drawLine(QLineF(x * kCell, 0, x * kCell, kRows * kCell));
    for (int y = step; y < kRows; y += step) painter->drawLine(QLineF(0, y * kCell, columns * kCell, y * kCell));

    QFont signs = font();
    signs.setPixelSize(56);
    painter->setFont(signs);
    for (int i = 0; i < cells.size(); ++i) {
        if (cells[i].color == 0) continue;
        painter->save();
        // Moves the origin to the middle of the cell. With six rows, index 8 is column 1, row 2,
        // centred on (150, 250).
        painter->translate(QPointF(i / kRows + 0.5, i % kRows + 0.5) * kCell);
        DrawMark(*painter, cells[i]);
        painter->restore();
    }
}

void RoadPicture::DrawMark(QPainter& painter, const Mark& mark) const {
    const QColor color = QColor::fromRgba(mark.color);
    switch (style()) {
        case Style::NumberedRing:
            // A pen straddles its outline, so radius 39 with a pen of 12 covers 33 to 45, inside
            // the cell's half width of 50.
            DrawDisc(painter, {}, 39, Qt::transparent, QPen(color, 12));
            if (mark.number <= 9) DrawSign(painter, QString::number(mark.number));
            break;
        case Style::Bead:
            DrawDisc(painter, {}, 45, color);
            DrawSign(painter, QChar(mark.letter));
            break;
        case Style::Ring: DrawDisc(painter, {}, 33, Qt::transparent, QPen(color, 18)); break;
        case Style::Dot: DrawDisc(painter, {}, 40, color); break;
        case Style::Slash:
            painter.setPen(QPen(color, 22, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QLineF(-28, 28, 28, -28));
            break;
    }
    // Pair badges come last, to lie over the mark in any style: banker at the upper left, player
    // at the lower right.
    const QPen rim(Qt::white, 5);
    if (mark.bankerPair) DrawDisc(painter, {-32, -32}, 14, QColor::fromRgba(Board::Color_Banker), rim);
    if (mark.playerPair) DrawDisc(painter, {32, 32}, 14, QColor::fromRgba(Board::Color_Player), rim);
}

}  // namespace Corvane
