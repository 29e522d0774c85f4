// File, Open Timetable and Format, Timetable Format.
#include "editor/frmFormatTimeTable.h"
#include "editor/frmMain.h"
#include "editor/frmTableOpen.h"

void frmMain::mnuFileOpen_Click()
{
    mnuViewTimetable_Click();
}

void frmMain::mnuViewTimetable_Click()
{
    frmTableOpen dialog(*this);
    dialog.exec();
    // This runs after the dialog closes, so the list panels are restacked for whichever timetable
    // type is now shown.
    Form_Resize();
}

void frmMain::mnuFormatFormat_Click()
{
    frmFormatTimeTable dialog(*this);
    dialog.exec();
}
