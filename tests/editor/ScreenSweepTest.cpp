// Every window and dialog of the program, opened on a school whose every
// name is 10,000 letters, on the offscreen platform's screen of 800 x 600:
// each lies within the screen's free room, and every button it shows lies
// whole inside it. Message boxes have tests of their own.
#include "DisplayFixture.h"
#include "support/TestScreen.h"

#include "autofill/frmAutoFillMethod.h"
#include "autofill/frmAutoFill_Progress.h"
#include "autofill/frmDefineFillMethods.h"
#include "autofill/frmScr_AutoFill_Complete.h"
#include "autofill/frmScr_AutoFill_Method.h"
#include "autofill/frmScr_AutoFill_Rooms.h"
#include "autofill/frmScr_AutoFill_Subjects.h"
#include "autofill/frmScr_AutoFill_Timetable.h"
#include "autofill/frmScr_AutoFill_Tutors.h"
#include "autofill/frmScr_AutoFill_Welcome.h"
#include "editor/frmClash.h"
#include "editor/frmFormatTimeTable.h"
#include "editor/frmSplash.h"
#include "editor/frmTableOpen.h"
#include "platform/HelpWindow.h"
#include "resources/frmAbout.h"
#include "resources/frmCapacityReport.h"
#include "resources/frmClass.h"
#include "resources/frmManage.h"
#include "resources/frmPrintPreview.h"
#include "resources/frmRoom.h"
#include "resources/frmSubject.h"
#include "resources/frmTip.h"
#include "resources/frmTutor.h"
#include "wizards/frmScr_CreateTT_Complete.h"
#include "wizards/frmScr_CreateTT_Style.h"
#include "wizards/frmScr_CreateTT_Type.h"
#include "wizards/frmScr_CreateTT_Welcome.h"
#include "wizards/frmScr_CreateTT_Who.h"
#include "wizards/frmScr_Project_Complete.h"
#include "wizards/frmScr_Project_CustomDOW.h"
#include "wizards/frmScr_Project_CustomHours.h"
#include "wizards/frmScr_Project_DOW.h"
#include "wizards/frmScr_Project_Hours.h"
#include "wizards/frmScr_Project_Welcome.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace screen_sweep {

// The smallest screen the program is made for, for every test of this program.
const bool smallScreen = TestScreen::Request({800, 600});

// Every long name is cut to exactly this many letters, so each dialog faces names of the same
// length whatever their kind.
constexpr int kLetters = 10'000;

// A name of 10,000 letters without a blank to wrap at: "TutorNameTutorName...".
QString LongName(const QString& kind)
{
    const QString word = kind + QStringLiteral("Name");
    // The word is repeated once more than the whole number of times it fits, then cut. For "Tutor"
    // the word is "TutorName", 9 letters: 10,000 / 9 = 1111, plus 1 gives 1112 copies or 10,008
    // letters, and left() keeps 10,000. Without the extra copy the division's remainder would
    // leave the name 1 letter short.
    return word.repeated(kLetters / word.size() + 1).left(kLetters);
}

QRect OnScreen(const QWidget& w)
{
    // A widget's own area in screen coordinates, frame and title bar excluded, so a window and the
    // buttons inside it can be compared in one coordinate space.
    return {w.mapToGlobal(QPoint(0, 0)), w.size()};
}

std::string Describe(const QRect& r)
{
    // Gives a rectangle as "W x H at X,Y" for the failure messages.
    return QStringLiteral("%1 x %2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
}

// The window lies within its screen's free room; each push button it shows
// lies whole inside it, not cut by what holds it; the named buttons are among them.
void ExpectOnTheScreen(const QWidget& window, const QStringList& named)
{
    const std::string what = window.objectName().toStdString();
    // The screen's free room, which leaves out what the platform reserves, is held against the
    // frame geometry, so the window's title bar and borders must fit as well.
    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window.frameGeometry())) << what << " is " << Describe(window.frameGeometry());
    // Object names of the buttons that show. They are checked against the named ones at the end,
    // so a named button that is hidden counts as missing.
    std::set<QString> shown;
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        // A button hidden itself, or under a hidden parent within the window, is neither checked
        // nor counted as shown.
        if (!button->isVisibleTo(&window)) continue;
        shown.insert(button->objectName());
        const std::string which = what + ": " + button->text().toStdString();
        // A button must lie inside the window's area without its frame, not just inside the
        // screen.
        EXPECT_TRUE(OnScreen(window).contains(OnScreen(*button))) << which << " is " << Describe(OnScreen(*button));
        // A button cut by a parent too small to hold it reports a visible region smaller than its
        // own rectangle, even when it lies inside the window.
        EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect()) << which << " is cut";
    }
    // count() gives 0 or 1, so the check fails for each named button not found among the shown
    // ones.
    for (const QString& name : named) EXPECT_TRUE(shown.count(name)) << what << ": " << name.toStdString();
}

// Every grid of a dialog shows all its columns side by side: a column of
// names takes no more than its share of the grid, so nothing needs a scroll
// to the side.
void ExpectColumnsInView(const QWidget& window)
{
    // Only grids that show in this window are checked; a grid under a hidden parent is skipped.
    for (const FlexGrid* grid : window.findChildren<FlexGrid*>()) {
        if (!grid->isVisibleTo(&window)) continue;
        // Pixel widths of the columns that are not hidden, added up.
        int columns = 0;
        for (int c = 0; c < grid->Cols(); ++c)
            if (!grid->isColumnHidden(c)) columns += grid->columnWidth(c);
        // The viewport is what is left once any vertical scroll bar is taken out, so a scroll bar
        // narrows the room the columns must share.
        EXPECT_LE(columns, grid->viewport()->width())
            << window.objectName().toStdString() << ": " << grid->objectName().toStdString();
    }
}

// Shows the window, checks it, and closes it.
void CheckShown(QWidget& window, const QStringList& named)
{
    window.show();
    // A failed ASSERT returns from this function at once: the window is then neither checked nor
    // closed here, and goes only when its owner destroys it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << window.objectName().toStdString();
    ExpectOnTheScreen(window, named);
    ExpectColumnsInView(window);
    window.close();
}

// Builds the window on the stack from the forwarded arguments, which differ by dialog (some take
// the main window by reference, others by pointer), and destroys it on return.
template <typename Window, typename... Args>
void CheckNew(const QStringList& named, Args&&... args)
{
    Window window(std::forward<Args>(args)...);
    CheckShown(window, named);
}

// The button names every wizard step must show; kOkCancel is the same for the detail dialogs.
const QStringList kStepButtons = {QStringLiteral("cmdNext"), QStringLiteral("cmdCancel")};
const QStringList kOkCancel = {QStringLiteral("cmdOk"), QStringLiteral("cmdCancel")};

// A school whose tutors, subjects, rooms, classes, days, timetables, fill
// methods, styles and day and hour templates all have names of 10,000 letters,
// with a class timetable shown in the main window and a cell filled.
class ScreenSweep : public DisplayTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        // Zeroed before the base SetUp, which builds the school, so the days come from the two
        // long-named AddDay calls below.
        days_ = 0; // the days get long names below
        DisplayTest::SetUp();
        school.AddDay(LongName(QStringLiteral("Monday")));
        school.AddDay(LongName(QStringLiteral("Tuesday")));
        tutor = school.AddTutor(LongName(QStringLiteral("Tutor")));
        subject = school.AddSubject(LongName(QStringLiteral("Subject")));
        room = school.AddRoom(LongName(QStringLiteral("Room")));
        // This class owns the timetable shown in the main window; freeClass is left without a
        // timetable, for the new timetable wizard's owner step and for the class details dialog.
        const int32_t ownClass = school.AddClass(LongName(QStringLiteral("Class")));
        freeClass = school.AddClass(LongName(QStringLiteral("FreeClass")));
        classTimetable = school.AddClassTimetable(ownClass);
        school.AddTutorTimetable(tutor);
        school.AddRoomTimetable(room);
        // One cell holds the long tutor, subject and room, so the grid and the windows that read
        // cells have long text to show.
        school.Assign(classTimetable, 1, 1, {.tutors = {tutor}, .subjects = {subject}, .rooms = {room}});
        // Runs after the timetables exist: its UPDATE statements rename only rows already there.
        nameTheRest();
        // The timetable is loaded after the renaming, so the main window shows the long title.
        window().LoadTimetable(classTimetable);
        ShowWindow();
    }

    // The names the builder does not make: timetables' titles, fill methods,
    // styles, and day and hour templates, with their days.
    void nameTheRest()
    {
        // Each statement is executed on the program's database with its values bound to the ?
        // marks.
        const auto run = [](const QString& sql, const QVariantList& values) { ModMain::SQLite().Execute(sql, values); };
        run(QStringLiteral("UPDATE Timetable SET Title = ?"), {LongName(QStringLiteral("Timetable"))});
        // "? || ID" appends each row's ID, so the names differ from one another while every one
        // stays over 10,000 letters.
        run(QStringLiteral("UPDATE Method SET name = ? || ID"), {LongName(QStringLiteral("Method"))});
        run(QStringLiteral("UPDATE Style SET name = ? || ID"), {LongName(QStringLiteral("Style"))});
        run(QStringLiteral("UPDATE DOWTemplate SET name = ? || ID"), {LongName(QStringLiteral("Week"))});
        // Day items take their position instead of an ID, so two days of one template still get
        // different names.
        run(QStringLiteral("UPDATE DOWTemplateItem SET name = ? || Pos"), {LongName(QStringLiteral("Day"))});
        // A single hour template is added with a long name.
        run(QStringLiteral("INSERT INTO HourTemplate (name) VALUES (?)"), {LongName(QStringLiteral("Hours"))});
        // Links the long tutor to the long subject, so lists of what a tutor teaches are not
        // empty.
        run(QStringLiteral("INSERT INTO SubjectsTaughtByTutor (TutorID, SubjectID) VALUES (?, ?)"), {tutor, subject});
        // The lowest Method ID other than 4, read through the column named n; it is the method
        // used by the Auto Fill steps and the method details dialog.
        method = Number(QStringLiteral("SELECT MIN(ID) AS n FROM Method WHERE ID <> 4"));
    }

public:
    // The Auto Fill wizard's choices so far: the class timetable, the long
    // subject for two periods, the long tutor and room.
    void chooseForAutoFill() const
    {
        // Set through program-wide variables, so these choices stay in place for any later window
        // of the same run until something sets them again.
        ModMain::AutoFill_WhoID = classTimetable;
        // In each list the chosen entry stands at index 1 after a 0, and each count is 1; the
        // subject's period count at that index is 2.
        ModMain::AutoFill_IncludeSubjects = {0, subject};
        ModMain::AutoFill_IncludeSubjectPeriods = {0, 2};
        ModMain::AutoFill_IncludeSubjectsCount = 1;
        ModMain::AutoFill_Tutors = {0, tutor};
        ModMain::AutoFill_TutorsCount = 1;
        ModMain::AutoFill_Rooms = {0, room};
        ModMain::AutoFill_RoomsCount = 1;
        ModMain::AutoFill_MethodID = method;
    }

public:
    // IDs recorded by SetUp, read by the window lambdas.
    int32_t tutor = 0, subject = 0, room = 0, freeClass = 0, classTimetable = 0, method = 0;
};

using Sweep = std::function<void(ScreenSweep&)>;

// Each window the program opens, as it opens on the long names.
// An Auto Fill step, shown with the wizard's choices made.
template <class Step>
void CheckAutoFillStep(ScreenSweep& t)
{
    // The choices are set before the step is constructed, so whatever the step reads from them as
    // it is built is already there.
    t.chooseForAutoFill();
    CheckNew<Step>(kStepButtons, &frmMain::Instance());
}

const std::map<std::string, Sweep>& Windows()
{
    // Built once, on the first call. WindowNames reads it when the tests are registered and each
    // test reads it again, so both see the same map.
    static const std::map<std::string, Sweep> windows = {
        {"MainWindow",
         [](ScreenSweep&) {
             // SetUp has already shown the main window, so it is checked as it stands, with no
             // show or close.
             frmMain& main = frmMain::Instance();
             ExpectOnTheScreen(main, {});
             const QStatusBar* status = main.statusBar();
             EXPECT_TRUE(status->isVisible());
             // The status bar must show and lie inside the window's area without its frame.
             EXPECT_TRUE(OnScreen(main).contains(OnScreen(*status))) << Describe(OnScreen(*status));
         }},
        {"MainWindowMaximised",
         [](ScreenSweep&) {
             frmMain& main = frmMain::Instance();
             main.showMaximized();
             const QRect area = main.screen()->availableGeometry();
             // Waits up to 2000 ms until the window reports itself maximised and its frame fills
             // exactly the screen's free room.
             ASSERT_TRUE(QTest::qWaitFor([&] { return main.isMaximized() && main.frameGeometry() == area; }, 2000))
                 << "maximised: " << Describe(main.frameGeometry());
             ExpectOnTheScreen(main, {});
             EXPECT_TRUE(OnScreen(main).contains(OnScreen(*main.statusBar())));
         }},
        {"OpenTimetable",
         [](ScreenSweep&) {
             CheckNew<frmTableOpen>({QStringLiteral("cmdOk"), QStringLiteral("cmdCancel")}, frmMain::Instance());
         }},
        {"TimetableFormat", [](ScreenSweep&) { CheckNew<frmFormatTimeTable>(kOkCancel, frmMain::Instance()); }},
        {"ClashQuestion",
         [](ScreenSweep& t) {
             // The handler is registered before AllowClash, which blocks while its question is
             // open. Clicking No closes the question, so the call below returns.
             WhenModal(QStringLiteral("frmClash"), [](QWidget* modal) {
                 ExpectOnTheScreen(*modal, {QStringLiteral("cmdYes"), QStringLiteral("cmdNo")});
                 static_cast<frmClash*>(modal)->cmdNo->click();
             });
             // Out parameter that AllowClash writes; its value is not checked here.
             bool allow = false;
             ModMain::AllowClash(QStringLiteral("Tutor"), t.tutor, {0, 0}, 1, allow, &frmMain::Instance());
         }},
        {"NewProjectWelcome", [](ScreenSweep&) { CheckNew<frmScr_Project_Welcome>(kStepButtons, &frmMain::Instance()); }},
        {"NewProjectDays", [](ScreenSweep&) { CheckNew<frmScr_Project_DOW>(kStepButtons, &frmMain::Instance()); }},
        {"NewProjectOwnDays",
         [](ScreenSweep&) {
             frmScr_Project_CustomDOW step(&frmMain::Instance());
             step.txtTitle->setText(LongName(QStringLiteral("Week")));
             // Both days go in through the Add button, so the list shows long entries when the
             // step is checked, and Add and Remove must show as well.
             for (const char* day : {"Monday", "Tuesday"}) {
                 step.txtAdd->setText(LongName(QLatin1String(day)));
                 step.cmdAdd->click();
             }
             CheckShown(step, kStepButtons + QStringList{QStringLiteral("cmdAdd"), QStringLiteral("cmdRemove")});
         }},
        {"NewProjectHours", [](ScreenSweep&) { CheckNew<frmScr_Project_Hours>(kStepButtons, &frmMain::Instance()); }},
        {"NewProjectOwnHours",
         [](ScreenSweep&) {
             frmScr_Project_CustomHours step(&frmMain::Instance());
             step.txtTitle->setText(LongName(QStringLiteral("Hours")));
             // A long period name is typed into the combo box and added, so the step's list holds
             // one long entry.
             step.cboHour->setEditText(LongName(QStringLiteral("Period")));
             step.cmdAdd->click();
             CheckShown(step, kStepButtons + QStringList{QStringLiteral("cmdAdd"), QStringLiteral("cmdRemove")});
         }},
        {"NewProjectFinish", [](ScreenSweep&) { CheckNew<frmScr_Project_Complete>(kStepButtons, &frmMain::Instance()); }},
        {"NewTimetableWelcome",
         [](ScreenSweep&) { CheckNew<frmScr_CreateTT_Welcome>(kStepButtons, &frmMain::Instance()); }},
        {"NewTimetableType",
         [](ScreenSweep&) {
             // The type step is built with a class timetable already chosen.
             ModMain::WizardType = QStringLiteral("Class");
             CheckNew<frmScr_CreateTT_Type>(kStepButtons, &frmMain::Instance());
         }},
        {"NewTimetableOwner",
         [](ScreenSweep& t) {
             ModMain::WizardType = QStringLiteral("Class");
             // The owner step is given the class that has no timetable yet.
             ModMain::WizardWhoID = t.freeClass;
             CheckNew<frmScr_CreateTT_Who>(kStepButtons, &frmMain::Instance());
         }},
        {"NewTimetableStyle", [](ScreenSweep&) { CheckNew<frmScr_CreateTT_Style>(kStepButtons, &frmMain::Instance()); }},
        {"NewTimetableFinish",
         [](ScreenSweep&) { CheckNew<frmScr_CreateTT_Complete>(kStepButtons, &frmMain::Instance()); }},
        {"AutoFillWelcome", [](ScreenSweep&) { CheckNew<frmScr_AutoFill_Welcome>(kStepButtons, &frmMain::Instance()); }},
        {"AutoFillTimetable", CheckAutoFillStep<frmScr_AutoFill_Timetable>},
        {"AutoFillSubjects", CheckAutoFillStep<frmScr_AutoFill_Subjects>},
        {"AutoFillRooms", CheckAutoFillStep<frmScr_AutoFill_Rooms>},
        {"AutoFillTutors", CheckAutoFillStep<frmScr_AutoFill_Tutors>},
        {"AutoFillMethod", CheckAutoFillStep<frmScr_AutoFill_Method>},
        {"AutoFillFinish", [](ScreenSweep&) { CheckNew<frmScr_AutoFill_Complete>(kStepButtons, &frmMain::Instance()); }},
        {"AutoFillProgress",
         [](ScreenSweep& t) {
             t.chooseForAutoFill();
             frmAutoFill_Progress progress(frmMain::Instance());
             progress.show();
             // Auto Fill runs on the choices above; the window is checked only once its Cancel
             // button reads "Done", with up to 5000 ms allowed. It does not go through CheckShown,
             // so its grids' columns are not checked.
             ASSERT_TRUE(QTest::qWaitFor([&] { return progress.cmdCancel->text() == QStringLiteral("Done"); }, 5000));
             ExpectOnTheScreen(progress, {QStringLiteral("cmdCancel")});
             progress.close();
         }},
        {"FillMethods",
         [](ScreenSweep&) {
             CheckNew<frmDefineFillMethods>({QStringLiteral("cmdAdd"), QStringLiteral("cmdEdit"),
                                             QStringLiteral("cmdRemove"), QStringLiteral("cmdCancel")},
                                            &frmMain::Instance());
         }},
        {"FillMethodDetails",
         [](ScreenSweep& t) {
             // The method details dialog is given the method found in nameTheRest.
             ModMain::glDialogID = t.method;
             CheckNew<frmAutoFillMethod>({QStringLiteral("cmdOK"), QStringLiteral("cmdCancel")}, &frmMain::Instance());
         }},
        {"Manage",
         [](ScreenSweep&) {
             frmManage manage(&frmMain::Instance());
             manage.show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&manage));
             // Each tab is selected in turn and checked with its own Add and Cancel buttons. The
             // manager is destroyed, not closed, at the end of the lambda, and its columns are not
             // checked.
             for (int tab = 0; tab < int(manage.lists.size()); ++tab) {
                 manage.SelectTab(tab);
                 ExpectOnTheScreen(manage, {manage.cmdAdd[size_t(tab)]->objectName(),
                                            manage.cmdCancel[size_t(tab)]->objectName()});
             }
         }},
        {"TutorDetails",
         [](ScreenSweep& t) {
             // The detail dialogs are given their entities through these program-wide edit IDs.
             ModMain::giTutorEditID = t.tutor;
             CheckNew<frmTutor>(kOkCancel, &frmMain::Instance());
         }},
        {"SubjectDetails",
         [](ScreenSweep& t) {
             ModMain::giSubjectEditID = t.subject;
             CheckNew<frmSubject>(kOkCancel, &frmMain::Instance());
         }},
        {"RoomDetails",
         [](ScreenSweep& t) {
             ModMain::giRoomEditID = t.room;
             CheckNew<frmRoom>(kOkCancel, &frmMain::Instance());
         }},
        {"ClassDetails",
         [](ScreenSweep& t) {
             ModMain::giClassEditID = t.freeClass;
             CheckNew<frmClass>(kOkCancel, &frmMain::Instance());
         }},
        {"PrintPreview", [](ScreenSweep&) { CheckNew<frmPrintPreview>({}, &frmMain::Instance()); }},
        {"CapacityReport",
         [](ScreenSweep&) { CheckNew<frmCapacityReport>({QStringLiteral("cmdCancel")}, &frmMain::Instance()); }},
        {"TipOfTheDay",
         [](ScreenSweep&) {
             CheckNew<frmTip>({QStringLiteral("cmdOK"), QStringLiteral("cmdNextTip")}, &frmMain::Instance());
         }},
        {"About", [](ScreenSweep&) { CheckNew<frmAbout>({QStringLiteral("cmdOK")}, &frmMain::Instance()); }},
        {"Splash",
         [](ScreenSweep&) {
             frmSplash splash;
             splash.show(); // its timers close it at once in tests: checked as it shows
             ExpectOnTheScreen(splash, {});
         }},
        {"Help",
         [](ScreenSweep&) {
             // The help window is opened by topic and found again through Current(), which must
             // return a window.
             HelpWindow::ShowTopic(1);
             HelpWindow* help = HelpWindow::Current();
             ASSERT_NE(help, nullptr);
             ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
             ExpectOnTheScreen(*help, {});
             help->close();
         }},
    };
    return windows;
}

std::vector<const char*> WindowNames()
{
    std::vector<const char*> names;
    // The keys belong to a static map that lasts as long as the program, so these pointers stay
    // valid for every test.
    for (const auto& [name, sweep] : Windows()) names.push_back(name.c_str());
    return names;
}

} // namespace screen_sweep

using screen_sweep::ScreenSweep;

TEST_P(ScreenSweep, TheWindowLiesOnTheScreenWithItsButtons)
{
    // The screen request is made once, when the program starts up; a test fails at once if it was
    // not met.
    ASSERT_TRUE(screen_sweep::smallScreen);
    ASSERT_EQ(window().screen()->geometry().size(), QSize(800, 600)) << "the offscreen platform's screen";
    const std::string name = GetParam();
    // at() finds the window under the test's name; the names come from this same map.
    screen_sweep::Windows().at(name)(*this);
}

// Each key of the map is both a test parameter and the name of its test.
INSTANTIATE_TEST_SUITE_P(EveryWindow, ScreenSweep, ::testing::ValuesIn(screen_sweep::WindowNames()),
                         [](const auto& info) { return std::string(info.param); });
