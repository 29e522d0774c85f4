// The print document: how rows flow down columns and pages, how lengths out
// of range are taken, and the pages written to a PDF file.
#include "resources/PrintDocument.h"
#include "PrintTestSupport.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTextOption>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Table = PrintDocument::Table;

// A bordered table of `rows` rows, each `height` twips high, two columns of 1000.
Table Rows(int rows, double height)
{
    Table t;
    t.columnWidths = {1000, 1000};
    t.style = {QStringLiteral("Times New Roman"), 12, false};
    t.borders = true;
    for (int r = 0; r < rows; ++r) {
        t.rows.push_back({QStringLiteral("row %1").arg(r), QStringLiteral("x")});
        t.rowHeights.push_back(height);
    }
    return t;
}

// The placement of a table's row.
const PrintDocument::Placement& At(const PrintDocument& d, size_t table, size_t row)
{
    for (const auto& p : d.Placements())
        if (p.table == table && p.row == row) return p;
    throw std::runtime_error("row not placed");
}

TEST(PrintDocument, RowsFlowDownColumnsThenPages)
{
    // A4 portrait leaves 16838 - 2 x 1440 = 13958 twips a column: 13 rows of 1000.
    struct Case {
        int columns;
        QPageLayout::Orientation orientation;
        int rows;
        int pages;
        size_t firstContinued; // the first row past the first column
        int page, column; // where it lands
    };
    const Case cases[] = {
        {1, QPageLayout::Portrait, 13, 1, 0, -1, -1}, {1, QPageLayout::Portrait, 30, 3, 13, 1, 0},
        {2, QPageLayout::Portrait, 30, 2, 13, 0, 1},  {4, QPageLayout::Portrait, 30, 1, 13, 0, 1},
        {1, QPageLayout::Landscape, 30, 4, 9, 1, 0}, // 11906 - 2 x 1440: 9 rows a page
    };
    for (const Case& c : cases) {
        PrintDocument d;
        d.StartDoc();
        d.SetColumns(c.columns);
        d.SetOrientation(c.orientation);
        d.AddTable(Rows(c.rows, 1000));
        d.EndDoc();
        EXPECT_EQ(d.PageCount(), c.pages) << c.columns << " columns, " << c.rows << " rows";
        if (c.page < 0) continue;
        const auto& last = At(d, 0, c.firstContinued - 1);
        EXPECT_EQ(last.page, 0);
        EXPECT_EQ(last.column, 0);
        const auto& p = At(d, 0, c.firstContinued);
        EXPECT_EQ(p.page, c.page);
        EXPECT_EQ(p.column, c.column);
        EXPECT_EQ(p.y, d.MarginTop()) << "a continued table starts at the column's top";
        EXPECT_EQ(p.x, d.ColumnLeft(c.column));
    }
}

TEST(PrintDocument, ColumnsShareThePageWidth)
{
    PrintDocument d;
    d.SetColumns(2);
    EXPECT_EQ(d.ColumnWidth(), (11906 - 2 * 1440 - 360) / 2.0);
    EXPECT_EQ(d.ColumnLeft(1), 1440 + d.ColumnWidth() + 360);
    d.SetOrientation(QPageLayout::Landscape);
    EXPECT_EQ(d.PageWidth(), 16838);
    EXPECT_EQ(d.ColumnLeft(1) + d.ColumnWidth(), 16838 - 1440);
}

TEST(PrintDocument, BreaksStartANewColumnOrPage)
{
    PrintDocument d;
    d.StartDoc();
    d.SetColumns(2);
    d.AddTable(Rows(2, 500));
    d.AddBlankLine();
    d.AddTable(Rows(1, 500));
    d.NewColumn();
    d.AddTable(Rows(1, 500));
    d.NewColumn(); // past the last column: the next page
    d.AddTable(Rows(1, 500));
    d.NewPage();
    d.AddTable(Rows(1, 500));
    d.EndDoc();
    EXPECT_EQ(d.PageCount(), 3);
    EXPECT_EQ(At(d, 1, 0).y, d.MarginTop() + 2 * 500 + PrintDocument::kBlankLineHeight);
    const int expected[][2] = {{0, 0}, {0, 0}, {0, 1}, {1, 0}, {2, 0}}; // page and column of each table
    for (size_t t = 0; t < 5; ++t) {
        EXPECT_EQ(At(d, t, 0).page, expected[t][0]) << "table " << t;
        EXPECT_EQ(At(d, t, 0).column, expected[t][1]) << "table " << t;
    }
}

TEST(PrintDocument, RowTallerThanAColumnStandsAlone)
{
    PrintDocument d;
    d.StartDoc();
    Table t = Rows(3, 500);
    t.rowHeights[1] = 20000;
    d.AddTable(t);
    d.EndDoc();
    EXPECT_EQ(At(d, 0, 0).page, 0);
    EXPECT_EQ(At(d, 0, 1).page, 1);
    EXPECT_EQ(At(d, 0, 2).page, 2);
    EXPECT_EQ(d.PageCount(), 3);
    EXPECT_EQ(d.DrawnHeights(0)[1], 16838 - 2 * 1440) << "as tall as the column, not past its margin";
    EXPECT_EQ(d.Tables()[0].rowHeights[1], 20000) << "as asked";
}

TEST(PrintDocument, AnyLengthIsTakenWithoutFailing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double given, taken;
    };
    const Case cases[] = {{-50, 0}, {0, 0}, {1e300, PrintDocument::kLongest}, {nan, 0}, {inf, 0}, {1234.5, 1234.5}};
    for (const Case& c : cases) {
        PrintDocument d;
        d.StartDoc();
        Table t = Rows(3, c.given);
        t.columnWidths = {c.given, c.given};
        d.AddTable(t);
        d.EndDoc();
        EXPECT_EQ(d.Tables()[0].columnWidths[0], c.taken) << c.given;
        EXPECT_EQ(d.Tables()[0].rowHeights[2], c.taken) << c.given;
        EXPECT_LE(d.PageCount(), 3);
        QImage page(200, 300, QImage::Format_RGB32);
        QPainter painter(&page);
        painter.scale(0.01, 0.01);
        for (int n = 0; n < d.PageCount(); ++n) d.PaintPage(painter, n);
    }
}

TEST(PrintDocument, OrientationLaysThePagesOutAgain)
{
    PrintDocument d;
    d.StartDoc();
    d.AddTable(Rows(20, 1000));
    d.EndDoc();
    EXPECT_EQ(d.PageCount(), 2);
    d.SetOrientation(QPageLayout::Landscape);
    EXPECT_EQ(d.PageCount(), 3);
    EXPECT_EQ(d.PageLayout().orientation(), QPageLayout::Landscape);
}

TEST(PrintDocument, PdfHasThePagesOfThePreview)
{
    QTemporaryDir dir;
    for (const int rows : {0, 30}) {
        PrintDocument d;
        d.StartDoc();
        if (rows) d.AddTable(Rows(rows, 1000));
        d.EndDoc();
        const QString file = dir.filePath(QStringLiteral("rows%1.pdf").arg(rows));
        {
            QPdfWriter pdf(file);
            pdf.setPageLayout(d.PageLayout());
            ASSERT_TRUE(d.Print(pdf));
        }
        EXPECT_EQ(PdfPageCount(file), d.PageCount()) << rows << " rows";
        EXPECT_EQ(d.PageCount(), rows ? 3 : 1);
    }
}

// Whether the screen draws emoji from a colour bitmap font.
bool ColourEmojiInstalled()
{
    QTextLayout layout(QStringLiteral("\U0001F3B5"), QFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return std::any_of(runs.begin(), runs.end(), [](const QGlyphRun& run) {
        return !run.rawFont().fontTable("CBLC").isEmpty() || !run.rawFont().fontTable("sbix").isEmpty();
    });
}

// How many fonts a PDF file embeds.
int PdfFontCount(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression font(QStringLiteral("/FontFile[23]?(?![a-zA-Z0-9])"));
    return int(QString::fromLatin1(f.readAll()).count(font));
}

// Once Qt's PDF writer had taken a colour emoji font's glyphs (which it
// cannot hold), the screen measured and drew emoji at another width until
// the program restarted. A PDF of names with emoji leaves them measured as
// before, and holds the fonts of their letters as one without emoji does.
// Without a colour emoji font there is nothing to disturb: skipped.
TEST(PrintDocument, WritingAPdfLeavesTheScreensTextAsItWas)
{
    if (!ColourEmojiInstalled())
        GTEST_SKIP()
            << "needs a colour emoji font (Debian package fonts-noto-color-emoji), as scripts/deps.sh installs";
    const QString coder = QStringLiteral("\U0001F469\u200D\U0001F4BB Coder");
    const QString choir = QStringLiteral("Choir \U0001F3B5\U0001F3B6");
    const auto widths = [&] {
        const QFontMetricsF screen{QFont()};
        const QFontMetricsF printed(PrintText::FontOf({QStringLiteral("Times New Roman"), 12, false}, 12));
        return std::vector<double>{screen.horizontalAdvance(coder), printed.horizontalAdvance(choir),
                                   printed.horizontalAdvance(coder)};
    };
    const std::vector<double> before = widths();
    QTemporaryDir dir;
    const auto written = [&dir](const QStringList& cells) {
        Table table = Rows(1, 1000);
        table.rows.front() = cells;
        PrintDocument d;
        d.StartDoc();
        d.AddTable(table);
        d.EndDoc();
        const QString file = dir.filePath(cells.join(QLatin1Char('-')) + QStringLiteral(".pdf"));
        QPdfWriter pdf(file);
        pdf.setPageLayout(d.PageLayout());
        EXPECT_TRUE(d.Print(pdf));
        return file;
    };
    const QString withEmoji = written({coder, choir});
    EXPECT_EQ(widths(), before);
    EXPECT_GT(PdfFontCount(withEmoji), 0);
    EXPECT_EQ(PdfFontCount(withEmoji), PdfFontCount(written({QStringLiteral("Coder"), QStringLiteral("Choir")})));
}

// What a page draws comes from the rows placed on it: ink inside the
// table on its own page only.
TEST(PrintDocument, EachPageDrawsItsOwnRows)
{
    PrintDocument d;
    d.StartDoc();
    d.AddTable(Rows(14, 1000)); // 13 rows on the first page, 1 on the second
    d.EndDoc();
    const auto inkBelow = [&d](int page, double fromTwips) {
        QImage image(int(d.PageWidth() / 20), int(d.PageHeight() / 20), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(0.05, 0.05);
        d.PaintPage(painter, page);
        painter.end();
        const int top = int(fromTwips / 20);
        return CountInk(image, QRect(0, top, image.width(), image.height() - top), 128).inside;
    };
    EXPECT_GT(inkBelow(0, 1440), 0);
    EXPECT_GT(inkBelow(1, 1440), 0);
    EXPECT_EQ(inkBelow(1, 1440 + 1000 + 40), 0) << "the second page holds one row";
}

// A titled table of `rows` grid rows of 1000 twips, the first its heading row.
void AddTitled(PrintDocument& d, int rows, const QString& name = QStringLiteral("Class 8A"))
{
    Table title;
    title.columnWidths = {2000};
    title.rowHeights = {420};
    title.rows = {{name}};
    title.style = {QStringLiteral("Times New Roman"), 14, true};
    Table grid = Rows(rows, 1000);
    grid.headingRows = 1;
    d.AddTitledTable(std::move(title), std::move(grid));
}

// The rows of one table placed in each page column, in order.
std::vector<std::vector<size_t>> Parts(const PrintDocument& d, size_t table)
{
    std::vector<std::vector<size_t>> parts;
    std::pair<int, int> at{-1, -1};
    for (const auto& p : d.Placements()) {
        if (p.table != table) continue;
        if (std::pair(p.page, p.column) != at) parts.emplace_back();
        at = {p.page, p.column};
        parts.back().push_back(p.row);
    }
    return parts;
}

// A portrait column holds 13958 twips: a title (420), a blank line (280)
// and 13 rows of 1000.
TEST(PrintDocument, ATitledTableKeepsWholeOrSplitsUnderItsHeading)
{
    struct Case {
        const char* what;
        int rowsBefore; // a loose table's rows above the titled one
        int rows; // of the titled table, its heading row included
        std::vector<std::vector<size_t>> parts;
    };
    const Case cases[] = {
        {"fits the rest of the column", 2, 8, {{0, 1, 2, 3, 4, 5, 6, 7}}},
        {"fits only an empty column: moves on whole", 6, 13, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}},
        {"taller than a column: split, heading again", 0, 16,
         {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {0, 13, 14, 15}}},
        {"taller, begun below other rows", 10, 16, {{0, 1, 2}, {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {0, 15}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrintDocument d;
        d.StartDoc();
        d.SetColumns(2);
        if (c.rowsBefore) d.AddTable(Rows(c.rowsBefore, 1000));
        AddTitled(d, c.rows);
        d.EndDoc();
        const size_t title = c.rowsBefore ? 1 : 0;
        EXPECT_EQ(Parts(d, title + 1), c.parts);
        const auto titles = Parts(d, title);
        ASSERT_EQ(titles.size(), c.parts.size());
        int continued = 0;
        for (const auto& p : d.Placements())
            if (p.table == title) {
                EXPECT_EQ(d.CellText(p, 0), p.continued ? QStringLiteral("Class 8A (continued)") : QStringLiteral("Class 8A"));
                continued += p.continued;
            }
        EXPECT_EQ(continued, int(c.parts.size()) - 1);
        std::vector<const PrintDocument::Placement*> titleRows, headingRows;
        for (const auto& p : d.Placements()) {
            if (p.table == title) titleRows.push_back(&p);
            if (p.table == title + 1 && p.row == 0) headingRows.push_back(&p);
        }
        ASSERT_EQ(titleRows.size(), headingRows.size());
        for (size_t n = 0; n < titleRows.size(); ++n) { // each heading row right under its title and a blank line
            EXPECT_EQ(std::pair(headingRows[n]->page, headingRows[n]->column),
                      std::pair(titleRows[n]->page, titleRows[n]->column));
            EXPECT_EQ(headingRows[n]->y, titleRows[n]->y + 420 + PrintDocument::kBlankLineHeight);
        }
    }
}

// A table wider than its page column is drawn narrower, its columns scaled
// alike; one that fits keeps its widths.
TEST(PrintDocument, ATableNeverWiderThanItsColumn)
{
    PrintDocument d;
    d.StartDoc();
    Table fits = Rows(1, 100); // a portrait column is 11906 - 2880 = 9026 wide
    fits.columnWidths = {2000, 2000};
    Table wide = Rows(1, 100);
    wide.columnWidths = {7000, 3500};
    d.AddTable(fits);
    d.AddTable(wide);
    d.EndDoc();
    EXPECT_EQ(d.DrawnWidths(0), (std::vector<double>{2000, 2000}));
    EXPECT_DOUBLE_EQ(d.DrawnWidths(1)[0], 9026 * 2 / 3.0);
    EXPECT_DOUBLE_EQ(d.DrawnWidths(1)[1], 9026 / 3.0);
    EXPECT_EQ(d.Tables()[1].columnWidths, (std::vector<double>{7000, 3500})) << "as asked";
    d.SetOrientation(QPageLayout::Landscape); // the wider column takes it whole
    EXPECT_EQ(d.DrawnWidths(1), (std::vector<double>{7000, 3500}));
}

// Rows asked taller than a page (a height typed out of range and taken at
// the next rebuild) are drawn no taller than a column holds under the
// title, the blank line and the heading row; a title and heading taller
// than half a column are drawn lower. In either orientation every row ends
// inside the margins.
TEST(PrintDocument, NoRowPastTheMargins)
{
    struct Case {
        const char* what;
        double titleHeight, headingHeight, rowHeight;
    };
    const Case cases[] = {
        {"rows of 9000", 420, 720, 9000},
        {"rows of 99999999999", 420, 720, 99999999999.0},
        {"a title and heading taller than a page", 50000, 50000, 50000},
    };
    for (const Case& c : cases)
        for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
            SCOPED_TRACE(std::string(c.what) + (orientation == QPageLayout::Portrait ? ", portrait" : ", landscape"));
            PrintDocument d;
            d.StartDoc();
            d.SetOrientation(orientation);
            AddTitled(d, 4);
            d.EndDoc();
            Table title = d.Tables()[0];
            Table grid = d.Tables()[1];
            title.rowHeights = {c.titleHeight};
            grid.rowHeights = {c.headingHeight, c.rowHeight, c.rowHeight, c.rowHeight};
            d.StartDoc();
            d.AddTitledTable(title, grid);
            d.EndDoc();
            const double bottom = d.PageHeight() - d.MarginBottom();
            for (const auto& p : d.Placements()) {
                EXPECT_LE(p.y + d.DrawnHeights(p.table)[p.row], bottom + 1e-6) << "table " << p.table << " row " << p.row;
                EXPECT_GT(d.DrawnHeights(p.table)[p.row], 0);
            }
            EXPECT_EQ(Parts(d, 1).size(), 3u) << "a part for each row, under its heading";
        }
}

} // namespace
