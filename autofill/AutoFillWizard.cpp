/*
 * Runs Tools, Auto Fill. It first checks for a class timetable and then for at least one subject.
 * It resets the AutoFill_ globals that the step forms read and write, then runs the wizard through
 * RunWizard, with AutoFill_Screen as the current step and AutoFill_Cancel as the stop flag. Unless
 * the run was cancelled, it opens the progress window modally. showStep maps each step number to
 * its form.
 */
#include "autofill/AutoFillWizard.h"

#include "autofill/frmAutoFill_Progress.h"
#include "autofill/frmScr_AutoFill_Complete.h"
#include "autofill/frmScr_AutoFill_Method.h"
#include "autofill/frmScr_AutoFill_Rooms.h"
#include "autofill/frmScr_AutoFill_Subjects.h"
#include "autofill/frmScr_AutoFill_Timetable.h"
#include "autofill/frmScr_AutoFill_Tutors.h"
#include "autofill/frmScr_AutoFill_Welcome.h"
#include "host/MainWindow.h"
#include "platform/MsgBox.h"
#include "store/AutoFillRequest.h"
#include "store/ModMain.h"

namespace AutoFillWizard {
namespace {

// One past the last step that showStep shows (7).
constexpr int32_t kFinished = 8;

// Offers the Create Timetable wizard when there is no class timetable to
// fill; false when there is none (whatever the answer).
bool haveClassTimetable(MainWindow& main)
{
    if (!ModMain::AutoFillClassTimetables().empty()) return true;
    const int answer = MsgBox::Show(QStringLiteral("You must create a class timetable before you can Auto Fill it. "
                                                   "Would you like to create a class timetable now?"),
                                    MsgBox::vbYesNo + MsgBox::vbQuestion);
    if (answer == MsgBox::vbYes) {
        ModMain::WizardType = QStringLiteral("Class");
        ModMain::WizardWhoID = -1;
        main.DoNewTimeTableWizard();
    }
    // Still false after the Create Timetable wizard runs, so Auto Fill does not go on; the user
    // starts it again once a timetable exists.
    return false;
}

bool haveSubjects()
{
    if (ModMain::CountAutoFillSubjects() > 0) return true;
    MsgBox::Show(
        QStringLiteral("No subjects exist to fill the timetable with. Please create some subjects to continue."),
        MsgBox::vbCritical);
    return false;
}

// A new run starts from nothing chosen, but offers the last run's method again.
void resetRequest()
{
    // Cleared first: otherwise a previous run's cancel would end this run at once and skip the
    // fill.
    ModMain::AutoFill_Cancel = false;
    // Every run starts at the welcome step.
    ModMain::AutoFill_Screen = 1;
    ModMain::AutoFill_WhoID = -1;
    ModMain::AutoFill_IncludeSubjects.clear();
    ModMain::AutoFill_IncludeSubjectPeriods.clear();
    ModMain::AutoFill_IncludeSubjectsCount = 0;
    ModMain::AutoFill_Rooms.clear();
    ModMain::AutoFill_RoomsCount = 0;
    ModMain::AutoFill_Tutors.clear();
    ModMain::AutoFill_TutorsCount = 0;
}

void showStep(int32_t step, QWidget* parent)
{
    switch (step) {
    case 1: ShowStep<frmScr_AutoFill_Welcome>(parent); break;
    case 2: ShowStep<frmScr_AutoFill_Timetable>(parent); break;
    case 3: ShowStep<frmScr_AutoFill_Subjects>(parent); break;
    case 4: ShowStep<frmScr_AutoFill_Rooms>(parent); break;
    case 5: ShowStep<frmScr_AutoFill_Tutors>(parent); break;
    case 6: ShowStep<frmScr_AutoFill_Method>(parent); break;
    case 7: ShowStep<frmScr_AutoFill_Complete>(parent); break;
    default: ModMain::AutoFill_Cancel = true; break; // no such step: nothing to show, end the run
    }
}

} // namespace

void AutoFill(MainWindow& main)
{
    // The subject check runs only when a timetable exists, so the user sees at most one message.
    if (!haveClassTimetable(main) || !haveSubjects()) return;
    resetRequest();
    QWidget* parent = main.Window();
    RunWizard(ModMain::AutoFill_Screen, ModMain::AutoFill_Cancel, kFinished,
              [parent](int32_t step) { showStep(step, parent); });
    // A cancelled run opens no progress window and writes nothing.
    if (ModMain::AutoFill_Cancel) return;
    frmAutoFill_Progress progress(main, parent);
    // exec blocks until the progress window closes, so AutoFill returns only then.
    progress.exec();
}

} // namespace AutoFillWizard
