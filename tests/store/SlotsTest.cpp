/*
 * Checks how a slot is found or created for one timetable cell, given a project time title id and
 * a project day title id. DoGetSlot only looks up, returning -1 when there is no slot, while
 * DoCreateGetSlot returns the existing slot or inserts one. Ids come from the school builder, and
 * its FindSlot and SlotAt helpers let lookups be compared with slots made another way. Title ids
 * that don't exist must raise an AppError and leave the Slot table empty.
 */
#include "store/Slots.h"
#include "StoreTest.h"
#include "platform/core/AppError.h"

#include <functional>

using namespace ModMain;

// Each test starts with a week from the builder and two class timetables, so a slot can be shown
// to belong to one timetable only.
class Slots : public StoreTest {
protected:
    void SetUp() override
    {
        school.AddWeek(5, 8);
        first = school.AddClassTimetable(school.AddClass(QStringLiteral("7A")));
        second = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
    }
    int32_t first = 0;
    int32_t second = 0;
};

// One cell is looked up, created, created again and found again; only the first create may add a
// row.
TEST_F(Slots, CreatedOnceAndFoundAgain)
{
    const int32_t time = school.ProjectTimeID(3);
    const int32_t day = school.ProjectDayID(2);
    EXPECT_EQ(DoGetSlot(first, time, day), -1);
    const int32_t slot = DoCreateGetSlot(first, time, day);
    EXPECT_GT(slot, 0);
    EXPECT_EQ(DoCreateGetSlot(first, time, day), slot);
    EXPECT_EQ(DoGetSlot(first, time, day), slot);
    // FindSlot takes day before period, the reverse of the DoGetSlot argument order.
    EXPECT_EQ(school.FindSlot(first, 2, 3), slot);
    EXPECT_EQ(countRows(QStringLiteral("SELECT COUNT(*) AS n FROM Slot")), 1);

    // Another timetable, or another cell, has a slot of its own.
    EXPECT_EQ(DoGetSlot(second, time, day), -1);
    // Three more cells, each differing from the first in timetable, time or day, give four rows in
    // all.
    EXPECT_NE(DoCreateGetSlot(second, time, day), slot);
    EXPECT_NE(DoCreateGetSlot(first, school.ProjectTimeID(4), day), slot);
    EXPECT_NE(DoCreateGetSlot(first, time, school.ProjectDayID(3)), slot);
    EXPECT_EQ(countRows(QStringLiteral("SELECT COUNT(*) AS n FROM Slot")), 4);
}

// A slot made by the builder at day 5, period 8 must be found by both calls, and DoCreateGetSlot
// must not add a copy.
TEST_F(Slots, FindsASlotMadeElsewhere)
{
    const int32_t made = school.SlotAt(first, 5, 8);
    EXPECT_EQ(DoGetSlot(first, school.ProjectTimeID(8), school.ProjectDayID(5)), made);
    EXPECT_EQ(DoCreateGetSlot(first, school.ProjectTimeID(8), school.ProjectDayID(5)), made);
}

// The period 4 title is given SpecialID 3 first, yet the new slot must still get SpecialID 1. The
// start time, duration and day name are copied as text from the titles, which the builder made as
// 11:00 AM, 60 minutes and Wednesday for period 4 of day 3.
TEST_F(Slots, NewSlotCopiesItsTitlesAndIsNormalEvenInALunchPeriod)
{
    SQLite().Execute(QStringLiteral("UPDATE TimeTitle SET SpecialID = 3 WHERE ID = ?"), {school.TimeTitleID(first, 4)});
    const int32_t slot = DoCreateGetSlot(first, school.ProjectTimeID(4), school.ProjectDayID(3));
    const auto rs = SQLite().Execute(QStringLiteral("SELECT TimetableID, StartTime, Duration, DOW, SpecialID, "
                                                    "DayTitleID, TimeTitleID FROM Slot WHERE ID = ?"),
                                     {slot});
    EXPECT_EQ(rs.Long(QStringLiteral("TimetableID")), first);
    EXPECT_EQ(rs.Text(QStringLiteral("StartTime")), QStringLiteral("11:00:00 AM"));
    EXPECT_EQ(rs.Text(QStringLiteral("Duration")), QStringLiteral("60"));
    EXPECT_EQ(rs.Text(QStringLiteral("DOW")), QStringLiteral("Wednesday"));
    EXPECT_EQ(rs.Long(QStringLiteral("SpecialID")), 1);
    EXPECT_EQ(rs.Long(QStringLiteral("DayTitleID")), school.DayTitleID(first, 3));
    EXPECT_EQ(rs.Long(QStringLiteral("TimeTitleID")), school.TimeTitleID(first, 4));
}

// Lookups share error text: DoGetSlot reports with the DoCreateGetSlot name, and
// CreateSlotForTitles with the DoCurrentTimetableCreateGetSlot name. Each error names the id that
// was missing.
TEST_F(Slots, MissingTitlesRaiseError1NamingTheIdLookedFor)
{
    const int32_t time = school.ProjectTimeID(1);
    const int32_t day = school.ProjectDayID(1);
    const int32_t dayTitle = school.DayTitleID(first, 1);
    const int32_t timeTitle = school.TimeTitleID(first, 1);
    struct Case {
        std::function<void()> call;
        QString description;
    };
    const Case cases[] = {
        {[&] { DoGetSlot(first, 9999, day); }, QStringLiteral("Error DoCreateGetSlot can't find TimeTitle 9999")},
        {[&] { DoCreateGetSlot(first, 9999, day); }, QStringLiteral("Error DoCreateGetSlot can't find TimeTitle 9999")},
        {[&] { DoGetSlot(first, time, 8888); }, QStringLiteral("Error DoCreateGetSlot can't find DayTitle 8888")},
        {[&] { DoCreateGetSlot(first, time, 8888); }, QStringLiteral("Error DoCreateGetSlot can't find DayTitle 8888")},
        {[&] { CreateSlotForTitles(first, dayTitle, 7777); },
         QStringLiteral("Error DoCurrentTimetableCreateGetSlot can't find TimeTitle 7777")},
        {[&] { CreateSlotForTitles(first, 6666, timeTitle); },
         QStringLiteral("Error DoCurrentTimetableCreateGetSlot can't find DayTitle 6666")},
    };
    // A call that returns without throwing is a failure. A thrown AppError must carry number 1,
    // source ModMain and the exact description.
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << "no error for " << c.description.toStdString();
        } catch (const AppError& e) {
            EXPECT_EQ(e.Number(), 1);
            EXPECT_EQ(e.Source(), QStringLiteral("ModMain"));
            EXPECT_EQ(e.Description(), c.description);
        }
    }
    // None of the failing calls may leave a Slot row behind.
    EXPECT_EQ(countRows(QStringLiteral("SELECT COUNT(*) AS n FROM Slot")), 0);
}
