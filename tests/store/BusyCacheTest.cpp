// The busy answers kept between cell picks against a fresh read of the
// file, after each kind of change a project sees: a tick and an untick with
// what they mirror into other timetables, rows moved or left behind by
// hand, whole tables emptied, rollbacks, failed statements and another
// program's commit.
#include "StoreTest.h"
#include "fixture/BigSchool.h"
#include "platform/core/AppError.h"
#include "store/Assignment.h"
#include "store/Availability.h"

#include <sqlite3.h>

#include <functional>

using namespace ModMain;

namespace {

int32_t firstID(const QString& sql)
{
    // Reads column ID of the first row, so queries alias their result as ID.
    return SQLite().Execute(sql).Long(QStringLiteral("ID"));
}

void runSql(const QString& sql)
{
    SQLite().Execute(sql);
}

// Runs a statement on a second connection to the file, as another program would.
void runElsewhere(const QString& path, const char* sql)
{
    // A separate sqlite3 handle, so its commit bypasses the project's own connection.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
}

struct Change {
    const char* name;
    std::function<void(BigSchool&, const QString& path)> make;
};

// Lets gtest print a case by its name.
void PrintTo(const Change& change, std::ostream* out)
{
    *out << change.name;
}

EditedCell firstCell(BigSchool& big)
{
    SchoolBuilder& s = big.school;
    // The first timetable's cell at day 1, period 1, treated as a class timetable.
    return {big.timetables.front(), QStringLiteral("Class"), s.SlotAt(big.timetables.front(), 1, 1), s.ProjectTimeID(1),
            s.ProjectDayID(1)};
}

// Each change runs after every answer has been asked once, so the kept answers predate it. In the
// failing-statement case, with a highest id of 10, copies get ids 18, 17 and so on until row 2's
// copy takes id 10, which exists.
const Change kChanges[] = {
    {"TutorTickedWithItsOwnTimetable",
     [](BigSchool& big, const QString&) {
         // Ticks every tutor; any tutor with an own timetable also gets rows mirrored into it.
         for (const int32_t tutor : big.tutors) AssignToCell(firstCell(big), EntityKind::Tutor, tutor);
     }},
    {"TutorUnticked",
     [](BigSchool& big, const QString&) {
         for (const int32_t tutor : big.tutors) RemoveFromCell(firstCell(big), EntityKind::Tutor, tutor);
     }},
    {"ClassTickedAndMirrored",
     [](BigSchool& big, const QString&) { AssignToCell(firstCell(big), EntityKind::Class, big.classes.back()); }},
    {"RowMovedToAnotherSlot",
     [](BigSchool& big, const QString&) {
         // The lowest-id RoomSlot row leaves its slot for another, so two times change at once.
         const int32_t slot = big.school.SlotAt(big.timetables.back(), 2, 3);
         SQLite().Execute(QStringLiteral("UPDATE RoomSlot SET SlotID = ? WHERE id = (SELECT MIN(id) FROM RoomSlot)"),
                          {slot});
     }},
    {"SlotRemovedAndItsRowsLeftBehind",
     [](BigSchool&, const QString&) {
         // Deletes a slot but leaves its TutorSlot rows pointing at it.
         runSql(QStringLiteral("DELETE FROM Slot WHERE ID = (SELECT MIN(SlotID) FROM TutorSlot)"));
     }},
    {"SlotMovedToAnotherPeriod",
     [](BigSchool& big, const QString&) {
         const int32_t timetable = big.timetables.front();
         // Moves the cell's slot to period 3, so the answers for both periods change.
         SQLite().Execute(QStringLiteral("UPDATE Slot SET TimeTitleID = ? WHERE ID = ?"),
                          {big.school.TimeTitleID(timetable, 3), big.school.SlotAt(timetable, 1, 1)});
     }},
    {"TitleRemoved",
     [](BigSchool&, const QString&) {
         runSql(QStringLiteral("DELETE FROM TimeTitle WHERE ID = (SELECT MIN(ID) FROM TimeTitle)"));
     }},
    {"WholeTableEmptied", [](BigSchool&, const QString&) { runSql(QStringLiteral("DELETE FROM ClassSlot")); }},
    {"ChangeRolledBack",
     [](BigSchool& big, const QString&) {
         const int32_t slot = firstID(QStringLiteral("SELECT MIN(SlotID) AS ID FROM TutorSlot"));
         // The case expects this transaction to end undone when it leaves scope, after the busy
         // answer below was read inside it.
         clsSQLite::Transaction undone(SQLite());
         SQLite().Execute(QStringLiteral("INSERT INTO TutorSlot (SlotID, TutorID) VALUES (?, ?)"),
                          {slot, big.tutors.back()});
         SQLite().Execute(QStringLiteral("DELETE FROM RoomSlot WHERE SlotID = ?"), {slot});
         // Asked while the change stands, so the kept answers hold it.
         GetBusySlotsAt(EntityKind::Tutor, big.school.ProjectTimeID(1), big.school.ProjectDayID(1));
     }},
    {"StatementFailedPartWay",
     [](BigSchool&, const QString&) {
         // The copies go in one by one until a copy's id meets an existing row.
         EXPECT_THROW(runSql(QStringLiteral("INSERT INTO TutorSlot (id, SlotID, TutorID) "
                                            "SELECT id + (SELECT MAX(id) FROM TutorSlot) - 2, SlotID, TutorID "
                                            "FROM TutorSlot ORDER BY id DESC")),
                      AppError);
     }},
    {"AnotherProgramCommitted",
     [](BigSchool&, const QString& path) { runElsewhere(path, "DELETE FROM TutorSlot WHERE id % 2 = 0"); }},
    {"ReopenedAfterAnotherProgramChangedIt",
     [](BigSchool&, const QString& path) {
         // The project connection is closed while the other program writes, then the same path is
         // reopened; answers kept from before must not survive the reopen.
         SQLite().DBClose();
         runElsewhere(path, "DELETE FROM RoomSlot WHERE id % 3 = 0");
         ASSERT_TRUE(SQLite().DBOpen(path));
     }},
};

} // namespace

class BusyCacheTest : public StoreTest, public ::testing::WithParamInterface<Change> {
protected:
    // Each case starts from a freshly built school.
    void SetUp() override { big = BuildBigSchool(SmallBigSchool()); }

    template <typename Visit>
    void everyAnswer(Visit visit)
    {
        // Visits every day, period and entity kind.
        for (int day = 1; day <= big.school.Days(); ++day)
            for (int period = 1; period <= big.school.Periods(); ++period)
                for (const EntityKind kind : AllEntityKinds)
                    visit(kind, big.school.ProjectTimeID(period), big.school.ProjectDayID(day));
    }

    BigSchool big;
};

TEST_P(BusyCacheTest, KeptAnswersAgreeWithTheFileAfterTheChange)
{
    // Fills the kept answers before the change is made.
    everyAnswer([](EntityKind kind, int32_t time, int32_t day) { GetBusySlotsAt(kind, time, day); });
    GetParam().make(big, project.Path());
    int busy = 0;
    everyAnswer([&](EntityKind kind, int32_t time, int32_t day) {
        // A fresh read of the file to compare against the kept answer.
        const BusySlots fresh = ReadBusySlotsAt(kind, time, day);
        EXPECT_TRUE(GetBusySlotsAt(kind, time, day) == fresh)
            << TypeName(kind).toStdString() << " " << time << " " << day;
        const int32_t someSlot = big.school.FindSlot(big.timetables.front(), 1, 1);
        // Also compared with an ignored slot, which gives a different answer to keep.
        EXPECT_TRUE(GetBusySlotsAt(kind, time, day, someSlot) == ReadBusySlotsAt(kind, time, day, someSlot));
        // Counts busy tutors so the final check proves the comparison had content.
        for (const int32_t id : big.tutors) busy += fresh.IsFree(id) ? 0 : 1;
    });
    // Enough is busy for the comparison to mean something.
    EXPECT_GT(busy, 5);
}

// Each instance is named after its Change.
INSTANTIATE_TEST_SUITE_P(Changes, BusyCacheTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });
