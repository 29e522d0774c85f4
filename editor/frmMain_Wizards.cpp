// The commands that start the New Project and Create Timetable wizards.
#include "editor/frmMain.h"
#include "store/ModMain.h"
#include "wizards/CreateTimetableWizard.h"
#include "wizards/NewProjectWizard.h"

void frmMain::mnuFileNewProject_Click()
{
    NewProjectWizard::Run(*this);
}
void frmMain::mnuFileNew_Click()
{
    ModMain::WizardType = QStringLiteral("Class");
    ModMain::WizardWhoID = -1;
    DoNewTimeTableWizard();
}

void frmMain::DoNewTimeTableWizard()
{
    CreateTimetableWizard::DoNewTimeTableWizard(*this);
}
