// The commands that start the New Project and Create Timetable wizards.
#include "editor/frmMain.h"

void frmMain::mnuFileNewProject_Click() {}
void frmMain::mnuFileNew_Click() {}
void frmMain::DoNewTimeTableWizard() {}
