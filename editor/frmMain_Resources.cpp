// The commands that open the resource dialogs, the capacity report and the About box.
#include "editor/frmMain.h"

void frmMain::mnuToolsCapacityReport_Click() {}
void frmMain::mnuToolsManageTutors_Click() {}
void frmMain::mnuToolsManageSubjects_Click() {}
void frmMain::mnuToolsManageRooms_Click() {}
void frmMain::mnuToolsManageClasses_Click() {}
void frmMain::mnuHelpAbout_Click() {}
