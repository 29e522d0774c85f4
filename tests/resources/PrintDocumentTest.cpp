// The print document: how rows flow down columns and pages, how lengths out
// of range are taken, and the pages written to a PDF file.
#include "resources/PrintDocument.h"
#include "PrintTestSupport.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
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
        int dark = 0;
        for (int y = int(fromTwips / 20); y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    EXPECT_GT(inkBelow(0, 1440), 0);
    EXPECT_GT(inkBelow(1, 1440), 0);
    EXPECT_EQ(inkBelow(1, 1440 + 1000 + 40), 0) << "the second page holds one row";
}

// A cell's text prints whole: words unbroken and every line inside the cell,
// in a smaller font where the table's own is too big, on the screen's scale
// and on a printer's alike.
TEST(PrintDocument, CellTextShrinksToPrintWhole)
{
    const PrintDocument::TextStyle style{QStringLiteral("Times New Roman"), 12, false};
    const int full = 12 * 20;
    const QString teacher = QStringLiteral("Dr Chandrasekhar\nMathematics\nGymnasium");
    struct Case {
        const char* what;
        QString text;
        QRectF box;
        bool shrinks;
    };
    const Case cases[] = {
        {"short text", QStringLiteral("Room 101"), {0, 0, 1180, 1000}, false},
        {"empty cell", QString(), {0, 0, 1180, 1000}, false},
        {"long word", QStringLiteral("Chandrasekhar"), {0, 0, 900, 1000}, true},
        {"too many lines", teacher + QStringLiteral("\nPhysical Education"), {0, 0, 1180, 1000}, true},
        {"separators", QStringLiteral("Art; Design | Craft\nMs Brown-Whitfield"), {0, 0, 1000, 560}, true},
    };
    QTextOption wrapped(Qt::AlignCenter); // as cells lay their text out
    wrapped.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QImage screen(10, 10, QImage::Format_RGB32);
    QTemporaryDir dir;
    QPdfWriter paper(dir.filePath(QStringLiteral("fit.pdf")));
    for (QPaintDevice* device : std::initializer_list<QPaintDevice*>{&screen, &paper}) {
        QPainter painter(device);
        painter.scale(device->logicalDpiX() / 1440.0, device->logicalDpiX() / 1440.0);
        for (const Case& c : cases) {
            const QFont font = PrintDocument::FittingFont(painter, style, c.box, c.text);
            painter.setFont(font);
            const QSizeF laidOut = painter.boundingRect(c.box, c.text, wrapped).size();
            EXPECT_LE(laidOut.height(), c.box.height()) << c.what;
            for (const QString& word : c.text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                EXPECT_LE(painter.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft, word).width(), c.box.width())
                    << c.what << ": " << word.toStdString();
            if (c.shrinks) {
                EXPECT_LT(font.pixelSize(), full) << c.what;
                QFont larger = font; // the next step up does not fit
                larger.setPixelSize(font.pixelSize() + full / 20);
                painter.setFont(larger);
                const QRectF unbounded(0, 0, 1e6, 1e6);
                const bool wordsFit = std::ranges::all_of(
                    c.text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts),
                    [&](const QString& w) {
                        return painter.boundingRect(unbounded, Qt::AlignLeft, w).width() <= c.box.width();
                    });
                EXPECT_FALSE(wordsFit && painter.boundingRect(c.box, c.text, wrapped).height() <= c.box.height())
                    << c.what << ": " << font.pixelSize() << " is not the largest size that fits";
            } else
                EXPECT_EQ(font.pixelSize(), full) << c.what;
        }
    }
}

// A cell that cannot hold its text even at half the size keeps half the
// size: drawing goes on, the rest is cut at the cell's edge.
TEST(PrintDocument, CellTextShrinksNoFurtherThanHalf)
{
    QImage screen(10, 10, QImage::Format_RGB32);
    QPainter painter(&screen);
    const QFont font = PrintDocument::FittingFont(painter, {QStringLiteral("Times New Roman"), 12, false},
                                                  QRectF(0, 0, 40, 40), QStringLiteral("Mathematics"));
    EXPECT_EQ(font.pixelSize(), 12 * 20 / 2);
}

} // namespace
