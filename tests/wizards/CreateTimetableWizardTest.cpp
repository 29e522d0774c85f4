// The Create Timetable wizard: its steps in order with Back, Cancel and the
// close box, the owner step's choices, the type step's refusal and what the
// completion makes and offers.
#include "StepScript.h"

#include "fixture/School.h"
#include "fixture/TestProject.h"
#include "platform/MsgBox.h"
#include "store/CreateTimetable.h"
#include "store/ModMain.h"
#include "store/ui/CommonLists.h"
#include "support/Dialogs.h"
#include "wizards/CreateTimetableWizard.h"
#include "wizards/frmScr_CreateTT_Type.h"
#include "wizards/frmScr_CreateTT_Who.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// The object names of the four steps, in the order a straight run shows them; StepScript reports
// each shown step by this name.
const QString kCreateWelcome = QStringLiteral("frmScr_CreateTT_Welcome");
const QString kCreateType = QStringLiteral("frmScr_CreateTT_Type");
const QString kCreateWho = QStringLiteral("frmScr_CreateTT_Who");
const QString kCreateComplete = QStringLiteral("frmScr_CreateTT_Complete");

// Runs one query and reads its column named n, so every query passed here must alias its count as
// n.
int32_t Count(const QString& sql, const QVariantList& values = {})
{
    return ModMain::SQLite().Execute(sql, values).Long(QStringLiteral("n"));
}

class CreateTimetableWizardTest : public ::testing::Test {
protected:
    // Globals are reset before the school is built so wizard state left by an earlier test cannot
    // leak in. AddWeek(2, 3) gives a week that a finished timetable copies as 2 day titles and 3
    // time titles.
    void SetUp() override
    {
        ModMain::ResetGlobals();
        school.AddWeek(2, 3);
        c7A = school.AddClass(QStringLiteral("7A"));
        c8B = school.AddClass(QStringLiteral("8B"));
    }
    void TearDown() override { ModMain::ResetGlobals(); }

    // Runs the wizard as File, New Timetable does, through the scripted steps.
    QStringList Run(std::vector<StepAction> actions, const QString& type = QStringLiteral("Class"), int32_t who = -1)
    {
        // Set first, as the menu command would: -1 means no owner is chosen in advance. The
        // StepScript is built before the wizard starts, so its actions answer each step as it
        // appears. The result is the names of the steps in the order they were shown.
        ModMain::WizardType = type;
        ModMain::WizardWhoID = who;
        StepScript script(std::move(actions));
        CreateTimetableWizard::DoNewTimeTableWizard(main);
        return script.shown;
    }

    static int32_t Timetables() { return Count(QStringLiteral("SELECT COUNT(*) AS n FROM Timetable")); }
    static int32_t Classes() { return Count(QStringLiteral("SELECT COUNT(*) AS n FROM Class")); }

    // The project is declared before the builder and the stub window, so it is constructed first
    // and destroyed last.
    TestProject project;
    SchoolBuilder school;
    StubMainWindow main;
    int32_t c7A = 0, c8B = 0;
};

// One scripted run: the actions in order, the step names expected to be shown, and whether exactly
// one timetable results.
struct OrderCase {
    const char* name;
    std::vector<StepAction> actions;
    QStringList shown;
    bool created;
};

TEST_F(CreateTimetableWizardTest, StepOrderWithBackCancelAndCloseBox)
{
    // Closing the window goes through neither Next nor Cancel; the case that uses it expects the
    // same step to be shown again.
    const auto closeBox = [](WizardStep& s) { s.close(); };
    // In "back on every step" there are ten actions and ten shown steps: each Back re-shows the
    // previous step, and the Next after it moves forward again.
    const std::vector<OrderCase> cases = {
        {"straight through", {Next(), Next(), Next(), Next()}, {kCreateWelcome, kCreateType, kCreateWho, kCreateComplete}, true},
        {"back on every step",
         {Next(), Back(), Next(), Next(), Back(), Next(), Next(), Back(), Next(), Next()},
         {kCreateWelcome, kCreateType, kCreateWelcome, kCreateType, kCreateWho, kCreateType, kCreateWho, kCreateComplete, kCreateWho, kCreateComplete},
         true},
        {"close box shows the step again",
         {Next(), closeBox, Next(), Next(), Next()},
         {kCreateWelcome, kCreateType, kCreateType, kCreateWho, kCreateComplete},
         true},
        {"cancel on welcome", {Cancel()}, {kCreateWelcome}, false},
        {"cancel on type", {Next(), Cancel()}, {kCreateWelcome, kCreateType}, false},
        {"cancel on owner", {Next(), Next(), Cancel()}, {kCreateWelcome, kCreateType, kCreateWho}, false},
        {"cancel on finish", {Next(), Next(), Next(), Cancel()}, {kCreateWelcome, kCreateType, kCreateWho, kCreateComplete}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no timetables and an empty call log, so the counts below belong to
        // this case alone. A created timetable means exactly one row, one LoadTimetable and one
        // toolbar refresh; a cancelled run means none of them.
        ModMain::SQLite().Execute(QStringLiteral("DELETE FROM Timetable"));
        main.Forget();
        EXPECT_EQ(Run(c.actions), c.shown);
        EXPECT_EQ(Timetables(), c.created ? 1 : 0);
        EXPECT_EQ(main.loaded.size(), c.created ? 1u : 0u);
        EXPECT_EQ(main.Count(QStringLiteral("RefreshToolbarTimetables")), c.created ? 1 : 0);
    }
}

TEST_F(CreateTimetableWizardTest, FinishMakesTheTimetableOfTheChosenClassAndShowsIt)
{
    // Back from the finish step finds the chosen class still selected.
    const auto pick8B = On<frmScr_CreateTT_Who>([this](frmScr_CreateTT_Who& s) {
        // Choosing 8B and pressing Next reaches the finish step; the Back that follows returns to
        // this step, where expect8B checks that 8B is still the selection.
        Common::SelectCombo_ItemData(*s.cboWho, c8B);
        s.cmdNext->click();
    });
    const auto expect8B = On<frmScr_CreateTT_Who>([this](frmScr_CreateTT_Who& s) {
        EXPECT_EQ(Common::ItemData(*s.cboWho, s.cboWho->currentIndex()), c8B);
        s.cmdNext->click();
    });
    Run({Next(), Next(), pick8B, Back(), expect8B, Next()});

    const int32_t id = ModMain::FindTimetableOf(QStringLiteral("Class"), c8B);
    ASSERT_NE(id, 0);
    // The stub records every LoadTimetable, so this checks that the new timetable, and only it,
    // was loaded. The 2 and 3 rows match AddWeek(2, 3).
    EXPECT_EQ(main.loaded, std::vector<int32_t>{id});
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) AS n FROM DayTitle WHERE TimetableID = ?"), {id}), 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) AS n FROM TimeTitle WHERE TimetableID = ?"), {id}), 3);
    EXPECT_EQ(ModMain::WizardStyleID, 1);
}

TEST_F(CreateTimetableWizardTest, AutoFillIsOfferedOnlyWhenTheProjectHasSubjects)
{
    const struct {
        const char* name;
        bool subjects;
        std::deque<int> answers;
        int autoFills;
    } cases[] = {
        {"no subjects", false, {}, 0}, {"declined", true, {MsgBox::vbNo}, 0}, {"accepted", true, {MsgBox::vbYes}, 1}};
    // The cases share state. A subject added for "declined" stays for "accepted", and the
    // ProjectHasSubjects guard keeps it from being added twice. A new class is added after each
    // case, because the run has just given the current one a timetable.
    int32_t cls = c7A;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.subjects && !ModMain::ProjectHasSubjects()) school.AddSubject(QStringLiteral("Maths"));
        main.Forget();
        // ScriptedBoxes fails the test on any box it has no answer for. With no answers, the "no
        // subjects" case also proves that no Auto Fill question is asked.
        TestDialogs::ScriptedBoxes boxes(c.answers);
        Run({Next(), Next(), Next(), Next()}, QStringLiteral("Class"), cls);
        EXPECT_NE(ModMain::FindTimetableOf(QStringLiteral("Class"), cls), 0);
        EXPECT_EQ(boxes.prompts.size(), c.answers.size());
        if (!c.answers.empty()) {
            EXPECT_EQ(boxes.prompts[0], "Would you like to run the Auto Fill Wizard to fill your timetable?");
            EXPECT_EQ(boxes.codes[0], MsgBox::vbQuestion | MsgBox::vbYesNo);
        }
        EXPECT_EQ(main.Count(QStringLiteral("mnuToolsAutoFill_Click")), c.autoFills);
        cls = school.AddClass(QStringLiteral("next"));
    }
}

// Told at once, before any step could insert a class, and nothing is made.
TEST_F(CreateTimetableWizardTest, AProjectWithoutAStyleIsToldSoAndGetsNoTimetable)
{
    // With every Style row gone the wizard stops before its first step. Run({}) therefore shows
    // nothing and needs no step actions, and the one OK answers the critical box.
    ModMain::SQLite().Execute(QStringLiteral("DELETE FROM Style"));
    TestDialogs::ScriptedBoxes boxes({MsgBox::vbOK});
    const QStringList shown = Run({});
    EXPECT_TRUE(shown.isEmpty());
    ASSERT_EQ(boxes.prompts.size(), 1);
    EXPECT_EQ(boxes.prompts[0], QStringLiteral("This project has no timetable style, so no timetable can be created."));
    EXPECT_EQ(boxes.codes[0], MsgBox::vbCritical | MsgBox::vbOKOnly);
    EXPECT_EQ(Timetables(), 0);
    EXPECT_TRUE(main.loaded.empty());
}

TEST_F(CreateTimetableWizardTest, TypeStepRefusesNextWithoutAType)
{
    // Started for a tutor whose id is also 8B's class id: no type is chosen,
    // and the owner step does not take the tutor's id for class 8B.
    TestDialogs::ScriptedBoxes boxes({MsgBox::vbOK});
    // The type list opens with no selection, index -1. Next is refused with a box, the step stays
    // shown, and focus returns to the list. Index 0 is then chosen, and the check on WizardType
    // afterwards shows that it is Class.
    const auto refusedThenClass = On<frmScr_CreateTT_Type>([&boxes](frmScr_CreateTT_Type& s) {
        EXPECT_EQ(s.cboType->currentIndex(), -1);
        s.cmdNext->click();
        EXPECT_EQ(boxes.prompts, QStringList{"Please select the type of timetable to create."});
        EXPECT_EQ(boxes.codes.at(0), MsgBox::vbCritical | MsgBox::vbOKOnly);
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(s.focusWidget(), s.cboType);
        s.cboType->setCurrentIndex(0);
        s.cmdNext->click();
    });
    // Although the run began with WizardWhoID set to 8B's id, the owner step selects the first
    // class, 7A, because that id was given for a tutor.
    const auto firstClassChosen = On<frmScr_CreateTT_Who>([this](frmScr_CreateTT_Who& s) {
        EXPECT_EQ(Common::ItemData(*s.cboWho, s.cboWho->currentIndex()), c7A);
        s.cmdNext->click();
    });
    const QStringList shown = Run({Next(), refusedThenClass, firstClassChosen, Next()}, QStringLiteral("Tutor"), c8B);
    EXPECT_EQ(shown, (QStringList{kCreateWelcome, kCreateType, kCreateWho, kCreateComplete}));
    EXPECT_EQ(ModMain::WizardType, "Class");
    EXPECT_NE(ModMain::FindTimetableOf(QStringLiteral("Class"), c7A), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) AS n FROM Timetable WHERE Type <> 'Class'")), 0);
}

// The owner step on its own: what Next does with each choice.
class OwnerStep : public CreateTimetableWizardTest {
protected:
    void SetUp() override
    {
        // Giving 8B a timetable makes the step mark it "Already created". Starting WizardScreen at
        // WhoStep lets a successful Next be seen as WhoStep + 1.
        CreateTimetableWizardTest::SetUp();
        school.AddClassTimetable(c8B);
        ModMain::WizardType = QStringLiteral("Class");
        ModMain::WizardWhoID = -1;
        ModMain::WizardScreen = CreateTimetableWizard::WhoStep;
    }
};

TEST_F(OwnerStep, ListsClassesMarkedAndCreateNewLast)
{
    frmScr_CreateTT_Who step;
    QStringList entries;
    for (int i = 0; i < step.cboWho->count(); ++i) entries << step.cboWho->itemText(i);
    EXPECT_EQ(entries, (QStringList{"7A", "8B - Already created", "Create new..."}));
    // "Create new..." is the last entry and carries -1 as its data. Typing in the name box
    // switches the selection to it; clearing the box does not switch back.
    EXPECT_EQ(Common::ItemData(*step.cboWho, 2), -1);
    EXPECT_EQ(step.cboWho->currentIndex(), 0);
    step.txtWho->setText(QStringLiteral("x"));
    EXPECT_EQ(step.cboWho->currentIndex(), 2);
    step.cboWho->setCurrentIndex(1);
    step.txtWho->clear(); // emptying the box changes no selection
    EXPECT_EQ(step.cboWho->currentIndex(), 1);
}

TEST_F(OwnerStep, NextWithEachKindOfChoice)
{
    enum Owner { Existing7A, Existing8B, NewClass, Nobody };
    const QString exists = QStringLiteral(
        "A timetable already exists for this Class. To view and change the timetable select it from the View "
        "Table button on the main window.");
    const QString noName = QStringLiteral("You have not entered a name. Please enter a name to continue.");
    // Each case resets the screen and the owner id, and scripts one OK only when a message is
    // expected. When a message is shown, the step stays visible and WizardScreen does not advance.
    // The class count rises by one only for NewClass.
    const struct {
        const char* typed;
        int pick; // entry picked after typing; -1 leaves what typing chose
        Owner owner;
        QString message;
    } cases[] = {
        {"", 0, Existing7A, {}},
        {"", 1, Existing8B, exists},
        {"", 2, Nobody, noName},
        {"Smith's", 0, Existing7A, {}}, // a picked class ignores the text
        {"7A", -1, Existing7A, {}}, // exact text of an entry reuses it
        {"8B - Already created", -1, Existing8B, exists},
        {"8B", -1, NewClass, {}}, // the bare name of a marked entry is new
        {"7a", -1, NewClass, {}},
        {" 7A", -1, NewClass, {}},
        {"O'Neil's", -1, NewClass, {}},
        {"Create new...", -1, NewClass, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " / " + std::to_string(c.pick));
        ModMain::WizardScreen = CreateTimetableWizard::WhoStep;
        ModMain::WizardWhoID = -1;
        const int32_t classesBefore = Classes();
        TestDialogs::ScriptedBoxes boxes(c.message.isEmpty() ? std::deque<int>{} : std::deque<int>{MsgBox::vbOK});
        frmScr_CreateTT_Who step;
        step.show();
        step.txtWho->setText(QLatin1String(c.typed));
        if (c.pick >= 0) step.cboWho->setCurrentIndex(c.pick);
        step.cmdNext->click();

        EXPECT_EQ(boxes.prompts, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        EXPECT_EQ(step.isVisible(), !c.message.isEmpty());
        EXPECT_EQ(ModMain::WizardScreen, CreateTimetableWizard::WhoStep + (c.message.isEmpty() ? 1 : 0));
        EXPECT_EQ(Classes(), classesBefore + (c.owner == NewClass ? 1 : 0));
        switch (c.owner) {
        case Existing7A: EXPECT_EQ(ModMain::WizardWhoID, c7A); break;
        case Existing8B: EXPECT_EQ(ModMain::WizardWhoID, c8B); break;
        case Nobody:
            EXPECT_EQ(ModMain::WizardWhoID, -1);
            EXPECT_EQ(step.focusWidget(), step.txtWho);
            break;
        case NewClass:
            // The new class is stored with the typed text unchanged, apostrophes and leading blank
            // included.
            EXPECT_EQ(ModMain::SQLite()
                          .Execute(QStringLiteral("SELECT name FROM Class WHERE id = ?"), {ModMain::WizardWhoID})
                          .Text(QStringLiteral("name")),
                      QLatin1String(c.typed));
            break;
        }
        if (c.owner == NewClass) {
            // Shown again in the same run (Back, then Next), the new class is listed and chosen.
            frmScr_CreateTT_Who again;
            EXPECT_EQ(Common::ItemData(*again.cboWho, again.cboWho->currentIndex()), ModMain::WizardWhoID);
        }
    }
}

TEST_F(OwnerStep, ProjectWithoutClassesOffersOnlyCreateNew)
{
    // After this the one class row left, with id 1, is not among the entries: the list holds only
    // "Create new...". Next with an empty name is refused and the screen stays on WhoStep.
    ModMain::SQLite().Execute(QStringLiteral("DELETE FROM Timetable"));
    ModMain::SQLite().Execute(QStringLiteral("DELETE FROM Class WHERE id <> 1"));
    TestDialogs::ScriptedBoxes boxes({MsgBox::vbOK});
    frmScr_CreateTT_Who step;
    step.show();
    ASSERT_EQ(step.cboWho->count(), 1);
    EXPECT_EQ(step.cboWho->currentText(), "Create new...");
    step.cmdNext->click();
    EXPECT_EQ(boxes.prompts, QStringList{"You have not entered a name. Please enter a name to continue."});
    EXPECT_EQ(ModMain::WizardScreen, CreateTimetableWizard::WhoStep);
}

// A step starts the keyboard on its own control, not on Next.
TEST_F(CreateTimetableWizardTest, TypeStepStartsOnItsList)
{
    frmScr_CreateTT_Type step;
    step.show();
    step.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&step));
    // The activated step gives focus to its list, and Tab then moves to Back, so the tab order
    // runs from the list to the Back button.
    EXPECT_EQ(QApplication::focusWidget(), step.cboType);
    QTest::keyClick(step.cboType, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), step.cmdBack);
}

// The keyboard starts where the user acts: typing a name and Enter makes the
// class when only "Create new..." is there; with classes, the list has the focus.
TEST_F(OwnerStep, KeyboardStartsOnTheChoiceToMake)
{
    const struct {
        bool withClasses;
        const char* focused;
    } cases[] = {{true, "cboWho"}, {false, "txtWho"}};
    // Order matters: the case with classes must run first, because the second case deletes them
    // and nothing restores them. Without classes the name box has focus, and typing 7C then Return
    // moves to the next screen and makes exactly one class named 7C.
    for (const auto& c : cases) {
        if (!c.withClasses) {
            ModMain::SQLite().Execute(QStringLiteral("DELETE FROM Timetable"));
            ModMain::SQLite().Execute(QStringLiteral("DELETE FROM Class WHERE id <> 1"));
        }
        ModMain::WizardScreen = CreateTimetableWizard::WhoStep;
        frmScr_CreateTT_Who step;
        step.show();
        step.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&step));
        QWidget* const focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName(), c.focused) << c.withClasses;
        if (c.withClasses) continue;
        QTest::keyClicks(focus, QStringLiteral("7C"));
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_EQ(ModMain::WizardScreen, CreateTimetableWizard::WhoStep + 1);
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) AS n FROM Class WHERE name = '7C'")), 1);
    }
}

} // namespace
