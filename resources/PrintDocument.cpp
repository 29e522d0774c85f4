#include "resources/PrintDocument.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRegularExpression>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kCellPadding = 30; // between a cell's text and its borders

double Sane(double length)
{
    if (!std::isfinite(length)) return 0;
    return std::clamp(length, 0.0, PrintDocument::kLongest);
}

void SanitiseLengths(std::vector<double>& lengths)
{
    for (double& l : lengths) l = Sane(l);
}

// The free fonts of the same metrics stand in for the Windows ones, so text
// takes the same room wherever it prints.
QStringList FamiliesOf(const QString& family)
{
    if (family == QLatin1String("Times New Roman")) return {family, QStringLiteral("Liberation Serif")};
    if (family == QLatin1String("Arial")) return {family, QStringLiteral("Liberation Sans")};
    return {family};
}

// A font whose size is given in twips, for a painter that draws in twips.
// Without hinting, text measures in proportion at every scale, so a cell
// wraps its text alike on screen and on paper.
QFont FontOf(const PrintDocument::TextStyle& style)
{
    QFont font;
    font.setFamilies(FamiliesOf(style.family));
    font.setPixelSize(style.points * 20);
    font.setBold(style.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// A thin line, never thinner than one dot of the device.
QPen BorderPen(const QPainter& painter)
{
    const double dotsPerTwip = std::max(painter.transform().m11(), 1e-9);
    return QPen(Qt::black, std::max(10.0, 1.0 / dotsPerTwip));
}

// Centred, wrapped between words, and inside a word only when it is longer than the line.
QTextOption CellText()
{
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

QString Printable(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The text's size when laid out in the box as a cell lays it out.
QSizeF LaidOut(QPainter& painter, const QRectF& box, const QString& text)
{
    return painter.boundingRect(box, text, CellText()).size();
}

// Whole: every word on one line of the box, and every line inside it.
bool FitsWhole(QPainter& painter, const QRectF& box, const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QFontMetricsF metrics(painter.font(), painter.device());
    for (const QString& word : text.split(blanks, Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > box.width()) return false;
    return LaidOut(painter, box, text).height() <= box.height();
}

} // namespace

void PrintDocument::StartDoc()
{
    items_.clear();
    tables_.clear();
    placements_.clear();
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

void PrintDocument::AddTable(Table table)
{
    SanitiseLengths(table.columnWidths);
    SanitiseLengths(table.rowHeights);
    table.rowHeights.resize(table.rows.size(), 0.0);
    tables_.push_back(std::move(table));
    items_.push_back({Item::Kind::Table, tables_.size() - 1});
}

void PrintDocument::AddBlankLine()
{
    items_.push_back({Item::Kind::BlankLine});
}

void PrintDocument::SetOrientation(QPageLayout::Orientation orientation)
{
    orientation_ = orientation;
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

// Rows go down the column; a row that does not fit below what the column
// already holds starts the next column. A row taller than a whole column
// stands alone in one, so every row finds a place.
void PrintDocument::layOut()
{
    placements_.clear();
    Cursor at{0, 0, MarginTop()};
    for (const Item& item : items_) {
        switch (item.kind) {
        case Item::Kind::Table:
            for (size_t row = 0; row < tables_[item.table].rows.size(); ++row) {
                place(at, tables_[item.table].rowHeights[row]);
                placements_.push_back({at.page, at.column, ColumnLeft(at.column), at.y, item.table, row});
                at.y += tables_[item.table].rowHeights[row];
            }
            break;
        case Item::Kind::BlankLine:
            place(at, kBlankLineHeight);
            at.y += kBlankLineHeight;
            break;
        case Item::Kind::ColumnBreak: nextColumn(at); break;
        case Item::Kind::PageBreak: nextPage(at); break;
        }
    }
    pageCount_ = at.page + 1;
}

void PrintDocument::place(Cursor& at, double height)
{
    if (at.y > MarginTop() && at.y + height > PageHeight() - MarginBottom()) nextColumn(at);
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
    const auto first = std::partition_point(placements_.begin(), placements_.end(),
                                            [page](const Placement& p) { return p.page < page; });
    for (auto p = first; p != placements_.end() && p->page == page; ++p) paintRow(painter, *p);
}

// Names must print whole: a text too big for its cell at the table's size
// is drawn smaller, in steps down to half that size, rather than having
// its last lines cut off or its words broken. Row heights stay as they are,
// so the pages break as before.
QFont PrintDocument::FittingFont(QPainter& painter, const TextStyle& style, const QRectF& box, const QString& text)
{
    QFont font = FontOf(style);
    const int full = font.pixelSize();
    const int step = std::max(1, full / 20);
    const auto fitsAt = [&](int size) {
        font.setPixelSize(size);
        painter.setFont(font);
        return FitsWhole(painter, box, text);
    };
    if (fitsAt(full)) return font; // most cells
    // A smaller font fits where a larger one does: halve the steps between
    // one that is too big and one that fits or is the smallest allowed.
    int tooBig = 0;
    int fits = (full - full / 2) / step;
    while (fits - tooBig > 1) {
        const int middle = (tooBig + fits) / 2;
        (fitsAt(full - middle * step) ? fits : tooBig) = middle;
    }
    font.setPixelSize(full - fits * step);
    return font;
}

void PrintDocument::paintRow(QPainter& painter, const Placement& p) const
{
    const Table& table = tables_[p.table];
    const QStringList& cells = table.rows[p.row];
    const double height = table.rowHeights[p.row];
    painter.save();
    const QPen border = BorderPen(painter);
    double x = p.x;
    for (qsizetype c = 0; c < cells.size() && size_t(c) < table.columnWidths.size(); ++c) {
        const QRectF cell(x, p.y, table.columnWidths[size_t(c)], height);
        const QRectF box = cell.adjusted(kCellPadding, kCellPadding, -kCellPadding, -kCellPadding);
        const QString text = Printable(cells[c]);
        painter.setClipRect(cell);
        painter.setPen(Qt::black);
        painter.setFont(FittingFont(painter, table.style, box, text));
        painter.drawText(box, text, CellText());
        painter.setClipping(false);
        if (table.borders) {
            painter.setPen(border);
            painter.drawRect(cell);
        }
        x += table.columnWidths[size_t(c)];
    }
    painter.restore();
}

bool PrintDocument::Print(QPagedPaintDevice& device, int first, int last) const
{
    const int from = std::clamp(first, 1, pageCount_) - 1;
    const int to = last > 0 ? std::clamp(last, from + 1, pageCount_) : pageCount_;
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const double dotsPerTwip = device.logicalDpiX() / 1440.0;
    for (int page = from; page < to; ++page) {
        if (page > from) device.newPage();
        painter.save();
        painter.scale(dotsPerTwip, dotsPerTwip);
        PaintPage(painter, page);
        painter.restore();
    }
    return painter.end();
}
