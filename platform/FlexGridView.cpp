#include "platform/FlexGrid.h"

#include "platform/FlexGridDelegate.h"
#include "platform/UserText.h"
#include "platform/UserTips.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

// The title lines stay in view while the body scrolls under them: they are
// found and drawn where they stand unscrolled. Also scrolling from code and
// the tips that show a cut text whole.

void FlexGrid::ShowCell(int r, int c)
{
    checkRow(r);
    checkCol(c);
    scrollTo(model()->index(r, c));
}

void FlexGrid::ShowTopLeft()
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

QPoint FlexGrid::ScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void FlexGrid::SetScrollPosition(const QPoint& position)
{
    updateGeometries(); // the scroll ranges of the lines as they are now
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

int FlexGrid::fixedHeight() const
{
    int height = 0;
    for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r)
        if (!isRowHidden(r)) height += rowHeight(r);
    return height;
}

int FlexGrid::fixedWidth() const
{
    int width = 0;
    for (int c = 0; c < std::min(fixedCols_, columnCount()); ++c)
        if (!isColumnHidden(c)) width += columnWidth(c);
    return width;
}

int FlexGrid::lineX(int c) const
{
    return c < fixedCols_ ? horizontalHeader()->sectionPosition(c) : columnViewportPosition(c);
}

int FlexGrid::lineY(int r) const
{
    return r < fixedRows_ ? verticalHeader()->sectionPosition(r) : rowViewportPosition(r);
}

int FlexGrid::fixedRowAt(int y) const
{
    for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r)
        if (!isRowHidden(r) && y >= lineY(r) && y < lineY(r) + rowHeight(r)) return r;
    return -1;
}

int FlexGrid::fixedColAt(int x) const
{
    for (int c = 0; c < std::min(fixedCols_, columnCount()); ++c)
        if (!isColumnHidden(c) && x >= lineX(c) && x < lineX(c) + columnWidth(c)) return c;
    return -1;
}

QModelIndex FlexGrid::indexAt(const QPoint& p) const
{
    const int fixedRow = fixedRowAt(p.y()), fixedCol = fixedColAt(p.x());
    if (fixedRow < 0 && fixedCol < 0) return QTableWidget::indexAt(p);
    const int r = fixedRow >= 0 ? fixedRow : rowAt(p.y());
    const int c = fixedCol >= 0 ? fixedCol : columnAt(p.x());
    return r < 0 || c < 0 ? QModelIndex() : model()->index(r, c);
}

QRect FlexGrid::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || !IsFixedCell(index.row(), index.column())) return QTableWidget::visualRect(index);
    const int grid = showGrid() ? 1 : 0;
    const int r = index.row(), c = index.column();
    return {lineX(c), lineY(r), columnWidth(c) - grid, rowHeight(r) - grid};
}

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (movingByCode_) return;
    QTableWidget::scrollTo(index, hint);
    keepClearOfTitles(index);
}

// A body cell brought into view must not stand under the title lines.
void FlexGrid::keepClearOfTitles(const QModelIndex& index)
{
    if (!index.isValid()) return;
    QScrollBar* v = verticalScrollBar();
    if (index.row() >= fixedRows_)
        while (rowViewportPosition(index.row()) < fixedHeight() && v->value() > v->minimum())
            v->setValue(v->value() - 1);
    QScrollBar* h = horizontalScrollBar();
    if (index.column() >= fixedCols_)
        while (columnViewportPosition(index.column()) < fixedWidth() && h->value() > h->minimum())
            h->setValue(h->value() - 1);
}

void FlexGrid::paintEvent(QPaintEvent* e)
{
    QTableWidget::paintEvent(e);
    // Unscrolled, the title lines are where the body drew them.
    if (horizontalOffset() != 0 || verticalOffset() != 0) paintFixedLines();
}

// Title rows over the body columns in view, title columns beside the body
// rows in view, then the corner where both meet.
void FlexGrid::paintFixedLines()
{
    QPainter painter(viewport());
    const int rows = std::min(fixedRows_, rowCount()), cols = std::min(fixedCols_, columnCount());
    const QColor base = palette().color(QPalette::Base);
    painter.fillRect(0, 0, viewport()->width(), fixedHeight(), base);
    painter.fillRect(0, 0, fixedWidth(), viewport()->height(), base);
    for (int r = 0; r < rows; ++r)
        for (int c = cols; c < columnCount(); ++c) paintFixedCell(painter, r, c);
    for (int c = 0; c < cols; ++c)
        for (int r = rows; r < rowCount(); ++r) paintFixedCell(painter, r, c);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) paintFixedCell(painter, r, c);
}

void FlexGrid::paintFixedCell(QPainter& painter, int r, int c)
{
    if (isRowHidden(r) || isColumnHidden(c)) return;
    const QModelIndex index = model()->index(r, c);
    QStyleOptionViewItem opt;
    initViewItemOption(&opt);
    opt.rect = visualRect(index);
    if (!opt.rect.intersects(viewport()->rect())) return;
    painter.fillRect(opt.rect, palette().color(QPalette::Base));
    itemDelegate()->paint(&painter, opt, index);
    if (!showGrid()) return;
    const auto gridColor = static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &opt, this));
    painter.setPen(QColor::fromRgba(gridColor));
    const QRect& cell = opt.rect;
    painter.drawLine(cell.right() + 1, cell.top(), cell.right() + 1, cell.bottom() + 1);
    painter.drawLine(cell.left(), cell.bottom() + 1, cell.right() + 1, cell.bottom() + 1);
}

void FlexGrid::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    // The view shifts what it drew; the title lines must not move with it.
    if (fixedRows_ > 0 || fixedCols_ > 0) viewport()->update();
}

// Whether the cell shows its text whole; measured on what the cell can show
// of it, so a long text costs no more than a short one.
bool FlexGrid::showsWhole(const QString& text, const QRect& cell) const
{
    const QFontMetrics metrics = fontMetrics();
    const int margins = 2 * UserText::EntryTextMargin(*this);
    if (oneLine_) {
        // A name shown with blanks for its tabs or breaks is not shown as typed.
        const QString line = FlexGridDelegate::ShownOnOneLine(text, cell.size(), metrics);
        return line == text && metrics.horizontalAdvance(line) + margins <= cell.width();
    }
    const QString shown = FlexGridDelegate::ShownText(text, cell.size(), metrics);
    // Line feeds for CR LF make a text at most half as long: far longer is cut.
    if (text.size() > 2 * shown.size() || shown != UserText::WithLineFeeds(text)) return false;
    // Room for the cell's margins, as the style draws them.
    const QSize needed = metrics.size(0, shown) + QSize(margins, 2);
    return needed.width() <= cell.width() && needed.height() <= cell.height();
}

bool FlexGrid::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::Resize) {
        boundTitleCols();
        applyStretch();
    }
    if (e->type() != QEvent::ToolTip) return QTableWidget::viewportEvent(e);
    const auto* help = static_cast<QHelpEvent*>(e);
    const QModelIndex index = indexAt(help->pos());
    const QString text = index.isValid() ? index.data(Qt::DisplayRole).toString() : QString();
    const QRect cellRect = visualRect(index);
    if (text.isEmpty() || showsWhole(text, cellRect)) {
        QToolTip::hideText();
        e->ignore();
        return true;
    }
    UserTips::Show(help->globalPos(), text, viewport(), cellRect);
    return true;
}
