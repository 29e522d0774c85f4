/*
 * Drives the auto-fill wizard through a ModalScript that answers each modal step by its object
 * name, and checks what a run leaves in ModMain's AutoFill globals, in the SubjectSlot rows of
 * class timetable tt7B and in a recording StubMainWindow. kSteps lists the seven steps in the
 * order they are shown, so a step's screen number is its index plus one. Whole-wizard tests
 * register every answer and call Start before AutoFill, because AutoFill runs the steps modally.
 * ScriptedBoxes answers message boxes in the same way. The per-step tests first set the globals a
 * single step reads, then build that step and click its buttons to see what it writes back.
 */
#include "WizardFixture.h"

#include "autofill/AutoFillWizard.h"
#include "autofill/frmAutoFill_Progress.h"
#include "autofill/frmScr_AutoFill_Method.h"
#include "autofill/frmScr_AutoFill_Rooms.h"
#include "autofill/frmScr_AutoFill_Subjects.h"
#include "autofill/frmScr_AutoFill_Timetable.h"
#include "autofill/frmScr_AutoFill_Tutors.h"
#include "store/FillMethods.h"
#include "store/ui/CommonLists.h"

#include <QComboBox>

namespace {

using TestDialogs::ScriptedBoxes;

const QString kWelcome = QStringLiteral("frmScr_AutoFill_Welcome");
const QString kTimetable = QStringLiteral("frmScr_AutoFill_Timetable");
const QString kSubjects = QStringLiteral("frmScr_AutoFill_Subjects");
const QString kRooms = QStringLiteral("frmScr_AutoFill_Rooms");
const QString kTutors = QStringLiteral("frmScr_AutoFill_Tutors");
const QString kMethod = QStringLiteral("frmScr_AutoFill_Method");
const QString kComplete = QStringLiteral("frmScr_AutoFill_Complete");
// Steps in the order they are shown; the whole-wizard tests use 1-based step numbers, so
// kSteps[step - 1] is step `step` and mid(0, n) is the first n steps.
const QStringList kSteps = {kWelcome, kTimetable, kSubjects, kRooms, kTutors, kMethod, kComplete};

// Counts SubjectSlot rows by joining each one to its Slot and keeping those on the given
// timetable; comparing counts before and after a run shows whether the fill wrote lessons.
int32_t SubjectRows(int32_t timetable)
{
    const auto rs = ModMain::SQLite().Execute(
        QStringLiteral("SELECT COUNT(*) AS n FROM SubjectSlot, Slot WHERE SubjectSlot.SlotID = Slot.ID "
                       "AND Slot.TimetableID = ?"),
        {timetable});
    return rs.Long(QStringLiteral("n"));
}

// Adds a recording main window to WizardTest; fixture ids such as tt7B, maths and ames are not
// declared here and come from the base fixture.
class AutoFillWizardTest : public WizardTest {
protected:
    // Next on the subjects step after adding Maths for `periods` periods.
    void AddMathsAndGoOn(ModalScript& script, int periods)
    {
        // The lambda captures periods by value because it runs later, when AutoFill shows the
        // subjects step, after this call has returned.
        script.Then(kSubjects, [this, periods](QWidget* w) {
            auto* step = static_cast<frmScr_AutoFill_Subjects*>(w);
            Common::SelectCombo_ItemData(*step->cboSubjects, maths);
            step->cboPeriods->setCurrentText(QString::number(periods));
            step->Add();
            step->cmdNext->click();
            return true;
        });
    }

    // Records what the wizard asks of the main window: `loaded` holds the timetables opened after
    // a fill, and `calls` and Count hold other requests.
    StubMainWindow main;
};

// Cancel on any step ends the wizard there: no later step, no fill.
TEST_F(AutoFillWizardTest, CancelOnAnyStepEndsTheWizardWithNothingWritten)
{
    // For example, cancelAt = 4 presses Next on Welcome and Timetable, adds two Maths periods on
    // Subjects and moves on, then presses Cancel on Rooms. The steps seen are therefore Welcome,
    // Timetable, Subjects and Rooms.
    for (int cancelAt = 1; cancelAt <= 7; ++cancelAt) {
        // This is read before each run, so each iteration is judged only against the state the
        // earlier ones left.
        const int32_t before = SubjectRows(tt7B);
        {
            ModalScript script;
            for (int step = 1; step < cancelAt; ++step) {
                // Step 3 is the subjects step. Next there is preceded by adding Maths, so a later
                // cancel must also discard a subject that was already chosen.
                if (step == 3)
                    AddMathsAndGoOn(script, 2);
                else
                    script.Press(kSteps[step - 1], "cmdNext");
            }
            script.Press(kSteps[cancelAt - 1], "cmdCancel");
            script.Start();
            AutoFillWizard::AutoFill(main);
            EXPECT_EQ(script.seen, kSteps.mid(0, cancelAt)) << "cancel at " << cancelAt;
        }
        // Even with Maths added on step 3, cancel leaves the flag set, adds no SubjectSlot row and
        // opens no timetable.
        EXPECT_TRUE(ModMain::AutoFill_Cancel);
        EXPECT_EQ(SubjectRows(tt7B), before);
        EXPECT_TRUE(main.loaded.empty());
    }
}

// Back goes one step down and shows it afresh; the welcome step has no Back
// and the last step's Next reads Finish, which opens the progress window.
TEST_F(AutoFillWizardTest, BackAndNextWalkTheStepsAndFinishFillsTheTimetable)
{
    ModalScript script;
    bool welcomeBackHidden = false;
    QString finishCaption;
    // Back's visibility is read while the welcome step is still shown, before Next moves on.
    script.Then(kWelcome, [&](QWidget* w) {
        welcomeBackHidden = !static_cast<WizardStep*>(w)->cmdBack->isVisible();
        static_cast<WizardStep*>(w)->cmdNext->click();
        return true;
    });
    // Back from Timetable returns to Welcome, which has to be answered once more before the walk
    // goes on.
    script.Press(kTimetable, "cmdBack");
    script.Press(kWelcome, "cmdNext");
    script.Press(kTimetable, "cmdNext");
    AddMathsAndGoOn(script, 3);
    // After Back from Rooms, the subjects step is shown again; its include list must still hold
    // the Maths entry added with 3 periods, which is collected below as restored.
    script.Press(kRooms, "cmdBack");
    QStringList restored;
    script.Then(kSubjects, [&restored](QWidget* w) {
        auto* step = static_cast<frmScr_AutoFill_Subjects*>(w);
        for (int i = 0; i < step->lstIncludeSubjects->count(); ++i)
            restored << step->lstIncludeSubjects->item(i)->text();
        step->cmdNext->click();
        return true;
    });
    script.Press(kRooms, "cmdNext");
    script.Press(kTutors, "cmdBack");
    script.Press(kRooms, "cmdNext");
    script.Press(kTutors, "cmdNext");
    script.Press(kMethod, "cmdNext");
    // Complete is the seventh and last step; the caption of its Next button is recorded before the
    // button is pressed.
    script.Then(kComplete, [&](QWidget* w) {
        finishCaption = static_cast<WizardStep*>(w)->cmdNext->text();
        static_cast<WizardStep*>(w)->cmdNext->click();
        return true;
    });
    // The handler returns false without pressing anything while the progress button does not read
    // Done; once it reads Done, the handler presses it.
    script.Then(QStringLiteral("frmAutoFill_Progress"), [](QWidget* w) {
        auto* progress = static_cast<frmAutoFill_Progress*>(w);
        if (progress->cmdCancel->text() != QStringLiteral("Done")) return false;
        progress->cmdCancel->click();
        return true;
    });
    script.Start();
    // This is measured after Start but before AutoFill, so the +3 below is exactly the three Maths
    // periods chosen on the subjects step.
    const int32_t before = SubjectRows(tt7B);
    AutoFillWizard::AutoFill(main);

    EXPECT_TRUE(welcomeBackHidden);
    EXPECT_EQ(restored, QStringList{QStringLiteral("Maths (fill 3 periods)")});
    EXPECT_EQ(finishCaption, QStringLiteral("&Finish"));
    EXPECT_FALSE(ModMain::AutoFill_Cancel);
    // Finishing from step 7 leaves the screen number at 8, one past the last step, with tt7B
    // stored as the chosen timetable.
    EXPECT_EQ(ModMain::AutoFill_Screen, 8);
    EXPECT_EQ(ModMain::AutoFill_WhoID, tt7B);
    EXPECT_EQ(SubjectRows(tt7B), before + 3);
    EXPECT_EQ(main.loaded, std::vector<int32_t>{tt7B});
}

TEST_F(AutoFillWizardTest, WithoutAClassTimetableOffersToCreateOne)
{
    // With every class timetable deleted, the wizard asks its question before showing any step.
    // Each answer gets its own main window, and the wizard globals are cleared first.
    ModMain::SQLite().Execute(QStringLiteral("DELETE FROM Timetable WHERE Type = 'Class'"));
    const QString question = QStringLiteral("You must create a class timetable before you can Auto Fill it. "
                                            "Would you like to create a class timetable now?");
    // No only declines. Yes must hand over to the new-timetable wizard for a Class timetable, seen
    // as the recorded call text checked below.
    for (const int answer : {MsgBox::vbNo, MsgBox::vbYes}) {
        StubMainWindow fresh;
        ModMain::WizardType.clear();
        ModMain::WizardWhoID = 0;
        ScriptedBoxes boxes({answer});
        ModalScript noWindow; // any step shown fails the test
        noWindow.Start();
        AutoFillWizard::AutoFill(fresh);
        EXPECT_EQ(boxes.prompts, QStringList{question});
        EXPECT_EQ(boxes.codes, std::vector<int>{MsgBox::vbYesNo + MsgBox::vbQuestion});
        EXPECT_EQ(fresh.Count(QStringLiteral("DoNewTimeTableWizard")), answer == MsgBox::vbYes ? 1 : 0);
        if (answer == MsgBox::vbYes) {
            EXPECT_TRUE(fresh.calls.contains(QStringLiteral("DoNewTimeTableWizard Class -1")));
        }
    }
}

TEST_F(AutoFillWizardTest, WithoutSubjectsSaysSoAndStops)
{
    // Only the subject row with id 1 remains. The wizard must still report that no subjects exist,
    // with a critical box, then stop without showing a step or starting another wizard.
    ModMain::SQLite().Execute(QStringLiteral("DELETE FROM Subject WHERE id <> 1"));
    ScriptedBoxes boxes({MsgBox::vbOK});
    ModalScript noWindow;
    noWindow.Start();
    AutoFillWizard::AutoFill(main);
    EXPECT_EQ(boxes.prompts,
              QStringList{QStringLiteral(
                  "No subjects exist to fill the timetable with. Please create some subjects to continue.")});
    EXPECT_EQ(boxes.codes, std::vector<int>{MsgBox::vbCritical});
    EXPECT_EQ(main.Count(QStringLiteral("DoNewTimeTableWizard")), 0);
}

// The timetable step shows the earlier choice, else the shown class
// timetable, else the first by class name.
TEST_F(AutoFillWizardTest, TimetableStepPreselects)
{
    struct Case {
        int32_t shown;
        int32_t chosenBefore;
        QString selected;
    };
    // In the first case the shown 8C wins. ttAmes is not among the two listed class timetables, so
    // the first by name, 7B, is taken, just as when nothing is shown (0). An earlier choice of 8C
    // beats the shown 7B.
    const Case cases[] = {
        {tt8C, -1, QStringLiteral("8C")},
        {ttAmes, -1, QStringLiteral("7B")},
        {0, -1, QStringLiteral("7B")},
        {tt7B, tt8C, QStringLiteral("8C")},
    };
    for (const Case& c : cases) {
        ModMain::TimetableID = c.shown;
        ModMain::AutoFill_WhoID = c.chosenBefore;
        // Screen 2 is the timetable step; Next must move it to 3 and store the id of the selected
        // timetable.
        ModMain::AutoFill_Screen = 2;
        frmScr_AutoFill_Timetable step;
        EXPECT_EQ(step.cboWho->count(), 2);
        EXPECT_EQ(step.cboWho->currentText(), c.selected) << "shown " << c.shown;
        step.cmdNext->click();
        EXPECT_EQ(ModMain::AutoFill_WhoID, c.selected == QStringLiteral("7B") ? tt7B : tt8C);
        EXPECT_EQ(ModMain::AutoFill_Screen, 3);
    }
}

// Rooms chosen before are selected again; none chosen before selects all.
TEST_F(AutoFillWizardTest, RoomsStepRestoresTheChoiceOrSelectsAll)
{
    const QStringList all = {QStringLiteral("Hall"), QStringLiteral("Lab")};
    struct Case {
        std::vector<int32_t> before;
        QStringList selected;
    };
    // Both an empty earlier choice and one naming every room select all rooms. A choice of Lab
    // alone selects only Lab. In no case is a current row set.
    for (const Case& c : {Case{{}, all}, Case{{lab}, {QStringLiteral("Lab")}}, Case{{hall, lab}, all}}) {
        SetItems(ModMain::AutoFill_Rooms, ModMain::AutoFill_RoomsCount, c.before);
        frmScr_AutoFill_Rooms step;
        EXPECT_EQ(Selected(*step.lstRooms), c.selected);
        EXPECT_EQ(step.lstRooms->currentRow(), -1);
    }

    // A step left with nothing selected stores a count of 0, which the next step treats like no
    // choice, so it selects every room again.
    frmScr_AutoFill_Rooms step;
    step.lstRooms->clearSelection();
    step.cmdNext->click();
    EXPECT_EQ(ModMain::AutoFill_RoomsCount, 0);
    frmScr_AutoFill_Rooms again;
    EXPECT_EQ(Selected(*again.lstRooms), all);
}

// The teachers of every included subject come first, then the earlier
// choice, then everybody.
TEST_F(AutoFillWizardTest, TutorsStepPreselects)
{
    // Ames and Brown teach English and Cole teaches Maths; nobody teaches Art.
    Teaches(ames, english);
    Teaches(brown, english);
    Teaches(cole, maths);
    const QStringList all = {QStringLiteral("Ames"), QStringLiteral("Brown"), QStringLiteral("Cole")};
    struct Case {
        std::vector<int32_t> subjects;
        std::vector<int32_t> before;
        QStringList selected;
    };
    // With Art and English included and Cole chosen before, the English teachers Ames and Brown
    // win over the earlier choice. With only Art, which nobody teaches, the earlier choice is used
    // if there is one; otherwise everybody is selected.
    const Case cases[] = {
        {{art, english, maths}, {}, all},
        {{art, english}, {cole}, {QStringLiteral("Ames"), QStringLiteral("Brown")}},
        {{art, maths}, {ames}, {QStringLiteral("Cole")}},
        {{art}, {}, all},
        {{art}, {brown}, {QStringLiteral("Brown")}},
    };
    for (const Case& c : cases) {
        SetItems(ModMain::AutoFill_IncludeSubjects, ModMain::AutoFill_IncludeSubjectsCount, c.subjects);
        SetItems(ModMain::AutoFill_Tutors, ModMain::AutoFill_TutorsCount, c.before);
        frmScr_AutoFill_Tutors step;
        EXPECT_EQ(Selected(*step.lstTutors), c.selected);
    }
}

TEST_F(AutoFillWizardTest, TutorsStepNextStoresTheSelectionInListOrder)
{
    frmScr_AutoFill_Tutors step;
    // Row 1 is Brown in the list; clearing it leaves Ames and Cole. They are stored from index 1,
    // with index 0 holding 0 and a count of 2.
    step.lstTutors->item(1)->setSelected(false);
    step.cmdNext->click();
    EXPECT_EQ(ModMain::AutoFill_Tutors, (std::vector<int32_t>{0, ames, cole}));
    EXPECT_EQ(ModMain::AutoFill_TutorsCount, 2);
}

// The method of an earlier run is chosen again; with no method left, Next
// is refused.
TEST_F(AutoFillWizardTest, MethodStepPreselectsAndRefusesWithoutAMethod)
{
    // At least two methods are needed so that choosing the last one differs from the default first
    // one.
    const auto methods = ModMain::ListFillMethods();
    ASSERT_GE(methods.size(), 2u);
    // before = 0 means no earlier method, so the first listed method is selected and stored. When
    // the last method's id was chosen before, it must be selected and kept unchanged.
    for (const int32_t before : {0, methods.back().id}) {
        ModMain::AutoFill_MethodID = before;
        ModMain::AutoFill_Screen = 6;
        frmScr_AutoFill_Method step;
        EXPECT_EQ(step.cboMethod->currentText(), before ? methods.back().name : methods.front().name);
        step.cmdNext->click();
        EXPECT_EQ(ModMain::AutoFill_MethodID, before ? before : methods.front().id);
        EXPECT_EQ(ModMain::AutoFill_Screen, 7);
    }

    // With every method deleted the combo is empty, so Next shows a critical box and the screen
    // stays at 6.
    for (const NamedRow& m : methods) ModMain::DeleteFillMethod(m.id);
    ModMain::AutoFill_Screen = 6;
    frmScr_AutoFill_Method step;
    ScriptedBoxes boxes({MsgBox::vbOK});
    step.cmdNext->click();
    EXPECT_EQ(boxes.prompts, QStringList{QStringLiteral("Please select a fill method to continue.")});
    EXPECT_EQ(boxes.codes, std::vector<int>{MsgBox::vbCritical});
    EXPECT_EQ(ModMain::AutoFill_Screen, 6);
}

} // namespace
