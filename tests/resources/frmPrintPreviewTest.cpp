// The print preview window: what it builds at loading, which changes of a
// setting rebuild the document, fitting the width, all timetables in pages
// and columns, the button bar, and printing to a PDF file.
#include "resources/frmPrintPreview.h"
#include "PrintTestSupport.h"
#include "PrintTextCheck.h"
#include "fixture/School.h"
#include "fixture/TestProject.h"
#include "resources/PrintPageView.h"
#include "platform/Shell.h"
#include "store/ModMain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <tuple>

namespace {

// A project of its own, the window's kept state as at the program's start,
// and a short pause after typing in a size box.
class PrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModMain::ResetGlobals();
        frmPrintPreview::TimeOnTop = false;
        Shell::SetIntervalScale(0.01);
    }
    void TearDown() override
    {
        ModMain::ResetGlobals();
        frmPrintPreview::TimeOnTop = false;
        frmPrintPreview::SetPrintDialog({});
        Shell::SetIntervalScale(1.0);
    }

    TestProject project;
    SchoolBuilder school;
};

// A week of 5 days by 6 periods; the shown timetable is a class's, days down the side.
class PrintPreview : public PrintTest {
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        school.AddWeek(5, 6);
        shown = school.AddClassTimetable(school.AddClass(QStringLiteral("7|B; A")));
        SetTimeOnTop(shown, false);
        ModMain::TimetableID = shown;
    }

    static void SetTimeOnTop(int32_t timetableID, bool onTop)
    {
        ModMain::SQLite().Execute(QStringLiteral("UPDATE Timetable SET TimeOnTop = ? WHERE ID = ?"),
                                  {onTop ? QStringLiteral("True") : QStringLiteral("False"), timetableID});
    }
    static const PrintDocument::Table& Title(const frmPrintPreview& w, size_t timetable = 0)
    {
        return w.Document().Tables().at(2 * timetable);
    }
    static const PrintDocument::Table& Grid(const frmPrintPreview& w, size_t timetable = 0)
    {
        return w.Document().Tables().at(2 * timetable + 1);
    }
    // Where the title of the n-th timetable printed landed.
    static const PrintDocument::Placement& TitleAt(const frmPrintPreview& w, size_t timetable)
    {
        for (const auto& p : w.Document().Placements())
            if (p.table == 2 * timetable) return p;
        throw std::runtime_error("title not placed");
    }

    int32_t shown = 0;
};

// Answers the print dialog with a PDF file: the one `file` names at the time.
void PrintInto(const QString& file)
{
    frmPrintPreview::SetPrintDialog([&file](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    });
}

TEST_F(PrintPreview, LoadingBuildsTheShownTimetableFittedToThePage)
{
    // Portrait, one column: (11906 - 360 - 2 x 1440) / (N + 1), with N
    // the 5 days (floor 1444) or the 6 periods (1238) along the top.
    // Built three times whichever orientation was laid out before: the
    // items, the explicit build and the last fit to the shown timetable's
    // own orientation; no fitted width adds a build of its own.
    struct Case {
        bool shownTimeOnTop;
        bool laidOutLastTimeOnTop; // from an earlier opening
        const char* width;
        size_t gridRows;
    };
    const Case cases[] = {
        {false, false, "1444", 7},
        {true, false, "1238", 6}, // fitted first by days, again by periods
        {true, true, "1238", 6},
        {false, true, "1444", 7},
    };
    for (const Case& c : cases) {
        SetTimeOnTop(shown, c.shownTimeOnTop);
        frmPrintPreview::TimeOnTop = c.laidOutLastTimeOnTop;
        const frmPrintPreview w;
        SCOPED_TRACE(c.width);
        EXPECT_EQ(w.Builds(), 3);
        EXPECT_EQ(w.txtColumnWidth->text(), QLatin1String(c.width));
        EXPECT_EQ(frmPrintPreview::TimeOnTop, c.shownTimeOnTop);
        ASSERT_EQ(w.Document().Tables().size(), 2u);
        const double width = w.txtColumnWidth->text().toDouble();
        const PrintDocument::Table& grid = Grid(w);
        EXPECT_EQ(Title(w).rows, (std::vector<QStringList>{{QStringLiteral("Class 7|B; A")}}));
        EXPECT_EQ(Title(w).columnWidths, std::vector<double>{width * double(grid.columnWidths.size())});
        EXPECT_TRUE(Title(w).style.bold);
        EXPECT_EQ(Title(w).style.points, 14);
        EXPECT_FALSE(Title(w).borders);
        EXPECT_EQ(grid.rows.size(), c.gridRows);
        EXPECT_EQ(grid.columnWidths, std::vector<double>(grid.rows.front().size(), width));
        std::vector<double> heights(c.gridRows, 1000.0);
        heights.front() = 720;
        EXPECT_EQ(grid.rowHeights, heights);
        EXPECT_EQ(grid.style.family, QStringLiteral("Times New Roman"));
        EXPECT_EQ(grid.style.points, 12);
        EXPECT_TRUE(grid.borders);
        EXPECT_EQ(w.Document().Columns(), 1);
        EXPECT_EQ(w.Document().Orientation(), QPageLayout::Portrait);
    }
}

void TypeAtEnd(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, text);
}

void Arrow(QWidget* updown, const char* which)
{
    updown->findChild<QToolButton*>(QLatin1String(which))->click();
}

// Lets a rebuild that waits for typing to pause happen.
void Settle(const frmPrintPreview& w)
{
    EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.RebuildPending(); }, 5000));
}

TEST_F(PrintPreview, ChangesRebuildOrNot)
{
    struct Case {
        const char* change;
        std::function<void(frmPrintPreview&)> before; // not counted
        std::function<void(frmPrintPreview&)> act;
        int rebuilds;
        std::function<QString(const frmPrintPreview&)> box;
        const char* boxText;
    };
    const auto width = [](const frmPrintPreview& w) { return w.txtColumnWidth->text(); };
    const auto height = [](const frmPrintPreview& w) { return w.txtRowHeight->text(); };
    const auto nothing = [](frmPrintPreview&) {};
    const Case cases[] = {
        // A size box rebuilds once its changes pause: once for a letter
        // turned into 1000, once for several keys.
        {"a letter typed in the width", nothing, [](auto& w) { TypeAtEnd(w.txtColumnWidth, QStringLiteral("x")); }, 1,
         width, "1000"},
        {"width emptied", nothing, [](auto& w) { w.txtColumnWidth->clear(); }, 1, width, "1000"},
        {"width typed in range", [](auto& w) { w.txtColumnWidth->setText(QStringLiteral("12")); },
         [](auto& w) { TypeAtEnd(w.txtColumnWidth, QStringLiteral("5")); }, 1, width, "125"},
        {"width typed key by key", [](auto& w) { w.txtColumnWidth->setText(QStringLiteral("1")); },
         [](auto& w) { TypeAtEnd(w.txtColumnWidth, QStringLiteral("345")); }, 1, width, "1345"},
        {"width typed past the range", [](auto& w) { w.txtColumnWidth->setText(QStringLiteral("12")); },
         [](auto& w) { TypeAtEnd(w.txtColumnWidth, QStringLiteral("000")); }, 0, width, "12000"},
        {"width up to 2000", [](auto& w) { w.txtColumnWidth->setText(QStringLiteral("1990")); },
         [](auto& w) { Arrow(w.updownColumnWidth, "up"); }, 0, width, "2000"},
        {"width up from 1995", [](auto& w) { w.txtColumnWidth->setText(QStringLiteral("1995")); },
         [](auto& w) { Arrow(w.updownColumnWidth, "up"); }, 0, width, "2005"},
        {"width down to 10", [](auto& w) { w.txtColumnWidth->setText(QStringLiteral("20")); },
         [](auto& w) { Arrow(w.updownColumnWidth, "down"); }, 0, width, "10"},
        {"width down to 11", [](auto& w) { w.txtColumnWidth->setText(QStringLiteral("21")); },
         [](auto& w) { Arrow(w.updownColumnWidth, "down"); }, 1, width, "11"},
        {"width below zero", [](auto& w) { w.txtColumnWidth->setText(QStringLiteral("5")); },
         [](auto& w) { Arrow(w.updownColumnWidth, "down"); }, 0, width, "-5"},
        {"width not finite", nothing, [](auto& w) { w.txtColumnWidth->setText(QStringLiteral("inf")); }, 1, width,
         "1000"},
        {"height up to 3000", [](auto& w) { w.txtRowHeight->setText(QStringLiteral("2990")); },
         [](auto& w) { Arrow(w.updownRowHeight, "up"); }, 0, height, "3000"},
        {"height up to 2990", [](auto& w) { w.txtRowHeight->setText(QStringLiteral("2980")); },
         [](auto& w) { Arrow(w.updownRowHeight, "up"); }, 1, height, "2990"},
        {"height 2500 (wider range than the width)", nothing,
         [](auto& w) { w.txtRowHeight->setText(QStringLiteral("2500")); }, 1, height, "2500"},
        {"height down", nothing, [](auto& w) { Arrow(w.updownRowHeight, "down"); }, 1, height, "990"},
        {"a letter typed in the height", nothing, [](auto& w) { TypeAtEnd(w.txtRowHeight, QStringLiteral("h")); }, 1,
         height, "1000"},
        {"paper guides", nothing, [](auto& w) { w.chkShowGuides->setChecked(true); }, 0, width, "1444"},
        {"all timetables", nothing, [](auto& w) { w.cboToPrint->setCurrentIndex(1); }, 1, width, "1444"},
        // A layout or orientation rebuilds once, whether its fitted width
        // changes the box, is in range, or neither.
        // (11906 - 2 x 360 - 2 x 1440) / 2 / 6, floor 692: a new width in range
        {"two columns", nothing, [](auto& w) { w.cboLayout->setCurrentIndex(1); }, 1, width, "692"},
        {"layout fitted to the same width", [](auto& w) { w.txtColumnWidth->setText(QStringLiteral("692")); },
         [](auto& w) { w.cboLayout->setCurrentIndex(1); }, 1, width, "692"},
        // (16838 - 360 - 2 x 1440) / 6, floor 2266: out of range
        {"landscape", nothing, [](auto& w) { w.cboOrientation->setCurrentIndex(1); }, 1, width, "2266"},
        {"landscape in two columns", [](auto& w) { w.cboLayout->setCurrentIndex(1); },
         [](auto& w) { w.cboOrientation->setCurrentIndex(1); }, 1, width, "1103"},
        {"one column after two in landscape",
         [](auto& w) {
             w.cboOrientation->setCurrentIndex(1);
             w.cboLayout->setCurrentIndex(1);
         },
         [](auto& w) { w.cboLayout->setCurrentIndex(0); }, 1, width, "2266"},
    };
    for (const Case& c : cases) {
        frmPrintPreview w;
        c.before(w);
        Settle(w);
        const int builds = w.Builds();
        c.act(w);
        Settle(w);
        EXPECT_EQ(w.Builds() - builds, c.rebuilds) << c.change;
        EXPECT_EQ(c.box(w), QLatin1String(c.boxText)) << c.change;
    }
}

// Typing in the width box waits for a pause before it rebuilds, and a
// rebuild for another reason meanwhile takes the typed width at once.
TEST_F(PrintPreview, TypingRebuildsOnceItPauses)
{
    frmPrintPreview w;
    w.txtColumnWidth->setText(QStringLiteral("1")); // out of range: nothing waits
    EXPECT_FALSE(w.RebuildPending());
    const int builds = w.Builds();
    TypeAtEnd(w.txtColumnWidth, QStringLiteral("5"));
    TypeAtEnd(w.txtColumnWidth, QStringLiteral("0"));
    EXPECT_EQ(w.Builds(), builds);
    EXPECT_TRUE(w.RebuildPending());
    Settle(w);
    EXPECT_EQ(w.Builds(), builds + 1);
    EXPECT_EQ(Grid(w).columnWidths.front(), 150);

    w.txtColumnWidth->setText(QStringLiteral("900"));
    w.cboToPrint->setCurrentIndex(1);
    EXPECT_FALSE(w.RebuildPending());
    EXPECT_EQ(w.Builds(), builds + 2);
    EXPECT_EQ(Grid(w).columnWidths.front(), 900);
}

TEST_F(PrintPreview, GuidesShowOnlyOnTheScreen)
{
    frmPrintPreview w;
    const int pages = w.Document().PageCount();
    w.chkShowGuides->setChecked(true);
    EXPECT_TRUE(w.vp->PaperGuides());
    w.chkShowGuides->setChecked(false);
    EXPECT_FALSE(w.vp->PaperGuides());
    EXPECT_EQ(w.Document().PageCount(), pages);
}

TEST_F(PrintPreview, AWidthOutOfRangeWaitsForTheNextBuild)
{
    frmPrintPreview w;
    w.txtColumnWidth->setText(QStringLiteral("1990"));
    Settle(w);
    Arrow(w.updownColumnWidth, "up");
    EXPECT_EQ(Grid(w).columnWidths.front(), 1990);
    w.cboToPrint->setCurrentIndex(1);
    EXPECT_EQ(Grid(w).columnWidths.front(), 2000);

    frmPrintPreview again;
    again.txtColumnWidth->setText(QStringLiteral("1990"));
    Arrow(again.updownColumnWidth, "up");
    again.cboOrientation->setCurrentIndex(1); // fits again first
    EXPECT_EQ(Grid(again).columnWidths.front(), 2266);
}

TEST_F(PrintPreview, ALayoutFittedTooWideIsBuiltWithThatWidth)
{
    // The shown timetable keeps one day: one grid column after the titles.
    ModMain::SQLite().Execute(QStringLiteral("DELETE FROM DayTitle WHERE TimetableID = ? AND ID <> ?"),
                              {shown, school.DayTitleID(shown, 1)});
    frmPrintPreview w;
    EXPECT_EQ(w.txtColumnWidth->text(), QStringLiteral("4333")); // 8666 / 2, used though out of range
    EXPECT_EQ(Grid(w).columnWidths.front(), 4333);
    const int builds = w.Builds();
    w.cboLayout->setCurrentIndex(1); // (11906 - 720 - 2880) / 2 / 2: 2076
    EXPECT_EQ(w.txtColumnWidth->text(), QStringLiteral("2076"));
    EXPECT_EQ(w.Builds(), builds + 1);
    EXPECT_EQ(w.Document().Columns(), 2);
    EXPECT_EQ(Grid(w).columnWidths.front(), 2076);
    w.cboLayout->setCurrentIndex(2); // (11906 - 1080 - 2880) / 3 / 2: 1324
    EXPECT_EQ(w.Builds(), builds + 2);
    EXPECT_EQ(w.Document().Columns(), 3);
    EXPECT_EQ(Grid(w).columnWidths.front(), 1324);
}

// In landscape the width fitted to one column is out of the box's range;
// the layout chosen is still the one previewed and the one printed, in
// either orientation.
TEST_F(PrintPreview, TheLayoutChosenIsPreviewedAndPrinted)
{
    for (const char* name : {"8A", "9C"})
        SetTimeOnTop(school.AddClassTimetable(school.AddClass(QLatin1String(name))), false);
    QTemporaryDir dir;
    QString file;
    PrintInto(file);
    struct Step {
        int layout;
        int columns;
        int pages;
        int secondTitlePage, secondTitleColumn;
        double width[2]; // fitted in portrait, in landscape: 6 grid columns
    };
    const Step steps[] = {
        {1, 2, 2, 0, 1, {692, 1103}},
        {0, 1, 3, 1, 0, {1444, 2266}},
        {2, 3, 1, 0, 1, {441, 715}},
        {0, 1, 3, 1, 0, {1444, 2266}},
    };
    frmPrintPreview w;
    w.cboToPrint->setCurrentIndex(1);
    for (const int orientation : {1, 0}) {
        w.cboOrientation->setCurrentIndex(orientation);
        for (const Step& s : steps) {
            w.cboLayout->setCurrentIndex(s.layout);
            const std::string where = w.cboOrientation->currentText().toStdString() + ", "
                + w.cboLayout->currentText().toStdString();
            SCOPED_TRACE(where);
            const PrintDocument& d = w.Document();
            EXPECT_EQ(d.Columns(), s.columns);
            EXPECT_EQ(d.PageCount(), s.pages);
            EXPECT_EQ(TitleAt(w, 1).page, s.secondTitlePage);
            EXPECT_EQ(TitleAt(w, 1).column, s.secondTitleColumn);
            EXPECT_EQ(w.txtColumnWidth->text().toDouble(), s.width[orientation]);
            EXPECT_EQ(Grid(w).columnWidths.front(), s.width[orientation]);
            file = dir.filePath(QStringLiteral("layout-%1-%2.pdf").arg(orientation).arg(s.layout));
            w.cmdPrint->click();
            const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
            const std::vector<QSizeF> printed = PdfPageSizes(file);
            ASSERT_EQ(int(printed.size()), s.pages);
            EXPECT_NEAR(printed.front().width(), orientation ? a4.height() : a4.width(), 1);
        }
    }
}

TEST_F(PrintPreview, AllTimetablesOnePerPageOrColumn)
{
    const int32_t second = school.AddClassTimetable(school.AddClass(QStringLiteral("8A")));
    const int32_t third = school.AddTutorTimetable(school.AddTutor(QStringLiteral("Smith")));
    SetTimeOnTop(second, false);
    SetTimeOnTop(third, true);
    frmPrintPreview w;
    w.cboToPrint->setCurrentIndex(1);
    ASSERT_EQ(w.Document().Tables().size(), 6u);
    EXPECT_EQ(Title(w, 1).rows.front().front(), QStringLiteral("Class 8A"));
    EXPECT_EQ(Title(w, 2).rows.front().front(), QStringLiteral("Tutor Smith"));
    EXPECT_EQ(w.Document().PageCount(), 3) << "one page each, none after the last";
    for (size_t t = 0; t < 3; ++t) EXPECT_EQ(TitleAt(w, t).page, int(t));
    EXPECT_EQ(Grid(w, 2).rows.size(), 6u) << "the tutor's timetable in its own orientation, one row per day";
    EXPECT_EQ(Grid(w, 1).rows.size(), 7u);

    // The last timetable had periods along the top, so fitting counts the
    // shown timetable's 6 periods: (11906 - 720 - 2880) / 2 / 7, floor 593.
    w.cboLayout->setCurrentIndex(1);
    EXPECT_EQ(w.txtColumnWidth->text(), QStringLiteral("593"));
    EXPECT_EQ(w.Document().PageCount(), 2);
    const int expected[][2] = {{0, 0}, {0, 1}, {1, 0}};
    for (size_t t = 0; t < 3; ++t) {
        EXPECT_EQ(TitleAt(w, t).page, expected[t][0]) << t;
        EXPECT_EQ(TitleAt(w, t).column, expected[t][1]) << t;
    }
}

TEST_F(PrintPreview, AProjectWithoutTheShownTimetableGivesABlankPage)
{
    ModMain::TimetableID = shown + 100;
    const frmPrintPreview w;
    EXPECT_EQ(w.Document().PageCount(), 1);
    ASSERT_EQ(w.Document().Tables().size(), 2u);
    EXPECT_EQ(Title(w).rows.front().front(), QString());
}

TEST_F(PrintPreview, ButtonsKeepToTheRightEdge)
{
    frmPrintPreview w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const int fromEdge = int(std::lround(400 * w.logicalDpiX() / 1440.0));
    for (const int width : {900, 1300, 1001}) {
        w.resize(width, 700);
        SCOPED_TRACE(width);
        EXPECT_EQ(w.cmdCancel->x() + w.cmdCancel->width(), width - fromEdge);
        EXPECT_EQ(w.cmdPrint->x() + w.cmdPrint->width() + w.cmdPrint->width() / 5, w.cmdCancel->x());
    }
    EXPECT_TRUE(w.cmdPrint->isDefault());
    EXPECT_FALSE(w.cboPrintTo->isEnabled());
    EXPECT_EQ(w.cboPrintTo->currentText(), QStringLiteral("Printer"));
}

TEST_F(PrintPreview, PrintingToAPdfFileGivesThePreviewsPages)
{
    school.AddClassTimetable(school.AddClass(QStringLiteral("8A")));
    school.AddClassTimetable(school.AddClass(QStringLiteral("9C")));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("timetables.pdf"));
    bool answer = false;
    QPageLayout::Orientation offered = QPageLayout::Portrait;
    frmPrintPreview::SetPrintDialog([&](QPrinter& printer, QWidget*) {
        offered = printer.pageLayout().orientation();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return answer;
    });
    frmPrintPreview w;
    w.cboToPrint->setCurrentIndex(1);
    w.cboOrientation->setCurrentIndex(1);
    w.cmdPrint->click();
    EXPECT_FALSE(QFileInfo::exists(file)) << "cancelled";
    answer = true;
    w.cmdPrint->click();
    EXPECT_EQ(offered, QPageLayout::Landscape);
    EXPECT_EQ(w.Document().PageCount(), 3);
    EXPECT_EQ(PdfPageCount(file), 3);
}

// The pages are laid out for the preview's paper; paper or orientation
// changed in the print dialog would cut them, so what prints is the
// preview's A4 in its orientation.
TEST_F(PrintPreview, PrintingKeepsThePreviewsPaper)
{
    QTemporaryDir dir;
    for (const int orientation : {0, 1}) {
        const QString file = dir.filePath(QStringLiteral("paper%1.pdf").arg(orientation));
        frmPrintPreview::SetPrintDialog([&](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setPageSize(QPageSize(QPageSize::Letter));
            printer.setPageOrientation(orientation ? QPageLayout::Portrait : QPageLayout::Landscape);
            return true;
        });
        frmPrintPreview w;
        w.cboOrientation->setCurrentIndex(orientation);
        w.cmdPrint->click();
        const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
        const QSizeF expected = orientation ? a4.transposed() : a4;
        const auto pages = PdfPageSizes(file);
        ASSERT_EQ(pages.size(), 1u) << w.cboOrientation->currentText().toStdString();
        EXPECT_NEAR(pages[0].width(), expected.width(), 1) << w.cboOrientation->currentText().toStdString();
        EXPECT_NEAR(pages[0].height(), expected.height(), 1) << w.cboOrientation->currentText().toStdString();
    }
}

// The pages chosen in the print dialog, and only those, are printed.
TEST_F(PrintPreview, PrintingOnlyThePagesChosen)
{
    school.AddClassTimetable(school.AddClass(QStringLiteral("8A")));
    school.AddClassTimetable(school.AddClass(QStringLiteral("9C")));
    struct Case {
        int from, to;
        int pages;
    };
    const Case cases[] = {{0, 0, 3}, {2, 3, 2}, {3, 3, 1}, {1, 9, 3}};
    QTemporaryDir dir;
    frmPrintPreview w;
    w.cboToPrint->setCurrentIndex(1); // a page for each timetable
    ASSERT_EQ(w.Document().PageCount(), 3);
    for (const Case& c : cases) {
        const QString file = dir.filePath(QStringLiteral("pages%1-%2.pdf").arg(c.from).arg(c.to));
        frmPrintPreview::SetPrintDialog([&](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setFromTo(c.from, c.to);
            return true;
        });
        w.cmdPrint->click();
        EXPECT_EQ(PdfPageCount(file), c.pages) << c.from << " to " << c.to;
    }
}

TEST_F(PrintPreview, PagesTurnAndZoomInThePreview)
{
    school.AddClassTimetable(school.AddClass(QStringLiteral("8A")));
    frmPrintPreview w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.cboToPrint->setCurrentIndex(1);
    PrintPageView& vp = *w.vp;
    EXPECT_EQ(vp.Page(), 0);
    EXPECT_FALSE(vp.actPreviousPage->isEnabled());
    vp.actNextPage->trigger();
    EXPECT_EQ(vp.Page(), 1);
    EXPECT_FALSE(vp.actNextPage->isEnabled());
    vp.actNextPage->trigger();
    EXPECT_EQ(vp.Page(), 1);
    w.cboToPrint->setCurrentIndex(0); // one page left
    EXPECT_EQ(vp.Page(), 0);
    EXPECT_EQ(vp.lblPage->text(), QStringLiteral("Page 1 of 1"));

    // Fitted to the page's width at first; the steps go from there.
    const int fitted = vp.ZoomPercent();
    EXPECT_GT(fitted, 25);
    vp.actZoomIn->trigger();
    EXPECT_GT(vp.ZoomPercent(), fitted);
    vp.actZoomOut->trigger();
    vp.actZoomOut->trigger();
    EXPECT_LT(vp.ZoomPercent(), fitted);
    EXPECT_EQ(vp.lblZoom->text(), QStringLiteral("%1%").arg(vp.ZoomPercent()));
    for (int n = 0; n < 12; ++n) vp.actZoomOut->trigger();
    EXPECT_EQ(vp.ZoomPercent(), 25) << "zooming out never grows";
    vp.actFitPage->trigger();
    EXPECT_LT(vp.Scale() * w.Document().PageHeight(), vp.height()) << "the whole page in view";
}

// A placed row's rectangle on its page, as drawn.
QRectF RowRect(const PrintDocument& d, const PrintDocument::Placement& p)
{
    double width = 0;
    for (const double w : d.DrawnWidths(p.table)) width += w;
    return {p.x, p.y, width, d.DrawnHeights(p.table)[p.row]};
}

// Every table inside its page column and the margins, and apart from the others.
void ExpectTablesInTheirColumns(const PrintDocument& d)
{
    const auto& placed = d.Placements();
    for (const auto& p : placed) {
        const QRectF r = RowRect(d, p);
        EXPECT_GE(r.left(), d.ColumnLeft(p.column) - 1e-6);
        EXPECT_LE(r.right(), d.ColumnLeft(p.column) + d.ColumnWidth() + 1e-6) << "table " << p.table;
        EXPECT_GE(r.top(), d.MarginTop());
        EXPECT_LE(r.bottom(), d.PageHeight() - d.MarginBottom()) << "table " << p.table;
    }
    for (size_t a = 0; a < placed.size(); ++a)
        for (size_t b = a + 1; b < placed.size() && placed[b].page == placed[a].page; ++b)
            if (placed[a].table != placed[b].table) {
                EXPECT_FALSE(RowRect(d, placed[a]).intersects(RowRect(d, placed[b])))
                    << "tables " << placed[a].table << " and " << placed[b].table;
            }
}

// Every row of every grid placed, each part of it under its title (marked
// continued after the first) and starting with the heading row.
void ExpectEveryRowUnderItsHeading(const PrintDocument& d)
{
    for (size_t grid = 1; grid < d.Tables().size(); grid += 2) {
        std::vector<int> seen(d.Tables()[grid].rows.size(), 0);
        std::pair<int, int> column{-1, -1};
        int parts = 0;
        for (const auto& p : d.Placements()) {
            if (p.table == grid - 1) {
                EXPECT_EQ(p.continued, parts > 0) << "title of grid " << grid;
            }
            if (p.table != grid) continue;
            if (std::pair(p.page, p.column) != column) {
                EXPECT_EQ(p.row, 0u) << "a part of grid " << grid << " starts with its heading row";
                ++parts;
                column = {p.page, p.column};
            }
            ++seen[p.row];
        }
        EXPECT_EQ(seen.front(), parts);
        for (size_t row = 1; row < seen.size(); ++row) EXPECT_EQ(seen[row], 1) << "grid " << grid << " row " << row;
    }
}

// The cells a check has seen, by style, box and text: a timetable split
// over columns repeats its title and heading row in each, and a cell's fit
// depends on these alone, so each is checked once.
using SeenCells = std::set<std::tuple<QString, int, bool, double, double, QString>>;

// No text broken inside a word, no word shortened where its cell has room
// for it on lines of its own, no cell's lines taller than the cell, and no
// cell with words printed blank. Tells how many cells not seen before kept
// fewer lines than their text has.
int ExpectTextsWhole(const PrintDocument& d, SeenCells& seen)
{
    int linesCut = 0;
    for (const auto& p : d.Placements()) {
        const PrintDocument::Table& table = d.Tables()[p.table];
        for (size_t c = 0; c < d.DrawnWidths(p.table).size(); ++c) {
            const QString text = d.CellText(p, c);
            const QSizeF box = d.CellBox(p, c).size();
            const auto& style = table.style;
            if (!seen.emplace(style.family, style.points, style.bold, box.width(), box.height(), text).second) continue;
            const PrintText::Fitted fitted = PrintText::Fit(style, box, text);
            linesCut += ExpectWordsKept(box, text, fitted) == Kept::LinesShortened
                && fitted.lines.size() < TextParagraphs(text).size();
            if (!TextWords(text).isEmpty()) {
                EXPECT_TRUE(std::ranges::any_of(fitted.lines, [](const QString& l) { return !l.isEmpty(); }))
                    << "blank: " << text.left(100).toStdString();
            }
        }
    }
    return linesCut;
}

// Ink of a page drawn at 20 twips to a pixel past its margins, the
// border's width allowed; the sheet reaches 2000 twips past the paper.
int InkPastTheMargins(const PrintDocument& d, int page)
{
    constexpr double kAround = 2000;
    constexpr double kScale = 0.05;
    QImage image(int((d.PageWidth() + 2 * kAround) * kScale), int((d.PageHeight() + 2 * kAround) * kScale),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kScale, kScale);
    painter.translate(kAround, kAround);
    d.PaintPage(painter, page);
    painter.end();
    const QRectF margins(kAround + d.MarginLeft(), kAround + d.MarginTop(),
                         d.PageWidth() - d.MarginLeft() - d.MarginRight(),
                         d.PageHeight() - d.MarginTop() - d.MarginBottom());
    const QRect allowed = QRectF(margins.topLeft() * kScale, margins.size() * kScale).toAlignedRect().adjusted(-1, -1, 1, 1);
    return CountInk(image, allowed, 0).outside;
}

// A school printed, all timetables, through the Print button into PDF files.
class PrintedSchool : public PrintTest {
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        PrintInto(file);
    }

    // All timetables at each row height typed, then in each orientation and
    // layout: `check` sees each document, which then prints to a PDF file of
    // as many pages.
    void EveryLayout(std::initializer_list<const char*> heights, std::initializer_list<int> orientations,
                     const std::function<void(const PrintDocument&, const char* height)>& check)
    {
        frmPrintPreview w;
        w.cboToPrint->setCurrentIndex(1);
        for (const char* height : heights) {
            w.txtRowHeight->setText(QLatin1String(height));
            Settle(w);
            for (const int orientation : orientations)
                for (const int layout : {0, 1, 2, 3}) {
                    w.cboOrientation->setCurrentIndex(orientation);
                    w.cboLayout->setCurrentIndex(layout);
                    SCOPED_TRACE(w.cboOrientation->currentText().toStdString() + ", "
                                 + w.cboLayout->currentText().toStdString() + ", rows " + height);
                    check(w.Document(), height);
                    file = dir.filePath(QStringLiteral("%1-%2-%3.pdf").arg(height).arg(orientation).arg(layout));
                    w.cmdPrint->click();
                    EXPECT_EQ(PdfPageCount(file), w.Document().PageCount());
                }
        }
    }

    QTemporaryDir dir;
    QString file;
};

// All timetables of a school with both orientations, long names and
// three-line cells, in one to four columns on either paper and in rows of
// the usual height and of a small one: each on its paper whole, in the PDF
// as in the preview.
TEST_F(PrintedSchool, EveryTimetableWholeOnItsPaper)
{
    const std::vector<int32_t> timetables = BuildPrintedSchool(school);
    ModMain::TimetableID = timetables.front();
    int split = 0;
    int linesCut = 0;
    SeenCells seen;
    EveryLayout({"1000", "300"}, {0, 1}, [&](const PrintDocument& d, const char*) {
        ASSERT_EQ(d.Tables().size(), 2 * timetables.size());
        ExpectTablesInTheirColumns(d);
        ExpectEveryRowUnderItsHeading(d);
        linesCut += ExpectTextsWhole(d, seen);
        for (const auto& p : d.Placements()) split += p.continued;
    });
    EXPECT_GT(split, 0) << "some timetable was split";
    EXPECT_GT(linesCut, 0) << "some cell too short for its lines";
}

// A school of hostile names (markup, 10,000 letters, a 1 MB word, tabs,
// every line break, right-to-left letters, emoji) with 14 periods, in every
// layout and orientation at the smallest height, the usual one, and one
// typed out of range and taken when the orientation changes (rows taller
// than a page column, drawn as tall as it holds): every cell shows its text
// or its start, nothing is drawn past the margins, and the PDF has the
// preview's pages.
TEST_F(PrintedSchool, HostileNamesShowInsideTheirCellsAtAnyHeight)
{
    ModMain::TimetableID = BuildHostileSchool(school).front();
    SeenCells seen;
    EveryLayout({"11", "1000", "99999999999"}, {1, 0}, [&seen](const PrintDocument& d, const char* height) {
        ASSERT_EQ(d.Tables().at(1).rowHeights.back(),
                  std::min(QString::fromLatin1(height).toDouble(), PrintDocument::kLongest))
            << "the height taken";
        ExpectTablesInTheirColumns(d);
        ExpectEveryRowUnderItsHeading(d);
        ExpectTextsWhole(d, seen);
        for (int page = 0; page < d.PageCount(); ++page) EXPECT_EQ(InkPastTheMargins(d, page), 0) << page;
    });
}

} // namespace
