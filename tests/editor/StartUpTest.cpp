// Start-up from the splash to the running main window, and the orderly exit.
#include "ShellFixture.h"

#include "editor/Main.h"
#include "fixture/DamagedProject.h"
#include "editor/frmSplash.h"
#include "platform/HelpWindow.h"
#include "platform/MsgBox.h"
#include "platform/core/AppPath.h"
#include "store/ProjectCheck.h"
#include "support/Dialogs.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <optional>

namespace {

// The whole first-run prompt, compared exactly with what the program asks, so any change to its
// wording must be made here too.
const QString kFirstRunQuestion = QStringLiteral(
    "We've noticed that this is the first time you have launched Periodix. You may find it useful to follow the "
    "getting started tutorial. Would you like to view it now?");

// Builds the exact reopen prompt: the path, the fixed question, a CRLF, then whatever
// ProjectCheck::Reason gives for the refusal with an empty second field.
QString reopenQuestion(const QString& path, Refusal refusal)
{
    return QStringLiteral("Unable to open project file ") + path
        + QStringLiteral(". Would you like to create a new project?\r\n") + ProjectCheck::Reason({refusal, {}});
}

// What the LastDB setting points to in each case; Nothing leaves the setting unwritten, so Config
// returns "<missing>".
enum class Stored { Nothing, MissingFile, NotAProject, Damaged, EmptyProject, ProjectWithTimetables };

// Maps each stored kind to the refusal expected in the prompt; the kinds that open, or have no
// LastDB, give None and are only used in cases that ask nothing.
Refusal refusalOf(Stored stored)
{
    switch (stored) {
    case Stored::MissingFile: return Refusal::Missing;
    case Stored::NotAProject: return Refusal::NotProject;
    case Stored::Damaged: return Refusal::Damaged;
    default: return Refusal::None;
    }
}

// One row of the start-up table: what is stored, how the question is answered, and the expected
// outcome after Main returns.
struct LastDbCase {
    const char* name;
    Stored lastDB;
    std::optional<int> answer; // to the reopen question, when it is asked
    // True when Main ends with the database open and the status panel showing the stored path.
    bool projectOpen;
    // True when the toolbar is shown and the first timetable made (7B) is loaded.
    bool timetableShown;
};

// Lets googletest print a case by its name rather than as raw bytes when a check fails.
void PrintTo(const LastDbCase& c, std::ostream* os)
{
    *os << c.name;
}

class LastDbStartUp : public ShellTest, public ::testing::WithParamInterface<LastDbCase> {};

} // namespace

TEST_P(LastDbStartUp, ReopensTheLastProjectOrAsks)
{
    const LastDbCase& c = GetParam();
    // FirstRun False and tips off keep the first-run question and the tip away, so the reopen
    // question is the only box that can come.
    SetConfig(QStringLiteral("FirstRun"), QStringLiteral("False"));
    SetShowTips(QStringLiteral("0"));

    // The project is made, filled if needed and closed, so its file exists but Main has to open it
    // itself.
    TestProject project;
    std::vector<int32_t> timetables;
    // Three timetables so that the check of timetables.front() shows it is the first one made, not
    // any, that is loaded.
    if (c.lastDB == Stored::ProjectWithTimetables)
        timetables = AddClassTimetables({QStringLiteral("7B"), QStringLiteral("8A"), QStringLiteral("9C")});
    project.Close();
    QString stored = project.Path();
    // A path in the project folder that is never created.
    if (c.lastDB == Stored::MissingFile) stored = project.Folder() + QStringLiteral("/gone.prdx");
    // A plain text file: the path exists but holds no project.
    if (c.lastDB == Stored::NotAProject) {
        stored = project.Folder() + QStringLiteral("/notes.prdx");
        QFile notes(stored);
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("not a project\n");
    }
    if (c.lastDB == Stored::Damaged) DamagedProject::DamageFirstPageOf(stored, "Class");
    // Taken before Main so the check after asking shows the question left the file unchanged.
    const QByteArray before = DamagedProject::Bytes(stored);
    if (c.lastDB != Stored::Nothing) SetConfig(QStringLiteral("LastDB"), stored);

    // The question comes while the splash is still up and the main window is not yet shown.
    QStringList asked;
    QString modalWhenAsked;
    bool mainVisibleWhenAsked = true;
    QString lastDBWhenAsked;
    // Records each prompt and the program state at that moment; a case without an answer returns
    // vbCancel, and its prompts are then required to be empty.
    MsgBox::SetHandler([&](const QString& prompt, int buttons, const QString&) {
        asked << prompt;
        lastDBWhenAsked = Config(QStringLiteral("LastDB"));
        EXPECT_EQ(buttons, MsgBox::vbQuestion | MsgBox::vbYesNo);
        if (QApplication::activeModalWidget()) modalWhenAsked = QApplication::activeModalWidget()->objectName();
        mainVisibleWhenAsked = frmMain::Instance().isVisible();
        return c.answer.value_or(MsgBox::vbCancel);
    });
    // After Yes the welcome dialog comes; Cancel there leaves no project open, which is why that
    // case expects projectOpen false.
    if (c.answer == MsgBox::vbYes)
        WhenModal(QStringLiteral("frmScr_Project_Welcome"),
                  [](QWidget* w) { w->findChild<QPushButton*>("cmdCancel")->click(); });
    ModMain::Main();
    // Installed only after Main, so the recording handler above sees every box asked during
    // start-up.
    TestDialogs::InstallUnscriptedHandlers();

    if (c.answer) {
        // ASSERT stops the case here when the wrong question came, since the state checks below
        // would then mean nothing.
        ASSERT_EQ(asked, QStringList{reopenQuestion(stored, refusalOf(c.lastDB))});
        EXPECT_EQ(modalWhenAsked, QStringLiteral("frmSplash"));
        EXPECT_FALSE(mainVisibleWhenAsked);
        // Set aside while it loads.
        EXPECT_EQ(lastDBWhenAsked, QString());
        EXPECT_EQ(DamagedProject::Bytes(stored), before);
    } else {
        EXPECT_TRUE(asked.isEmpty()) << asked.join(u'|').toStdString();
    }
    frmMain& w = frmMain::Instance();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ModMain::SQLite().IsDBOpen(), c.projectOpen);
    EXPECT_EQ(w.StatusPanel1(), c.projectOpen ? stored : QString());
    EXPECT_EQ(w.ToolBar->isHidden(), !c.timetableShown);
    EXPECT_EQ(Action(QStringLiteral("mnuFileNew"))->isEnabled(), c.projectOpen);
    // 0 when no timetable is loaded.
    EXPECT_EQ(ModMain::TimetableID, c.timetableShown ? timetables.front() : 0);
    EXPECT_EQ(w.windowTitle(), c.timetableShown ? QStringLiteral("Periodix - Class 7B") : QStringLiteral("Periodix"));
    // A path that failed to open stays stored: the question comes again next time.
    EXPECT_EQ(Config(QStringLiteral("LastDB")), c.lastDB == Stored::Nothing ? QStringLiteral("<missing>") : stored);
}

// Each case's name is the suffix of its test name; the cases with a question all end with no
// project open, whatever the answer.
INSTANTIATE_TEST_SUITE_P(
    StartUp, LastDbStartUp,
    ::testing::Values(LastDbCase{"NoLastProject", Stored::Nothing, std::nullopt, false, false},
                      LastDbCase{"DeletedFileAnsweredNo", Stored::MissingFile, MsgBox::vbNo, false, false},
                      LastDbCase{"DeletedFileAnsweredYes", Stored::MissingFile, MsgBox::vbYes, false, false},
                      LastDbCase{"NotAProject", Stored::NotAProject, MsgBox::vbNo, false, false},
                      LastDbCase{"Damaged", Stored::Damaged, MsgBox::vbNo, false, false},
                      LastDbCase{"ProjectWithoutTimetables", Stored::EmptyProject, std::nullopt, true, false},
                      LastDbCase{"ProjectWithTimetables", Stored::ProjectWithTimetables, std::nullopt, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A program that ends while the last project loads, before the window is
// shown, does not meet that project again at the next start.
TEST_F(ShellTest, AStartThatEndsWhileTheLastProjectLoadsIsNotRepeated)
{
    SetConfig(QStringLiteral("FirstRun"), QStringLiteral("False"));
    SetShowTips(QStringLiteral("0"));
    TestProject project;
    AddClassTimetables({QStringLiteral("7B")});
    project.Close();
    SetConfig(QStringLiteral("LastDB"), project.Path());

    // Making the main window runs the load, which opens the project and sets LastDB to an empty
    // string, not to missing.
    frmMain::Instance(); // the load, as the splash runs it
    ASSERT_TRUE(ModMain::SQLite().IsDBOpen());
    EXPECT_EQ(Config(QStringLiteral("LastDB")), QString());
    // Destroy and DBClose stand for the program ending here, so nothing is left open for the next
    // Main.
    frmMain::Destroy(); // the program ends here, before it shows the window
    ModMain::SQLite().DBClose();

    // LastDB now holds an empty string, so Main has nothing to reopen and nothing to ask about.
    ModMain::Main(); // any question would fail the test
    EXPECT_FALSE(ModMain::SQLite().IsDBOpen());
    EXPECT_TRUE(frmMain::Instance().isVisible());
}

// No FirstRun and no tips setting are stored, as on a first start from the fixture's empty
// settings folder.
TEST_F(ShellTest, FirstStartShowsTheTipAndOffersTheTutorialOnce)
{
    int tipsShown = 0;
    bool mainShownUnderTip = false;
    // Counts tips and notes whether the main window was already shown beneath the tip when it
    // came.
    const auto closeTip = [&](QWidget* tip) {
        ++tipsShown;
        mainShownUnderTip = frmMain::Instance().isVisible();
        tip->close();
    };
    WhenModal(QStringLiteral("frmTip"), closeTip);
    {
        // Yes to the first-run question asks for the tutorial.
        TestDialogs::ScriptedBoxes boxes({MsgBox::vbYes});
        WhenModal(QStringLiteral("frmScr_Project_Welcome"),
                  [](QWidget* w) { w->findChild<QPushButton*>("cmdCancel")->click(); });
        ModMain::Main();
        ASSERT_EQ(boxes.prompts, QStringList{kFirstRunQuestion});
        EXPECT_EQ(boxes.codes.front(), MsgBox::vbQuestion | MsgBox::vbYesNoCancel);
    }
    EXPECT_EQ(tipsShown, 1); // "Show Tips at Startup" missing counts as on
    EXPECT_TRUE(mainShownUnderTip);
    EXPECT_EQ(Config(QStringLiteral("FirstRun")), QStringLiteral("False"));
    ASSERT_NE(HelpWindow::Current(), nullptr); // Yes: the getting-started topic
    // Contexts 3 and 1 are checked to differ, so the page check is not passed by a page both would
    // give.
    const HelpPages pages(AppPath::File(QStringLiteral("help")));
    EXPECT_EQ(HelpWindow::Current()->PageShown(), pages.FileForContext(3));
    EXPECT_NE(pages.FileForContext(3), pages.FileForContext(1));
    HelpWindow::Current()->close();
    EXPECT_TRUE(frmMain::Instance().isVisible());
    EXPECT_FALSE(ModMain::SQLite().IsDBOpen());
    // With no project open, File Open is expected to be disabled.
    EXPECT_FALSE(Action(QStringLiteral("mnuFileOpen"))->isEnabled());

    // The next start asks nothing (an unscripted box would fail the test); the tip comes again.
    frmMain::Destroy();
    // Registered again for the second start, so a second tip can be counted.
    WhenModal(QStringLiteral("frmTip"), closeTip);
    ModMain::Main();
    EXPECT_EQ(tipsShown, 2);
    EXPECT_TRUE(frmMain::Instance().isVisible());
    EXPECT_FALSE(ModMain::SQLite().IsDBOpen());
}

TEST_F(ShellTest, SplashShowsTheVersionAndClosesOnItsTimer)
{
    // Made directly, without Main, to test the splash on its own.
    frmSplash splash;
    EXPECT_EQ(splash.Label1->text(), QStringLiteral("v3.3"));

    SetConfig(QStringLiteral("FirstRun"), QStringLiteral("False"));
    SetShowTips(QStringLiteral("0"));
    // A mouse click must not close the splash; only its timer does here.
    QTest::mouseClick(&splash, Qt::LeftButton);
    EXPECT_EQ(splash.exec(), QDialog::Accepted); // returns only because Timer1 closed it
    // The main window is loaded but not shown: showing it is left to Main.
    EXPECT_TRUE(frmMain::IsLoaded()); // Timer2 loaded the main window first
    EXPECT_FALSE(frmMain::Instance().isVisible());
}

TEST_F(ShellTest, KeyPressClosesTheSplashBeforeTheMainWindowLoads)
{
    SetConfig(QStringLiteral("FirstRun"), QStringLiteral("False"));
    SetShowTips(QStringLiteral("0"));
    TestProject project;
    const auto timetables = AddClassTimetables({QStringLiteral("7B")});
    project.Close();
    SetConfig(QStringLiteral("LastDB"), project.Path());
    // The fixture's 0.01 gives 2 ms to load and 25 ms to close, so 10.0 gives 2000 ms to load and
    // 25000 ms to close.
    Shell::SetIntervalScale(10.0); // ample time to press a key before Timer2 loads the main window

    bool loadedAtKey = true, openAfterClick = false, closedByKey = false;
    WhenModal(QStringLiteral("frmSplash"), [&](QWidget* splash) {
        QTest::mouseClick(splash, Qt::LeftButton);
        QTest::keyClick(splash, Qt::Key_Shift); // a modifier alone is not a key press yet
        // After the click and Shift the splash is still the active modal widget.
        openAfterClick = QApplication::activeModalWidget() == splash;
        loadedAtKey = frmMain::IsLoaded();
        QTest::keyClick(splash, Qt::Key_A);
        closedByKey = !splash->isVisible();
    });
    ModMain::Main();

    EXPECT_TRUE(openAfterClick);
    EXPECT_FALSE(loadedAtKey);
    EXPECT_TRUE(closedByKey);
    // Loaded when Main shows it, with the same outcome as a normal start.
    EXPECT_TRUE(frmMain::Instance().isVisible());
    // Main loads the window itself after the early close, and 7B is shown as on a normal start.
    EXPECT_EQ(ModMain::TimetableID, timetables.front());
}

TEST_F(ShellTest, OnlyAKeyThatTypesACharacterClosesTheSplash)
{
    const struct {
        Qt::Key key;
        bool closes;
    } cases[] = {{Qt::Key_Shift, false}, {Qt::Key_Control, false}, {Qt::Key_F1, false},
                 {Qt::Key_Left, false},  {Qt::Key_Home, false},    {Qt::Key_A, true},
                 {Qt::Key_Space, true},  {Qt::Key_Return, true},   {Qt::Key_Escape, true}};
    // A new splash each time, shown without exec, so a case cannot be affected by an earlier one
    // having closed.
    for (const auto& c : cases) {
        frmSplash splash;
        splash.show();
        QTest::keyClick(&splash, c.key);
        // The failure message names the key by its Qt key-sequence text.
        EXPECT_EQ(!splash.isVisible(), c.closes) << QKeySequence(c.key).toString().toStdString();
    }
}

TEST_F(ShellTest, ExitStoresTheOpenProjectOnly)
{
    // A main window with no project open.
    frmMain::Instance(); // no project
    SetConfig(QStringLiteral("LastDB"), QStringLiteral("/earlier/School.prdx"));
    // Exit with no project must leave the earlier stored path as it was.
    frmMain::Instance().mnuFileExit_Click();
    EXPECT_EQ(Config(QStringLiteral("LastDB")), QStringLiteral("/earlier/School.prdx"));
    // The closed window's unloading only happens once events are processed.
    QCoreApplication::processEvents(); // the closed window is unloaded
    EXPECT_FALSE(frmMain::IsLoaded());

    SetConfig(QStringLiteral("LastDB"), QString());
    // A new main window after the first was unloaded; the project below is opened while it is
    // loaded.
    frmMain::Instance();
    TestProject project;
    frmMain::Instance().mnuFileExit_Click();
    // Exit with a project open stores that project's path and closes the database.
    EXPECT_EQ(Config(QStringLiteral("LastDB")), project.Path());
    EXPECT_FALSE(ModMain::SQLite().IsDBOpen());
}
