// The timetable grid's commands: rebuilding it, keeping its line sizes, and
// Same Size Columns and Rows. The grid itself is the timetable view.
#include "editor/frmMain.h"

#include "editor/TimetableView.h"
#include "platform/MsgBox.h"
#include "store/ModMain.h"

// Always the shown timetable: the user keeps the part of it in view.
void frmMain::RefreshTable(int32_t ID)
{
    view_->Rebuild(ID);
    g_Click();
}

void frmMain::SaveTimetable()
{
    view_->Save();
}

// Both take the current cell's line as the model: without one (a timetable
// without days or periods) they do nothing.
void frmMain::mnuFormatSameSizeColumns_Click()
{
    if (!view_->HasCurrentCell()) return;
    const int answer = MsgBox::Show(QStringLiteral("Set all columns to the same width?"),
                                    MsgBox::vbQuestion | MsgBox::vbYesNoCancel);
    if (answer == MsgBox::vbYes) view_->SameSizeColumns();
    SaveTimetable();
}

void frmMain::mnuFormatSameSizeRows_Click()
{
    if (!view_->HasCurrentCell()) return;
    const int answer = MsgBox::Show(QStringLiteral("Set all rows to the same height?"),
                                    MsgBox::vbQuestion | MsgBox::vbYesNoCancel);
    if (answer == MsgBox::vbYes) view_->SameSizeRows();
}
