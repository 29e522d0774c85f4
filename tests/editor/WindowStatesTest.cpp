// The three window states and File, Open Project.
#include "ShellFixture.h"

#include "fixture/DamagedProject.h"
#include "platform/MsgBox.h"
#include "store/ProjectCheck.h"
#include "store/ProjectLock.h"
#include "support/Dialogs.h"
#include "support/OtherProgram.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

namespace {

// Four states a test can put the window in: NoProject is left as the fixture starts, ProjectOnly
// opens an empty project, TimetableShown opens a project holding one class timetable, and
// TimetableClosed opens that project and then closes the timetable it shows.
enum class State { NoProject, ProjectOnly, TimetableShown, TimetableClosed };

// One parameter row: the state to enter and what the window must show in it, each flag checked
// against the window by SwitchExactlyTheirItems.
struct StateCase {
    const char* name;
    State state;
    // Visibility expected for the toolbar, the list panels' area and C1Elastic1 together.
    bool toolbarAndPanels;
    bool editingMenus; // View, Format, Tools, Period, Delete Timetable, Print
    // Whether New and Open timetable are enabled; true once any project is open, with or without a
    // timetable.
    bool newAndOpenTimetable;
    // The exact window title; "Periodix" alone unless a timetable is shown.
    const char* caption;
};

// Googletest finds this overload through the argument's namespace and prints only the case name in
// failure messages, instead of dumping the struct's bytes.
void PrintTo(const StateCase& c, std::ostream* os)
{
    *os << c.name;
}

class WindowStates : public ShellTest, public ::testing::WithParamInterface<StateCase> {
protected:
    // Puts the window into the state through the paths a user takes.
    void Enter(State state)
    {
        frmMain& w = frmMain::Instance();
        // No project is created or opened here, so the window stays as the fixture left it.
        if (state == State::NoProject) return;
        TestProject project;
        // Only ProjectOnly gets an empty project; the other states get the class timetable "7B"
        // that their caption "Periodix - Class 7B" relies on.
        if (state != State::ProjectOnly) AddClassTimetables({QStringLiteral("7B")});
        project.Close();
        // The scripted answer stands in for the user picking the file, so the menu command opens
        // the project through the same path a user would take.
        TestDialogs::ScriptedFiles files({project.Path()});
        w.mnuFileOpenProject_Click();
        // NoTimetable closes the shown timetable, so this state must match ProjectOnly in every
        // flag even though a timetable exists.
        if (state == State::TimetableClosed) w.NoTimetable();
        keep_ = project.Path();
    }
    QString keep_;
};

} // namespace

// Checks every listed item in both directions, so an item enabled in too many states fails as
// surely as one enabled in too few.
TEST_P(WindowStates, SwitchExactlyTheirItems)
{
    const StateCase& c = GetParam();
    Enter(c.state);
    frmMain& w = frmMain::Instance();

    // isHidden tests the widget's own flag; isVisible would be false for all of these because the
    // window itself is never shown here.
    EXPECT_EQ(!w.ToolBar->isHidden(), c.toolbarAndPanels);
    EXPECT_EQ(!w.c1ListControls->isHidden(), c.toolbarAndPanels);
    EXPECT_EQ(!w.C1Elastic1->isHidden(), c.toolbarAndPanels);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.caption));
    // Only TimetableShown may leave a timetable selected; NoTimetable must reset TimetableID to 0.
    EXPECT_EQ(ModMain::TimetableID != 0, c.state == State::TimetableShown);
    // Both the top menus and one item under each are checked, since greying a menu does not grey
    // its items' actions.
    for (const char* name : {"mnuView", "mnuFormat", "mnuTools", "mnuPeriod", "mnuFileDelete", "mnuFilePrintPreview",
                             "mnuViewTimetable", "mnuToolsManageTutors", "mnuPeriodLunch", "mnuFormatFormat"})
        EXPECT_EQ(Action(QString::fromLatin1(name))->isEnabled(), c.editingMenus) << name;
    for (const char* name : {"mnuFileNew", "mnuFileOpen"})
        EXPECT_EQ(Action(QString::fromLatin1(name))->isEnabled(), c.newAndOpenTimetable) << name;
    // These stay enabled in all four states, so a project can always be opened or created and the
    // program left or its help read.
    for (const char* name : {"mnuFile", "mnuFileNewProject", "mnuFileOpenProject", "mnuFileExit", "mnuHelp",
                             "mnuHelpContents", "mnuHelpAbout"})
        EXPECT_TRUE(Action(QString::fromLatin1(name))->isEnabled()) << name;
}

// The name lambda gives each instance its case name, e.g.
// Shell/WindowStates.SwitchExactlyTheirItems/TimetableClosed; the names use only letters, as
// googletest requires.
INSTANTIATE_TEST_SUITE_P(
    Shell, WindowStates,
    ::testing::Values(StateCase{"NoProject", State::NoProject, false, false, false, "Periodix"},
                      StateCase{"ProjectWithoutTimetable", State::ProjectOnly, false, false, true, "Periodix"},
                      StateCase{"TimetableShown", State::TimetableShown, true, true, true, "Periodix - Class 7B"},
                      StateCase{"TimetableClosed", State::TimetableClosed, false, false, true, "Periodix"}),
    [](const auto& info) { return std::string(info.param.name); });

// A greyed menu does not grey its items' shortcuts by itself.
TEST_F(ShellTest, ShortcutsOfGreyedCommandsDoNothing)
{
    frmMain& w = frmMain::Instance();
    w.show();
    w.activateWindow();
    // Key clicks reach shortcuts only in the active window, so the test waits for activation
    // before pressing anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QSignalSpy manageTutors(Action(QStringLiteral("mnuToolsManageTutors")), &QAction::triggered);
    QSignalSpy manageClasses(Action(QStringLiteral("mnuToolsManageClasses")), &QAction::triggered);

    // With no project Manage Tutors is disabled, so Shift+F1 must not trigger it even though its
    // shortcut is still registered.
    QTest::keyClick(&w, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(manageTutors.count(), 0);

    TestProject project;
    AddClassTimetables({QStringLiteral("7B")});
    project.Close();
    TestDialogs::ScriptedFiles files({project.Path()});
    w.mnuFileOpenProject_Click();
    // The Manage dialog is modal; rejecting it lets keyClick return, and a handler is registered
    // before each press since each press opens its own dialog.
    const auto closeManage = [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); };
    WhenModal(QStringLiteral("frmManage"), closeManage);
    QTest::keyClick(&w, Qt::Key_F1, Qt::ShiftModifier);
    // The dialog took focus; without reactivating, Shift+F4 would not reach the main window and
    // Manage Classes would count 0.
    w.activateWindow(); // back from the dialog
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    WhenModal(QStringLiteral("frmManage"), closeManage);
    QTest::keyClick(&w, Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_EQ(manageTutors.count(), 1);
    EXPECT_EQ(manageClasses.count(), 1);
}

TEST_F(ShellTest, OpenProjectShowsTheFirstTimetableOfTheChosenFile)
{
    TestProject project;
    const auto timetables = AddClassTimetables({QStringLiteral("7B"), QStringLiteral("8A")});
    project.Close();
    frmMain& w = frmMain::Instance();
    // Two scripted answers, the same path for both opens below.
    TestDialogs::ScriptedFiles files({project.Path(), project.Path()});

    w.mnuFileOpenProject_Click();
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].title, QStringLiteral("Open Periodix Project"));
    // The request must be for an open dialog, not a save dialog.
    EXPECT_FALSE(files.requests[0].save);
    EXPECT_EQ(ModMain::TimetableID, timetables[0]);
    EXPECT_EQ(w.StatusPanel1(), project.Path());

    // The same file again: closed, reopened, and its first timetable shown, not the one shown before.
    w.LoadTimetable(timetables[1]);
    // Reopening the file it already has closes and reopens it, so the shown timetable goes back
    // from timetables[1] to timetables[0].
    w.mnuFileOpenProject_Click();
    EXPECT_EQ(ModMain::TimetableID, timetables[0]);
    // With no project open the dialog starts wherever it likes; then in the open project's folder.
    ASSERT_EQ(files.requests.size(), 2u);
    // The first request came with no project open, so it carries no starting folder.
    EXPECT_EQ(files.requests[0].folder, QString());
    EXPECT_EQ(files.requests[1].folder, QFileInfo(project.Path()).absolutePath());
    EXPECT_TRUE(ModMain::SQLite().IsDBOpen());
    // The path is stored only at an orderly exit.
    EXPECT_EQ(Config(QStringLiteral("LastDB")), QStringLiteral("<missing>"));
}

TEST_F(ShellTest, CancelledOpenChangesNothing)
{
    TestProject project;
    const auto timetables = AddClassTimetables({QStringLiteral("7B")});
    project.Close();
    frmMain& w = frmMain::Instance();
    // The empty answer acts as a cancelled dialog; the second open must keep the first project,
    // its timetable, toolbar and status path.
    TestDialogs::ScriptedFiles files({project.Path(), QString()});
    w.mnuFileOpenProject_Click();
    w.mnuFileOpenProject_Click();
    EXPECT_EQ(ModMain::SQLite().GetDBFilename(), project.Path());
    EXPECT_EQ(ModMain::TimetableID, timetables[0]);
    EXPECT_FALSE(w.ToolBar->isHidden());
    EXPECT_EQ(w.StatusPanel1(), project.Path());
}

// A file that cannot be opened, that the engine opens but holds no
// project, that is a project of the old format, that is damaged or that
// another program has open is refused, saying why; the program goes on
// with no project.
TEST_F(ShellTest, FailedOpenReportsAndLeavesNoProject)
{
    TestProject project;
    AddClassTimetables({QStringLiteral("7B")});
    project.Close();
    const QString missing = project.Folder() + QStringLiteral("/missing.prdx");
    const QString notes = project.Folder() + QStringLiteral("/notes.prdx");
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A file that is not a database at all, for the NotProject refusal.
    file.write("SQLite format 3? no, just notes");
    file.close();
    const QString damaged = project.Folder() + QStringLiteral("/damaged.prdx");
    ASSERT_TRUE(QFile::copy(project.Path(), damaged));
    // A real project copy with one column dropped, so the check names "missing Slot.DOW" as the
    // reason.
    DamagedProject::RunSql(damaged, "ALTER TABLE Slot DROP COLUMN DOW");
    const QString oldFormat = project.Folder() + QStringLiteral("/old.prdx");
    QFile old(oldFormat);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // A file that starts with the old format's header, padded with 1024 zero bytes.
    old.write(QByteArray("** This file contains an SQLite 2.1 database **") + QByteArray(1024, '\0'));
    old.close();
    const QString empty = project.Folder() + QStringLiteral("/empty.prdx");
    // Opening for writing creates a file of zero length.
    ASSERT_TRUE(QFile(empty).open(QIODevice::WriteOnly));
    const QString inUse = project.Folder() + QStringLiteral("/in use.prdx");
    ASSERT_TRUE(QFile::copy(project.Path(), inUse));
    // Holds the copy open for the rest of the test; its expected fault comes from ProjectLock so
    // the wording matches what the lock check reports.
    OtherProgram other(inUse);

    frmMain& w = frmMain::Instance();
    const std::pair<QString, ProjectFault> cases[] = {{missing, {Refusal::Missing, {}}},
                                                      {notes, {Refusal::NotProject, {}}},
                                                      {oldFormat, {Refusal::OldFormat, {}}},
                                                      {empty, {Refusal::Empty, {}}},
                                                      {damaged, {Refusal::Damaged, QStringLiteral("missing Slot.DOW")}},
                                                      {inUse, ProjectLock::InUseFault(inUse)}};
    // Each case first opens the good project, so the checks below also prove a failed open closes
    // the project that was open before it.
    for (const auto& [bad, fault] : cases) {
        TestDialogs::ScriptedBoxes boxes({MsgBox::vbOK});
        TestDialogs::ScriptedFiles files({project.Path(), bad});
        w.mnuFileOpenProject_Click();
        ASSERT_NE(ModMain::TimetableID, 0);
        // Taken before the failed open, so the refused file can be shown unchanged afterwards.
        const QByteArray before = DamagedProject::Bytes(bad);
        w.mnuFileOpenProject_Click();

        ASSERT_EQ(boxes.prompts.size(), 1);
        // The reason on a line of its own, where the error's description stands.
        EXPECT_EQ(boxes.prompts[0], QStringLiteral("Unable to open project file ") + bad + QStringLiteral(".\r\n")
                                        + ProjectCheck::Reason(fault) + QStringLiteral("\r\n0"));
        EXPECT_EQ(boxes.codes[0], MsgBox::vbCritical | MsgBox::vbOKOnly);
        EXPECT_EQ(DamagedProject::Bytes(bad), before);
        EXPECT_FALSE(ModMain::SQLite().IsDBOpen()); // the project open before is closed too
        EXPECT_EQ(ModMain::TimetableID, 0);
        EXPECT_TRUE(w.StatusPanel1().isEmpty());
        // With no project open, New timetable is disabled again, as in the NoProject state.
        EXPECT_FALSE(Action(QStringLiteral("mnuFileNew"))->isEnabled());
        EXPECT_TRUE(w.ToolBar->isHidden());
    }
    // No failed open stores its path as the last project.
    EXPECT_EQ(Config(QStringLiteral("LastDB")), QStringLiteral("<missing>"));
}

// A name the system takes for the project but not for its working files
// beside it (the journal, the lock) is refused as too long: not as
// read-only, nor as another program's file, which it is not.
TEST_F(ShellTest, AProjectNameThatLeavesNoRoomForItsWorkingFilesIsRefusedAsTooLong)
{
    TestProject project;
    AddClassTimetables({QStringLiteral("7B")});
    project.Close();
    // The file name is 245 letters plus ".PRDX", 250 characters, leaving no room for the longer
    // names of the working files beside it.
    const QString longName = project.Folder() + u'/' + QString(245, u'n') + QStringLiteral(".PRDX");
    ASSERT_TRUE(QFile::copy(project.Path(), longName));
    const QByteArray before = DamagedProject::Bytes(longName);

    frmMain& w = frmMain::Instance();
    TestDialogs::ScriptedBoxes boxes({MsgBox::vbOK});
    // Three answers: open the good project, then the long name, then the good project again to
    // show the program carries on.
    TestDialogs::ScriptedFiles files({project.Path(), longName, project.Path()});
    w.mnuFileOpenProject_Click();
    w.mnuFileOpenProject_Click();

    ASSERT_EQ(boxes.prompts.size(), 1);
    EXPECT_EQ(boxes.codes[0], MsgBox::vbCritical | MsgBox::vbOKOnly);
    // The prompt has three lines separated by CRLF: the file, the reason, then "0".
    const QStringList lines = boxes.prompts[0].split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3) << boxes.prompts[0].toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Unable to open project file ") + longName + u'.');
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("The file's name is too long"))) << lines[1].toStdString();
    EXPECT_FALSE(lines[1].contains(QStringLiteral("read-only")));
    EXPECT_FALSE(lines[1].contains(QStringLiteral("another program")));
    EXPECT_EQ(lines[2], QStringLiteral("0"));
    EXPECT_EQ(DamagedProject::Bytes(longName), before);
    // Only the original project and its long-named copy remain; any journal or lock file left
    // behind would raise this count.
    EXPECT_EQ(QDir(project.Folder()).entryList(QDir::Files).size(), 2); // no lock, no journal beside either
    EXPECT_FALSE(ModMain::SQLite().IsDBOpen());
    EXPECT_EQ(ModMain::TimetableID, 0);
    EXPECT_TRUE(w.ToolBar->isHidden());

    // The program goes on: another project opens as before.
    w.mnuFileOpenProject_Click();
    EXPECT_EQ(ModMain::SQLite().GetDBFilename(), project.Path());
    EXPECT_NE(ModMain::TimetableID, 0);
}
