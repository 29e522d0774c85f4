// The New Project driver: its steps in order with Back, Cancel and the close
// box, the file it makes, the rows it writes and what it asks of the main
// window. The main window here only records the calls.
#include "wizards/NewProjectWizard.h"
#include "WizardScript.h"
#include "fixture/DamagedProject.h"
#include "fixture/School.h"
#include "fixture/TestProject.h"
#include "store/ModMain.h"
#include "store/Project.h"
#include "store/ProjectCheck.h"
#include "store/ProjectLock.h"
#include "store/ProjectSetup.h"
#include "store/TimeText.h"
#include "support/Dialogs.h"
#include "support/OtherProgram.h"
#include "support/StubMainWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace WizardActions;

using namespace NewProjectSteps;

using Script = std::vector<std::pair<QString, WizardScript::Action>>;

// Runs sql and collects the named column as text, row by row until Eof. It gives an empty list
// when there are no rows.
QStringList column(const QString& sql, const QString& name)
{
    auto rs = ModMain::SQLite().Execute(sql);
    QStringList out;
    for (; !rs.Eof(); rs.MoveNext()) out << rs.Text(name);
    return out;
}

// Each helper orders by Pos, so the lists compare in the order the wizard wrote the rows.
QStringList periodStarts()
{
    return column(QStringLiteral("SELECT StartTime FROM ProjectTimeTitle ORDER BY Pos"), QStringLiteral("StartTime"));
}
QStringList periodMinutes()
{
    return column(QStringLiteral("SELECT Duration FROM ProjectTimeTitle ORDER BY Pos"), QStringLiteral("Duration"));
}
QStringList projectDays()
{
    return column(QStringLiteral("SELECT DOW FROM ProjectDayTitle ORDER BY Pos"), QStringLiteral("DOW"));
}

// Formats each time with TimeText::FormatPeriodStart, so expected starts can be written as QTime
// values.
QStringList startsOf(std::initializer_list<QTime> times)
{
    QStringList out;
    for (const QTime& t : times) out << TimeText::FormatPeriodStart(t);
    return out;
}

// SetUp closes any database and resets globals. The table-driven tests call it again for each
// case, so each case starts with no project open. TearDown closes the project.
class NewProjectWizardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModMain::SQLite().DBClose();
        ModMain::ResetGlobals();
    }
    void TearDown() override
    {
        Project::Close();
        ModMain::ResetGlobals();
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // Runs the wizard through `script`, with the save dialog answered by `files`.
    void RunWizard(const Script& script, const QStringList& files, std::deque<int> boxAnswers = {})
    {
        TestDialogs::ScriptedFiles dialogs(files);
        TestDialogs::ScriptedBoxes boxes(std::move(boxAnswers));
        WizardScript driver;
        // Hands each step's window name and action to the driver, in script order. One window name
        // may appear more than once when a step is shown again.
        for (const auto& [window, act] : script) driver.Then(window, act);
        driver.Run([this] { NewProjectWizard::Run(main); });
        // Copied out before the scripted dialogs go out of scope at the end of this method.
        requests = dialogs.requests;
        prompts = boxes.prompts;
    }

    QTemporaryDir dir;
    StubMainWindow main;
    std::vector<FileDialogSeam::Request> requests;
    QStringList prompts;
};

// fileDialogs is how many save dialogs the case must see. finished is whether Next on the last
// step ends the wizard.
struct StepOrderCase {
    const char* name;
    Script script;
    int fileDialogs;
    bool finished;
};

// The close box is not Cancel: it shows the same step again. Back from the days step reopens the
// save dialog, so BackOnDays sees two dialogs, and the first file chosen is left on disk.
TEST_F(NewProjectWizardTest, StepOrderWithBackCancelAndTheCloseBox)
{
    const std::vector<StepOrderCase> cases = {
        {"CancelOnWelcome", {{kWelcome, ClickCancel()}}, 0, false},
        {"CloseBoxShowsTheStepAgain",
         {{kWelcome, Close()},
          {kWelcome, ClickNext()},
          {kDays, Close()},
          {kDays, ClickNext()},
          {kHours, Close()},
          {kHours, ClickNext()},
          {kComplete, Close()},
          {kComplete, ClickNext()}},
         1,
         true},
        {"BackOnDaysAsksForTheFileAgain", {{kWelcome, ClickNext()}, {kDays, ClickBack()}, {kDays, ClickCancel()}}, 2, false},
        {"BackOnHours",
         {{kWelcome, ClickNext()}, {kDays, ClickNext()}, {kHours, ClickBack()}, {kDays, ClickNext()}, {kHours, ClickCancel()}},
         1,
         false},
        {"BackOnFinish",
         {{kWelcome, ClickNext()},
          {kDays, ClickNext()},
          {kHours, ClickNext()},
          {kComplete, ClickBack()},
          {kHours, ClickNext()},
          {kComplete, ClickCancel()}},
         1,
         false},
        {"CancelOnFinish", {{kWelcome, ClickNext()}, {kDays, ClickNext()}, {kHours, ClickNext()}, {kComplete, ClickCancel()}}, 1, false},
    };
    for (const StepOrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        main.calls.clear();
        // Two names are made for each case, but only the first fileDialogs are given as answers.
        // For example, BackOnDays gets both and CancelOnWelcome gets none.
        const QStringList files = {Path(QString(c.name) + "-1.PRDX"), Path(QString(c.name) + "-2.PRDX")};
        // A No answer is given only to a finished run, for the question that comes after the last
        // step.
        RunWizard(c.script, files.mid(0, c.fileDialogs),
                  c.finished ? std::deque<int>{MsgBox::vbNo} : std::deque<int>{});
        EXPECT_EQ(int(requests.size()), c.fileDialogs);
        EXPECT_EQ(ModMain::WizardCancel, !c.finished);
        // With no file chosen, no database opens and the main window gets no calls at all.
        if (c.fileDialogs == 0) {
            EXPECT_FALSE(ModMain::SQLite().IsDBOpen());
            EXPECT_TRUE(main.calls.isEmpty()) << main.calls.join(", ").toStdString();
            continue;
        }
        // The last file chosen is the open project; the window shows it without a timetable.
        EXPECT_EQ(ModMain::SQLite().GetDBFilename(), files[c.fileDialogs - 1]);
        // The last YesProject must come before the last NoTimetable. The window ends with a
        // project and no timetable.
        EXPECT_LT(main.calls.lastIndexOf("YesProject"), main.calls.lastIndexOf("NoTimetable"));
        EXPECT_FALSE(main.calls.contains("NoProject"));
        // Only a finished run writes the 7 periods and 5 days. A run cancelled after the file was
        // made leaves both tables empty.
        EXPECT_EQ(periodStarts().size(), c.finished ? 7 : 0);
        EXPECT_EQ(projectDays().size(), c.finished ? 5 : 0);
        if (c.fileDialogs == 2) {
            EXPECT_EQ(requests[1].fileName, files[0]); // the dialog starts from the path chosen before
            EXPECT_TRUE(QFile::exists(files[0])); // the earlier copy stays behind
        }
    }
}

TEST_F(NewProjectWizardTest, SaveDialogAsksForAProjectFile)
{
    RunWizard({{kWelcome, ClickNext()}, {kDays, ClickCancel()}}, {Path("School.PRDX")});
    ASSERT_EQ(requests.size(), 1u);
    const auto& r = requests[0];
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.title, "Save Project As");
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_EQ(r.defaultSuffix, "PRDX");
    EXPECT_TRUE(r.filter.contains("*.PRDX") && r.filter.contains("*.prdx")) << r.filter.toStdString();
    EXPECT_TRUE(r.fileName.isEmpty());
}

// A new project is asked for beside the open one; with none open, wherever the dialog likes.
TEST_F(NewProjectWizardTest, SaveDialogStartsInTheOpenProjectsFolder)
{
    // Runs twice. With no project open, the dialog folder must be empty. After Old.PRDX is copied
    // from the template and opened, the folder must be the absolute folder of that file.
    for (const bool open : {false, true}) {
        if (open) {
            ASSERT_TRUE(ProjectSetup::CopyTemplate(Path("Old.PRDX")).ok);
            ASSERT_TRUE(Project::Open(Path("Old.PRDX")));
        }
        RunWizard({{kWelcome, ClickNext()}}, {QString()}); // the dialog is cancelled
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].folder, open ? QFileInfo(Path("Old.PRDX")).absolutePath() : QString()) << open;
    }
}

// dayTemplate and span are the rows picked in lstDOW and lstHours, and increment is the row picked
// in lstInc.
struct BuiltInCase {
    const char* name;
    int dayTemplate;
    int span;
    int increment;
    QStringList days;
    QStringList starts;
    QStringList minutes;
};

TEST_F(NewProjectWizardTest, BuiltInWeeksAndSpansWriteTheirRows)
{
    // The all-zero rows give Monday to Friday with seven 60-minute periods from 8:00 to 14:00.
    // Rows 1, 3 and 1 give Monday to Saturday with four 120-minute periods starting 9:00, 11:00,
    // 13:00 and 15:00.
    const std::vector<BuiltInCase> cases = {
        {"MondayToFridayHourly",
         0,
         0,
         0,
         {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"},
         startsOf({QTime(8, 0), QTime(9, 0), QTime(10, 0), QTime(11, 0), QTime(12, 0), QTime(13, 0), QTime(14, 0)}),
         QStringList(7, "60")},
        {"MondayToSaturdayTwoHourly",
         1,
         3,
         1,
         {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
         startsOf({QTime(9, 0), QTime(11, 0), QTime(13, 0), QTime(15, 0)}),
         QStringList(4, "120")},
    };
    for (const BuiltInCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        RunWizard({{kWelcome, ClickNext()},
                   {kDays, SelectThenNext("lstDOW", c.dayTemplate)},
                   {kHours,
                    [&c](QWidget* w) {
                        // The increment is set before the span is picked and Next is pressed.
                        List(w, "lstInc")->setCurrentRow(c.increment);
                        SelectThenNext("lstHours", c.span)(w);
                    }},
                   {kComplete, ClickNext()}},
                  {Path(QString(c.name) + ".PRDX")}, {MsgBox::vbNo});
        EXPECT_EQ(projectDays(), c.days);
        EXPECT_EQ(periodStarts(), c.starts);
        EXPECT_EQ(periodMinutes(), c.minutes);
        EXPECT_EQ(prompts, QStringList{kReady});
    }
}

// Eight times make seven periods, each lasting until the next time. 12:00 to 12:30 gives the
// 30-minute lunch, 12:30pm to 13:30 gives 60, and 2:30 PM only closes the last period. The times
// may be written in several forms, and names may contain apostrophes.
TEST_F(NewProjectWizardTest, CustomDaysAndHoursWithALunchLine)
{
    const QStringList week = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday's"};
    // Picked from the list and typed; 12:00 to 12:30 is lunch.
    const QStringList hours = {"8:00:00 AM",  "9:00:00 AM", "10:00:00 AM", "11:00:00 AM",
                               "12:00:00 PM", "12:30pm",    "13:30",       "2:30 PM"};
    RunWizard({{kWelcome, ClickNext()},
               {kDays, Click("cmdCustom")},
               {kCustomDays,
                [&](QWidget* w) {
                    FillTemplate(w, "Our 'week'", week);
                    ClickNext()(w);
                }},
               {kHours, Click("cmdCustom")},
               {kCustomHours,
                [&](QWidget* w) {
                    FillTemplate(w, "With lunch", hours);
                    ClickNext()(w);
                }},
               {kComplete, ClickNext()}},
              {Path("Custom.PRDX")}, {MsgBox::vbNo});

    EXPECT_EQ(projectDays(), week);
    EXPECT_EQ(
        periodStarts(),
        startsOf({QTime(8, 0), QTime(9, 0), QTime(10, 0), QTime(11, 0), QTime(12, 0), QTime(12, 30), QTime(13, 30)}));
    EXPECT_EQ(periodMinutes(), (QStringList{"60", "60", "60", "60", "30", "60", "60"}));
    // Both are kept as templates of the project, the times in the stored form.
    const auto dayTemplates = ProjectSetup::DayTemplates();
    EXPECT_EQ(dayTemplates.back().name, "Our 'week'");
    ASSERT_EQ(ProjectSetup::HourTemplates().size(), 1u);
    // Skips the first five stored items. The remaining three show typed times stored in one form:
    // "12:30pm" as 12:30:00 PM and "13:30" as 1:30:00 PM.
    EXPECT_EQ(column("SELECT name FROM HourTemplateItem ORDER BY Pos", "name").mid(5),
              (QStringList{"12:30:00 PM", "1:30:00 PM", "2:30:00 PM"}));
}

// Back or Cancel on a sub-screen returns to its step without saving. The default 5 days and 7
// periods are written, and no 'Never' template exists.
TEST_F(NewProjectWizardTest, SubScreenBackOrCancelDiscardsItsEntries)
{
    for (const char* leave : {"cmdBack", "cmdCancel"}) {
        SCOPED_TRACE(leave);
        SetUp();
        RunWizard({{kWelcome, ClickNext()},
                   {kDays, Click("cmdCustom")},
                   {kCustomDays,
                    [&](QWidget* w) {
                        FillTemplate(w, "Never", {"Someday"});
                        Click(leave)(w);
                    }},
                   {kDays, ClickNext()},
                   {kHours, Click("cmdCustom")},
                   {kCustomHours,
                    [&](QWidget* w) {
                        FillTemplate(w, "Never", {"8:00 AM", "9:00 AM"});
                        Click(leave)(w);
                    }},
                   {kHours, ClickNext()},
                   {kComplete, ClickNext()}},
                  {Path("Discard.PRDX")}, {MsgBox::vbNo});
        EXPECT_EQ(projectDays().size(), 5);
        EXPECT_EQ(periodStarts().size(), 7);
        EXPECT_EQ(column("SELECT name FROM DOWTemplate WHERE name='Never'", "name").size(), 0);
        EXPECT_TRUE(ProjectSetup::HourTemplates().empty());
    }
}

// Row 1 is picked, then a custom template is saved. On returning, the days step lists the template
// last, but row 1 is still current. Next then writes row 1's days, which end with Saturday.
TEST_F(NewProjectWizardTest, BackAfterACustomTemplateShowsItLastAndTheRememberedChoice)
{
    int rowOnReturn = -1;
    QString lastEntry;
    RunWizard({{kWelcome, ClickNext()},
               {kDays, SelectThenNext("lstDOW", 1)},
               {kHours, ClickBack()},
               {kDays, Click("cmdCustom")},
               {kCustomDays,
                [](QWidget* w) {
                    FillTemplate(w, "Short week", {"Mon", "Tue"});
                    ClickNext()(w);
                }},
               {kHours, ClickBack()},
               {kDays,
                [&](QWidget* w) {
                    rowOnReturn = List(w, "lstDOW")->currentRow();
                    lastEntry = List(w, "lstDOW")->item(List(w, "lstDOW")->count() - 1)->text();
                    ClickNext()(w);
                }},
               {kHours, ClickNext()},
               {kComplete, ClickNext()}},
              {Path("Back.PRDX")}, {MsgBox::vbNo});
    EXPECT_EQ(lastEntry, "Short week");
    EXPECT_EQ(rowOnReturn, 1);
    // Next on the days step replaced the custom days by the remembered template's.
    EXPECT_EQ(projectDays().back(), "Saturday");
}

// After a span and then the saved three-time template, going back and picking lstHours row 4
// leaves the hours as exactly those three times. Three times give two periods: 9:00 to 9:50 and
// 9:50 to 10:40, both 50 minutes.
TEST_F(NewProjectWizardTest, SavedHourTemplateAfterASpanGivesExactlyItsTimes)
{
    RunWizard({{kWelcome, ClickNext()},
               {kDays, ClickNext()},
               {kHours, ClickNext()},
               {kComplete, ClickBack()},
               {kHours, Click("cmdCustom")},
               {kCustomHours,
                [](QWidget* w) {
                    FillTemplate(w, "Three", {"9:00 AM", "9:50 AM", "10:40 AM"});
                    ClickNext()(w);
                }},
               {kComplete, ClickBack()},
               {kHours, SelectThenNext("lstHours", 4)},
               {kComplete, ClickNext()}},
              {Path("Saved.PRDX")}, {MsgBox::vbNo});
    EXPECT_EQ(ModMain::WizardHoursCount, 3);
    EXPECT_EQ(NewProjectWizard::Hours(), (std::vector<QTime>{QTime(9, 0), QTime(9, 50), QTime(10, 40)}));
    EXPECT_EQ(periodStarts(), startsOf({QTime(9, 0), QTime(9, 50)}));
    EXPECT_EQ(periodMinutes(), (QStringList{"50", "50"}));
}

// The message names the file the user chose, never a file of the program's
// own making, and no file of the user's is removed.
TEST_F(NewProjectWizardTest, CopyFailureEndsTheWizardWithNoProject)
{
    // nowhere lies in a folder that does not exist. inUse is a real project held by another
    // program. A file of the user's sits at the in-use name plus ".part" and must not be touched.
    const QString nowhere = Path("missing/School.PRDX");
    const QString inUse = Path("In Use.PRDX");
    ASSERT_TRUE(QFile::copy(TestProject::BlankDb(), inUse));
    const QByteArray before = DamagedProject::Bytes(inUse);
    OtherProgram other(inUse);
    const QString usersPart = Path("In Use.PRDX.part");
    {
        QFile f(usersPart);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the user's own file");
    }
    // The expected start of each message. A missing folder gives "Cannot create" and the path. A
    // held file gives "Cannot replace", the lock refusal reason and a trailing "\r\n0".
    const std::pair<QString, QString> cases[] = {
        {nowhere, QStringLiteral("Cannot create ") + nowhere + QStringLiteral(": ")},
        {inUse, QStringLiteral("Cannot replace ") + inUse + QStringLiteral(".\r\n")
                    + ProjectCheck::Reason(ProjectLock::InUseFault(inUse)) + QStringLiteral("\r\n0")}};
    for (const auto& [target, detail] : cases) {
        main.calls.clear();
        // Each case chooses one file and answers the one error box with OK. Then the main window
        // is told there is no project.
        RunWizard({{kWelcome, ClickNext()}}, {target}, {MsgBox::vbOK});
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_TRUE(prompts[0].startsWith("Unable to create project file. Detailed error message is " + detail))
            << prompts[0].toStdString();
        EXPECT_FALSE(prompts[0].contains(QStringLiteral(".part")));
        EXPECT_FALSE(ModMain::SQLite().IsDBOpen());
        EXPECT_TRUE(main.calls.contains("NoProject"));
        EXPECT_FALSE(main.calls.contains("YesProject"));
    }
    // Afterwards nothing is made in the missing folder, and both of the user's files keep their
    // bytes.
    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_EQ(DamagedProject::Bytes(inUse), before);
    EXPECT_EQ(DamagedProject::Bytes(usersPart), QByteArray("the user's own file"));
}

// A name the system takes for a file but not for the project's working
// files beside it is refused before anything is made: no project, no lock,
// no journal, no half-made copy. At 244 bytes the journal would fit, but a
// lock left by a crash could not be taken over.
TEST_F(NewProjectWizardTest, ANameThatLeavesNoRoomForWorkingFilesIsRefusedBeforeAnythingIsMade)
{
    // 239 n's plus ".PRDX" makes a 244-character name.
    const QString target = Path(QString(239, u'n') + QStringLiteral(".PRDX"));
    RunWizard({{kWelcome, ClickNext()}}, {target}, {MsgBox::vbOK});
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0],
              QStringLiteral("Unable to create project file. Detailed error message is Cannot create ") + target
                  + QStringLiteral(".\r\n") + ProjectCheck::Reason({Refusal::NameTooLong, {}})
                  + QStringLiteral("\r\n0"));
    EXPECT_TRUE(ProjectCheck::Reason({Refusal::NameTooLong, {}}).contains(QStringLiteral("name is too long")));
    // The folder must stay empty, counting hidden and system entries too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_FALSE(ModMain::SQLite().IsDBOpen());
    EXPECT_TRUE(main.calls.contains("NoProject"));
    EXPECT_FALSE(main.calls.contains("YesProject"));
}

// The hook stands in for the timetable wizard by making class 7A and its timetable when
// DoNewTimeTableWizard is called. The window's last call must then load exactly that timetable,
// after YesProject.
TEST_F(NewProjectWizardTest, YesCreatesAClassTimetableWhichIsThenShown)
{
    int32_t created = 0;
    main.onNewTimetable = [&] {
        SchoolBuilder school;
        created = school.AddClassTimetable(school.AddClass("7A"));
    };
    RunWizard({{kWelcome, ClickNext()}, {kDays, ClickNext()}, {kHours, ClickNext()}, {kComplete, ClickNext()}}, {Path("Yes.PRDX")},
              {MsgBox::vbYes});
    ASSERT_TRUE(main.calls.contains("DoNewTimeTableWizard Class -1"));
    ASSERT_NE(created, 0);
    EXPECT_EQ(main.calls.last(), QStringLiteral("LoadTimetable %1").arg(created));
    EXPECT_LT(main.calls.indexOf("YesProject"), main.calls.indexOf("DoNewTimeTableWizard Class -1"));
}

} // namespace
