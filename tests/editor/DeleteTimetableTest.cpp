// File, Delete Timetable: the shown timetable goes with all its rows, and
// the next one is shown.
#include "DisplayFixture.h"

#include "platform/core/AppError.h"
#include "support/Dialogs.h"

#include <QMenu>
#include <QToolBar>

namespace {

// Rows of every table that belong to a timetable.
int32_t rowsOf(int32_t tt)
{
    // The eight counts cover the timetable row, its day and time titles, its slots, and the four
    // assignment tables reached through Slot. A sum of zero therefore means nothing of the
    // timetable is left in any of them.
    const char* counts[] = {
        "SELECT COUNT(*) AS n FROM Timetable WHERE ID = ?",
        "SELECT COUNT(*) AS n FROM DayTitle WHERE TimetableID = ?",
        "SELECT COUNT(*) AS n FROM TimeTitle WHERE TimetableID = ?",
        "SELECT COUNT(*) AS n FROM Slot WHERE TimetableID = ?",
        "SELECT COUNT(*) AS n FROM TutorSlot, Slot WHERE TutorSlot.SlotID = Slot.ID AND Slot.TimetableID = ?",
        "SELECT COUNT(*) AS n FROM SubjectSlot, Slot WHERE SubjectSlot.SlotID = Slot.ID AND Slot.TimetableID = ?",
        "SELECT COUNT(*) AS n FROM RoomSlot, Slot WHERE RoomSlot.SlotID = Slot.ID AND Slot.TimetableID = ?",
        "SELECT COUNT(*) AS n FROM ClassSlot, Slot WHERE ClassSlot.SlotID = Slot.ID AND Slot.TimetableID = ?",
    };
    int32_t n = 0;
    // Each statement takes the timetable ID as its one parameter. The sum mixes tables, so it is
    // only compared with another sum of the same timetables, as with `others` in the first test.
    for (const char* sql : counts) n += Number(QLatin1String(sql), {tt});
    return n;
}

// Assignment rows whose SlotID names no slot any more. Deleting slots without their assignments
// would make this count rise above zero.
int32_t orphanAssignments()
{
    int32_t n = 0;
    for (const char* table : {"TutorSlot", "SubjectSlot", "RoomSlot", "ClassSlot"})
        n += Number(QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE SlotID NOT IN (SELECT ID FROM Slot)")
                        .arg(QLatin1String(table)));
    return n;
}

class DeleteTimetable : public DisplayTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        // All three timetables share one tutor, subject, room and class. A test can then check
        // that deleting a timetable keeps these entities while removing its own assignments of
        // them.
        const CellAssignment everything{.tutors = {school.AddTutor(QStringLiteral("Ann"))},
                                        .subjects = {school.AddSubject(QStringLiteral("Art"))},
                                        .rooms = {school.AddRoom(QStringLiteral("R1"))},
                                        .classes = {school.AddClass(QStringLiteral("Guests"))}};
        for (const char* name : {"A", "B", "C"}) {
            const int32_t tt = school.AddClassTimetable(school.AddClass(QLatin1String(name)));
            school.Assign(tt, 1, 1, everything);
            school.Assign(tt, 2, 3, everything);
            timetables.push_back(tt);
        }
    }

    // Answers the confirmation with `answer` through the scripted boxes. It checks that exactly
    // one Yes/No question was asked, for a Yes answer and for a No answer alike.
    static void Delete(int answer)
    {
        TestDialogs::ScriptedBoxes boxes({answer});
        window().mnuFileDelete_Click();
        EXPECT_EQ(boxes.prompts, QStringList{QStringLiteral("Delete current timetable?")});
        EXPECT_EQ(boxes.codes, std::vector<int>{MsgBox::vbQuestion | MsgBox::vbYesNo});
    }

    // One menu entry per remaining timetable, so after a delete the count drops by one.
    static int ViewListEntries() { return int(window().ToolBarTimetableMenu()->actions().size()); }

    std::vector<int32_t> timetables;
};

} // namespace

TEST_F(DeleteTimetable, RemovesTheShownTimetableAndShowsTheFirstLeft)
{
    window().LoadTimetable(timetables[1]);
    // The sum is taken before the delete so the later comparison shows that A's and C's rows,
    // shared entities included, were left untouched.
    const int32_t others = rowsOf(timetables[0]) + rowsOf(timetables[2]);
    Delete(MsgBox::vbYes);

    EXPECT_EQ(rowsOf(timetables[1]), 0);
    EXPECT_EQ(orphanAssignments(), 0);
    EXPECT_EQ(rowsOf(timetables[0]) + rowsOf(timetables[2]), others);
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) AS n FROM Tutor WHERE name = 'Ann'")), 1);
    // With B gone, the first timetable left is A, so it becomes the shown one and the title names
    // class A.
    EXPECT_EQ(ModMain::TimetableID, timetables[0]);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Periodix - Class A"));
    EXPECT_EQ(ViewListEntries(), 2);
}

TEST_F(DeleteTimetable, TheOnlyTimetableLeavesTheProjectOpenWithNoneShown)
{
    // B and C go first, so A is the only timetable left for the final delete; the ASSERT stops the
    // test if A is not the one shown.
    for (int32_t tt : {timetables[1], timetables[2]}) {
        window().LoadTimetable(tt);
        Delete(MsgBox::vbYes);
    }
    ASSERT_EQ(ModMain::TimetableID, timetables[0]);
    Delete(MsgBox::vbYes);

    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) AS n FROM Timetable")), 0);
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) AS n FROM Slot")), 0);
    EXPECT_EQ(ModMain::TimetableID, 0);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Periodix"));
    // With no timetable left, the grid, lists and toolbar are hidden and Delete is disabled, yet
    // the project database stays open.
    EXPECT_FALSE(window().C1Elastic1->isVisibleTo(&window()));
    EXPECT_FALSE(window().c1ListControls->isVisibleTo(&window()));
    EXPECT_FALSE(window().ToolBar->isVisibleTo(&window()));
    EXPECT_FALSE(Action(QStringLiteral("mnuFileDelete"))->isEnabled());
    EXPECT_TRUE(ModMain::SQLite().IsDBOpen());
    EXPECT_EQ(ViewListEntries(), 0);
}

TEST_F(DeleteTimetable, AnsweringNoChangesNothing)
{
    window().LoadTimetable(timetables[2]);
    const int32_t before = rowsOf(timetables[2]);
    Delete(MsgBox::vbNo);
    EXPECT_EQ(rowsOf(timetables[2]), before);
    EXPECT_EQ(ModMain::TimetableID, timetables[2]);
}

// A failure on the way ends the program; what was deleted before it must not stay deleted.
TEST_F(DeleteTimetable, AFailurePartWayLeavesTheTimetableWhole)
{
    window().LoadTimetable(timetables[0]);
    const int32_t before = rowsOf(timetables[0]);
    // The trigger aborts only the delete of the Timetable row itself. Rows of other tables deleted
    // before that statement must be undone for the final count to match.
    ModMain::SQLite().Execute(
        QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON Timetable BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_THROW(Delete(MsgBox::vbYes), AppError);

    // Reading through a fresh connection shows what the file holds, not what the failed connection
    // still saw.
    ModMain::SQLite().DBClose();
    Reopen();
    EXPECT_EQ(rowsOf(timetables[0]), before);
}
