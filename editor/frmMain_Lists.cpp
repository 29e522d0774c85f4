// The four resource lists beside the grid: refilled when a timetable is
// loaded, ticked and marked for the grid's current cell.
#include "editor/frmMain.h"

#include "editor/CellDrawing.h"
#include "editor/ResourceLists.h"
#include "platform/FlexGrid.h"
#include "store/Common.h"
#include "store/ModMain.h"

using ModMain::EntityKind;

namespace {

// The project's day or period that a timetable's title copies; 0 when the title is gone.
int32_t projectTitleOf(const QString& table, const QString& column, int32_t titleID)
{
    const auto rs = ModMain::SQLite().Execute(QStringLiteral("SELECT %1 FROM %2 WHERE id = ?").arg(column, table),
                                              {titleID});
    return rs.Eof() ? 0 : rs.Long(column);
}

} // namespace

// The lists do not depend on the timetable shown: every entity is listed.
void frmMain::RefreshTutorList(int32_t)
{
    ResourceLists::Refill(*gTutor, EntityKind::Tutor);
}

void frmMain::RefreshSubjectList(int32_t)
{
    ResourceLists::Refill(*gSubject, EntityKind::Subject);
}

void frmMain::RefreshRoomList(int32_t)
{
    ResourceLists::Refill(*gRoom, EntityKind::Room);
}

void frmMain::RefreshClassList(int32_t)
{
    ResourceLists::Refill(*gClass, EntityKind::Class);
}

void frmMain::RefreshTutorListSelection(int32_t SlotID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID)
{
    ResourceLists::RefreshSelection(*gTutor, EntityKind::Tutor, SlotID, ProjectTimeTitleID, ProjectDayTitleID);
}

void frmMain::RefreshSubjectListSelection(int32_t SlotID)
{
    ResourceLists::RefreshSelection(*gSubject, EntityKind::Subject, SlotID, 0, 0);
}

void frmMain::RefreshRoomListSelection(int32_t SlotID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID)
{
    ResourceLists::RefreshSelection(*gRoom, EntityKind::Room, SlotID, ProjectTimeTitleID, ProjectDayTitleID);
}

void frmMain::RefreshClassListSelection(int32_t SlotID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID)
{
    ResourceLists::RefreshSelection(*gClass, EntityKind::Class, SlotID, ProjectTimeTitleID, ProjectDayTitleID);
}

void frmMain::g_Click()
{
    const bool hasCell = g->Row() >= 0 && g->Col() >= 0;
    const ModMain::CellTitles titles =
        hasCell ? ModMain::TitlesOfCell(*g, ModMain::Timetable_TimeOnTop, g->Row(), g->Col()) : ModMain::CellTitles{};
    const int32_t period =
        projectTitleOf(QStringLiteral("TimeTitle"), QStringLiteral("ProjectTimeTitleID"), titles.TimeTitleID);
    const int32_t day =
        projectTitleOf(QStringLiteral("DayTitle"), QStringLiteral("ProjectDayTitleID"), titles.DayTitleID);
    const int32_t slot = Common::ToLong(g->CellData());
    RefreshTutorListSelection(slot, period, day);
    RefreshSubjectListSelection(slot);
    RefreshRoomListSelection(slot, period, day);
    RefreshClassListSelection(slot, period, day);
}

// Resources changed in a dialog: every list is read again, and the grid with
// it, so no deleted or renamed entry is left on screen.
void frmMain::RefreshResources()
{
    const int oldRow = g->Row(), oldCol = g->Col();
    RefreshTutorList(ModMain::TimetableID);
    RefreshSubjectList(ModMain::TimetableID);
    RefreshRoomList(ModMain::TimetableID);
    RefreshClassList(ModMain::TimetableID);
    if (ModMain::TimetableID != 0) {
        buildTimetableGrid(ModMain::TimetableID);
        putCursorBack(oldRow, oldCol); // the rebuild leaves the cursor where the drawing ended
    }
    g_Click();
}
