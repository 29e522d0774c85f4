/*
 * Checks marking timetable cells as special (break, lunch or normal) and toggling a whole period
 * line between normal and lunch. Each cell is passed as a SpecialCell of day title, time title and
 * slot id. The call fills in the slot id when it creates a slot, so the test reads the vector
 * after the call. Marking clears what the marked slot holds, but not the copies in other
 * timetables.
 */
#include "store/SpecialPeriods.h"
#include "StoreTest.h"

using namespace ModMain;

class SpecialSlots : public StoreTest {
protected:
    void SetUp() override
    {
        school.AddWeek(2, 3);
        smith = school.AddTutor(QStringLiteral("Smith"));
        maths = school.AddSubject(QStringLiteral("Maths"));
        c7a = school.AddClass(QStringLiteral("7A"));
        shown = school.AddClassTimetable(c7a);
        smithTT = school.AddTutorTimetable(smith);
    }

    // The slot id is FindSlot's result, which is 0 when the cell has no slot yet.
    SpecialCell cell(int day, int period) const
    {
        return {school.DayTitleID(shown, day), school.TimeTitleID(shown, period), school.FindSlot(shown, day, period)};
    }
    // countRows is reused to read one number: the slot's SpecialID, aliased to n.
    int32_t codeOf(int32_t slot) const
    {
        return countRows(QStringLiteral("SELECT SpecialID AS n FROM Slot WHERE ID = ?"), {slot});
    }

    int32_t smith = 0, maths = 0, c7a = 0, shown = 0, smithTT = 0;
};

// Three cells: a filled one, one with no slot yet, and a column title cell whose day title and
// slot are 0. Only the first two may get a slot.
TEST_F(SpecialSlots, MarkingEmptiesOnlyTheCellsOwnSlot)
{
    const int32_t full = school.Assign(shown, 1, 1, {.tutors = {smith}, .subjects = {maths}, .classes = {c7a}});
    const int32_t mirrored = school.Assign(smithTT, 1, 1, {.subjects = {maths}, .classes = {c7a}});
    // A block of a filled cell, a cell without slot, and a title cell (no titles).
    std::vector<SpecialCell> cells{cell(1, 1), cell(2, 1), SpecialCell{0, school.TimeTitleID(shown, 1), 0}};

    // The cells are passed by reference, so the slot ids created here can be read back from cells
    // afterwards.
    MarkCellsSpecial(shown, cells, SpecialBreak);

    EXPECT_EQ(cells[0].SlotID, full);
    EXPECT_EQ(SchoolBuilder::Contents(full), CellAssignment{});
    EXPECT_EQ(codeOf(full), SpecialBreak);
    ASSERT_NE(cells[1].SlotID, 0);
    EXPECT_EQ(cells[1].SlotID, school.FindSlot(shown, 2, 1));
    EXPECT_EQ(codeOf(cells[1].SlotID), SpecialBreak);
    // The title cell stays without a slot, so the shown timetable ends with exactly the two marked
    // slots.
    EXPECT_EQ(cells[2].SlotID, 0);
    EXPECT_EQ(countRows(QStringLiteral("SELECT COUNT(*) AS n FROM Slot WHERE TimetableID = ?"), {shown}), 2);
    // What was mirrored into Smith's timetable stays.
    EXPECT_EQ(SchoolBuilder::Contents(mirrored), (CellAssignment{.subjects = {maths}, .classes = {c7a}}));

    // Clear keeps the slot, now normal and empty.
    std::vector<SpecialCell> again{cell(1, 1)};
    // Marking normal again keeps the same slot and only changes its code.
    MarkCellsSpecial(shown, again, SpecialNormal);
    EXPECT_EQ(again[0].SlotID, full);
    EXPECT_EQ(codeOf(full), SpecialNormal);
}

// Each toggle returns the line's new code, and the period title, the filled cell and the empty
// cell all follow it. The filled cell loses its contents on the way to lunch.
TEST_F(SpecialSlots, LunchLineTogglesBetweenNormalAndLunch)
{
    const int32_t title = school.TimeTitleID(shown, 2);
    const int32_t filled = school.Assign(shown, 1, 2, {.tutors = {smith}});
    std::vector<SpecialCell> line{cell(1, 2), cell(2, 2)};

    EXPECT_EQ(ToggleLunchLine(shown, title, line), SpecialLunch);
    EXPECT_EQ(PeriodSpecialID(title), SpecialLunch);
    EXPECT_EQ(line[0].SlotID, filled);
    EXPECT_EQ(SchoolBuilder::Contents(filled), CellAssignment{});
    for (const SpecialCell& c : line) EXPECT_EQ(codeOf(c.SlotID), SpecialLunch);

    EXPECT_EQ(ToggleLunchLine(shown, title, line), SpecialNormal);
    EXPECT_EQ(PeriodSpecialID(title), SpecialNormal);
    for (const SpecialCell& c : line) EXPECT_EQ(codeOf(c.SlotID), SpecialNormal);
}

// The period title is given code 4 first, which is neither normal nor lunch. The toggle must then
// return nullopt and change nothing: no code, no contents and no new slot.
TEST_F(SpecialSlots, LunchToggleLeavesOtherCodesAndMissingTitlesAlone)
{
    const int32_t title = school.TimeTitleID(shown, 3);
    SQLite().Execute(QStringLiteral("UPDATE TimeTitle SET SpecialID = 4 WHERE id = ?"), {title});
    const int32_t filled = school.Assign(shown, 1, 3, {.tutors = {smith}});
    std::vector<SpecialCell> line{cell(1, 3), cell(2, 3)};

    EXPECT_EQ(ToggleLunchLine(shown, title, line), std::nullopt);
    EXPECT_EQ(PeriodSpecialID(title), 4);
    EXPECT_EQ(SchoolBuilder::Contents(filled), CellAssignment{.tutors = {smith}});
    EXPECT_EQ(school.FindSlot(shown, 2, 3), 0);

    // Title id 0 stands for no title: toggling gives nullopt, and so does reading its code.
    EXPECT_EQ(ToggleLunchLine(shown, 0, line), std::nullopt);
    EXPECT_EQ(PeriodSpecialID(0), std::nullopt);
}
