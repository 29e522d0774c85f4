#include "wizards/CreateTimetableWizard.h"

#include "host/MainWindow.h"
#include "platform/MsgBox.h"
#include "platform/Shell.h"
#include "store/CreateTimetable.h"
#include "store/ModMain.h"
#include "wizards/WizardStep.h"
#include "wizards/frmScr_CreateTT_Complete.h"
#include "wizards/frmScr_CreateTT_Type.h"
#include "wizards/frmScr_CreateTT_Welcome.h"
#include "wizards/frmScr_CreateTT_Who.h"

namespace CreateTimetableWizard {
namespace {

// The results this wizard starts afresh; the type and owner are the caller's.
void resetRun()
{
    ModMain::WizardCancel = false;
    ModMain::WizardScreen = WelcomeStep;
    ModMain::WizardStyleID = 1;
    ModMain::ResetWizardLists();
}

void showStep(int32_t step, QWidget* parent)
{
    switch (step) {
    case WelcomeStep: ShowStep<frmScr_CreateTT_Welcome>(parent); break;
    case TypeStep: ShowStep<frmScr_CreateTT_Type>(parent); break;
    case WhoStep: ShowStep<frmScr_CreateTT_Who>(parent); break;
    case CompleteStep: ShowStep<frmScr_CreateTT_Complete>(parent); break;
    default: break;
    }
}

// A new timetable takes nothing over from the others, whatever its type:
// taking over the rooms they use at each time would put several slots in
// one cell of a tutor's timetable.
int32_t createAndShow(MainWindow& main)
{
    const Shell::HourglassGuard busy;
    const int32_t id = ModMain::CreateTimetable(ModMain::WizardType, ModMain::WizardWhoID, ModMain::WizardStyleID);
    if (id == 0) return 0; // nothing was made
    main.LoadTimetable(id);
    main.RefreshToolbarTimetables();
    return id;
}

void offerAutoFill(MainWindow& main)
{
    if (ModMain::WizardType != QLatin1String("Class") || !ModMain::ProjectHasSubjects()) return;
    if (MsgBox::Show(QStringLiteral("Would you like to run the Auto Fill Wizard to fill your timetable?"),
                     MsgBox::vbQuestion | MsgBox::vbYesNo)
        == MsgBox::vbYes)
        main.mnuToolsAutoFill_Click();
}

// The number actually shown when `screen` was reached from `previous`:
// numbers without a window are passed over in the direction of travel.
int32_t passOverUnshown(int32_t screen, int32_t previous)
{
    const bool forward = screen > previous;
    switch (screen) {
    case 2: return forward ? TypeStep : WelcomeStep;
    case 5:
    case 6: return forward ? CompleteStep : WhoStep;
    default: return screen;
    }
}

} // namespace

void DoNewTimeTableWizard(MainWindow& main)
{
    resetRun();
    // Told before the steps: without the style no timetable can be made.
    if (!ModMain::StyleExists(ModMain::WizardStyleID)) {
        MsgBox::Show(QStringLiteral("This project has no timetable style, so no timetable can be created."),
                     MsgBox::vbCritical | MsgBox::vbOKOnly);
        return;
    }
    int32_t previous = ModMain::WizardScreen;
    RunWizard(ModMain::WizardScreen, ModMain::WizardCancel, EndNumber, [&](int32_t step) {
        ModMain::WizardScreen = passOverUnshown(step, previous);
        previous = ModMain::WizardScreen;
        showStep(ModMain::WizardScreen, main.Window());
    });
    if (ModMain::WizardCancel) return;
    if (createAndShow(main) != 0) offerAutoFill(main);
}

} // namespace CreateTimetableWizard
