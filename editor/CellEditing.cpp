/*
 * Turns presses and Space on the resource lists into edits of the timetable grid's current cell.
 * Watch hooks a panel's press signal and filters its list's keys; both paths reach ListMouseDown,
 * which records where the cell stands in pressed_ for the length of the press, runs DoListSelect,
 * then has the panel show the cell's ticks again. A left press in the tick column goes to
 * leftPress, which asks the store whether the entity is already on the cell's slot, poses the
 * clash question for tutors and rooms, then assigns or removes. A right press on a busy tutor may
 * pop up the Details menu, whose handler lists the timetables of gBusySlotID.
 */
#include "editor/CellEditing.h"

#include "editor/CellDrawing.h"
#include "editor/ResourceLists.h"
#include "editor/ResourcePanel.h"
#include "editor/TimetableView.h"
#include "editor/frmClash.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBox.h"
#include "store/Availability.h"
#include "store/Common.h"
#include "store/ModMain.h"
#include "store/ui/CurrentSlot.h"

#include <QKeyEvent>
#include <QScopeGuard>

using ModMain::EntityKind;

namespace {

// Tutors and rooms get the clash question before they are assigned; subjects and classes are
// assigned without it.
bool hasClashQuestion(EntityKind kind)
{
    return kind == EntityKind::Tutor || kind == EntityKind::Room;
}

} // namespace

// showTutorMenu may be empty; rightPress then shows no menu.
CellEditing::CellEditing(TimetableView& view, QWidget* window, std::function<void()> showTutorMenu, QObject* parent)
    : QObject(parent), view_(view), window_(window), showTutorMenu_(std::move(showTutorMenu))
{
}

void CellEditing::Watch(ResourcePanel& panel)
{
    // watched_ holds the panel by address for eventFilter and the lambda captures it by reference,
    // so the panel must outlive this object.
    watched_.push_back(&panel);
    panel.List()->installEventFilter(this);
    connect(&panel, &ResourcePanel::Pressed, this,
            [this, &panel](int button, int shift, double x, double y) { ListMouseDown(panel, button, shift, x, y); });
}

bool CellEditing::eventFilter(QObject* watched, QEvent* event)
{
    // Only Space on the list of a watched panel is handled here; other keys and objects go to the
    // default filter.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space)
        for (ResourcePanel* panel : watched_)
            if (panel->List() == watched) {
                ListKeyTick(*panel);
                // Returning true consumes Space, so the list does not handle it itself.
                return true;
            }
    return QObject::eventFilter(watched, event);
}

// While a press runs, period and day come from pressed_, read at its start, but the slot id is
// read anew, since the press may have just created the cell's slot.
ModMain::EditedCell CellEditing::CurrentCell() const
{
    // A press may make the cell's slot, but never moves the cell.
    const TimetableView::Pick pick = pressed_
        ? TimetableView::Pick{view_.CurrentSlotID(), pressed_->projectPeriodID, pressed_->projectDayID}
        : view_.CurrentPick();
    return {ModMain::TimetableID, ModMain::Timetable_TimetableType, pick.slotID, pick.projectPeriodID,
            pick.projectDayID};
}

bool CellEditing::onBodyCell() const
{
    const FlexGrid& g = *view_.Grid();
    // g.Row() and g.Col() are read only once a current cell is known to exist.
    if (!view_.HasCurrentCell()) return false;
    const ModMain::CellTitles titles = ModMain::TitlesOfCell(g, ModMain::Timetable_TimeOnTop, g.Row(), g.Col());
    // A zero title id marks a title line, so a cell on either title line is no body cell.
    return titles.DayTitleID != 0 && titles.TimeTitleID != 0;
}

void CellEditing::ListMouseDown(ResourcePanel& panel, int Button, int Shift, double X, double Y)
{
    const TimetableView::Pick before = view_.CurrentPick();
    // pressed_ is set for the whole press and reset by the scope guard on every exit, an exception
    // included, so CurrentCell reads the view again afterwards.
    pressed_ = PressedCell{before.projectPeriodID, before.projectDayID};
    const auto released = qScopeGuard([this] { pressed_.reset(); });
    FlexGrid& list = *panel.List();
    // The list's own current column picks the action: a left press acts only in the tick column.
    DoListSelect(ModMain::TypeName(panel.Kind()), list, list.Col(), Button, Shift, X, Y);
    // The press may have made the cell's slot.
    panel.RefreshSelection(view_.CurrentSlotID(), before.projectPeriodID, before.projectDayID);
}

void CellEditing::ListKeyTick(ResourcePanel& panel)
{
    FlexGrid& list = *panel.List();
    // Row 0 is the header; with no body row current there is nothing to tick.
    if (list.Row() < 1) return;
    // The tick column is forced so the left press acts; shift and coordinates are zero because
    // DoListSelect ignores them.
    list.SetCol(ResourceLists::SelCol);
    ListMouseDown(panel, LeftButton, 0, 0, 0);
}

void CellEditing::DoListSelect(const QString& ListType, FlexGrid& gList, int32_t Col, int Button, int, double, double)
{
    const auto kind = ModMain::KindOfType(ListType);
    // An unknown list type or a press on the header row does nothing.
    if (!kind || gList.Row() < 1) return;
    if (Button == RightButton)
        rightPress(*kind, gList);
    else if (Col == ResourceLists::SelCol)
        leftPress(*kind, gList);
}

void CellEditing::rightPress(EntityKind kind, const FlexGrid& gList)
{
    // Only tutors have a right-press menu.
    if (kind != EntityKind::Tutor) return;
    const ModMain::EditedCell cell = CurrentCell();
    const int32_t tutorID = Common::ToLong(gList.RowData(gList.Row()));
    // The Details handler later reads gBusySlotID and gBusySlotCount, which this call is given.
    const bool free = ModMain::GetTutorAvailability(cell.ProjectTimeTitleID, cell.ProjectDayTitleID, tutorID,
                                                    ModMain::gBusySlotID, ModMain::gBusySlotCount, cell.SlotID);
    if (!free && showTutorMenu_) showTutorMenu_();
}

void CellEditing::leftPress(EntityKind kind, FlexGrid& gList)
{
    // The row is read before the clash question and set back before writing, so the list ends on
    // the pressed row in the tick column.
    const int oldRow = gList.Row();
    if (!onBodyCell()) return; // a title cell has no slot to write to
    const ModMain::EditedCell cell = CurrentCell();
    const int32_t entityID = Common::ToLong(gList.RowData(oldRow));
    // Example: with no slot yet (SlotID 0) the press always assigns; with slot 12 already holding
    // the entity it removes it.
    const bool assigning = cell.SlotID == 0 || !ModMain::IsAssigned(kind, cell.SlotID, entityID);
    // A refused clash returns before anything is written.
    if (assigning && hasClashQuestion(kind) && !clashAccepted(kind, cell, entityID)) return;
    gList.SetRow(oldRow);
    gList.SetCol(ResourceLists::SelCol);
    if (assigning)
        assign(cell, kind, entityID);
    else
        ModMain::RemoveFromCell(cell, kind, entityID);
    view_.RefreshSelectedCell();
}

// GetAvailability returning true means the entity is free, so no question is asked; otherwise the
// user sees its busy slots.
bool CellEditing::clashAccepted(EntityKind kind, const ModMain::EditedCell& cell, int32_t entityID)
{
    std::vector<int32_t> busy;
    int32_t count = 0;
    if (ModMain::GetAvailability(kind, cell.ProjectTimeTitleID, cell.ProjectDayTitleID, entityID, busy, count,
                                 cell.SlotID))
        return true;
    // allowFuture is loaded from the setting, may be changed by the dialog, and is saved back
    // whatever the answer.
    bool allowFuture = ModMain::AllowClashesSetting();
    const bool accepted = ModMain::AllowClash(ModMain::TypeName(kind), entityID, busy, count, allowFuture, window_);
    ModMain::SaveAllowClashesSetting(allowFuture);
    return accepted;
}

void CellEditing::assign(ModMain::EditedCell cell, EntityKind kind, int32_t entityID)
{
    // The cell is taken by value because its slot id is replaced with the slot the grid's current
    // cell has or gets; -1 marks a title cell.
    cell.SlotID = ModMain::DoCurrentTimetableCreateGetSlot(*view_.Grid());
    if (cell.SlotID == -1) return; // a title cell: nothing to assign to
    ModMain::AssignToCell(cell, kind, entityID);
}

void CellEditing::mnuTutorRightClick_Details_Click()
{
    // One CR LF line per timetable name of the busy slots left by the last tutor check.
    QString text = QStringLiteral("This tutor is also allocated on the following timetables:\r\n");
    for (const QString& name : ModMain::TimetableNamesOfSlots(ModMain::gBusySlotID, ModMain::gBusySlotCount))
        text += name + QStringLiteral("\r\n");
    MsgBox::Show(text, MsgBox::vbInformation | MsgBox::vbOKOnly);
}
