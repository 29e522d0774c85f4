// The shown timetable: loading one into the window, and deleting it.
#include "editor/frmMain.h"

#include "editor/NameBoxes.h"
#include "editor/TimetableView.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBox.h"
#include "platform/NameLists.h"
#include "platform/Shell.h"
#include "store/ModMain.h"
#include "store/TimetableLayout.h"
#include "store/TimetableText.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

void frmMain::LoadTimetable(int32_t TTID)
{
    const Shell::HourglassGuard busy;
    const int oldRow = g->Row(), oldCol = g->Col();
    const auto header = TimetableLayout::ReadHeader(TTID);
    // No such timetable: the window keeps what it shows, so TimetableID never names nothing.
    if (!header) return;

    // Moving the focus to the new grid must not make a name box act on it.
    nameBoxes_->Disarm();
    SaveTimetable();
    c1ListControls->setVisible(true);
    C1Elastic1->setVisible(true);
    ModMain::TimetableID = TTID;
    ToolBar->setVisible(true);
    setEditingOn(true, false);
    ModMain::gbUpdateTextNameControls = false;
    ModMain::Timetable_TimeOnTop = header->timeOnTop;
    ModMain::Timetable_TimetableType = header->type;
    ModMain::Timetable_Time12Hour = header->time12Hour;
    showListPanelsFor(ModMain::Timetable_TimetableType);
    RefreshTutorList(ModMain::TimetableID);
    RefreshSubjectList(ModMain::TimetableID);
    RefreshRoomList(ModMain::TimetableID);
    RefreshClassList(ModMain::TimetableID);
    // The lists are brought up to date once, for the cell the cursor goes back to.
    view_->Build(ModMain::TimetableID);
    RefreshToolbarTimetables();
    Form_Resize();
    showTimetableCaption();
    ModMain::gbUpdateTextNameControls = true;
    view_->PutCursorBack(oldRow, oldCol);
    view_->ShowTopLeft();
    g_Click();
    g->setFocus();
}

// A title bar shows one line, and no more of a name than the list entries do.
void frmMain::showTimetableCaption()
{
    setWindowTitle(QStringLiteral("Periodix - ")
                   + NameLists::OneLineShown(ModMain::GetTimetableName(ModMain::TimetableID)));
}

void frmMain::mnuFileDelete_Click()
{
    if (MsgBox::Show(QStringLiteral("Delete current timetable?"), MsgBox::vbQuestion | MsgBox::vbYesNo)
        != MsgBox::vbYes)
        return;
    const Shell::HourglassGuard busy;
    TimetableLayout::DeleteTimetable(ModMain::TimetableID);
    ModMain::TimetableID = 0; // the next load has no sizes to save
    const std::vector<int32_t> left = TimetableLayout::TimetableIDs();
    if (!left.empty())
        LoadTimetable(left.front());
    else
        NoTimetable();
    RefreshToolbarTimetables();
}
