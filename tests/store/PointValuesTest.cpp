/*
 * Checks how a timetable's period and day titles and its slots are read into a PointValueMatrix
 * addressed as (time, day) from 1, how the title arrays are searched by ID, and how the matrix
 * checks its bounds. The fixture makes a week of five days by eight 45-minute periods from 08:00
 * and one class timetable; load fills pv, times and days afresh from the given timetable on each
 * call.
 */
#include "store/PointValues.h"
#include "StoreTest.h"
#include "platform/core/AppError.h"

using namespace ModMain;

class PointValues : public StoreTest {
protected:
    void SetUp() override
    {
        // Period 3 starts 2 × 45 minutes after 08:00, at 09:30, as checked below.
        school.AddWeek(5, 8, QTime(8, 0), 45);
        timetable = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
        maths = school.AddSubject(QStringLiteral("Maths"));
        tutor = school.AddTutor(QStringLiteral("T"));
    }
    void load(int32_t id) { InitPointValues(pv, times, days, id); }

    int32_t timetable = 0, maths = 0, tutor = 0;
    PointValueMatrix pv;
    std::vector<TimeEntry> times;
    std::vector<DayEntry> days;
};

TEST_F(PointValues, LoadsTitlesAndPlacesSlotsOnTheirCells)
{
    const int32_t withSubject = school.Assign(timetable, 2, 3, {.subjects = {maths}});
    const int32_t withTutor = school.Assign(timetable, 5, 8, {.tutors = {tutor}});
    const int32_t lunch = school.AddSlot(timetable, 1, 4, 3);
    load(timetable);

    ASSERT_EQ(pv.Times(), 8);
    ASSERT_EQ(pv.Days(), 5);
    // Element 0 of each title array is unused, so 8 periods give 9 entries and 5 days give 6.
    ASSERT_EQ(times.size(), 9u);
    ASSERT_EQ(days.size(), 6u);
    EXPECT_EQ(times[3].ID, school.TimeTitleID(timetable, 3));
    EXPECT_EQ(times[3].StartTime, QTime(9, 30));
    EXPECT_EQ(times[3].Duration, 45);
    EXPECT_EQ(times[3].SpecialID, 1);
    EXPECT_EQ(times[3].ProjectTimeTitleID, school.ProjectTimeID(3));
    EXPECT_EQ(days[2].ID, school.DayTitleID(timetable, 2));
    EXPECT_EQ(days[2].DOW, QStringLiteral("Tuesday"));
    EXPECT_EQ(days[2].ProjectDayTitleID, school.ProjectDayID(2));

    // Of the 40 cells, exactly the three given slots have a SlotID, and none has a point value
    // yet.
    int placed = 0;
    for (int t = 1; t <= 8; ++t)
        for (int d = 1; d <= 5; ++d) {
            EXPECT_EQ(pv(t, d).PointValue, 0);
            placed += pv(t, d).SlotID != 0 ? 1 : 0;
        }
    EXPECT_EQ(placed, 3);
    EXPECT_EQ(pv(3, 2).SlotID, withSubject);
    // Only the cell with a subject is not Free; the tutor-only cell, the bare lunch slot and an
    // empty cell all are.
    EXPECT_FALSE(pv(3, 2).Free);
    EXPECT_EQ(pv(8, 5).SlotID, withTutor);
    EXPECT_TRUE(pv(8, 5).Free);
    EXPECT_EQ(pv(4, 1).SlotID, lunch);
    EXPECT_TRUE(pv(4, 1).Free);
    EXPECT_TRUE(pv(1, 1).Free);
}

TEST_F(PointValues, TwoSlotsOnOneCellTakeTheLaterIdAndEitherSubject)
{
    const int32_t older = school.Assign(timetable, 1, 1, {.subjects = {maths}});
    const int32_t newer = school.AddSlot(timetable, 1, 1);
    load(timetable);
    // Both slots sit on (1, 1): the cell keeps the newer slot's ID, yet stays not Free because of
    // the older slot's subject.
    EXPECT_EQ(pv(1, 1).SlotID, newer);
    EXPECT_NE(older, newer);
    EXPECT_FALSE(pv(1, 1).Free);
}

TEST_F(PointValues, TitlesComeInPosOrderWhateverTheirRowIds)
{
    // Reversing Pos (9 - Pos maps 1..8 to 8..1, and 6 - Pos does the same for days) moves the
    // titles made as day 1 and period 2 to positions 5 and 7, where the slot then shows.
    SQLite().Execute(QStringLiteral("UPDATE TimeTitle SET Pos = 9 - Pos WHERE TimetableID = ?"), {timetable});
    SQLite().Execute(QStringLiteral("UPDATE DayTitle SET Pos = 6 - Pos WHERE TimetableID = ?"), {timetable});
    const int32_t slot = school.Assign(timetable, 1, 2, {.subjects = {maths}});
    load(timetable);
    EXPECT_EQ(times[1].ID, school.TimeTitleID(timetable, 8));
    EXPECT_EQ(times[8].ID, school.TimeTitleID(timetable, 1));
    EXPECT_EQ(days[1].DOW, QStringLiteral("Friday"));
    EXPECT_EQ(pv(7, 5).SlotID, slot);
}

TEST_F(PointValues, ArraysShrinkToTheTimetableLoaded)
{
    const int32_t smaller = school.AddClassTimetable(school.AddClass(QStringLiteral("8C")));
    SQLite().Execute(QStringLiteral("DELETE FROM TimeTitle WHERE TimetableID = ? AND Pos > 2"), {smaller});
    SQLite().Execute(QStringLiteral("DELETE FROM DayTitle WHERE TimetableID = ? AND Pos > 3"), {smaller});
    load(timetable);
    // Loading the 8-by-5 timetable first shows that the next load shrinks the arrays rather than
    // keeping their size.
    load(smaller);
    EXPECT_EQ(times.size(), 3u);
    EXPECT_EQ(days.size(), 4u);
    EXPECT_EQ(pv.Times(), 2);
    EXPECT_EQ(pv.Days(), 3);
    EXPECT_EQ(times[2].ID, school.TimeTitleID(smaller, 2));

    // No such timetable: no titles and no cells.
    load(9999);
    EXPECT_EQ(times.size(), 1u);
    EXPECT_EQ(days.size(), 1u);
    EXPECT_EQ(pv.Times(), 0);
    EXPECT_EQ(pv.Days(), 0);
}

TEST(PointValueSearch, FindsTheFirstPositionFromOne)
{
    std::vector<TimeEntry> times(4);
    times[1].ID = 7;
    times[2].ID = 9;
    times[3].ID = 12;
    const std::pair<int32_t, int32_t> timeCases[] = {{7, 1}, {9, 2}, {12, 3}, {8, -1}, {0, -1}};
    // The search returns the first position from 1 holding the ID, or -1; with 5 at positions 1
    // and 2 it gives 1.
    for (const auto& [id, position] : timeCases) EXPECT_EQ(ArraySearch_Time(times, id), position) << id;

    std::vector<DayEntry> days(3);
    days[1].ID = 5;
    days[2].ID = 5;
    EXPECT_EQ(ArraySearch_Day(days, 5), 1);
    EXPECT_EQ(ArraySearch_Day({}, 5), -1);
    EXPECT_EQ(ArraySearch_Day(std::vector<DayEntry>(1), 0), -1); // element 0 is never searched
}

TEST(PointValueMatrixBounds, ACellOutsideTheMatrixRaisesTheProgramsError)
{
    PointValueMatrix pv(2, 3);
    EXPECT_NO_THROW(pv(2, 3));
    // A 2-by-3 matrix takes t from 1 to 2 and d from 1 to 3; zero or one past the end on either
    // axis throws, as does any cell of an empty matrix.
    for (const auto& [t, d] : {std::pair{0, 1}, {3, 1}, {1, 0}, {1, 4}})
        EXPECT_THROW(pv(t, d), AppError) << t << "," << d;
    EXPECT_THROW(PointValueMatrix()(1, 1), AppError);
}
