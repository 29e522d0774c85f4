// Tools, Manage Tutors, Subjects, Rooms and Classes, the capacity report and
// the About box as the main window opens them.
#include "DisplayFixture.h"

#include "editor/ResourceLists.h"
#include "resources/EntityDialog.h"
#include "resources/frmManage.h"
#include "support/Dialogs.h"
#include "support/EditDialogs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace {

// One row per Manage command, read by EveryManageCommandRefreshesTheListsAndTheGrid: the menu
// action's object name, the tab the dialog must open on, the main window's list for that kind, and
// the prefix of the names SetUp gives that kind.
struct Command {
    const char* action;
    int tab;
    // A pointer to member, read as window().*list, so one loop body can check whichever of gTutor,
    // gSubject, gRoom or gClass belongs to the command.
    FlexGrid* frmMain::*list;
    const char* prefix; // of the entities' names, so each kind's names differ
};

// The prefixes match SetUp's names, so prefix plus "Bea" names the entity a pass deletes and
// prefix plus "Cal" the one that must stay ticked; for example "Room " gives "Room Bea" and "Room
// Cal".
const Command kCommands[] = {
    {"mnuToolsManageTutors", frmManage::TutorsTab, &frmMain::gTutor, "Tutor "},
    {"mnuToolsManageSubjects", frmManage::SubjectsTab, &frmMain::gSubject, "Subject "},
    {"mnuToolsManageRooms", frmManage::RoomsTab, &frmMain::gRoom, "Room "},
    {"mnuToolsManageClasses", frmManage::ClassesTab, &frmMain::gClass, "Class "},
};

// Runs `act` on the manage dialog that the command opens, then closes it.
void InManageDialog(std::function<void(frmManage&)> act)
{
    // The handler is registered before the command is triggered, so it is waiting when the modal
    // dialog appears; the moved-in act is kept alive inside the lambda for that later call.
    WhenModal(QStringLiteral("frmManage"), [act = std::move(act)](QWidget* modal) {
        auto& dialog = *static_cast<frmManage*>(modal);
        act(dialog);
        // cmdCancel is indexed by tab like the lists, so Cancel is pressed on whichever tab is
        // current after act, which ends the dialog and lets the test go on to check the window.
        QTest::mouseClick(dialog.cmdCancel[size_t(dialog.tsMain->currentIndex())], Qt::LeftButton);
    });
}

// Selects the entry with the name in the dialog's current tab.
void SelectEntry(frmManage& dialog, const QString& name)
{
    // The lists are indexed by the current tab, so the caller must have the right tab showing;
    // currentIndex returns an int, hence the cast.
    QListWidget& list = *dialog.lists[size_t(dialog.tsMain->currentIndex())];
    const auto found = list.findItems(name, Qt::MatchExactly);
    // An ASSERT in a void helper leaves only this helper, not the test; a missing name or a
    // duplicate fails here with the name in the message, and the list's current item is then not
    // set.
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    list.setCurrentItem(found.first());
}

} // namespace

// Every test starts with a room timetable whose Monday, period 2 cell holds both Bea and Cal of
// all four kinds, with the grid cursor on it.
class ManageCommands : public DisplayTest {
protected:
    // A room's timetable (every list in use, tutors, subjects and classes in
    // the cells' texts) with its cursor on Monday, period 2, a cell that
    // holds two entities of every kind.
    void SetUp() override
    {
        DisplayTest::SetUp();
        // Bea is added before Cal for each kind, and held collects every id, so held.tutors is
        // {Tutor Bea, Tutor Cal} and so on.
        for (const char* name : {"Bea", "Cal"}) {
            const QString n = QLatin1String(name);
            held.tutors.push_back(school.AddTutor(QStringLiteral("Tutor ") + n));
            held.subjects.push_back(school.AddSubject(QStringLiteral("Subject ") + n));
            held.rooms.push_back(school.AddRoom(QStringLiteral("Room ") + n));
            held.classes.push_back(school.AddClass(QStringLiteral("Class ") + n));
        }
        // "Owner" has no "Room " prefix and is not in held, so it stays out of the held cell and
        // is the room whose timetable is shown.
        timetable = school.AddRoomTimetable(school.AddRoom(QStringLiteral("Owner")));
        // Day 1, period 2 is the cell at grid row 1, column 2, where the cursor is put below.
        school.Assign(timetable, 1, 2, held);
        school.Assign(timetable, 2, 3, {.subjects = {held.subjects.back()}}); // drawn after the held cell
        window().LoadTimetable(timetable);
        ShowWindow();
        // The cursor is moved and then g_Click is called, as the other display tests do after
        // SetRow and SetCol, so the lists are ticked for this cell.
        grid().SetRow(1);
        grid().SetCol(2);
        window().g_Click();
    }

    // Looks the menu action up by its object name and triggers it; the manage dialog's handler
    // must already be registered.
    static void Run(const char* action) { Action(QLatin1String(action))->trigger(); }
    // Each command must leave the cursor on row 1, column 2 after the lists and grid are
    // refreshed.
    static void ExpectCursorOnTheHeldCell()
    {
        EXPECT_EQ(grid().Row(), 1);
        EXPECT_EQ(grid().Col(), 2);
    }

    CellAssignment held;
    int32_t timetable = 0;
};

TEST_F(ManageCommands, ATutorAddedInManageTutorsIsListedAtOnce)
{
    InManageDialog([](frmManage& dialog) {
        EXPECT_EQ(dialog.tsMain->currentIndex(), frmManage::TutorsTab);
        // The tutor edit dialog's answer is scripted before Add is clicked; the name holds an
        // apostrophe and an ampersand.
        AnswerEditDialog(QStringLiteral("frmTutor"), QStringLiteral("Ann O'Brien & Co"));
        QTest::mouseClick(dialog.cmdAdd[frmManage::TutorsTab], Qt::LeftButton);
    });
    Run("mnuToolsManageTutors");

    FlexGrid& tutors = *window().gTutor;
    // "Ann O'Brien & Co" sorts before "Tutor Bea" and "Tutor Cal", so it is at row 1; it is in no
    // cell, hence "Avail".
    EXPECT_EQ(tutors.TextMatrix(1, ResourceLists::NameCol), QStringLiteral("Ann O'Brien & Co"));
    EXPECT_EQ(tutors.TextMatrix(1, ResourceLists::StatusCol), QStringLiteral("Avail"));
    ExpectCursorOnTheHeldCell();
    const int bea = RowOf(tutors, QStringLiteral("Tutor Bea"));
    // The refresh after the dialog keeps the ticks of the held cell, so Bea is still ticked.
    EXPECT_EQ(tutors.CellCheckedAt(bea, ResourceLists::SelCol), FlexGrid::Checked) << "ticks of the current cell";
}

// A deleted entry leaves its list and the cell's text, so it can't be ticked from a stale list.
TEST_F(ManageCommands, EveryManageCommandRefreshesTheListsAndTheGrid)
{
    for (const Command& c : kCommands) { // each deletes an entity of another kind
        const QString gone = QLatin1String(c.prefix) + QStringLiteral("Bea");
        InManageDialog([&](frmManage& dialog) {
            EXPECT_EQ(dialog.tsMain->currentIndex(), c.tab) << c.action;
            SelectEntry(dialog, gone);
            // Answers the delete confirmation with Yes; the object lives until the end of the
            // lambda, around the click.
            TestDialogs::ScriptedBoxes boxes({MsgBox::vbYes});
            QTest::mouseClick(dialog.cmdDelete[size_t(c.tab)], Qt::LeftButton);
        });
        Run(c.action);

        const FlexGrid& list = *(window().*c.list);
        // RowOf gives -1 for a name not in the list.
        EXPECT_EQ(RowOf(list, gone), -1) << c.action;
        const int cal = RowOf(list, QLatin1String(c.prefix) + QStringLiteral("Cal"));
        // Row 0 is the header, so a found entry has a row above 0.
        ASSERT_GT(cal, 0) << c.action;
        EXPECT_EQ(list.CellCheckedAt(cal, ResourceLists::SelCol), FlexGrid::Checked) << c.action;
        ExpectCursorOnTheHeldCell();
        // The cell text is rebuilt without the deleted name; for subjects, "Subject Cal" stays.
        EXPECT_FALSE(grid().TextMatrix(1, 2).contains(gone))
            << c.action << ": " << grid().TextMatrix(1, 2).toStdString();
    }
}

TEST_F(ManageCommands, ARenamedTutorShowsHisNewNameInTheListAndTheCell)
{
    InManageDialog([](frmManage& dialog) {
        SelectEntry(dialog, QStringLiteral("Tutor Cal"));
        // The edit dialog's handler is nested inside the manage dialog's handler and registered
        // before Edit is clicked, because the edit dialog opens from there.
        WhenModal(QStringLiteral("frmTutor"), [](QWidget* modal) {
            auto* tutor = static_cast<EntityDialog*>(modal);
            tutor->txtName->setText(QStringLiteral("Cyd"));
            // Both the name and the display name are changed, so the new name shows in the list
            // and in the cell text.
            tutor->findChild<QLineEdit*>(QStringLiteral("txtDisplayName"))->setText(QStringLiteral("Cyd"));
            QTest::mouseClick(tutor->cmdOk, Qt::LeftButton);
        });
        QTest::mouseClick(dialog.cmdEdit[frmManage::TutorsTab], Qt::LeftButton);
    });
    // SelectEntry searches the current tab, so finding "Tutor Cal" means the toolbar's Manage
    // button opens the dialog on the Tutors tab.
    window().ToolBar_ButtonClick(QStringLiteral("Manage"));

    EXPECT_GT(RowOf(*window().gTutor, QStringLiteral("Cyd")), 0);
    EXPECT_EQ(RowOf(*window().gTutor, QStringLiteral("Tutor Cal")), -1);
    EXPECT_TRUE(grid().TextMatrix(1, 2).contains(QStringLiteral("Cyd"))) << grid().TextMatrix(1, 2).toStdString();
    ExpectCursorOnTheHeldCell();
}

TEST_F(ManageCommands, CapacityReportAndAboutOpenFromTheirMenus)
{
    bool reportShown = false;
    WhenModal(QStringLiteral("frmCapacityReport"), [&reportShown](QWidget* modal) {
        reportShown = true;
        auto* g = modal->findChild<FlexGrid*>(QStringLiteral("g"));
        ASSERT_NE(g, nullptr);
        // Tutor Bea is on the report's first data row; SetUp assigns Bea to one cell.
        EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("Tutor Bea"));
        EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("1"));
        static_cast<QDialog*>(modal)->reject();
    });
    Run("mnuToolsCapacityReport");
    EXPECT_TRUE(reportShown); // the command showed the report before it returned
    bool aboutShown = false;
    WhenModal(QStringLiteral("frmAbout"), [&aboutShown](QWidget* modal) {
        aboutShown = true;
        static_cast<QDialog*>(modal)->accept();
    });
    Run("mnuHelpAbout");
    EXPECT_TRUE(aboutShown);
}

// The shown timetable's owner renamed, then deleted: the caption and the
// View button's list follow at once.
TEST_F(ManageCommands, TheCaptionAndTheViewListShowTheOwnersCurrentName)
{
    // Reads the first entry of the View button's menu, the one for the shown timetable.
    const auto viewEntry = [] { return window().ToolBarTimetableMenu()->actions().at(0)->text(); };
    ASSERT_EQ(window().windowTitle(), QStringLiteral("Periodix - Room Owner"));
    InManageDialog([](frmManage& dialog) {
        // The room tab lists the owner under its bare name "Owner", which SelectEntry matches
        // exactly.
        SelectEntry(dialog, QStringLiteral("Owner"));
        WhenModal(QStringLiteral("frmRoom"), [](QWidget* modal) {
            auto* room = static_cast<EntityDialog*>(modal);
            room->txtName->setText(QStringLiteral("Hall"));
            QTest::mouseClick(room->cmdOk, Qt::LeftButton);
        });
        QTest::mouseClick(dialog.cmdEdit[frmManage::RoomsTab], Qt::LeftButton);
    });
    Run("mnuToolsManageRooms");
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Periodix - Room Hall"));
    // The shown timetable's menu entry carries " - Selected" after its caption.
    EXPECT_EQ(viewEntry(), QStringLiteral("Room Hall - Selected"));

    InManageDialog([](frmManage& dialog) {
        SelectEntry(dialog, QStringLiteral("Hall"));
        TestDialogs::ScriptedBoxes boxes({MsgBox::vbYes});
        QTest::mouseClick(dialog.cmdDelete[frmManage::RoomsTab], Qt::LeftButton);
    });
    Run("mnuToolsManageRooms");
    // After the owner room is deleted, neither the caption nor the menu entry may still name it.
    EXPECT_FALSE(window().windowTitle().contains(QStringLiteral("Hall"))) << window().windowTitle().toStdString();
    EXPECT_FALSE(viewEntry().contains(QStringLiteral("Hall"))) << viewEntry().toStdString();
}
