#include "platform/FlexGrid.h"

#include "platform/core/AppError.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace {

constexpr int CellDataRole = Qt::UserRole;
constexpr int CellAlignRole = Qt::UserRole + 1; // a cell's own alignment code
constexpr int GeneralAlignment = 9;
constexpr int BorderGrip = 3; // pixels either side of a line border that start a resize

Qt::Alignment alignmentOf(int code)
{
    switch (code) {
    case 0: return Qt::AlignLeft | Qt::AlignTop;
    case 2: return Qt::AlignLeft | Qt::AlignBottom;
    case 3: return Qt::AlignHCenter | Qt::AlignTop;
    case 4: return Qt::AlignCenter;
    case 5: return Qt::AlignHCenter | Qt::AlignBottom;
    case 6: return Qt::AlignRight | Qt::AlignTop;
    case 7: return Qt::AlignRight | Qt::AlignVCenter;
    case 8: return Qt::AlignRight | Qt::AlignBottom;
    default: return Qt::AlignLeft | Qt::AlignVCenter; // 1 and 9 (general)
    }
}

void checkAlignmentCode(int code)
{
    if (code < 0 || code > GeneralAlignment)
        throw AppError(380, QStringLiteral("FlexGrid"), QStringLiteral("Invalid property value"));
}

int toPixels(int twips)
{
    return std::max(0, int(std::lround(twips / double(FlexGrid::TwipsPerPixel))));
}

// Whether x sorts before y under a sort order's kind: 1 generic, 2 numeric,
// 3 text ignoring case, 4 text.
bool sortsBefore(const QString& x, const QString& y, int kind)
{
    bool xn = false, yn = false;
    const double dx = x.toDouble(&xn), dy = y.toDouble(&yn);
    switch (kind) {
    case 1: // generic: numbers as numbers, before texts
        if (xn && yn) return dx < dy;
        if (xn != yn) return xn;
        return x < y;
    case 2: // numeric: a text counts as 0
        return (xn ? dx : 0.0) < (yn ? dy : 0.0);
    case 3: return x.compare(y, Qt::CaseInsensitive) < 0;
    default: return x < y;
    }
}

// The keys' positions in sorted order; odd orders ascend, even ones descend, equal keys keep their order.
std::vector<int> sortedOrder(const std::vector<QString>& keys, int order)
{
    const int kind = (order + 1) / 2;
    const bool descending = order % 2 == 0;
    std::vector<int> perm(keys.size());
    std::iota(perm.begin(), perm.end(), 0);
    std::stable_sort(perm.begin(), perm.end(), [&](int a, int b) {
        return descending ? sortsBefore(keys[size_t(b)], keys[size_t(a)], kind)
                          : sortsBefore(keys[size_t(a)], keys[size_t(b)], kind);
    });
    return perm;
}

// Draws title cells as titles (never highlighted) and a check box without
// text where the cell's alignment puts it, not at the cell's left edge.
class FlexGridDelegate : public QStyledItemDelegate {
public:
    explicit FlexGridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        if (grid_->IsFixedCell(index.row(), index.column())) {
            opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
            if (!index.data(Qt::BackgroundRole).isValid()) painter->fillRect(opt.rect, grid_->palette().button());
        }
        const QVariant check = index.data(Qt::CheckStateRole);
        if (!check.isValid() || !index.data(Qt::DisplayRole).toString().isEmpty()) {
            QStyledItemDelegate::paint(painter, opt, index);
            return;
        }
        initStyleOption(&opt, index);
        QStyle* style = opt.widget ? opt.widget->style() : grid_->style();
        QStyleOptionViewItem box(opt);
        opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        const QSize size = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &box, opt.widget).size();
        box.rect = QStyle::alignedRect(opt.direction, opt.displayAlignment, size, opt.rect);
        box.state &= ~QStyle::State_HasFocus;
        box.state |= box.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, opt.widget);
    }

private:
    FlexGrid* grid_;
};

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

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(64);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setItemDelegate(new FlexGridDelegate(this));
    viewport()->setMouseTracking(true);

    // A size changed by the user reads back from the pixels; one set by code
    // keeps its twips.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int px) {
        if (settingSize_ || c >= int(colTwips_.size())) return;
        colTwips_[size_t(c)] = px * TwipsPerPixel;
        if (c != stretchCol_) applyStretch();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int r, int, int px) {
        if (!settingSize_ && r < int(rowTwips_.size())) rowTwips_[size_t(r)] = px * TwipsPerPixel;
    });

    SetRows(1);
    SetCols(1);
}

void FlexGrid::checkRow(int r, bool allowNone) const
{
    if ((r == -1 && allowNone) || (r >= 0 && r < rowCount())) return;
    throw AppError(381, QStringLiteral("FlexGrid"), QStringLiteral("Invalid Row value %1").arg(r));
}

void FlexGrid::checkCol(int c, bool allowNone) const
{
    if ((c == -1 && allowNone) || (c >= 0 && c < columnCount())) return;
    throw AppError(381, QStringLiteral("FlexGrid"), QStringLiteral("Invalid Col value %1").arg(c));
}

void FlexGrid::requireCurrent() const
{
    checkRow(row_);
    checkCol(col_);
}

QTableWidgetItem* FlexGrid::cell(int r, int c)
{
    checkRow(r);
    checkCol(c);
    QTableWidgetItem* it = item(r, c);
    if (!it) {
        it = new QTableWidgetItem;
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        applyAlignment(it, c);
        setItem(r, c, it);
    }
    return it;
}

void FlexGrid::applyAlignment(QTableWidgetItem* it, int c) const
{
    const QVariant own = it->data(CellAlignRole);
    const int code = own.isValid() ? own.toInt() : colAlign_[size_t(c)];
    it->setTextAlignment(alignmentOf(code));
}

void FlexGrid::Clear()
{
    clearContents();
}

int FlexGrid::Rows() const
{
    return rowCount();
}

int FlexGrid::Cols() const
{
    return columnCount();
}

void FlexGrid::SetRows(int n)
{
    if (n < 0) throw AppError(380, QStringLiteral("FlexGrid"), QStringLiteral("Invalid Rows value %1").arg(n));
    settingSize_ = true;
    setRowCount(n);
    settingSize_ = false;
    rowData_.resize(size_t(n));
    rowTwips_.resize(size_t(n), -1);
    row_ = std::min(row_, n - 1);
    rowSel_ = std::min(rowSel_, n - 1);
    showSelection();
}

void FlexGrid::SetCols(int n)
{
    if (n < 0) throw AppError(380, QStringLiteral("FlexGrid"), QStringLiteral("Invalid Cols value %1").arg(n));
    settingSize_ = true;
    setColumnCount(n);
    settingSize_ = false;
    colData_.resize(size_t(n));
    colTwips_.resize(size_t(n), -1);
    colAlign_.resize(size_t(n), GeneralAlignment);
    col_ = std::min(col_, n - 1);
    colSel_ = std::min(colSel_, n - 1);
    showSelection();
    applyStretch();
}

void FlexGrid::SetRow(int r)
{
    checkRow(r, true);
    row_ = rowSel_ = r;
    colSel_ = col_;
    showSelection();
}

void FlexGrid::SetCol(int c)
{
    checkCol(c, true);
    col_ = colSel_ = c;
    rowSel_ = row_;
    showSelection();
}

void FlexGrid::SetRowSel(int r)
{
    checkRow(r, true);
    rowSel_ = r;
    showSelection();
}

void FlexGrid::SetColSel(int c)
{
    checkCol(c, true);
    colSel_ = c;
    showSelection();
}

void FlexGrid::showSelection()
{
    QItemSelectionModel* sm = selectionModel();
    if (row_ < 0 || col_ < 0) {
        sm->clear();
        return;
    }
    const int r2 = rowSel_ < 0 ? row_ : rowSel_;
    const int c2 = colSel_ < 0 ? col_ : colSel_;
    // The view would scroll to its new current cell; whoever moved it scrolls when it should.
    movingByCode_ = true;
    sm->setCurrentIndex(model()->index(row_, col_), QItemSelectionModel::NoUpdate);
    movingByCode_ = false;
    sm->select(QItemSelection(model()->index(std::min(row_, r2), std::min(col_, c2)),
                              model()->index(std::max(row_, r2), std::max(col_, c2))),
               QItemSelectionModel::ClearAndSelect);
}

QString FlexGrid::Text() const
{
    return hasCurrent() ? TextMatrix(row_, col_) : QString();
}

void FlexGrid::SetText(const QString& s)
{
    requireCurrent();
    SetTextMatrix(row_, col_, s);
}

QString FlexGrid::TextMatrix(int r, int c) const
{
    return dataAt(r, c, Qt::DisplayRole).toString();
}

void FlexGrid::SetTextMatrix(int r, int c, const QString& s)
{
    cell(r, c)->setText(s);
    if (c == stretchCol_ && r < fixedRows_) applyStretch(); // its title bounds how far it gives way
}

QVariant FlexGrid::CellData() const
{
    return hasCurrent() ? CellDataAt(row_, col_) : QVariant();
}

void FlexGrid::SetCellData(const QVariant& v)
{
    requireCurrent();
    SetCellDataAt(row_, col_, v);
}

QVariant FlexGrid::CellDataAt(int r, int c) const
{
    return dataAt(r, c, CellDataRole);
}

QVariant FlexGrid::dataAt(int r, int c, int role) const
{
    checkRow(r);
    checkCol(c);
    const QTableWidgetItem* it = item(r, c);
    return it ? it->data(role) : QVariant();
}

void FlexGrid::SetCellDataAt(int r, int c, const QVariant& v)
{
    cell(r, c)->setData(CellDataRole, v);
}

QVariant FlexGrid::RowData(int r) const
{
    checkRow(r);
    return rowData_[size_t(r)];
}

void FlexGrid::SetRowData(int r, const QVariant& v)
{
    checkRow(r);
    rowData_[size_t(r)] = v;
}

QVariant FlexGrid::ColData(int c) const
{
    checkCol(c);
    return colData_[size_t(c)];
}

void FlexGrid::SetColData(int c, const QVariant& v)
{
    checkCol(c);
    colData_[size_t(c)] = v;
}

int FlexGrid::RowHeight(int r) const
{
    checkRow(r);
    const int twips = rowTwips_[size_t(r)];
    return twips >= 0 ? twips : rowHeight(r) * TwipsPerPixel;
}

void FlexGrid::SetRowHeight(int r, int twips)
{
    checkRow(r);
    settingSize_ = true;
    if (twips < 0) { // back to the default height
        rowTwips_[size_t(r)] = -1;
        setRowHeight(r, verticalHeader()->defaultSectionSize());
    } else {
        rowTwips_[size_t(r)] = twips;
        setRowHeight(r, toPixels(twips));
    }
    settingSize_ = false;
}

int FlexGrid::ColWidth(int c) const
{
    checkCol(c);
    const int twips = colTwips_[size_t(c)];
    if (twips >= 0) return twips;
    const int px = isColumnHidden(c) ? horizontalHeader()->defaultSectionSize() : columnWidth(c);
    return px * TwipsPerPixel;
}

void FlexGrid::SetColWidth(int c, int twips)
{
    checkCol(c);
    settingSize_ = true;
    if (twips < 0) {
        colTwips_[size_t(c)] = -1;
        setColumnWidth(c, horizontalHeader()->defaultSectionSize());
    } else {
        colTwips_[size_t(c)] = twips;
        setColumnWidth(c, toPixels(twips));
    }
    settingSize_ = false;
    applyStretch();
}

void FlexGrid::SetColAlignment(int c, int code)
{
    checkCol(c);
    checkAlignmentCode(code);
    colAlign_[size_t(c)] = code;
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, c)) applyAlignment(it, c);
}

int FlexGrid::ColAlignment(int c) const
{
    checkCol(c);
    return colAlign_[size_t(c)];
}

void FlexGrid::SetCellAlignment(int code)
{
    requireCurrent();
    checkAlignmentCode(code);
    QTableWidgetItem* it = cell(row_, col_);
    it->setData(CellAlignRole, code);
    applyAlignment(it, col_);
}

int FlexGrid::CellAlignmentAt(int r, int c) const
{
    checkRow(r);
    checkCol(c);
    const QTableWidgetItem* it = item(r, c);
    const QVariant own = it ? it->data(CellAlignRole) : QVariant();
    return own.isValid() ? own.toInt() : colAlign_[size_t(c)];
}

void FlexGrid::SetCellBackColor(const QColor& color)
{
    requireCurrent();
    cell(row_, col_)->setBackground(color);
}

QColor FlexGrid::CellBackColorAt(int r, int c) const
{
    checkRow(r);
    checkCol(c);
    const QTableWidgetItem* it = item(r, c);
    if (!it || it->background().style() == Qt::NoBrush) return QColor();
    return it->background().color();
}

int FlexGrid::CellChecked() const
{
    if (row_ < 0 || col_ < 0) return 0;
    return CellCheckedAt(row_, col_);
}

void FlexGrid::SetCellChecked(int state)
{
    requireCurrent();
    QVariant v;
    if (state == Checked)
        v = int(Qt::Checked);
    else if (state == Unchecked)
        v = int(Qt::Unchecked);
    else if (state != 0)
        throw AppError(380, QStringLiteral("FlexGrid"), QStringLiteral("Invalid property value"));
    cell(row_, col_)->setData(Qt::CheckStateRole, v);
}

int FlexGrid::CellCheckedAt(int r, int c) const
{
    checkRow(r);
    checkCol(c);
    const QTableWidgetItem* it = item(r, c);
    const QVariant v = it ? it->data(Qt::CheckStateRole) : QVariant();
    if (!v.isValid()) return 0;
    return v.toInt() == int(Qt::Checked) ? Checked : Unchecked;
}

void FlexGrid::SetColHidden(int c, bool hidden)
{
    checkCol(c);
    settingSize_ = true; // hiding shows as a resize to 0
    setColumnHidden(c, hidden);
    settingSize_ = false;
    applyStretch();
}

bool FlexGrid::ColHidden(int c) const
{
    checkCol(c);
    return isColumnHidden(c);
}

void FlexGrid::SetFixedRows(int n)
{
    fixedRows_ = std::max(0, n);
    viewport()->update();
}

void FlexGrid::SetFixedCols(int n)
{
    fixedCols_ = std::max(0, n);
    viewport()->update();
}

void FlexGrid::SetAllowUserResizing(int mode)
{
    resizing_ = std::clamp(mode, int(ResizeNone), int(ResizeBoth));
}

void FlexGrid::Sort(int c, int order)
{
    checkCol(c);
    if (order < 1 || order > 8)
        throw AppError(380, QStringLiteral("FlexGrid"), QStringLiteral("Invalid property value"));
    if (rowCount() - fixedRows_ < 2) return;
    std::vector<QString> keys;
    for (int r = fixedRows_; r < rowCount(); ++r) keys.push_back(TextMatrix(r, c));
    reorderBodyRows(sortedOrder(keys, order));
    sortCol_ = c;
    sortOrder_ = order;
    showSelection();
}

// Body row i takes the row that was at body row perm[i], with its items, data and height.
void FlexGrid::reorderBodyRows(const std::vector<int>& perm)
{
    const int first = fixedRows_;
    const int n = int(perm.size());
    const int cols = columnCount();
    std::vector<QTableWidgetItem*> items(size_t(n) * size_t(cols));
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < cols; ++k) items[size_t(i) * size_t(cols) + size_t(k)] = takeItem(first + i, k);
    const std::vector<QVariant> data(rowData_.begin() + first, rowData_.end());
    const std::vector<int> twips(rowTwips_.begin() + first, rowTwips_.end());
    std::vector<int> px(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) px[size_t(i)] = rowHeight(first + i);

    settingSize_ = true;
    for (int i = 0; i < n; ++i) {
        const auto from = size_t(perm[size_t(i)]);
        for (int k = 0; k < cols; ++k)
            if (QTableWidgetItem* it = items[from * size_t(cols) + size_t(k)]) setItem(first + i, k, it);
        rowData_[size_t(first + i)] = data[from];
        rowTwips_[size_t(first + i)] = twips[from];
        setRowHeight(first + i, px[from]);
    }
    settingSize_ = false;
}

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

void FlexGrid::SetStretchCol(int c)
{
    stretchCol_ = std::max(-1, c);
    applyStretch();
}

void FlexGrid::applyStretch()
{
    if (stretchCol_ < 0 || stretchCol_ >= columnCount() || isColumnHidden(stretchCol_)) return;
    int others = 0;
    for (int c = 0; c < columnCount(); ++c)
        if (c != stretchCol_ && !isColumnHidden(c)) others += columnWidth(c);
    const int twips = colTwips_[size_t(stretchCol_)];
    const int own = twips >= 0 ? toPixels(twips) : horizontalHeader()->defaultSectionSize();
    // A view narrower than the columns as set takes the width from the
    // stretched column first, as long as its title still shows whole.
    const int titles = std::min(fixedRows_, rowCount());
    const int least = std::min(own, titles > 0 ? fitPixels(stretchCol_, 0, titles) : own);
    settingSize_ = true;
    setColumnWidth(stretchCol_, std::max(least, viewport()->width() - others));
    settingSize_ = false;
}

int FlexGrid::FitColWidth(int c) const
{
    checkCol(c);
    return fitPixels(c, 0, rowCount()) * TwipsPerPixel;
}

int FlexGrid::FitCellWidth(int r, int c) const
{
    checkRow(r);
    checkCol(c);
    return fitPixels(c, r, r + 1) * TwipsPerPixel;
}

int FlexGrid::fitPixels(int c, int firstRow, int endRow) const
{
    ensurePolished(); // the font the grid will show, even before it is first shown
    QStyleOptionViewItem opt;
    initViewItemOption(&opt);
    int widest = 0;
    for (int r = firstRow; r < endRow; ++r)
        widest = std::max(widest, itemDelegate()->sizeHint(opt, model()->index(r, c)).width());
    const int gridLine = showGrid() ? 1 : 0;
    return widest + gridLine;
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

bool FlexGrid::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::Resize) applyStretch();
    if (e->type() != QEvent::ToolTip) return QTableWidget::viewportEvent(e);
    const auto* help = static_cast<QHelpEvent*>(e);
    const QModelIndex index = indexAt(help->pos());
    const QString text = index.isValid() ? index.data(Qt::DisplayRole).toString() : QString();
    const QRect cellRect = visualRect(index);
    // A little room for the cell's margins, as the delegate draws them.
    const QSize needed = fontMetrics().size(0, text) + QSize(8, 2);
    if (text.isEmpty() || (needed.width() <= cellRect.width() && needed.height() <= cellRect.height())) {
        QToolTip::hideText();
        e->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), text, viewport(), cellRect);
    return true;
}
