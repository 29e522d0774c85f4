// Presses on the lists assign entities to the grid's current cell and remove
// them, with the clash question for a busy tutor or room.
#include "DisplayFixture.h"

#include "editor/ResourceLists.h"
#include "editor/ResourcePanel.h"
#include "editor/frmClash.h"
#include "store/Common.h"
#include "support/Dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

using ModMain::EntityKind;

namespace {

// The list grid of the panel for this kind of entity, taken from the single main window.
FlexGrid& listOf(EntityKind kind)
{
    return *frmMain::Instance().Panel(kind).List();
}

} // namespace

// Class 7A's timetable is shown. Smith has a timetable of his own; Jones
// teaches 7B on Monday, period 1; room R1 is free.
class CellEditingTest : public DisplayTest, protected CellPeople {
protected:
    void SetUp() override
    {
        // The base setup runs first, so the school and window exist before people and timetables
        // are added. The window loads and shows 7A only after Jones's lesson in 7B is written, so
        // the lists can reflect it.
        DisplayTest::SetUp();
        TestDialogs::InstallUnscriptedHandlers();
        AddPeople(school);
        shown = school.AddClassTimetable(c7a);
        smithTT = school.AddTutorTimetable(smith);
        other = school.AddClassTimetable(c7b);
        school.Assign(other, 1, 1, {.tutors = {jones}});
        window().LoadTimetable(shown);
        ShowWindow();
    }

    // Makes the body cell of the day and period current, as a click would.
    void pick(int day, int period)
    {
        // When Timetable_TimeOnTop is set, the grid's rows are days and its columns periods;
        // otherwise they are swapped.
        const bool daysAsRows = ModMain::Timetable_TimeOnTop;
        grid().SetRow(daysAsRows ? day : period);
        grid().SetCol(daysAsRows ? period : day);
        // Runs the grid's click handler, as a real click would, so the lists are refreshed for the
        // new current cell.
        window().g_Click();
    }

    // A mouse press on the list's cell of the entity's row.
    static void press(EntityKind kind, const QString& name, Qt::MouseButton button = Qt::LeftButton,
                      int col = ResourceLists::SelCol, Qt::KeyboardModifiers modifiers = {})
    {
        FlexGrid& list = listOf(kind);
        // Row 0 is the title row, so a name that is not found fails here. ASSERT leaves only this
        // helper, and the calling test goes on.
        const int row = RowOf(list, name);
        ASSERT_GT(row, 0) << name.toStdString();
        // Scrolls the cell into view so that its visual rectangle lies inside the viewport.
        list.ShowCell(row, col);
        const QPoint at = list.visualRect(list.model()->index(row, col)).center();
        // Both press and release land on the cell's centre, giving one whole click with the given
        // button and modifiers.
        QTest::mousePress(list.viewport(), button, modifiers, at);
        QTest::mouseRelease(list.viewport(), button, modifiers, at);
    }

    static bool ticked(EntityKind kind, const QString& name)
    {
        const FlexGrid& list = listOf(kind);
        // True only when the selection cell is fully checked.
        return list.CellCheckedAt(RowOf(list, name), ResourceLists::SelCol) == FlexGrid::Checked;
    }
    static QString status(EntityKind kind, const QString& name)
    {
        const FlexGrid& list = listOf(kind);
        return list.TextMatrix(RowOf(list, name), ResourceLists::StatusCol);
    }
    CellAssignment cell(int day, int period) const
    {
        // FindSlot returns 0 when the time has no slot; an empty assignment then stands for the
        // untouched cell.
        const int32_t slot = school.FindSlot(shown, day, period);
        return slot == 0 ? CellAssignment{} : SchoolBuilder::Contents(slot);
    }
    static int32_t rows(const char* table)
    {
        // Counts every row of the named table; the name is spliced into the SQL text as given.
        return Number(QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(QLatin1String(table)));
    }

    int32_t shown = 0, smithTT = 0, other = 0;
};

TEST_F(CellEditingTest, TickMakesTheSlotAndUntickRemovesWhatWasMirrored)
{
    // Smith's own timetable already holds Maths with 7A at this time, which the untick below is
    // expected to clear.
    school.Assign(smithTT, 2, 3, {.subjects = {maths}, .classes = {c7a}});
    pick(2, 3);
    // Cell data 0 means no slot exists yet for this cell.
    ASSERT_EQ(Common::ToLong(grid().CellData()), 0);

    press(EntityKind::Tutor, QStringLiteral("Smith"));
    press(EntityKind::Subject, QStringLiteral("Maths"));
    const int32_t slot = school.FindSlot(shown, 2, 3);
    ASSERT_NE(slot, 0);
    // The first tick creates the slot and stores its ID as the cell's data.
    EXPECT_EQ(Common::ToLong(grid().CellData()), slot);
    EXPECT_EQ(cell(2, 3), (CellAssignment{.tutors = {smith}, .subjects = {maths}}));
    // The cell text has one line each for the tutor and the subject, plus an empty last line.
    EXPECT_EQ(grid().Text(), QStringLiteral("Smith\nMaths\n"));
    EXPECT_TRUE(ticked(EntityKind::Tutor, QStringLiteral("Smith")));
    EXPECT_EQ(status(EntityKind::Tutor, QStringLiteral("Smith")), QStringLiteral("-"));
    EXPECT_TRUE(ticked(EntityKind::Subject, QStringLiteral("Maths")));

    // Unticking Smith empties his own timetable at that time of the cell's
    // subject and of 7A, then takes him out of the cell.
    press(EntityKind::Tutor, QStringLiteral("Smith"));
    EXPECT_EQ(cell(2, 3), CellAssignment{.subjects = {maths}});
    EXPECT_EQ(SchoolBuilder::Contents(school.FindSlot(smithTT, 2, 3)), CellAssignment{});
    EXPECT_FALSE(ticked(EntityKind::Tutor, QStringLiteral("Smith")));
    EXPECT_EQ(status(EntityKind::Tutor, QStringLiteral("Smith")), QStringLiteral("Avail"));
    EXPECT_EQ(grid().Text(), QStringLiteral("\nMaths\n"));
}

TEST_F(CellEditingTest, PressesThatWriteNothing)
{
    const struct {
        const char* what;
        // -1 for both row and column leaves no current cell.
        int row, col; // of the timetable grid; -1: no current cell
        int listCol;
    } cases[] = {
        {"title row", 0, 1, ResourceLists::SelCol},         {"title column", 1, 0, ResourceLists::SelCol},
        {"no current cell", -1, -1, ResourceLists::SelCol}, {"name column", 1, 1, ResourceLists::NameCol},
        {"status column", 1, 1, ResourceLists::StatusCol},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set without g_Click, so the lists keep whatever they showed before.
        grid().SetRow(c.row);
        grid().SetCol(c.col);
        for (const EntityKind kind : {EntityKind::Tutor, EntityKind::Subject, EntityKind::Room})
            press(kind,
                  kind == EntityKind::Tutor      ? QStringLiteral("Smith")
                      : kind == EntityKind::Room ? QStringLiteral("R1")
                                                 : QStringLiteral("Maths"),
                  Qt::LeftButton, c.listCol);
        // Each case must leave only the setup's data: one slot and one tutor link for Jones in 7B,
        // and no subject or room links.
        EXPECT_EQ(rows("Slot"), 1); // Jones's lesson in 7B
        EXPECT_EQ(rows("TutorSlot"), 1);
        EXPECT_EQ(rows("SubjectSlot") + rows("RoomSlot"), 0);
        EXPECT_FALSE(ticked(EntityKind::Tutor, QStringLiteral("Smith")));
    }
}

TEST_F(CellEditingTest, ABusyTutorIsAssignedOnlyAfterYes)
{
    pick(1, 1);
    // Jones teaches 7B at day 1, period 1, so he is busy at this time of 7A.
    ASSERT_EQ(status(EntityKind::Tutor, QStringLiteral("Jones")), QStringLiteral("Busy"));

    // No: nothing written, the row as it was; the box's state is stored.
    WhenModal(QStringLiteral("frmClash"), [](QWidget* w) { static_cast<frmClash*>(w)->cmdNo->click(); });
    // WhenModal's handler answers the clash question that this press opens.
    press(EntityKind::Tutor, QStringLiteral("Jones"));
    EXPECT_EQ(rows("Slot"), 1);
    EXPECT_FALSE(ticked(EntityKind::Tutor, QStringLiteral("Jones")));
    EXPECT_EQ(status(EntityKind::Tutor, QStringLiteral("Jones")), QStringLiteral("Busy"));
    // Even a No stores the state of the box, here unticked, under AllowClashes.
    EXPECT_EQ(Config(QStringLiteral("AllowClashes")), QStringLiteral("False"));

    // Yes with the box ticked: assigned, a clash; the next question starts ticked and is still asked.
    WhenModal(QStringLiteral("frmClash"), [](QWidget* w) {
        auto* d = static_cast<frmClash*>(w);
        d->chkDontShow->setChecked(true);
        d->cmdYes->click();
    });
    press(EntityKind::Tutor, QStringLiteral("Jones"));
    EXPECT_EQ(cell(1, 1), CellAssignment{.tutors = {jones}});
    EXPECT_TRUE(ticked(EntityKind::Tutor, QStringLiteral("Jones")));
    EXPECT_EQ(status(EntityKind::Tutor, QStringLiteral("Jones")), QStringLiteral("Clash"));
    // A Yes with the box ticked stores "True", and the status shows the clash.
    EXPECT_EQ(Config(QStringLiteral("AllowClashes")), QStringLiteral("True"));

    pick(1, 1);
    // Unticking removes Jones without asking.
    press(EntityKind::Tutor, QStringLiteral("Jones")); // untick: no question
    bool startedTicked = false;
    WhenModal(QStringLiteral("frmClash"), [&](QWidget* w) {
        auto* d = static_cast<frmClash*>(w);
        startedTicked = d->chkDontShow->isChecked();
        // Escape declines the question, so the cell is left empty.
        QTest::keyClick(d, Qt::Key_Escape);
    });
    press(EntityKind::Tutor, QStringLiteral("Jones"));
    // The question starts ticked from the stored "True", yet it is still asked.
    EXPECT_TRUE(startedTicked);
    EXPECT_EQ(cell(1, 1), CellAssignment{});
}

TEST_F(CellEditingTest, FreeEntitiesAreAssignedWithoutAQuestion)
{
    pick(1, 2); // Jones is free at period 2
    for (const auto& [kind, name] :
         {std::pair{EntityKind::Tutor, QStringLiteral("Jones")}, std::pair{EntityKind::Room, QStringLiteral("R1")},
          std::pair{EntityKind::Subject, QStringLiteral("Maths")}})
        press(kind, name);
    EXPECT_EQ(cell(1, 2), (CellAssignment{.tutors = {jones}, .subjects = {maths}, .rooms = {r1}}));
    // No question was asked, so AllowClashes is never written.
    EXPECT_EQ(Config(QStringLiteral("AllowClashes")), QStringLiteral("<missing>"));
}

TEST_F(CellEditingTest, ShiftOrCtrlWithAPressActsOnThePressedRowOnly)
{
    pick(1, 2);
    // Each pass ends with the cell empty, so the Ctrl pass starts from the same state as the Shift
    // pass.
    for (const Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier}) {
        SCOPED_TRACE(modifier == Qt::ShiftModifier ? "Shift" : "Ctrl");
        press(EntityKind::Tutor, QStringLiteral("Jones"));
        ASSERT_EQ(cell(1, 2), CellAssignment{.tutors = {jones}});
        // Jones's row is current; the press is on Smith's box.
        press(EntityKind::Tutor, QStringLiteral("Smith"), Qt::LeftButton, ResourceLists::SelCol, modifier);
        // With a modifier the press adds the pressed row, Smith, and does not move to the current
        // row, Jones.
        EXPECT_EQ(cell(1, 2), (CellAssignment{.tutors = {smith, jones}}));
        press(EntityKind::Tutor, QStringLiteral("Jones"), Qt::LeftButton, ResourceLists::SelCol, modifier);
        EXPECT_EQ(cell(1, 2), CellAssignment{.tutors = {smith}});
        EXPECT_TRUE(ticked(EntityKind::Tutor, QStringLiteral("Smith")));
        EXPECT_FALSE(ticked(EntityKind::Tutor, QStringLiteral("Jones")));
        press(EntityKind::Tutor, QStringLiteral("Smith"), Qt::LeftButton, ResourceLists::SelCol, modifier);
        EXPECT_EQ(cell(1, 2), CellAssignment{});
    }
}

TEST_F(CellEditingTest, AStaleListNeitherDuplicatesNorRemovesUnseenRows)
{
    pick(1, 2);
    press(EntityKind::Tutor, QStringLiteral("Smith"));
    // The list no longer shows Smith ticked; the cell still holds him.
    ModMain::DeselectGridList(*window().gTutor);
    press(EntityKind::Tutor, QStringLiteral("Smith"));
    // The press went by what the cell holds, Smith, and removed him instead of adding a second
    // link.
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) AS n FROM TutorSlot WHERE TutorID = ?"), {smith}), 0);
    EXPECT_FALSE(ticked(EntityKind::Tutor, QStringLiteral("Smith")));

    // The list shows Jones ticked; the cell never held him: his lesson in 7B stays.
    const int row = RowOf(*window().gTutor, QStringLiteral("Jones"));
    window().gTutor->SetRow(row);
    window().gTutor->SetCol(ResourceLists::SelCol);
    window().gTutor->SetCellChecked(FlexGrid::Checked);
    // The list says Jones is ticked, but the cell does not hold him, so the press adds him.
    press(EntityKind::Tutor, QStringLiteral("Jones"));
    EXPECT_EQ(cell(1, 2), CellAssignment{.tutors = {jones}});
    // Adding Jones here leaves his own lesson in 7B untouched.
    EXPECT_EQ(SchoolBuilder::Contents(school.FindSlot(other, 1, 1)), CellAssignment{.tutors = {jones}});
}

TEST_F(CellEditingTest, RightPressOffersTheDetailsOfABusyTutorOnly)
{
    QMenu* menu = window().mnuTutorRightClick;
    pick(1, 1);
    press(EntityKind::Tutor, QStringLiteral("Smith"), Qt::RightButton);
    // Smith is free at this time, so a right press opens no menu and records no busy slots.
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(ModMain::gBusySlotCount, 0);
    press(EntityKind::Room, QStringLiteral("R1"), Qt::RightButton);
    // Right presses on rooms and subjects open no menu either, even for a free entity.
    press(EntityKind::Subject, QStringLiteral("Maths"), Qt::RightButton);
    EXPECT_FALSE(menu->isVisible());

    press(EntityKind::Tutor, QStringLiteral("Jones"), Qt::RightButton);
    ASSERT_TRUE(menu->isVisible());
    // The busy slot list is 1-based, and its one entry is Jones's slot in 7B.
    ASSERT_EQ(ModMain::gBusySlotCount, 1);
    EXPECT_EQ(ModMain::gBusySlotID[1], school.FindSlot(other, 1, 1));
    // Opening the menu writes nothing.
    EXPECT_EQ(rows("Slot"), 1);

    TestDialogs::ScriptedBoxes boxes({MsgBox::vbOK});
    QAction* details = menu->findChild<QAction*>(QStringLiteral("mnuTutorRightClick_Details"));
    ASSERT_NE(details, nullptr);
    details->trigger();
    // Hidden here because the menu would otherwise stay open after the action runs.
    menu->hide();
    ASSERT_EQ(boxes.prompts.size(), 1);
    EXPECT_EQ(boxes.prompts[0],
              QStringLiteral("This tutor is also allocated on the following timetables:\r\nClass 7B\r\n"));
    EXPECT_EQ(boxes.codes[0], MsgBox::vbInformation);
}
