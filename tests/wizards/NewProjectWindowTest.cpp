// The New Project wizard with the real main window: from the places that
// start it to the window's state afterwards.
#include "WizardScript.h"
#include "editor/Main.h"
#include "editor/ShellFixture.h"
#include "platform/MsgBox.h"
#include "store/ProjectSetup.h"
#include "support/Dialogs.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

using namespace WizardActions;
using namespace NewProjectSteps;

// The first prompt on a first start, compared word for word.
const QString kFirstRunQuestion = QStringLiteral(
    "We've noticed that this is the first time you have launched Periodix. You may find it useful to follow the "
    "getting started tutorial. Would you like to view it now?");

// Reads SELECT COUNT(*) for one table from the open project, through column n.
int32_t count(const QString& table)
{
    const auto rs = ModMain::SQLite().Execute(QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(table));
    return rs.Long(QStringLiteral("n"));
}

// Runs against the real frmMain singleton. dir holds the project files a test makes, and goes away
// with the fixture.
class NewProjectWindowTest : public ShellTest {
protected:
    // The project state without a timetable: what File, New Timetable needs.
    void ExpectProjectWithoutTimetable(const QString& path)
    {
        // Checks that the open database is path and the status panel shows it. TimetableID must be
        // 0 and the title the program name alone. The toolbar must be hidden, and of the actions
        // listed only New and Open may be enabled.
        frmMain& w = frmMain::Instance();
        EXPECT_EQ(ModMain::SQLite().GetDBFilename(), path);
        EXPECT_EQ(w.StatusPanel1(), path);
        EXPECT_EQ(ModMain::TimetableID, 0);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Periodix"));
        EXPECT_TRUE(w.ToolBar->isHidden());
        for (const char* on : {"mnuFileNew", "mnuFileOpen"}) EXPECT_TRUE(Action(on)->isEnabled()) << on;
        for (const char* off : {"mnuFileDelete", "mnuFilePrintPreview", "mnuView", "mnuPeriod"})
            EXPECT_FALSE(Action(off)->isEnabled()) << off;
    }

    // Next on each of the four New Project steps, which keeps the default days and hours: 5 day
    // rows and 7 period rows, as the counts below expect.
    static void WholeWizard(WizardScript& script)
    {
        script.Then("frmScr_Project_Welcome", ClickNext())
            .Then("frmScr_Project_DOW", ClickNext())
            .Then("frmScr_Project_Hours", ClickNext())
            .Then("frmScr_Project_Complete", ClickNext());
    }

    QTemporaryDir dir;
};

} // namespace

// No answers both boxes: the tutorial question on first start, then kReady. This leaves a project
// with its default days and periods but no timetable.
TEST_F(NewProjectWindowTest, FirstStartLeadsThroughTheWizardToAReadyProject)
{
    SetShowTips(QStringLiteral("0"));
    const QString path = dir.filePath(QStringLiteral("School.PRDX"));
    TestDialogs::ScriptedFiles files({path});
    TestDialogs::ScriptedBoxes boxes({MsgBox::vbNo, MsgBox::vbNo});
    WizardScript script;
    WholeWizard(script);
    script.Run([] { ModMain::Main(); });

    EXPECT_EQ(boxes.prompts, (QStringList{kFirstRunQuestion, kReady}));
    EXPECT_TRUE(frmMain::Instance().isVisible());
    ExpectProjectWithoutTimetable(path);
    EXPECT_EQ(count(QStringLiteral("ProjectDayTitle")), 5);
    EXPECT_EQ(count(QStringLiteral("ProjectTimeTitle")), 7);
}

TEST_F(NewProjectWindowTest, YesToAFailedReopenRunsTheWizard)
{
    // FirstRun False skips the tutorial question. LastDB names a file that was never made, so
    // reopening fails. The Yes answer to that failure starts the wizard, and No answers kReady.
    SetConfig(QStringLiteral("FirstRun"), QStringLiteral("False"));
    SetShowTips(QStringLiteral("0"));
    SetConfig(QStringLiteral("LastDB"), dir.filePath(QStringLiteral("gone.PRDX")));
    const QString path = dir.filePath(QStringLiteral("New.PRDX"));
    TestDialogs::ScriptedFiles files({path});
    TestDialogs::ScriptedBoxes boxes({MsgBox::vbYes, MsgBox::vbNo});
    WizardScript script;
    WholeWizard(script);
    script.Run([] { ModMain::Main(); });

    // Only the second prompt is compared; the first is the message about the failed reopen.
    ASSERT_EQ(boxes.prompts.size(), 2);
    EXPECT_EQ(boxes.prompts[1], kReady);
    ExpectProjectWithoutTimetable(path);
}

TEST_F(NewProjectWindowTest, CancelAfterTheFileWasMadeShowsTheNewEmptyProject)
{
    // An earlier project with a class 7B timetable is opened through File, Open, so a timetable is
    // shown when the wizard starts.
    TestProject old;
    AddClassTimetables({QStringLiteral("7B")});
    old.Close();
    {
        TestDialogs::ScriptedFiles open({old.Path()});
        frmMain::Instance().mnuFileOpenProject_Click();
    }
    ASSERT_NE(ModMain::TimetableID, 0);

    const QString path = dir.filePath(QStringLiteral("New.PRDX"));
    TestDialogs::ScriptedFiles files({path});
    // -1 so the check below also proves the step action ran.
    int32_t shownWhileChoosingDays = -1;
    WizardScript script;
    script.Then("frmScr_Project_Welcome", ClickNext()).Then("frmScr_Project_DOW", [&](QWidget* w) {
        // The closed project's timetable is no longer shown, so nothing is saved into the new file in its name.
        shownWhileChoosingDays = ModMain::TimetableID;
        Click(QStringLiteral("cmdCancel"))(w);
    });
    script.Run([] { frmMain::Instance().mnuFileNewProject_Click(); });

    // The file was made before the days step, so after Cancel the new project stays open, with no
    // days and no timetables.
    EXPECT_EQ(shownWhileChoosingDays, 0);
    ExpectProjectWithoutTimetable(path);
    EXPECT_EQ(count(QStringLiteral("ProjectDayTitle")), 0);
    EXPECT_EQ(count(QStringLiteral("Timetable")), 0);
}

// The save dialog is answered with the path of the open project. The wizard writes a fresh project
// there, without the old 7B timetable and with the 7 default periods.
TEST_F(NewProjectWindowTest, ChoosingTheOpenProjectReplacesItWithAFreshOne)
{
    TestProject old;
    AddClassTimetables({QStringLiteral("7B")});
    old.Close();
    {
        TestDialogs::ScriptedFiles open({old.Path()});
        frmMain::Instance().mnuFileOpenProject_Click();
    }
    TestDialogs::ScriptedFiles files({old.Path()});
    TestDialogs::ScriptedBoxes boxes({MsgBox::vbNo});
    WizardScript script;
    WholeWizard(script);
    script.Run([] { frmMain::Instance().mnuFileNewProject_Click(); });

    ExpectProjectWithoutTimetable(old.Path());
    EXPECT_EQ(count(QStringLiteral("Timetable")), 0);
    EXPECT_EQ(count(QStringLiteral("ProjectTimeTitle")), 7);
}

// Cancel before any file is chosen leaves the opened project, its first timetable and the toolbar
// as they were.
TEST_F(NewProjectWindowTest, CancelOnWelcomeKeepsTheOpenProjectShown)
{
    TestProject old;
    const auto timetables = AddClassTimetables({QStringLiteral("7B")});
    old.Close();
    {
        TestDialogs::ScriptedFiles open({old.Path()});
        frmMain::Instance().mnuFileOpenProject_Click();
    }
    WizardScript script;
    script.Then("frmScr_Project_Welcome", Click(QStringLiteral("cmdCancel")));
    script.Run([] { frmMain::Instance().mnuFileNewProject_Click(); });

    EXPECT_EQ(ModMain::SQLite().GetDBFilename(), old.Path());
    EXPECT_EQ(ModMain::TimetableID, timetables.front());
    EXPECT_FALSE(frmMain::Instance().ToolBar->isHidden());
}

// Yes to the closing question goes on into the timetable wizard. Naming the class 7A there leaves
// its timetable shown, with the class in the title and the timetable actions enabled.
TEST_F(NewProjectWindowTest, YesGoesOnToTheFirstClassTimetable)
{
    const QString path = dir.filePath(QStringLiteral("School.PRDX"));
    TestDialogs::ScriptedFiles files({path});
    TestDialogs::ScriptedBoxes boxes({MsgBox::vbYes});
    WizardScript script;
    WholeWizard(script);
    script.Then("frmScr_CreateTT_Welcome", ClickNext())
        .Then("frmScr_CreateTT_Type", ClickNext())
        .Then("frmScr_CreateTT_Who",
              [](QWidget* w) {
                  w->findChild<QLineEdit*>(QStringLiteral("txtWho"))->setText(QStringLiteral("7A"));
                  ClickNext()(w);
              })
        .Then("frmScr_CreateTT_Complete", ClickNext());
    script.Run([] { frmMain::Instance().mnuFileNewProject_Click(); });

    frmMain& w = frmMain::Instance();
    EXPECT_NE(ModMain::TimetableID, 0);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Periodix - Class 7A"));
    EXPECT_FALSE(w.ToolBar->isHidden());
    EXPECT_TRUE(Action("mnuFileDelete")->isEnabled());
    EXPECT_EQ(w.StatusPanel1(), path);
}
