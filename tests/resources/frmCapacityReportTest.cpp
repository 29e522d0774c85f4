/*
 * Tests the capacity report dialog, whose grid lists each tutor and his period count beneath a
 * title row. It checks the grid's texts, sizes and layout against data built through
 * SchoolBuilder. The checks cover column widths for titles and long names, the case with no
 * tutors, and fresh counts when the report is built again. The last test covers a name wider than
 * the screen, which must be shortened and shown in full or in part in a hover tip.
 */
#include "ResourcesFixture.h"

#include "platform/FlexGrid.h"
#include "resources/frmCapacityReport.h"
#include "support/ShownTip.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest/QTest>

using CapacityReport = ResourcesTest;

namespace {

// Returns the text of a row's two cells so a whole row can be compared at once.
QStringList Row(const FlexGrid& g, int r)
{
    return {g.TextMatrix(r, 0), g.TextMatrix(r, 1)};
}

} // namespace

TEST_F(CapacityReport, ShowsEachTutorsPeriodsUnderTheTitles)
{
    school.AddWeek(1, 3);
    const int32_t cho = school.AddTutor(QStringLiteral("Chō"));
    const int32_t ann = school.AddTutor(QStringLiteral("Ann O'Brien & Co"));
    school.AddTutor(QStringLiteral("Ben"));
    const int32_t tt = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
    school.Assign(tt, 1, 1, {.tutors = {ann, cho}});
    school.Assign(tt, 1, 2, {.tutors = {ann}});

    frmCapacityReport report;
    EXPECT_EQ(report.windowTitle(), QStringLiteral("Capacity Report"));
    EXPECT_EQ(report.Label2->text(), QStringLiteral("Tutor Capacity Report:"));
    const FlexGrid& g = *report.g;
    // There are three tutors plus the title row. Ann has periods 1 and 2, giving 2; Chō has period
    // 1; Ben has none. Name order gives Ann, Ben, Chō.
    ASSERT_EQ(g.Rows(), 4);
    ASSERT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 0);
    EXPECT_EQ(Row(g, 0), (QStringList{QStringLiteral("Tutor Name"), QStringLiteral("Periods Teaching")}));
    EXPECT_EQ(Row(g, 1), (QStringList{QStringLiteral("Ann O'Brien & Co"), QStringLiteral("2")}));
    EXPECT_EQ(Row(g, 2), (QStringList{QStringLiteral("Ben"), QStringLiteral("0")}));
    EXPECT_EQ(Row(g, 3), (QStringList{QStringLiteral("Chō"), QStringLiteral("1")}));
    // Minimum widths are given in the grid's own ColWidth units.
    EXPECT_GE(g.ColWidth(0), 2800);
    EXPECT_GE(g.ColWidth(1), 1500);
}

TEST_F(CapacityReport, ColumnsAreWideEnoughForTheirTitlesAndNames)
{
    const QString longName = QStringLiteral("Professor Bartholomew Featherstonehaugh-Cholmondeley");
    school.AddTutor(longName);
    frmCapacityReport report;
    report.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&report));
    const FlexGrid& g = *report.g;
    const auto fits = [&](int col, const QString& text) {
        // Compares the laid-out pixel width of the column with the text's advance in the grid's
        // font, which is why the report is shown and exposed first.
        return g.columnWidth(col) > g.fontMetrics().horizontalAdvance(text);
    };
    EXPECT_TRUE(fits(0, longName));
    EXPECT_TRUE(fits(1, QStringLiteral("Periods Teaching")));
}

TEST_F(CapacityReport, WithoutTutorsOneEmptyRowStandsUnderTheTitles)
{
    frmCapacityReport report;
    // With no tutors the grid still has one blank data row under the titles.
    ASSERT_EQ(report.g->Rows(), 2);
    EXPECT_EQ(Row(*report.g, 1), (QStringList{QString(), QString()}));
}

TEST_F(CapacityReport, OpeningAgainShowsTheNewCountsAndCloseCloses)
{
    school.AddWeek(1, 2);
    const int32_t ann = school.AddTutor(QStringLiteral("Ann"));
    const int32_t tt = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
    {
        frmCapacityReport report;
        // The report built before the assignment shows 0, and cmdCancel hides it.
        EXPECT_EQ(report.g->TextMatrix(1, 1), QStringLiteral("0"));
        report.open();
        QTest::mouseClick(report.cmdCancel, Qt::LeftButton);
        EXPECT_FALSE(report.isVisible());
    }
    school.Assign(tt, 1, 2, {.tutors = {ann}});
    frmCapacityReport again;
    // A report built after the assignment shows the new count of 1.
    EXPECT_EQ(again.g->TextMatrix(1, 1), QStringLiteral("1"));
}

// A name wider than the screen: the report keeps to the screen's free room
// with its Close button, both columns in view; the name column takes what
// the periods column leaves and shows the name shortened with "…", whole in
// the cell's tip while a tip can hold it, its start and end in a longer one.
TEST_F(CapacityReport, ANameWiderThanTheScreenIsShortenedInAReportOnTheScreen)
{
    const QString word = QStringLiteral("Featherstonehaugh");
    for (const int letters : {300, 10'000}) {
        // Clears the tutors of the previous round except row 1, so each round starts with only its
        // two new tutors.
        ModMain::SQLite().Execute(QStringLiteral("DELETE FROM Tutor WHERE ID <> 1"));
        // Repeats the word and cuts it to exactly letters characters. For 300, the 17-letter word
        // is repeated 300 / 17 + 1 = 18 times, giving 306 characters, and then cut to 300.
        const QString name = word.repeated(letters / word.size() + 1).left(letters);
        school.AddTutor(name);
        school.AddTutor(QStringLiteral("Ann"));
        frmCapacityReport report;
        report.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&report));
        const QRect area = report.screen()->availableGeometry();
        EXPECT_TRUE(area.contains(report.frameGeometry())) << letters << ": " << report.frameGeometry().width();
        EXPECT_TRUE(report.cmdCancel->isVisible());
        EXPECT_TRUE(report.rect().contains(QRect(report.cmdCancel->mapTo(&report, QPoint(0, 0)),
                                                 report.cmdCancel->size())));
        FlexGrid& g = *report.g;
        EXPECT_FALSE(g.horizontalScrollBar()->isVisible()) << letters;
        EXPECT_LE(g.columnWidth(0) + g.columnWidth(1), g.viewport()->width()) << letters;
        EXPECT_NE(g.textElideMode(), Qt::ElideNone);
        // Looks up which data row holds the long name instead of assuming a sort order.
        const int longRow = g.TextMatrix(1, 0) == name ? 1 : 2;
        ASSERT_EQ(g.TextMatrix(longRow, 0), name);
        // Hovers the middle of the long name's cell and records whether a tip appeared, its lines
        // and its frame.
        const ShownTip tip = HoverTip(*g.viewport(), g.visualRect(g.model()->index(longRow, 0)).center());
        ASSERT_TRUE(tip.shown) << letters;
        const QString read = tip.lines.join(QString());
        // A 300-letter name fits in the tip whole. A 10,000-letter one must show its start and an
        // ellipsis.
        if (letters == 300) {
            EXPECT_EQ(read.toStdString(), name.toStdString());
        } else {
            EXPECT_TRUE(read.startsWith(word) && read.contains(QStringLiteral("…"))) << read.left(40).toStdString();
        }
        EXPECT_TRUE(area.contains(tip.frame));
        // 3 - longRow picks the other data row (1 becomes 2, 2 becomes 1): Ann fits in the cell,
        // so no tip may appear.
        const ShownTip none = HoverTip(*g.viewport(), g.visualRect(g.model()->index(3 - longRow, 0)).center());
        EXPECT_FALSE(none.shown) << "Ann shows whole";
    }
}
