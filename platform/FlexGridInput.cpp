#include "platform/FlexGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>
#include <optional>

// The user's mouse and keys: moving and extending the current cell,
// resizing lines by their borders, sorting by a title, Click and MouseDown.

namespace {

constexpr int BorderGrip = 3; // pixels either side of a line border that start a resize

int buttonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int shiftCode(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

} // namespace

int FlexGrid::colBorderAt(const QPoint& p) const
{
    if (!(resizing_ & ResizeColumns)) return -1;
    const int r = indexAt(p).row();
    if (r < 0 || (fixedRows_ > 0 && r >= fixedRows_)) return -1;
    int found = -1;
    for (int c = 0; c < columnCount(); ++c) {
        if (isColumnHidden(c)) continue;
        const int edge = lineX(c) + columnWidth(c);
        if (c >= fixedCols_ && edge < fixedWidth()) continue; // scrolled under the title columns
        if (std::abs(p.x() - edge) <= BorderGrip) found = c; // the last, so a zero-width line can be widened
    }
    return found;
}

int FlexGrid::rowBorderAt(const QPoint& p) const
{
    if (!(resizing_ & ResizeRows)) return -1;
    const int c = indexAt(p).column();
    if (c < 0 || (fixedCols_ > 0 && c >= fixedCols_) || (fixedCols_ == 0 && c != 0)) return -1;
    int found = -1;
    for (int r = 0; r < rowCount(); ++r) {
        if (isRowHidden(r)) continue;
        const int edge = lineY(r) + rowHeight(r);
        if (r >= fixedRows_ && edge < fixedHeight()) continue; // scrolled under the title rows
        if (std::abs(p.y() - edge) <= BorderGrip) found = r;
    }
    return found;
}

void FlexGrid::mousePressEvent(QMouseEvent* e)
{
    setFocus(Qt::MouseFocusReason);
    const QPoint p = e->position().toPoint();
    clickPending_ = false;
    drag_ = Drag::None;
    if (e->button() == Qt::LeftButton && startResize(p)) return;
    const QModelIndex idx = indexAt(p);
    if (!idx.isValid()) return;
    if (IsFixedCell(idx.row(), idx.column()))
        pressTitle(idx.row(), idx.column(), e->button());
    else
        pressCell(idx.row(), idx.column(), e);
}

// A press on a line border starts resizing that line.
bool FlexGrid::startResize(const QPoint& p)
{
    if (const int c = colBorderAt(p); c >= 0) {
        startDrag(Drag::ColSize, c, p.x(), columnWidth(c));
        return true;
    }
    if (const int r = rowBorderAt(p); r >= 0) {
        startDrag(Drag::RowSize, r, p.y(), rowHeight(r));
        return true;
    }
    return false;
}

void FlexGrid::startDrag(Drag kind, int line, int pos, int size)
{
    drag_ = kind;
    dragLine_ = line;
    dragStartPos_ = pos;
    dragStartSize_ = size;
}

// A left press on a column title may sort by it once released there.
void FlexGrid::pressTitle(int r, int c, Qt::MouseButton button)
{
    if (button == Qt::LeftButton && sortOnTitle_ && r < fixedRows_ && c >= fixedCols_) {
        drag_ = Drag::Title;
        dragLine_ = c;
    }
}

void FlexGrid::pressCell(int r, int c, QMouseEvent* e)
{
    const bool left = e->button() == Qt::LeftButton;
    const bool moved = selectTo(r, c, left && (e->modifiers() & Qt::ShiftModifier) && hasCurrent());
    if (left) {
        drag_ = Drag::Select;
        clickPending_ = true;
    }
    if (moved) emit RowColChange();
    const QPoint p = e->position().toPoint();
    emit MouseDown(buttonCode(e->button()), shiftCode(e->modifiers()), p.x() * double(TwipsPerPixel),
                   p.y() * double(TwipsPerPixel));
}

// Moves the current cell, or with extend only the far corner of the block;
// true when the current cell changed.
bool FlexGrid::selectTo(int r, int c, bool extend)
{
    const int oldRow = row_, oldCol = col_;
    if (extend) {
        rowSel_ = r;
        colSel_ = c;
    } else {
        row_ = rowSel_ = r;
        col_ = colSel_ = c;
    }
    showSelection();
    return row_ != oldRow || col_ != oldCol;
}

void FlexGrid::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    switch (drag_) {
    case Drag::ColSize: setColumnWidth(dragLine_, std::max(0, dragStartSize_ + p.x() - dragStartPos_)); return;
    case Drag::RowSize: setRowHeight(dragLine_, std::max(0, dragStartSize_ + p.y() - dragStartPos_)); return;
    case Drag::Select: {
        const QModelIndex idx = indexAt(p);
        if (idx.isValid() && !IsFixedCell(idx.row(), idx.column())
            && (idx.row() != rowSel_ || idx.column() != colSel_)) {
            rowSel_ = idx.row();
            colSel_ = idx.column();
            showSelection();
        }
        return;
    }
    default: break;
    }
    if (e->buttons() == Qt::NoButton) {
        if (colBorderAt(p) >= 0)
            viewport()->setCursor(Qt::SplitHCursor);
        else if (rowBorderAt(p) >= 0)
            viewport()->setCursor(Qt::SplitVCursor);
        else
            viewport()->unsetCursor();
    }
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* e)
{
    const Drag drag = drag_;
    drag_ = Drag::None;
    if (e->button() != Qt::LeftButton) return;
    if (drag == Drag::Title) {
        const QModelIndex idx = indexAt(e->position().toPoint());
        if (idx.isValid() && idx.column() == dragLine_ && idx.row() < fixedRows_) {
            const int order = (sortCol_ == dragLine_ && sortOrder_ == 1) ? 2 : 1;
            Sort(dragLine_, order);
            emit AfterSort(dragLine_, order);
        }
        return;
    }
    if (clickPending_) {
        clickPending_ = false;
        emit Click();
    }
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    clickPending_ = false;
    drag_ = Drag::None;
    if (e->button() != Qt::LeftButton) return;
    const QModelIndex idx = indexAt(e->position().toPoint());
    if (idx.isValid() && !IsFixedCell(idx.row(), idx.column())) emit DblClick();
}

void FlexGrid::keyPressEvent(QKeyEvent* e)
{
    const std::optional<KeyMove> move = keyMove(e->key());
    if (!move) {
        QWidget::keyPressEvent(e); // left to the window (Enter, Escape, letters)
        return;
    }
    if (fixedRows_ > rowCount() - 1 || fixedCols_ > columnCount() - 1) return; // no body cell
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const QPoint to = keyTarget(*move, shift, e->modifiers() & Qt::ControlModifier);
    const bool moved = selectTo(to.y(), to.x(), shift && hasCurrent());
    scrollTo(model()->index(to.y(), to.x()));
    if (moved) emit RowColChange();
}

std::optional<FlexGrid::KeyMove> FlexGrid::keyMove(int key) const
{
    const int page = std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()) - 1);
    switch (key) {
    case Qt::Key_Up: return KeyMove{.rows = -1};
    case Qt::Key_Down: return KeyMove{.rows = 1};
    case Qt::Key_Left: return KeyMove{.cols = -1};
    case Qt::Key_Right: return KeyMove{.cols = 1};
    case Qt::Key_PageUp: return KeyMove{.rows = -page};
    case Qt::Key_PageDown: return KeyMove{.rows = page};
    case Qt::Key_Home: return KeyMove{.toFirst = true};
    case Qt::Key_End: return KeyMove{.toLast = true};
    default: return std::nullopt;
    }
}

// The body cell a key moves to (x the column, y the row). Shift moves the far
// corner of the block, otherwise the current cell; with Ctrl, Home and End go
// to the first and last row instead of column.
QPoint FlexGrid::keyTarget(const KeyMove& move, bool shift, bool ctrl) const
{
    const int firstRow = fixedRows_, lastRow = rowCount() - 1;
    const int firstCol = fixedCols_, lastCol = columnCount() - 1;
    int r = shift ? rowSel_ : row_;
    int c = shift ? colSel_ : col_;
    if (r < firstRow || c < firstCol || !hasCurrent()) {
        r = firstRow;
        c = firstCol;
    } else if (move.toFirst || move.toLast) {
        if (ctrl)
            r = move.toFirst ? firstRow : lastRow;
        else
            c = move.toFirst ? firstCol : lastCol;
    } else {
        r = std::clamp(r + move.rows, firstRow, lastRow);
        if (move.cols != 0) c = nextShownCol(c, move.cols);
    }
    return {nearestShownCol(c, move.toLast), r};
}

// The next shown body column from c in direction step, or c when there is none.
int FlexGrid::nextShownCol(int c, int step) const
{
    int k = c + step;
    while (k >= fixedCols_ && k < columnCount() && isColumnHidden(k)) k += step;
    return k >= fixedCols_ && k < columnCount() ? k : c;
}

// Home and End land on the nearest shown column.
int FlexGrid::nearestShownCol(int c, bool toLast) const
{
    const int lastCol = columnCount() - 1;
    while (c < lastCol && isColumnHidden(c) && !toLast) ++c;
    while (c > fixedCols_ && isColumnHidden(c)) --c;
    return c;
}

void FlexGrid::focusInEvent(QFocusEvent* e)
{
    // The item view's own handler would make a first cell current; the
    // current cell is ours alone.
    QWidget::focusInEvent(e);
    viewport()->update();
}
