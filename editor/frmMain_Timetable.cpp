// The shown timetable: loading one into the window, and deleting it.
#include "editor/frmMain.h"

#include "platform/FlexGrid.h"
#include "platform/MsgBox.h"
#include "platform/Shell.h"
#include "store/Common.h"
#include "store/ModMain.h"
#include "store/TimetableText.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

namespace {

// The busy pointer for one command, off again however the command ends.
class Hourglass {
public:
    Hourglass() { Shell::Hourglass(true); }
    ~Hourglass() { Shell::Hourglass(false); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

} // namespace

void frmMain::LoadTimetable(int32_t TTID)
{
    const Hourglass busy;
    const int oldRow = g->Row(), oldCol = g->Col();
    const auto rs = ModMain::SQLite().Execute(
        QStringLiteral("SELECT ID, TimeOnTop, Time12Hour, Type, Title, ClassID, RoomID, TutorID, SubjectID "
                       "FROM Timetable WHERE ID = ?"),
        {TTID});
    // No such timetable: the window keeps what it shows, so TimetableID never names nothing.
    if (rs.Eof()) return;

    SaveTimetable();
    c1ListControls->setVisible(true);
    C1Elastic1->setVisible(true);
    ModMain::TimetableID = TTID;
    ToolBar->setVisible(true);
    setEditingOn(true, false);
    ModMain::gbUpdateTextNameControls = false;
    ModMain::Timetable_TimeOnTop = Common::ToBool(rs.Field(QStringLiteral("TimeOnTop")));
    ModMain::Timetable_TimetableType = rs.Text(QStringLiteral("Type"));
    ModMain::Timetable_Time12Hour = Common::ToBool(rs.Field(QStringLiteral("Time12Hour")));
    showListPanelsFor(ModMain::Timetable_TimetableType);
    RefreshTutorList(ModMain::TimetableID);
    RefreshSubjectList(ModMain::TimetableID);
    RefreshRoomList(ModMain::TimetableID);
    RefreshClassList(ModMain::TimetableID);
    // The lists are brought up to date once, for the cell the cursor goes back to.
    buildTimetableGrid(ModMain::TimetableID);
    RefreshToolbarTimetables();
    Form_Resize();
    setWindowTitle(QStringLiteral("Periodix - ") + ModMain::GetTimetableName(ModMain::TimetableID));
    ModMain::gbUpdateTextNameControls = true;
    putCursorBack(oldRow, oldCol);
    g_Click();
    g->setFocus();
}

// By index: the same row and column numbers, whatever they show now, where
// the new timetable has them.
void frmMain::putCursorBack(int oldRow, int oldCol)
{
    if (g->Rows() < 2 || g->Cols() < 2) { // no day or no period: no body cell to stand on
        g->SetRow(-1);
        g->SetCol(-1);
        return;
    }
    const bool onBody = oldRow > 0 && oldCol > 0;
    g->SetRow(onBody && oldRow < g->Rows() ? oldRow : 1);
    g->SetCol(onBody && oldCol < g->Cols() ? oldCol : 1);
}

void frmMain::mnuFileDelete_Click()
{
    if (MsgBox::Show(QStringLiteral("Delete current timetable?"), MsgBox::vbQuestion | MsgBox::vbYesNo)
        != MsgBox::vbYes)
        return;
    const Hourglass busy;
    deleteShownTimetable();
    ModMain::TimetableID = 0; // the next load has no sizes to save
    const auto rs = ModMain::SQLite().Execute(QStringLiteral("SELECT id FROM timetable"));
    if (!rs.Eof())
        LoadTimetable(rs.Long(QStringLiteral("id")));
    else
        NoTimetable();
    RefreshToolbarTimetables();
}

// The timetable's own rows only; what cross-references mirrored into other
// timetables stays there. One transaction: an error on the way ends the
// program before COMMIT, and the engine then discards every delete made.
void frmMain::deleteShownTimetable()
{
    auto& db = ModMain::SQLite();
    const QVariantList id{ModMain::TimetableID};
    db.Execute(QStringLiteral("BEGIN;"));
    for (const char* assignments : {"classslot", "roomslot", "subjectslot", "tutorslot"})
        db.Execute(QStringLiteral("DELETE FROM %1 WHERE slotid IN (SELECT id FROM slot WHERE timetableid = ?)")
                       .arg(QLatin1String(assignments)),
                   id);
    db.Execute(QStringLiteral("DELETE FROM daytitle WHERE timetableid = ?"), id);
    db.Execute(QStringLiteral("DELETE FROM timetitle WHERE timetableid = ?"), id);
    db.Execute(QStringLiteral("DELETE FROM slot WHERE timetableid = ?"), id);
    db.Execute(QStringLiteral("DELETE FROM timetable WHERE id = ?"), id);
    db.Execute(QStringLiteral("COMMIT;"));
}
