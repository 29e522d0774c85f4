/*
 * Collects tables, blank lines and column and page breaks as items, lays them out as a page,
 * column and position for each table row, and paints those rows. Lengths are in twips; Print
 * scales the painter by the device's dots per twip. StartDoc clears everything, the Add and New
 * calls append items, and EndDoc lays them out. SetOrientation repeats the layout once the
 * document is complete. Layout first fits column widths to a page column and caps row heights,
 * then walks the items with a cursor.
 */
#include "resources/PrintDocument.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kCellPadding = 30; // between a cell's text and its borders

double Sane(double length)
{
    // A NaN or infinite length becomes 0 and any other is held between 0 and kLongest, so no
    // negative or runaway value reaches the layout sums.
    if (!std::isfinite(length)) return 0;
    return std::clamp(length, 0.0, PrintDocument::kLongest);
}

void SanitiseLengths(std::vector<double>& lengths)
{
    for (double& l : lengths) l = Sane(l);
}

// A thin line, never thinner than one dot of the device.
QPen BorderPen(const QPainter& painter)
{
    // m11 is the horizontal scale in dots per twip, floored so the division cannot be by zero. At
    // 600 dpi it is about 0.42, one dot is 2.4 twips, and the 10-twip minimum wins.
    const double dotsPerTwip = std::max(painter.transform().m11(), 1e-9);
    return QPen(Qt::black, std::max(10.0, 1.0 / dotsPerTwip));
}

} // namespace

void PrintDocument::StartDoc()
{
    items_.clear();
    tables_.clear();
    placements_.clear();
    // Even an empty document counts as one page.
    pageCount_ = 1;
    complete_ = false;
}

void PrintDocument::EndDoc()
{
    complete_ = true;
    layOut();
}

void PrintDocument::SetColumns(int columns)
{
    // For example 0 gives 1 column and 9 gives 4.
    columns_ = std::clamp(columns, 1, 4);
}

void PrintDocument::NewColumn()
{
    items_.push_back({Item::Kind::ColumnBreak});
}

void PrintDocument::NewPage()
{
    items_.push_back({Item::Kind::PageBreak});
}

size_t PrintDocument::keep(Table table)
{
    SanitiseLengths(table.columnWidths);
    SanitiseLengths(table.rowHeights);
    // Missing heights are padded with 0 and extra ones dropped, so row heights index alongside
    // rows.
    table.rowHeights.resize(table.rows.size(), 0.0);
    tables_.push_back(std::move(table));
    return tables_.size() - 1;
}

void PrintDocument::AddTable(Table table)
{
    items_.push_back({Item::Kind::Table, keep(std::move(table))});
}

void PrintDocument::AddTitledTable(Table title, Table table)
{
    // Title and table are kept next to each other, so the item stores only the title's index and
    // the table is always at title + 1.
    const size_t at = keep(std::move(title));
    keep(std::move(table));
    items_.push_back({Item::Kind::TitledTable, at});
}

void PrintDocument::AddBlankLine()
{
    items_.push_back({Item::Kind::BlankLine});
}

void PrintDocument::SetOrientation(QPageLayout::Orientation orientation)
{
    orientation_ = orientation;
    // Column widths and heights depend on the page size, which depends on the orientation.
    if (complete_) layOut();
}

QPageLayout PrintDocument::PageLayout() const
{
    return QPageLayout(QPageSize(QPageSize::A4), orientation_, QMarginsF());
}

double PrintDocument::PageWidth() const
{
    return orientation_ == QPageLayout::Portrait ? kA4Short : kA4Long;
}

double PrintDocument::PageHeight() const
{
    return orientation_ == QPageLayout::Portrait ? kA4Long : kA4Short;
}

double PrintDocument::ColumnWidth() const
{
    return (PageWidth() - MarginLeft() - MarginRight() - ColumnSpacing() * (columns_ - 1)) / columns_;
}

double PrintDocument::ColumnLeft(int column) const
{
    return MarginLeft() + column * (ColumnWidth() + ColumnSpacing());
}

void PrintDocument::scaleWidths()
{
    drawnWidths_.clear();
    for (const Table& table : tables_) {
        std::vector<double> widths = table.columnWidths;
        double total = 0;
        for (const double w : widths) total += w;
        // Only a table wider than a column shrinks, each width by the same factor. Widths 3000 and
        // 1000 in a 2000-wide column become 1500 and 500.
        if (total > ColumnWidth())
            for (double& w : widths) w *= ColumnWidth() / total;
        drawnWidths_.push_back(std::move(widths));
    }
}

// No row is taller than a page column, and the rows of a titled table
// leave room above them for its title, a blank line and its heading rows:
// whatever height is asked for, nothing is drawn past the margins.
void PrintDocument::capHeights()
{
    const double column = Bottom() - MarginTop();
    drawnHeights_.clear();
    for (const Table& table : tables_) {
        std::vector<double> heights = table.rowHeights;
        for (double& h : heights) h = std::min(h, column);
        drawnHeights_.push_back(std::move(heights));
    }
    for (const Item& item : items_)
        if (item.kind == Item::Kind::TitledTable) capUnderTitle(item.table);
}

// A title and heading rows taller than half a column are drawn lower alike.
void PrintDocument::capUnderTitle(size_t title)
{
    // The heading rows are scaled together with the title.
    std::vector<double>& rows = drawnHeights_[title + 1];
    const size_t heading = std::min(tables_[title + 1].headingRows, rows.size());
    const double column = Bottom() - MarginTop();
    const double top = Height(title, 0, tables_[title].rows.size()) + Height(title + 1, 0, heading);
    const double most = column / 2 - kBlankLineHeight;
    if (top > most) {
        for (double& h : drawnHeights_[title]) h *= most / top;
        for (size_t row = 0; row < heading; ++row) rows[row] *= most / top;
    }
    const double room = column - std::min(top, most) - kBlankLineHeight;
    for (size_t row = heading; row < rows.size(); ++row) rows[row] = std::min(rows[row], room);
}

void PrintDocument::layOut()
{
    scaleWidths();
    capHeights();
    placements_.clear();
    // The cursor starts on page 0, column 0, at the top margin.
    Cursor at{0, 0, MarginTop()};
    for (const Item& item : items_) {
        switch (item.kind) {
        case Item::Kind::Table: placeRows(at, item.table, 0, tables_[item.table].rows.size()); break;
        case Item::Kind::TitledTable: placeTitled(at, item.table); break;
        case Item::Kind::BlankLine:
            // A blank line may itself move to the next column, but it places nothing.
            place(at, kBlankLineHeight);
            at.y += kBlankLineHeight;
            break;
        case Item::Kind::ColumnBreak: nextColumn(at); break;
        case Item::Kind::PageBreak: nextPage(at); break;
        }
    }
    // Pages are numbered from 0, so the count is the cursor's last page plus one.
    pageCount_ = at.page + 1;
}

double PrintDocument::Height(size_t table, size_t from, size_t to) const
{
    double height = 0;
    for (size_t row = from; row < to; ++row) height += drawnHeights_[table][row];
    return height;
}

// Rows go down the column; a row that does not fit below what the column
// already holds starts the next column. A row as tall as a whole column
// stands alone in one, so every row finds a place.
void PrintDocument::placeRows(Cursor& at, size_t table, size_t from, size_t to)
{
    for (size_t row = from; row < to; ++row) {
        place(at, drawnHeights_[table][row]);
        placeRow(at, table, row);
    }
}

void PrintDocument::placeRow(Cursor& at, size_t table, size_t row, bool continued)
{
    // The cursor only moves forward, so placements stay in page order, which PaintPage's binary
    // search relies on.
    placements_.push_back({at.page, at.column, ColumnLeft(at.column), at.y, table, row, continued});
    at.y += drawnHeights_[table][row];
}

// The title, a blank line and the table's heading rows: what every part of
// a titled table starts with.
void PrintDocument::placePartTop(Cursor& at, size_t title, bool continued)
{
    for (size_t row = 0; row < tables_[title].rows.size(); ++row) placeRow(at, title, row, continued);
    // The blank line between title and heading is only space.
    at.y += kBlankLineHeight;
    const size_t table = title + 1;
    const size_t heading = std::min(tables_[table].headingRows, tables_[table].rows.size());
    for (size_t row = 0; row < heading; ++row) placeRow(at, table, row);
}

// Whole where it fits the rest of the column, else whole at the top of the
// next one; only a table taller than a column is split, and it starts here
// when its first part (title, heading and one row) fits below what the
// column holds.
void PrintDocument::placeTitled(Cursor& at, size_t title)
{
    const size_t table = title + 1;
    const size_t rows = tables_[table].rows.size();
    const size_t heading = std::min(tables_[table].headingRows, rows);
    const double top = Height(title, 0, tables_[title].rows.size()) + kBlankLineHeight + Height(table, 0, heading);
    const double whole = top + Height(table, heading, rows);
    const double columnHeight = Bottom() - MarginTop();
    // The first part is the title, the blank line, the heading and the first body row.
    const double firstPart = top + (heading < rows ? drawnHeights_[table][heading] : 0);
    const bool fitsWhole = whole <= columnHeight;
    // In a 10000 column with the cursor 8000 down, a table of 3000 moves on whole. One of 15000
    // moves on only if its first part does not fit.
    if (!Empty(at) && at.y + (fitsWhole ? whole : firstPart) > Bottom()) nextColumn(at);
    placePartTop(at, title, false);
    bool partHasRows = false;
    for (size_t row = heading; row < rows; ++row) {
        // Requiring at least one body row per part means a row taller than the space left starts a
        // new column once, not repeatedly.
        if (partHasRows && at.y + drawnHeights_[table][row] > Bottom()) {
            nextColumn(at);
            // Each continued part repeats the title, marked as continued, and the heading rows.
            placePartTop(at, title, true);
        }
        placeRow(at, table, row);
        partHasRows = true;
    }
}

void PrintDocument::place(Cursor& at, double height)
{
    // A column that already holds nothing takes any row, so no row is pushed on forever.
    if (!Empty(at) && at.y + height > Bottom()) nextColumn(at);
}

void PrintDocument::nextColumn(Cursor& at) const
{
    if (at.column + 1 < columns_) {
        ++at.column;
        at.y = MarginTop();
    } else {
        nextPage(at);
    }
}

void PrintDocument::nextPage(Cursor& at) const
{
    ++at.page;
    at.column = 0;
    at.y = MarginTop();
}

void PrintDocument::PaintPage(QPainter& painter, int page) const
{
    // Finds the page's first placement by binary search over the page-ordered list.
    const auto first = std::partition_point(placements_.begin(), placements_.end(),
                                            [page](const Placement& p) { return p.page < page; });
    for (auto p = first; p != placements_.end() && p->page == page; ++p) paintRow(painter, *p);
}

QRectF PrintDocument::CellRect(const Placement& p, size_t column) const
{
    const std::vector<double>& widths = drawnWidths_.at(p.table);
    double x = p.x;
    for (size_t c = 0; c < column; ++c) x += widths[c];
    return {x, p.y, widths.at(column), drawnHeights_.at(p.table).at(p.row)};
}

// A narrow or low cell keeps most of its room for its text.
QRectF PrintDocument::CellBox(const Placement& p, size_t column) const
{
    const QRectF cell = CellRect(p, column);
    // A cell 160 wide is padded 20 on each side instead of 30.
    const double across = std::min(kCellPadding, cell.width() / 8);
    const double down = std::min(kCellPadding, cell.height() / 8);
    return cell.adjusted(across, down, -across, -down);
}

QString PrintDocument::CellText(const Placement& p, size_t column) const
{
    const QStringList& cells = tables_[p.table].rows[p.row];
    if (qsizetype(column) >= cells.size()) return {};
    // Each cell of a repeated title row gets the suffix.
    return p.continued ? cells[qsizetype(column)] + QStringLiteral(" (continued)") : cells[qsizetype(column)];
}

void PrintDocument::paintRow(QPainter& painter, const Placement& p) const
{
    const Table& table = tables_[p.table];
    const std::vector<double>& widths = drawnWidths_[p.table];
    // Cells beyond either the row's texts or the table's widths are not drawn.
    const size_t cells = std::min(size_t(table.rows[p.row].size()), widths.size());
    painter.save();
    const QPen border = BorderPen(painter);
    for (size_t c = 0; c < cells; ++c) {
        const QRectF box = CellBox(p, c);
        // The border pen replaces the text pen per cell, so black is set again before each text.
        painter.setPen(Qt::black);
        PrintText::Draw(painter, box, PrintText::Fit(table.style, box.size(), CellText(p, c)));
        if (table.borders) {
            painter.setPen(border);
            painter.drawRect(CellRect(p, c));
        }
    }
    painter.restore();
}

bool PrintDocument::Print(QPagedPaintDevice& device, int first, int last) const
{
    // With no first or last given, a 5-page document prints pages 1 to 5. First 3 and last 2 print
    // page 3 alone, since the end is at least one past the start.
    const int from = std::clamp(first, 1, pageCount_) - 1;
    const int to = last > 0 ? std::clamp(last, from + 1, pageCount_) : pageCount_;
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // An inch is 1440 twips.
    const double dotsPerTwip = device.logicalDpiX() / 1440.0;
    for (int page = from; page < to; ++page) {
        // The device starts on a page, so a new one is begun only between pages.
        if (page > from) device.newPage();
        painter.save();
        painter.scale(dotsPerTwip, dotsPerTwip);
        PaintPage(painter, page);
        painter.restore();
    }
    // Success is whatever ending the painter reports.
    return painter.end();
}
