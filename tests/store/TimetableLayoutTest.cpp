// The values the timetable grid is drawn from, and the writes it makes.
#include "StoreTest.h"

#include "platform/core/AppError.h"
#include "store/ResourceRows.h"
#include "store/TimetableLayout.h"

using namespace TimetableLayout;

namespace {

// The fixture builds a week of three days and four periods and two class timetables, tt and other,
// so tests can check that changes to tt leave other as it was.
class Layout : public StoreTest {
protected:
    void SetUp() override
    {
        school.AddWeek(3, 4);
        tt = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
        other = school.AddClassTimetable(school.AddClass(QStringLiteral("8C")));
    }

    static void Run(const QString& sql, const QVariantList& params = {}) { ModMain::SQLite().Execute(sql, params); }

    // Adds the DayTitle, TimeTitle and Slot rows that name the timetable to its own Timetable row;
    // 0 means nothing of it is left.
    int32_t rowsOwnedBy(int32_t id)
    {
        int32_t n = 0;
        for (const char* table : {"DayTitle", "TimeTitle", "Slot"})
            n += countRows(
                QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE TimetableID = ?").arg(QLatin1String(table)), {id});
        return n + countRows(QStringLiteral("SELECT COUNT(*) AS n FROM Timetable WHERE ID = ?"), {id});
    }

    int32_t tt = 0;
    int32_t other = 0;
};

} // namespace

TEST_F(Layout, HeaderReadsTheStoredFlagsAndNothingForAMissingTimetable)
{
    // The flags are stored as text, and ReadHeader must turn them into booleans.
    Run(QStringLiteral("UPDATE Timetable SET TimeOnTop = 'False', Time12Hour = 'True' WHERE ID = ?"), {tt});
    const auto header = ReadHeader(tt);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->id, tt);
    EXPECT_EQ(header->type, QStringLiteral("Class"));
    EXPECT_FALSE(header->timeOnTop);
    EXPECT_TRUE(header->time12Hour);
    // No timetable has this id, so no header is read.
    EXPECT_FALSE(ReadHeader(other + 100).has_value());
}

TEST_F(Layout, LinesComeInPositionOrderWithTheirIdsTitlesAndSizes)
{
    // Reverse the days' positions: the order read must follow Pos, not the ids.
    for (int day = 1; day <= 3; ++day)
        Run(QStringLiteral("UPDATE DayTitle SET Pos = ? WHERE ID = ?"), {10 - day, school.DayTitleID(tt, day)});
    // Height is cleared to NULL and Width changed on day 1, which is read last once the positions
    // are reversed.
    Run(QStringLiteral("UPDATE DayTitle SET Height = NULL, Width = 777 WHERE ID = ?"), {school.DayTitleID(tt, 1)});

    // Pos is 10 - day, so day 1 has 9, day 2 has 8 and day 3 has 7; in Pos order the days read as
    // 3, 2, 1.
    const std::vector<TitleLine> days = ReadDayLines(tt);
    ASSERT_EQ(days.size(), 3u);
    const QString names[] = {QStringLiteral("Wednesday"), QStringLiteral("Tuesday"), QStringLiteral("Monday")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(days[size_t(i)].id, school.DayTitleID(tt, 3 - i));
        EXPECT_EQ(days[size_t(i)].title, names[i]);
    }
    EXPECT_FALSE(days[2].height.has_value()); // never stored: the grid's default
    EXPECT_EQ(days[2].width, 777);
    // Wednesday's height is still the 1200 the builder stores.
    EXPECT_EQ(days[0].height, 1200);
}

TEST_F(Layout, APeriodsTitleFollowsItsSpecialCode)
{
    const struct {
        int32_t special;
        QString title;
    } cases[] = {{1, QStringLiteral("10:00 - 11:00")}, {3, QStringLiteral("Lunch")}, {2, QString()}, {4, QString()}};
    for (const auto& c : cases) {
        // Each case changes only the third period of tt, read back as periods[2].
        Run(QStringLiteral("UPDATE TimeTitle SET SpecialID = ? WHERE ID = ?"), {c.special, school.TimeTitleID(tt, 3)});
        const std::vector<TitleLine> periods = ReadPeriodLines(tt);
        ASSERT_EQ(periods.size(), 4u);
        EXPECT_EQ(periods[2].title, c.title) << "special " << c.special;
        EXPECT_EQ(periods[2].specialID, c.special);
        // Changing the special code leaves the width at the builder's 1600.
        EXPECT_EQ(periods[2].width, 1600);
    }
}

TEST_F(Layout, SlotsNameTheirCellsAndSpecialCodes)
{
    const int32_t normal = school.SlotAt(tt, 2, 3);
    // A slot at day 1, period 4 with special code 3; a slot made by SlotAt reads as code 1.
    const int32_t lunch = school.AddSlot(tt, 1, 4, 3);
    // A slot of the other timetable, which ReadSlots(tt) must leave out.
    school.SlotAt(other, 1, 1);

    std::vector<SlotCell> cells = ReadSlots(tt);
    // Sorted by id because the test does not depend on the order ReadSlots returns.
    std::sort(cells.begin(), cells.end(), [](const SlotCell& a, const SlotCell& b) { return a.slotID < b.slotID; });
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].slotID, normal);
    EXPECT_EQ(cells[0].dayTitleID, school.DayTitleID(tt, 2));
    EXPECT_EQ(cells[0].timeTitleID, school.TimeTitleID(tt, 3));
    EXPECT_EQ(cells[1].specialID, 3);
    EXPECT_EQ(SpecialOfSlot(lunch), 3);
    EXPECT_EQ(SpecialOfSlot(normal), 1);
    EXPECT_EQ(SpecialOfSlot(lunch + 100), 1); // no slot: a normal cell
}

TEST_F(Layout, TitlesLeadBackToTheProjectsDayAndPeriod)
{
    EXPECT_EQ(ProjectDayOf(school.DayTitleID(other, 2)), school.ProjectDayID(2));
    EXPECT_EQ(ProjectPeriodOf(school.TimeTitleID(other, 4)), school.ProjectTimeID(4));
    EXPECT_EQ(ProjectDayOf(0), 0);
    // Ids 0 and -5 lead to no row, and both give 0.
    EXPECT_EQ(ProjectPeriodOf(-5), 0);
}

TEST_F(Layout, DeletingATimetableLeavesTheOthersWhole)
{
    // The same tutor, subject, room and class go into a cell of each timetable, so deleting tt
    // must not clear the shared rows.
    const CellAssignment all{.tutors = {school.AddTutor(QStringLiteral("Ann"))},
                             .subjects = {school.AddSubject(QStringLiteral("Art"))},
                             .rooms = {school.AddRoom(QStringLiteral("R1"))},
                             .classes = {school.AddClass(QStringLiteral("Guests"))}};
    const int32_t gone = school.Assign(tt, 1, 1, all);
    const int32_t kept = school.Assign(other, 1, 1, all);
    const int32_t otherRows = rowsOwnedBy(other);

    DeleteTimetable(tt);
    EXPECT_EQ(rowsOwnedBy(tt), 0);
    EXPECT_EQ(SchoolBuilder::Contents(gone), CellAssignment{});
    EXPECT_EQ(SchoolBuilder::Contents(kept), all);
    EXPECT_EQ(rowsOwnedBy(other), otherRows);
    // Only the other timetable is left in the project.
    EXPECT_EQ(TimetableIDs(), std::vector<int32_t>{other});
}

TEST_F(Layout, AFailedDeletionRemovesNothing)
{
    school.Assign(tt, 2, 2, {.tutors = {school.AddTutor(QStringLiteral("Ann"))}});
    const int32_t before = rowsOwnedBy(tt);
    // The last statement of the deletion fails: every earlier one must be undone.
    Run(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON Timetable BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    EXPECT_THROW(DeleteTimetable(tt), AppError);
    EXPECT_EQ(rowsOwnedBy(tt), before);
    // The tutor's assignment to the cell is still there.
    EXPECT_EQ(countRows(QStringLiteral("SELECT COUNT(*) AS n FROM TutorSlot")), 1);
}

TEST_F(Layout, SizesGoToTheAxisTheOrientationGivesAndNeverToAnotherTimetable)
{
    for (const bool timeOnTop : {true, false}) {
        const int32_t dayTitle = school.DayTitleID(tt, 1), periodTitle = school.TimeTitleID(tt, 2);
        // With time on top the columns are periods and the rows are days; otherwise the two swap.
        // Each list also names a title of the other timetable.
        const std::vector<LineSize> columns{{timeOnTop ? periodTitle : dayTitle, 901},
                                            {school.TimeTitleID(other, 1), 902}};
        const std::vector<LineSize> rows{{timeOnTop ? dayTitle : periodTitle, 903}, {school.DayTitleID(other, 1), 904}};
        SaveLineSizes(tt, timeOnTop, columns, rows);

        const auto size = [&](const char* sql, int32_t id) {
            return ModMain::SQLite().Execute(QLatin1String(sql), {id}).Long(QStringLiteral("n"));
        };
        const char* periodWidth = "SELECT Width AS n FROM TimeTitle WHERE ID = ?";
        const char* dayWidth = "SELECT Width AS n FROM DayTitle WHERE ID = ?";
        const char* periodHeight = "SELECT Height AS n FROM TimeTitle WHERE ID = ?";
        const char* dayHeight = "SELECT Height AS n FROM DayTitle WHERE ID = ?";
        EXPECT_EQ(size(timeOnTop ? periodWidth : dayWidth, columns[0].titleID), 901) << timeOnTop;
        EXPECT_EQ(size(timeOnTop ? dayHeight : periodHeight, rows[0].titleID), 903) << timeOnTop;
        // The other timetable's titles keep the builder's 1600 width and 1200 height although they
        // were passed in.
        EXPECT_EQ(size(periodWidth, school.TimeTitleID(other, 1)), 1600);
        EXPECT_EQ(size(dayHeight, school.DayTitleID(other, 1)), 1200);
    }
}

TEST_F(Layout, ListRowsAreByNameWithoutTheReservedRowAndTicksFollowTheSlot)
{
    const int32_t zoe = school.AddTutor(QStringLiteral("Zoe"));
    const int32_t amy = school.AddTutor(QStringLiteral("Amy"));
    const int32_t slot = school.Assign(tt, 1, 1, {.tutors = {zoe}});

    // Sorted by name, so Amy comes before Zoe, and the reserved tutor is left out.
    const std::vector<ResourceRows::Row> rows = ResourceRows::ListRows(ModMain::EntityKind::Tutor);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, amy);
    EXPECT_EQ(rows[0].name, QStringLiteral("Amy"));
    EXPECT_EQ(rows[1].id, zoe);
    EXPECT_EQ(ResourceRows::AssignedTo(ModMain::EntityKind::Tutor, slot), std::unordered_set<int32_t>{zoe});
    EXPECT_TRUE(ResourceRows::AssignedTo(ModMain::EntityKind::Room, slot).empty());
    // Slot id 0 has no assignments.
    EXPECT_TRUE(ResourceRows::AssignedTo(ModMain::EntityKind::Tutor, 0).empty());
}
