/*
 * Tests `DoCurrentTimetableCreateGetSlot`, which turns the grid's current cell into the id of a
 * Slot row. It reads the day and time title ids from the row and column data, choosing which is
 * which from `Timetable_TimeOnTop`. When the cell holds no id, it writes a new Slot row and stores
 * that row's id in the cell data; later calls just read the cell. The fixture opens a fresh
 * project, builds a week of 3 days by 4 periods with one class timetable, and lays out the grid.
 * `layOut` must run before `select`.
 */
#include "store/ui/CurrentSlot.h"
#include "fixture/School.h"
#include "fixture/TestProject.h"
#include "platform/FlexGrid.h"
#include "platform/core/AppError.h"
#include "store/ModMain.h"

#include <gtest/gtest.h>

using namespace ModMain;

// The shown timetable of 3 days by 4 periods in a grid laid out as the
// main window lays it out: title row and column, each line holding its title id.
class CurrentSlot : public ::testing::Test {
protected:
    // The globals are reset before `TimetableID` is set, so nothing left over from another test
    // affects the lookup.
    CurrentSlot()
    {
        ResetGlobals();
        school.AddWeek(3, 4);
        TimetableID = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
    }

    // With time on top, days run down the rows and periods across the columns; otherwise they
    // swap. The +1 makes room for the title line at index 0.
    void layOut(bool timeOnTop)
    {
        Timetable_TimeOnTop = timeOnTop;
        const int days = school.Days() + 1;
        const int periods = school.Periods() + 1;
        grid.SetRows(timeOnTop ? days : periods);
        grid.SetCols(timeOnTop ? periods : days);
        for (int d = 1; d < days; ++d) {
            const int32_t id = school.DayTitleID(TimetableID, d);
            timeOnTop ? grid.SetRowData(d, id) : grid.SetColData(d, id);
        }
        for (int p = 1; p < periods; ++p) {
            const int32_t id = school.TimeTitleID(TimetableID, p);
            timeOnTop ? grid.SetColData(p, id) : grid.SetRowData(p, id);
        }
    }

    void select(int row, int col)
    {
        grid.SetRow(row);
        grid.SetCol(col);
    }

    static int32_t slotRows()
    {
        // This counts every Slot row in the project, which shows whether a call created one.
        return SQLite().Execute(QStringLiteral("SELECT COUNT(*) AS n FROM Slot")).Long(QStringLiteral("n"));
    }

    TestProject project;
    SchoolBuilder school;
    FlexGrid grid;
};

TEST_F(CurrentSlot, MadeOnceThenReadFromTheCell)
{
    layOut(true);
    select(2, 3); // day 2, period 3
    // The first call finds no id in the cell, so it writes one Slot row and caches the new id in
    // the cell.
    const int32_t slot = DoCurrentTimetableCreateGetSlot(grid);
    EXPECT_GT(slot, 0);
    EXPECT_EQ(grid.CellData().toInt(), slot);
    EXPECT_EQ(school.FindSlot(TimetableID, 2, 3), slot);
    EXPECT_EQ(slotRows(), 1);

    // The second call reads no statement: it works with the project closed.
    project.Close();
    EXPECT_EQ(DoCurrentTimetableCreateGetSlot(grid), slot);
}

TEST_F(CurrentSlot, PeriodsDownTheSideSwapRowAndColumn)
{
    layOut(false);
    select(4, 1); // period 4, day 1
    const int32_t slot = DoCurrentTimetableCreateGetSlot(grid);
    // `FindSlot` takes the day before the period, so grid row 4 and column 1 become day 1 and
    // period 4.
    EXPECT_EQ(school.FindSlot(TimetableID, 1, 4), slot);
    const auto rs = SQLite().Execute(
        QStringLiteral("SELECT TimetableID, SpecialID, DOW, StartTime FROM Slot WHERE ID = ?"), {slot});
    EXPECT_EQ(rs.Long(QStringLiteral("TimetableID")), TimetableID);
    // The new row holds `SpecialID` 1, the weekday's name and a start time in `TimeText`'s 12-hour
    // format.
    EXPECT_EQ(rs.Long(QStringLiteral("SpecialID")), 1);
    EXPECT_EQ(rs.Text(QStringLiteral("DOW")), QStringLiteral("Monday"));
    EXPECT_EQ(rs.Text(QStringLiteral("StartTime")), QStringLiteral("11:00:00 AM"));
}

TEST_F(CurrentSlot, TitleCellsAndACachedIdMakeNothing)
{
    layOut(true);
    // A cell in the title row or title column yields -1 and leaves its cell data unset.
    const std::pair<int, int> titleCells[] = {{0, 0}, {0, 2}, {2, 0}};
    for (const auto& [row, col] : titleCells) {
        select(row, col);
        EXPECT_EQ(DoCurrentTimetableCreateGetSlot(grid), -1) << row << "," << col;
        EXPECT_FALSE(grid.CellData().isValid()) << row << "," << col;
    }
    select(1, 1);
    // A non-zero id already in the cell is returned as it is, without checking the table.
    grid.SetCellData(4242);
    EXPECT_EQ(DoCurrentTimetableCreateGetSlot(grid), 4242);
    EXPECT_EQ(slotRows(), 0);

    // A cell data of 0 counts as no slot.
    grid.SetCellData(0);
    EXPECT_GT(DoCurrentTimetableCreateGetSlot(grid), 0);
    EXPECT_EQ(slotRows(), 1);
}

TEST_F(CurrentSlot, ALineWithAMissingTitleRaisesError1)
{
    layOut(true);
    // The value 777 matches no time title, so the lookup for that column fails.
    grid.SetColData(2, 777);
    select(1, 2);
    try {
        DoCurrentTimetableCreateGetSlot(grid);
        ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.Number(), 1);
        EXPECT_EQ(e.Description(), QStringLiteral("Error DoCurrentTimetableCreateGetSlot can't find TimeTitle 777"));
    }
    // On the error path, no id is cached in the cell.
    EXPECT_FALSE(grid.CellData().isValid());
}
