// Editing the shown timetable: special periods, the lunch line, the tutor list's Details.
#include "editor/frmMain.h"

void frmMain::mnuFormatDefineLunchColumn_Click() {}
void frmMain::mnuPeriodClear_Click() {}
void frmMain::mnuPeriodLunch_Click() {}
void frmMain::mnuPeriodBreak_Click() {}
void frmMain::mnuPeriodUnavailable_Click() {}
void frmMain::mnuTutorRightClick_Details_Click() {}
