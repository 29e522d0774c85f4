// The commands that start the New Project and Create Timetable wizards.
#include "editor/frmMain.h"
#include "wizards/NewProjectWizard.h"

void frmMain::mnuFileNewProject_Click() { NewProjectWizard::Run(*this); }
void frmMain::mnuFileNew_Click() {}
void frmMain::DoNewTimeTableWizard() {}
