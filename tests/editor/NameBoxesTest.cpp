// The type-ahead name boxes: completion while typing, Backspace, and leaving
// the box to tick, untick or create its entry for the grid's current cell.
#include "DisplayFixture.h"

#include "editor/ResourceLists.h"
#include "editor/ResourcePanel.h"
#include "store/Common.h"
#include "support/Dialogs.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

using ModMain::EntityKind;

// Every test starts on the 7A class timetable, with the cursor on row 1, column 1 and two tutors,
// Smith and Smythe, that share the prefix "Sm".
class NameBoxesTest : public DisplayTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        TestDialogs::InstallUnscriptedHandlers();
        smith = school.AddTutor(QStringLiteral("Smith"));
        school.AddTutor(QStringLiteral("Smythe"));
        shown = school.AddClassTimetable(school.AddClass(QStringLiteral("7A")));
        window().LoadTimetable(shown);
        ShowWindow();
        // The window is activated and waited for because the tests check which widget has focus,
        // and that needs an active window.
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        grid().SetRow(1);
        grid().SetCol(1);
        window().g_Click();
    }

    static QLineEdit& tutorBox() { return *window().txtTutorName; }
    // Focuses the box first so the key clicks arrive as typing into it.
    static void typeInto(QLineEdit& box, const QString& keys)
    {
        box.setFocus();
        QTest::keyClicks(&box, keys);
    }
    // Return is how the tests leave the box and make it act; they expect the focus to move to the
    // grid.
    static void leave(QLineEdit& box) { QTest::keyClick(&box, Qt::Key_Return); }
    CellAssignment cell() const
    {
        // FindSlot gives 0 when the cell has no slot; an empty assignment is returned then, so an
        // unassigned cell compares equal to CellAssignment{}.
        const int32_t slot = school.FindSlot(shown, 1, 1);
        return slot == 0 ? CellAssignment{} : SchoolBuilder::Contents(slot);
    }

    int32_t smith = 0, shown = 0;
};

TEST_F(NameBoxesTest, TypingCompletesFromTheListAndSelectsTheTail)
{
    QLineEdit& box = tutorBox();
    typeInto(box, QStringLiteral("sm"));
    // Lowercase "sm" completes case-insensitively to the first match "Smith", and the 3 completed
    // letters "ith" are selected.
    EXPECT_EQ(box.text(), QStringLiteral("Smith"));
    EXPECT_EQ(box.selectedText(), QStringLiteral("ith"));
    // The "y" replaces the selected "ith", giving "Smy", which completes to "Smythe" with "the"
    // selected.
    typeInto(box, QStringLiteral("y"));
    EXPECT_EQ(box.text(), QStringLiteral("Smythe"));
    EXPECT_EQ(box.selectedText(), QStringLiteral("the"));

    // Backspace takes the tail away and does not complete; the next letter does.
    QTest::keyClick(&box, Qt::Key_Backspace);
    // Backspace deletes only the selected tail, leaving "Smy" uncompleted.
    EXPECT_EQ(box.text(), QStringLiteral("Smy"));
    typeInto(box, QStringLiteral("t"));
    EXPECT_EQ(box.text(), QStringLiteral("Smythe"));
    EXPECT_EQ(box.selectedText(), QStringLiteral("he"));

    // No name starts so: the text stays as typed.
    box.clear();
    // No tutor starts with "Zx", so nothing is added or selected.
    typeInto(box, QStringLiteral("Zx"));
    EXPECT_EQ(box.text(), QStringLiteral("Zx"));
    EXPECT_TRUE(box.selectedText().isEmpty());
}

TEST_F(NameBoxesTest, EnterTicksTheEntryAndEnterAgainUnticksIt)
{
    QLineEdit& box = tutorBox();
    typeInto(box, QStringLiteral("Smi"));
    ASSERT_EQ(box.text(), QStringLiteral("Smith"));
    leave(box);
    EXPECT_TRUE(grid().hasFocus());
    EXPECT_EQ(cell(), CellAssignment{.tutors = {smith}});
    // Smith is on the first of the cell's three text lines, and the other two lines are empty.
    EXPECT_EQ(grid().TextMatrix(1, 1), QStringLiteral("Smith\n\n"));
    const FlexGrid& list = *window().gTutor;
    EXPECT_EQ(list.CellCheckedAt(RowOf(list, QStringLiteral("Smith")), ResourceLists::SelCol), FlexGrid::Checked);

    // The box keeps its text; passing through it acts no more.
    EXPECT_EQ(box.text(), QStringLiteral("Smith"));
    // Focus moved in and out by mouse with no typing leaves the cell as it is.
    box.setFocus(Qt::MouseFocusReason);
    grid().setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(cell(), CellAssignment{.tutors = {smith}});

    // Enter in it again toggles the entry.
    box.setFocus(Qt::MouseFocusReason);
    // With Smith already held, a second Enter on the same text unticks him and the cell is empty
    // again.
    leave(box);
    EXPECT_EQ(cell(), CellAssignment{});
    EXPECT_EQ(list.CellCheckedAt(RowOf(list, QStringLiteral("Smith")), ResourceLists::SelCol), FlexGrid::Unchecked);
}

TEST_F(NameBoxesTest, ANameLongerThanTheBoxCompletesAndEnterTicksItsOwnEntry)
{
    // "Stafford " is 9 characters, so the name is 40500 characters long, longer than the box shows
    // after completion.
    const QString longName = QStringLiteral("Stafford ").repeated(4500);
    const int32_t stafford = school.AddTutor(longName);
    // The tutor is added straight to the store, so the lists are refreshed and the cell is clicked
    // again before the box can complete to it.
    window().RefreshResources();
    window().g_Click();
    QLineEdit& box = tutorBox();
    typeInto(box, QStringLiteral("STA"));
    ASSERT_LT(box.text().size(), longName.size());
    EXPECT_TRUE(longName.startsWith(box.text()));
    // The selected tail starts after the 3 typed letters, even though the box holds only a prefix
    // of the name.
    EXPECT_EQ(box.selectionStart(), 3);
    leave(box);
    EXPECT_EQ(cell(), CellAssignment{.tutors = {stafford}});
    // There are 4 rows: the reserved row, Smith, Smythe and Stafford, so the shortened text did
    // not create a tutor.
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) AS n FROM Tutor")), 4); // no new tutor; the reserved row
    const FlexGrid& list = *window().gTutor;
    // The list shows 3 tutors; the reserved row is not listed.
    EXPECT_EQ(list.Rows() - 1, 3);
    EXPECT_EQ(list.CellCheckedAt(RowOf(list, longName), ResourceLists::SelCol), FlexGrid::Checked);
}

TEST_F(NameBoxesTest, ClickingThroughABoxActsOnNothing)
{
    // Smith is held before the box is used, so any wrong action on leaving would untick him or add
    // a tutor.
    school.Assign(shown, 1, 1, {.tutors = {smith}});
    window().g_Click();
    tutorBox().setText(QStringLiteral("Smith")); // left there earlier
    QTest::mouseClick(&tutorBox(), Qt::LeftButton);
    ASSERT_TRUE(tutorBox().hasFocus());
    ClickCell(grid(), 1, 1);
    ASSERT_TRUE(grid().hasFocus());
    EXPECT_EQ(cell(), CellAssignment{.tutors = {smith}});
    // There are 3 rows: the reserved row, Smith and Smythe, so no tutor was created from the stale
    // text.
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) AS n FROM Tutor")), 3); // with the reserved row

    // Arrow keys in it are no typing either.
    QTest::mouseClick(&tutorBox(), Qt::LeftButton);
    // Moving the text cursor with an arrow key does not count as typing, so leaving still acts on
    // nothing.
    QTest::keyClick(&tutorBox(), Qt::Key_Left);
    ClickCell(grid(), 1, 1);
    EXPECT_EQ(cell(), CellAssignment{.tutors = {smith}});
}

TEST_F(NameBoxesTest, ANameTypedButNotEnteredIsNotAssignedToTheNextTimetable)
{
    const int32_t next = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
    // The toolbar list is refreshed so the new 7B timetable appears in the View button's menu.
    window().RefreshToolbarTimetables();
    typeInto(tutorBox(), QStringLiteral("Smi"));
    ASSERT_TRUE(tutorBox().hasFocus());
    // Chosen from the View button's list: the load moves the focus to the grid.
    QAction* entry = window().ToolBarTimetableMenu()->actions().at(1);
    // Entry 0 is the shown 7A; entry 1 must be 7B.
    ASSERT_TRUE(entry->text().startsWith(QStringLiteral("Class 7B")));
    entry->trigger();
    ASSERT_EQ(ModMain::TimetableID, next);
    EXPECT_TRUE(grid().hasFocus());
    // Neither a tutor link nor a slot was made for either timetable by the typed "Smi".
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) AS n FROM TutorSlot")), 0);
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) AS n FROM Slot")), 0);

    // Nor does a dialog's coming and going make it act.
    typeInto(tutorBox(), QStringLiteral("Smy"));
    // Escape closes the manage dialog without changes; the handler is registered before the
    // command runs.
    WhenModal(QStringLiteral("frmManage"), [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    Action(QStringLiteral("mnuToolsManageTutors"))->trigger();
    // The offscreen platform leaves the window inactive after a dialog; a desktop activates it again.
    window().activateWindow();
    // Focus must be back in the box with "Smy" in it, so the next focus change is the case under
    // test.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    ASSERT_TRUE(tutorBox().hasFocus());
    grid().setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) AS n FROM TutorSlot")), 0);
}

TEST_F(NameBoxesTest, ANewNameIsCreatedAppendedAndTicked)
{
    const struct {
        const char* what;
        EntityKind kind;
        const char* table;
    } boxes[] = {
        {"tutor", EntityKind::Tutor, "Tutor"},
        {"subject", EntityKind::Subject, "Subject"},
        {"room", EntityKind::Room, "Room"},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.what);
        QLineEdit& box = *window().Panel(b.kind).NameBox();
        // Typed with markup and an ampersand; stored and listed as typed.
        const QString name = QStringLiteral("A<b>&'x");
        // The name has markup, an ampersand and an apostrophe; it sorts before Smith, so finding
        // it on the last row shows it was appended, not sorted in.
        typeInto(box, name);
        ASSERT_EQ(box.text(), name);
        leave(box);

        // The name is bound as a parameter, so its quote and markup reach the query unchanged.
        const auto rs = ModMain::SQLite().Execute(
            QStringLiteral("SELECT id FROM %1 WHERE name = ?").arg(QLatin1String(b.table)), {name});
        ASSERT_FALSE(rs.Eof());
        const int32_t id = rs.Long(QStringLiteral("id"));
        const FlexGrid& list = *window().Panel(b.kind).List();
        // Appended at the end, not sorted in, and ticked for the cell.
        const int last = list.Rows() - 1;
        // The last row's name and row data must match the new entity's stored name and id.
        EXPECT_EQ(list.TextMatrix(last, ResourceLists::NameCol), name);
        EXPECT_EQ(Common::ToLong(list.RowData(last)), id);
        EXPECT_EQ(list.CellCheckedAt(last, ResourceLists::SelCol), FlexGrid::Checked);
        const CellAssignment c = cell();
        // Picks the cell's id vector for the box's kind; the cell must hold exactly the new id
        // there.
        const std::vector<int32_t>& got = b.kind == EntityKind::Tutor ? c.tutors
            : b.kind == EntityKind::Subject                           ? c.subjects
                                                                      : c.rooms;
        EXPECT_EQ(got, std::vector<int32_t>{id});
    }
    // The comparison yields 1 only when the new tutor's DisplayName equals its name.
    EXPECT_EQ(
        Number(QStringLiteral("SELECT DisplayName = name AS n FROM Tutor WHERE name = ?"), {QStringLiteral("A<b>&'x")}),
        1);
}

TEST_F(NameBoxesTest, OnATitleCellTheNewEntryIsMadeButNothingAssigned)
{
    // Row 0 is the grid's title row, which has no cell to assign to.
    grid().SetRow(0);
    grid().SetCol(1);
    typeInto(tutorBox(), QStringLiteral("Newman"));
    leave(tutorBox());
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) AS n FROM Tutor WHERE name = 'Newman'")), 1);
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) AS n FROM Slot")), 0);
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) AS n FROM TutorSlot")), 0);

    // An empty box acts on no row.
    tutorBox().clear();
    // Focus passes through the empty box; the count below stays at 4: the reserved row, Smith,
    // Smythe and Newman.
    tutorBox().setFocus();
    grid().setFocus();
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) AS n FROM Tutor")), 4); // with the reserved row
}

TEST_F(NameBoxesTest, SpaceInAListTicksItsCurrentRow)
{
    FlexGrid& list = *window().gTutor;
    list.setFocus();
    list.SetRow(RowOf(list, QStringLiteral("Smith")));
    // Space toggles the tick of the list's current row for the grid's cell; the second press
    // removes Smith again.
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_EQ(cell(), CellAssignment{.tutors = {smith}});
    EXPECT_EQ(list.CellCheckedAt(RowOf(list, QStringLiteral("Smith")), ResourceLists::SelCol), FlexGrid::Checked);
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_EQ(cell(), CellAssignment{});
}

TEST_F(NameBoxesTest, ClosingTheWindowIsNoLeavingOfTheBox)
{
    typeInto(tutorBox(), QStringLiteral("Zed"));
    ASSERT_TRUE(tutorBox().hasFocus());
    Action(QStringLiteral("mnuFileExit"))->trigger();
    // Events are processed so the window really closes before Reopen.
    QApplication::processEvents();
    Reopen();
    // Closing while "Zed" is typed must not create the tutor.
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) AS n FROM Tutor WHERE name = 'Zed'")), 0);
}
