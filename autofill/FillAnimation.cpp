/*
 * Draws a looping animation of an 8×3 grid filling one cell at a time. A timer advances frame_
 * every 40 ms and repaints. paintEvent draws the grid, then the cells already landed, then the one
 * falling. Cells fill column by column, down the three rows and then on to the next column,
 * following the fill's day-by-day walk. Play restarts from frame 0; Stop holds the current frame.
 */
#include "autofill/FillAnimation.h"

#include <QPainter>

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 3;
constexpr int kCells = kColumns * kRows;
constexpr int kFramesPerCell = 6; // frames a cell takes to drop into place
constexpr int kFrameMs = 40;

const QColor kCellColours[] = {QColor(91, 155, 213), QColor(237, 125, 49), QColor(112, 173, 71), QColor(255, 192, 0),
                               QColor(165, 105, 189)};

QColor colourOf(int cell)
{
    // Multiplying by 7 spreads neighbouring cells over the five colours: cell 1 gives 7 % 5 = 2,
    // cell 2 gives 14 % 5 = 4.
    return kCellColours[(cell * 7) % std::size(kCellColours)];
}

} // namespace

FillAnimation::FillAnimation(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(sizeHint());
    connect(&timer_, &QTimer::timeout, this, [this] {
        // A cycle is (24 + 2) * 6 = 156 frames. Frames 144..155 show the full grid with nothing
        // falling, a pause two cells long, before the grid starts empty again.
        frame_ = (frame_ + 1) % ((kCells + 2) * kFramesPerCell);
        update();
    });
}

void FillAnimation::Play()
{
    frame_ = 0;
    timer_.start(kFrameMs);
}

void FillAnimation::Stop()
{
    timer_.stop();
}

QRectF FillAnimation::cellRect(const QRectF& grid, int index) const
{
    const double w = grid.width() / kColumns;
    const double h = grid.height() / kRows;
    // The 2-pixel inset on each side leaves a gap between neighbouring cells.
    return QRectF(grid.left() + (index % kColumns) * w, grid.top() + (index / kColumns) * h, w, h)
        .adjusted(2, 2, -2, -2);
}

void FillAnimation::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 18-pixel top margin gives a falling cell room above the grid, since it starts at the
    // widget's top.
    const QRectF grid = QRectF(rect()).adjusted(4, 18, -4, -4);
    drawGrid(p, grid);
    drawFilledCells(p, grid);
    drawFallingCell(p, grid);
}

void FillAnimation::drawGrid(QPainter& p, const QRectF& grid) const
{
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.setBrush(Qt::white);
    p.drawRect(grid);
    for (int c = 1; c < kColumns; ++c) {
        const double x = grid.left() + c * grid.width() / kColumns;
        p.drawLine(QPointF(x, grid.top()), QPointF(x, grid.bottom()));
    }
    for (int r = 1; r < kRows; ++r) {
        const double y = grid.top() + r * grid.height() / kRows;
        p.drawLine(QPointF(grid.left(), y), QPointF(grid.right(), y));
    }
}

// Cells fill day by day, as the fill walks them.
void FillAnimation::drawFilledCells(QPainter& p, const QRectF& grid) const
{
    const int filled = std::min(frame_ / kFramesPerCell, kCells);
    p.setPen(Qt::NoPen);
    for (int n = 0; n < filled; ++n) {
        // The index runs down the rows and then across the columns: n = 4 gives row 1, column 1,
        // index 9.
        const int index = (n % kRows) * kColumns + n / kRows;
        p.setBrush(colourOf(n));
        p.drawRoundedRect(cellRect(grid, index), 2, 2);
    }
}

void FillAnimation::drawFallingCell(QPainter& p, const QRectF& grid) const
{
    const int n = frame_ / kFramesPerCell;
    if (n >= kCells) return;
    const int index = (n % kRows) * kColumns + n / kRows;
    const QRectF target = cellRect(grid, index);
    // Runs from 0 to 5/6 and never reaches 1. The next frame draws the cell as filled in its
    // place.
    const double progress = double(frame_ % kFramesPerCell) / kFramesPerCell;
    const double top = 0;
    QRectF falling = target;
    // Moves linearly from the widget's top edge (0) down to the cell's own top.
    falling.moveTop(top + (target.top() - top) * progress);
    p.setPen(Qt::NoPen);
    p.setBrush(colourOf(n));
    p.drawRoundedRect(falling, 2, 2);
}
