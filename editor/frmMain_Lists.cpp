// The four resource lists beside the grid: refilled when a timetable is
// loaded, ticked and marked for the grid's current cell. Each list is a
// resource panel.
#include "editor/frmMain.h"

#include "editor/ResourcePanel.h"
#include "editor/TimetableView.h"
#include "platform/FlexGrid.h"
#include "store/ModMain.h"

using ModMain::EntityKind;

// The lists do not depend on the timetable shown: every entity is listed.
void frmMain::RefreshTutorList(int32_t)
{
    Panel(EntityKind::Tutor).Refill();
}

void frmMain::RefreshSubjectList(int32_t)
{
    Panel(EntityKind::Subject).Refill();
}

void frmMain::RefreshRoomList(int32_t)
{
    Panel(EntityKind::Room).Refill();
}

void frmMain::RefreshClassList(int32_t)
{
    Panel(EntityKind::Class).Refill();
}

void frmMain::RefreshTutorListSelection(int32_t SlotID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID)
{
    Panel(EntityKind::Tutor).RefreshSelection(SlotID, ProjectTimeTitleID, ProjectDayTitleID);
}

void frmMain::RefreshSubjectListSelection(int32_t SlotID)
{
    Panel(EntityKind::Subject).RefreshSelection(SlotID, 0, 0);
}

void frmMain::RefreshRoomListSelection(int32_t SlotID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID)
{
    Panel(EntityKind::Room).RefreshSelection(SlotID, ProjectTimeTitleID, ProjectDayTitleID);
}

void frmMain::RefreshClassListSelection(int32_t SlotID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID)
{
    Panel(EntityKind::Class).RefreshSelection(SlotID, ProjectTimeTitleID, ProjectDayTitleID);
}

void frmMain::g_Click()
{
    const TimetableView::Pick pick = view_->CurrentPick();
    RefreshTutorListSelection(pick.slotID, pick.projectPeriodID, pick.projectDayID);
    RefreshSubjectListSelection(pick.slotID);
    RefreshRoomListSelection(pick.slotID, pick.projectPeriodID, pick.projectDayID);
    RefreshClassListSelection(pick.slotID, pick.projectPeriodID, pick.projectDayID);
    for (ResourcePanel* panel : panels_) panel->ShowTicked();
}

// Resources changed in a dialog: every list is read again, and the grid, the
// caption and the View button's list with them, so no deleted or renamed
// entry or owner is left on screen.
void frmMain::RefreshResources()
{
    const int oldRow = g->Row();
    const int oldCol = g->Col();
    RefreshTutorList(ModMain::TimetableID);
    RefreshSubjectList(ModMain::TimetableID);
    RefreshRoomList(ModMain::TimetableID);
    RefreshClassList(ModMain::TimetableID);
    if (ModMain::TimetableID != 0) {
        view_->Rebuild(ModMain::TimetableID);
        view_->PutCursorBack(oldRow, oldCol); // the rebuild leaves the cursor where the drawing ended
        showTimetableCaption();
    }
    RefreshToolbarTimetables();
    g_Click();
    fitListAreaLater(); // a new or renamed entry may be longer than any before
}
