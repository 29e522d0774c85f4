// File, Open Timetable and Format, Timetable Format.
#include "editor/frmMain.h"

void frmMain::mnuFileOpen_Click()
{
    mnuViewTimetable_Click();
}

void frmMain::mnuViewTimetable_Click()
{
    // The Open Timetable dialog (frmTableOpen) opens here once it exists.
    Form_Resize();
}

void frmMain::mnuFormatFormat_Click() {}
