// The shown timetable.
//
// MINIMAL FOR NOW: LoadTimetable reads the timetable's row into the shared
// globals and switches the window to the timetable state; refilling the four
// lists, building the grid, putting the cursor cell back, g_Click and the
// grid's focus come with the timetable display. SaveTimetable (the grid's
// line sizes) comes with the grid.
#include "editor/frmMain.h"

#include "platform/Shell.h"
#include "store/Common.h"
#include "store/ModMain.h"
#include "store/TimetableText.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

void frmMain::LoadTimetable(int32_t TTID)
{
    Shell::Hourglass(true);
    SaveTimetable();
    c1ListControls->setVisible(true);
    C1Elastic1->setVisible(true);
    ModMain::TimetableID = TTID;
    const auto rs = ModMain::SQLite().Execute(
        QStringLiteral("SELECT ID, TimeOnTop, Time12Hour, Type, Title, ClassID, RoomID, TutorID, SubjectID "
                       "FROM Timetable WHERE ID = ")
        + QString::number(ModMain::TimetableID));
    if (rs.Eof()) {
        Shell::Hourglass(false);
        return;
    }
    ToolBar->setVisible(true);
    setEditingOn(true, false);
    ModMain::gbUpdateTextNameControls = false;
    ModMain::Timetable_TimeOnTop = Common::ToBool(rs.Field(QStringLiteral("TimeOnTop")));
    ModMain::Timetable_TimetableType = rs.Text(QStringLiteral("Type"));
    ModMain::Timetable_Time12Hour = Common::ToBool(rs.Field(QStringLiteral("Time12Hour")));
    showListPanelsFor(ModMain::Timetable_TimetableType);
    RefreshToolbarTimetables();
    Form_Resize();
    setWindowTitle(QStringLiteral("Periodix - ") + ModMain::GetTimetableName(ModMain::TimetableID));
    ModMain::gbUpdateTextNameControls = true;
    Shell::Hourglass(false);
}

void frmMain::SaveTimetable()
{
}
