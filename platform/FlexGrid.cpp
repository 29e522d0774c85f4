/*
 * Wraps QTableWidget with its own record of the grid. It keeps the current cell (row_, col_) and
 * the far corner of the selection (rowSel_, colSel_), which showSelection copies into the
 * selection model after each change. It also keeps per-row and per-column data, sizes in twips
 * beside Qt's pixel sizes, and a 0..9 alignment code per column and optionally per cell. Items are
 * made only when a cell is written, cloned from a per-column blank. Out-of-range lines throw
 * AppError 381 and bad values throw 380. settingSize_ is raised around each resize made by code,
 * so the header signals record only the user's own resizes.
 */
#include "platform/FlexGrid.h"

#include "platform/FlexGridDelegate.h"
#include "platform/core/AppError.h"

#include <QHeaderView>

#include <algorithm>
#include <cmath>

// Lines, their sizes and data, the cells' contents and the current cell.
// Mouse and keys: FlexGridInput.cpp; title lines in view, scrolling and
// painting: FlexGridView.cpp; sorting: FlexGridSort.cpp.

namespace {

constexpr int CellDataRole = Qt::UserRole;
constexpr int CellAlignRole = Qt::UserRole + 1; // a cell's own alignment code
// Code 9, the default for every new column, aligns left and vertically centred, like code 1.
constexpr int GeneralAlignment = 9;

// Maps a code to Qt flags: code 7, for example, gives right and vertically centred, while 1, 9 and
// any other value fall to the default.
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
    // Rounds to the nearest pixel and never goes below 0.
    return std::max(0, int(std::lround(twips / double(FlexGrid::TwipsPerPixel))));
}

} // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Zero minimum sizes let code shrink a line to 0 pixels.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(64);
    // The default row height follows the font, with 6 pixels to spare.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setItemDelegate(new FlexGridDelegate(this));
    viewport()->setMouseTracking(true);

    // A size changed by the user reads back from the pixels; one set by code
    // keeps its twips.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int px) {
        // Resizes made by code, and resizes of a column the vectors do not yet cover, are not
        // recorded.
        if (settingSize_ || c >= int(colTwips_.size())) return;
        colTwips_[size_t(c)] = px * TwipsPerPixel;
        // A user-widened title column may need trimming back to its share, and the stretched
        // column then takes up what is left.
        if (c < fixedCols_) boundTitleCols();
        if (c != stretchCol_) applyStretch();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int r, int, int px) {
        if (!settingSize_ && r < int(rowTwips_.size())) rowTwips_[size_t(r)] = px * TwipsPerPixel;
    });

    // Starts as 1 x 1 so every per-line vector matches the table from the outset.
    SetRows(1);
    SetCols(1);
}

void FlexGrid::checkRow(int r, bool allowNone) const
{
    // -1 passes only where allowNone permits no current line.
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
    // Created on first need, so reading never fills the table with items.
    if (!it) {
        it = newItem(c).release();
        setItem(r, c, it);
    }
    return it;
}

std::unique_ptr<QTableWidgetItem> FlexGrid::newItem(int c)
{
    // A copy of the column's blank: its flags and alignment are set once, not for every cell.
    std::unique_ptr<QTableWidgetItem>& blank = blanks_[size_t(c)];
    // Rebuilt after SetColAlignment resets it, so later cells pick up the new alignment.
    if (!blank) {
        blank = std::make_unique<QTableWidgetItem>();
        blank->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        applyAlignment(blank.get(), c);
    }
    return std::unique_ptr<QTableWidgetItem>(blank->clone());
}

void FlexGrid::applyAlignment(QTableWidgetItem* it, int c) const
{
    const QVariant own = it->data(CellAlignRole);
    // A cell's own code wins over its column's code.
    const int code = own.isValid() ? own.toInt() : colAlign_[size_t(c)];
    it->setTextAlignment(alignmentOf(code));
}

void FlexGrid::Clear()
{
    // Clears contents only: the row and column counts, line data, sizes and alignments stay.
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
    // Raised so the header signals from this resize are not taken as the user's.
    settingSize_ = true;
    setRowCount(n);
    settingSize_ = false;
    rowData_.resize(size_t(n));
    rowTwips_.resize(size_t(n), -1);
    // Clamps the current cell into the new size: row_ 5 with SetRows(3) becomes 2, and SetRows(0)
    // gives -1, which showSelection turns into no selection.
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
    // New columns start with the general alignment and no blank.
    colAlign_.resize(size_t(n), GeneralAlignment);
    blanks_.resize(size_t(n));
    col_ = std::min(col_, n - 1);
    colSel_ = std::min(colSel_, n - 1);
    showSelection();
    applyStretch();
}

void FlexGrid::SetRow(int r)
{
    checkRow(r, true);
    // Moving the current row collapses the selection to that single cell.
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
    // Moves only the selection's far end, leaving the current cell where it is.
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
    // A selection end of -1 means the current cell alone.
    const int r2 = rowSel_ < 0 ? row_ : rowSel_;
    const int c2 = colSel_ < 0 ? col_ : colSel_;
    // The view would scroll to its new current cell; whoever moved it scrolls when it should.
    movingByCode_ = true;
    sm->setCurrentIndex(model()->index(row_, col_), QItemSelectionModel::NoUpdate);
    movingByCode_ = false;
    // The rectangle is normalised: row_ 4 with rowSel_ 2 selects rows 2 to 4.
    sm->select(QItemSelection(model()->index(std::min(row_, r2), std::min(col_, c2)),
                              model()->index(std::max(row_, r2), std::max(col_, c2))),
               QItemSelectionModel::ClearAndSelect);
}

QString FlexGrid::Text() const
{
    // Without a current cell, Text returns an empty string, while SetText throws.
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
    checkRow(r);
    checkCol(c);
    if (QTableWidgetItem* it = item(r, c)) {
        it->setText(s);
    } else {
        // Written before the item joins the grid: the view hears of the new cell once, not twice.
        std::unique_ptr<QTableWidgetItem> fresh = newItem(c);
        fresh->setText(s);
        setItem(r, c, fresh.release());
    }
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
    // A cell never written has no item and reads as an empty QVariant.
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
    // Twips set by code are returned as set; -1 (never set) converts the current pixel height
    // instead.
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
    // A hidden column is 0 pixels wide, so it reports the default width instead.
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
    boundTitleCols();
    applyStretch();
}

void FlexGrid::SetColAlignment(int c, int code)
{
    checkCol(c);
    checkAlignmentCode(code);
    colAlign_[size_t(c)] = code;
    // Dropping the blank makes the next new cell clone one with the new code.
    blanks_[size_t(c)].reset();
    // Existing items are realigned, and those with their own code keep it through applyAlignment.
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
    SetCellAlignmentAt(row_, col_, code);
}

void FlexGrid::SetCellAlignmentAt(int r, int c, int code)
{
    checkAlignmentCode(code);
    QTableWidgetItem* it = cell(r, c);
    it->setData(CellAlignRole, code);
    applyAlignment(it, c);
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
    // A cell with no background set gives an invalid QColor.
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
    SetCellCheckedAt(row_, col_, state);
}

void FlexGrid::SetCellCheckedAt(int r, int c, int state)
{
    QVariant v;
    // Only 0, Checked and Unchecked are accepted. A 0 stores an empty value, which CellCheckedAt
    // reads back as 0; any other value throws before a cell is made.
    if (state == Checked)
        v = int(Qt::Checked);
    else if (state == Unchecked)
        v = int(Qt::Unchecked);
    else if (state != 0)
        throw AppError(380, QStringLiteral("FlexGrid"), QStringLiteral("Invalid property value"));
    cell(r, c)->setData(Qt::CheckStateRole, v);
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
    boundTitleCols();
    applyStretch();
}

bool FlexGrid::ColHidden(int c) const
{
    checkCol(c);
    return isColumnHidden(c);
}

void FlexGrid::SetFixedRows(int n)
{
    // Negative counts become 0.
    fixedRows_ = std::max(0, n);
    viewport()->update();
}

void FlexGrid::SetFixedCols(int n)
{
    fixedCols_ = std::max(0, n);
    boundTitleCols();
    viewport()->update();
}

void FlexGrid::SetOneLineCells(bool on)
{
    oneLine_ = on;
    viewport()->update();
}

void FlexGrid::SetAllowUserResizing(int mode)
{
    // Out-of-range modes are clamped to the nearest valid one.
    resizing_ = std::clamp(mode, int(ResizeNone), int(ResizeBoth));
}

void FlexGrid::SetStretchCol(int c)
{
    // Any value below -1 also means no stretched column.
    stretchCol_ = std::max(-1, c);
    applyStretch();
}

void FlexGrid::applyStretch()
{
    // Does nothing unless a visible stretched column lies within the grid.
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
    // Example: a viewport of 600, other columns of 400, an own width of 150 and a title fit of 120
    // give least 120 and a width of 200; a 450 viewport gives 120, never narrower than the title.
    setColumnWidth(stretchCol_, std::max(least, viewport()->width() - others));
    settingSize_ = false;
}

void FlexGrid::boundTitleCols()
{
    // Title columns share at most half the viewport, from left to right: with 800 pixels, widths
    // of 300 and 200 pixels show as 300 and 100.
    int room = viewport()->width() / 2;
    settingSize_ = true;
    for (int c = 0; c < std::min(fixedCols_, columnCount()); ++c) {
        if (isColumnHidden(c)) continue;
        const int twips = colTwips_[size_t(c)];
        const int own = twips >= 0 ? toPixels(twips) : horizontalHeader()->defaultSectionSize();
        const int shown = std::min(own, std::max(0, room));
        // Set only on change, so an unchanged width sends no resize.
        if (columnWidth(c) != shown) setColumnWidth(c, shown);
        room -= shown;
    }
    settingSize_ = false;
}

int FlexGrid::FitColWidth(int c) const
{
    checkCol(c);
    // Twips wide enough for the widest cell of the column.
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
    // One pixel more for the grid line when grid lines are drawn.
    const int gridLine = showGrid() ? 1 : 0;
    return widest + gridLine;
}
