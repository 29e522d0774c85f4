#include "editor/CellEditing.h"

#include "editor/CellDrawing.h"
#include "editor/ResourceLists.h"
#include "editor/frmClash.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBox.h"
#include "store/Availability.h"
#include "store/Common.h"
#include "store/ModMain.h"
#include "store/ui/CurrentSlot.h"

using ModMain::EntityKind;

namespace {

bool hasClashQuestion(EntityKind kind)
{
    return kind == EntityKind::Tutor || kind == EntityKind::Room;
}

} // namespace

CellEditing::CellEditing(FlexGrid& g, QWidget* window, std::function<void()> showTutorMenu)
    : g_(g), window_(window), showTutorMenu_(std::move(showTutorMenu))
{
}

ModMain::EditedCell CellEditing::CurrentCell() const
{
    ModMain::EditedCell cell{ModMain::TimetableID, ModMain::Timetable_TimetableType};
    if (g_.Row() < 0 || g_.Col() < 0) return cell;
    const ModMain::CellTitles titles = ModMain::TitlesOfCell(g_, ModMain::Timetable_TimeOnTop, g_.Row(), g_.Col());
    cell.ProjectTimeTitleID = ModMain::ProjectPeriodOfTitle(titles.TimeTitleID);
    cell.ProjectDayTitleID = ModMain::ProjectDayOfTitle(titles.DayTitleID);
    cell.SlotID = Common::ToLong(g_.CellData());
    return cell;
}

bool CellEditing::onBodyCell() const
{
    if (g_.Row() < 0 || g_.Col() < 0) return false;
    const ModMain::CellTitles titles = ModMain::TitlesOfCell(g_, ModMain::Timetable_TimeOnTop, g_.Row(), g_.Col());
    return titles.DayTitleID != 0 && titles.TimeTitleID != 0;
}

void CellEditing::ListMouseDown(EntityKind kind, FlexGrid& gList, int Button, int Shift, double X, double Y)
{
    const ModMain::EditedCell before = CurrentCell();
    DoListSelect(ModMain::TypeName(kind), gList, gList.Col(), Button, Shift, X, Y);
    // The press may have made the cell's slot.
    ResourceLists::RefreshSelection(gList, kind, Common::ToLong(g_.CellData()), before.ProjectTimeTitleID,
                                    before.ProjectDayTitleID);
}

void CellEditing::ListKeyTick(EntityKind kind, FlexGrid& gList)
{
    if (gList.Row() < 1) return;
    gList.SetCol(ResourceLists::SelCol);
    ListMouseDown(kind, gList, LeftButton, 0, 0, 0);
}

void CellEditing::DoListSelect(const QString& ListType, FlexGrid& gList, int32_t Col, int Button, int, double,
                               double)
{
    const auto kind = ModMain::KindOfType(ListType);
    if (!kind || gList.Row() < 1) return;
    if (Button == RightButton)
        rightPress(*kind, gList);
    else if (Col == ResourceLists::SelCol)
        leftPress(*kind, gList);
}

void CellEditing::rightPress(EntityKind kind, const FlexGrid& gList)
{
    if (kind != EntityKind::Tutor) return;
    const ModMain::EditedCell cell = CurrentCell();
    const int32_t tutorID = Common::ToLong(gList.RowData(gList.Row()));
    const bool free = ModMain::GetTutorAvailability(cell.ProjectTimeTitleID, cell.ProjectDayTitleID, tutorID,
                                                    ModMain::gBusySlotID, ModMain::gBusySlotCount, cell.SlotID);
    if (!free && showTutorMenu_) showTutorMenu_();
}

void CellEditing::leftPress(EntityKind kind, FlexGrid& gList)
{
    const int oldRow = gList.Row();
    if (!onBodyCell()) return; // a title cell has no slot to write to
    const ModMain::EditedCell cell = CurrentCell();
    const int32_t entityID = Common::ToLong(gList.RowData(oldRow));
    const bool assigning = cell.SlotID == 0 || !ModMain::IsAssigned(kind, cell.SlotID, entityID);
    if (assigning && hasClashQuestion(kind) && !clashAccepted(kind, cell, entityID)) return;
    gList.SetRow(oldRow);
    gList.SetCol(ResourceLists::SelCol);
    if (assigning)
        assign(cell, kind, entityID);
    else
        ModMain::RemoveFromCell(cell, kind, entityID);
    ModMain::RefreshSelectedCell(g_);
}

bool CellEditing::clashAccepted(EntityKind kind, const ModMain::EditedCell& cell, int32_t entityID)
{
    std::vector<int32_t> busy;
    int32_t count = 0;
    if (ModMain::GetAvailability(kind, cell.ProjectTimeTitleID, cell.ProjectDayTitleID, entityID, busy, count,
                                 cell.SlotID))
        return true;
    bool allowFuture = ModMain::AllowClashesSetting();
    const bool accepted = ModMain::AllowClash(ModMain::TypeName(kind), entityID, busy, count, allowFuture, window_);
    ModMain::SaveAllowClashesSetting(allowFuture);
    return accepted;
}

void CellEditing::assign(ModMain::EditedCell cell, EntityKind kind, int32_t entityID)
{
    cell.SlotID = ModMain::DoCurrentTimetableCreateGetSlot(g_);
    if (cell.SlotID == -1) return; // a title cell: nothing to assign to
    ModMain::AssignToCell(cell, kind, entityID);
}

void CellEditing::mnuTutorRightClick_Details_Click()
{
    QString text = QStringLiteral("This tutor is also allocated on the following timetables:\r\n");
    for (const QString& name : ModMain::TimetableNamesOfSlots(ModMain::gBusySlotID, ModMain::gBusySlotCount))
        text += name + QStringLiteral("\r\n");
    MsgBox::Show(text, MsgBox::vbInformation | MsgBox::vbOKOnly);
}
