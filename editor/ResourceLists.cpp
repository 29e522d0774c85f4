#include "editor/ResourceLists.h"

#include "platform/FlexGrid.h"
#include "store/Availability.h"
#include "store/Common.h"
#include "store/ModMain.h"
#include "store/ResourceRows.h"

#include <unordered_set>

using ModMain::EntityKind;

namespace ResourceLists {
namespace {

const QString kAvail = QStringLiteral("Avail");

struct Column {
    int twips;
    int alignment;
    const char* header; // null: the kind's own name
};
constexpr Column kColumns[] = {{700, 1, "Status"}, {600, 4, "Sel"}, {1300, 1, nullptr}};

bool hasStatus(EntityKind kind)
{
    return kind != EntityKind::Subject;
}

void layOutColumns(FlexGrid& list, EntityKind kind)
{
    list.SetCols(int(std::size(kColumns)));
    for (int c = 0; c < int(std::size(kColumns)); ++c) {
        const Column& col = kColumns[c];
        list.SetColWidth(c, col.twips);
        list.SetColAlignment(c, col.alignment);
        list.SetTextMatrix(0, c, col.header ? QString::fromLatin1(col.header) : ModMain::TypeName(kind));
    }
    list.SetColHidden(StatusCol, !hasStatus(kind));
}

// Tutors and rooms keep "no current row" across a refill; subjects and
// classes go to the first row then.
void setRowBack(FlexGrid& list, EntityKind kind, int oldRow)
{
    if (list.Rows() < 2) return;
    const bool keepsNoRow = kind == EntityKind::Tutor || kind == EntityKind::Room;
    if (oldRow >= list.Rows() || (oldRow == -1 && !keepsNoRow))
        list.SetRow(1);
    else
        list.SetRow(oldRow);
}

// A ticked row shows "-" unless it clashes: it is then counted among the busy slots itself.
QString statusWord(int32_t busyCount, bool ticked)
{
    if (busyCount >= 2) return QStringLiteral("Clash");
    if (ticked) return QStringLiteral("-");
    return busyCount == 1 ? QStringLiteral("Busy") : kAvail;
}

// Writes only what differs: a cell pick touches every row of four lists.
void setTick(FlexGrid& list, int row, bool ticked)
{
    const int state = ticked ? FlexGrid::Checked : FlexGrid::Unchecked;
    if (list.CellCheckedAt(row, SelCol) != state) list.SetCellCheckedAt(row, SelCol, state);
}

void setText(FlexGrid& list, int row, int col, const QString& text)
{
    if (list.TextMatrix(row, col) != text) list.SetTextMatrix(row, col, text);
}

void setStatus(FlexGrid& list, int row, const QString& status)
{
    setText(list, row, StatusCol, status);
}

void fillRow(FlexGrid& list, int row, int32_t id, const QString& name, const QString& status, bool selected)
{
    const QVariant data = list.RowData(row);
    if (!data.isValid() || Common::ToLong(data) != id) list.SetRowData(row, id);
    setText(list, row, StatusCol, status);
    setText(list, row, NameCol, name);
    setTick(list, row, selected);
}

} // namespace

// The rows are sized once and filled where they stand, each cell written only
// where it differs: adding them one by one moves the current cell per row,
// which keeps the grid's selection busy, and a timetable shown refills every
// list with mostly the same rows. The current cell ends where adding them
// would leave it.
void Refill(FlexGrid& list, EntityKind kind)
{
    const int oldRow = list.Row();
    layOutColumns(list, kind);
    const std::vector<ResourceRows::Row> rows = ResourceRows::ListRows(kind);
    list.SetRows(1 + int(rows.size()));
    for (int r = 1; r < list.Rows(); ++r)
        fillRow(list, r, rows[size_t(r - 1)].id, rows[size_t(r - 1)].name, kAvail, false);
    if (list.Rows() > 1) list.SetCol(NameCol);
    setRowBack(list, kind, oldRow);
}

void RefreshSelection(FlexGrid& list, EntityKind kind, int32_t SlotID, int32_t ProjectTimeTitleID,
                      int32_t ProjectDayTitleID)
{
    const int oldRow = list.Row(), oldCol = list.Col();
    const std::unordered_set<int32_t> ticked = ResourceRows::AssignedTo(kind, SlotID);
    const ModMain::BusySlots busy = hasStatus(kind)
        ? ModMain::GetBusySlotsAt(kind, ProjectTimeTitleID, ProjectDayTitleID)
        : ModMain::BusySlots{};
    for (int r = 1; r < list.Rows(); ++r) {
        const int32_t id = Common::ToLong(list.RowData(r));
        const bool isTicked = ticked.contains(id);
        setTick(list, r, isTicked);
        if (hasStatus(kind)) setStatus(list, r, statusWord(busy.Count(id), isTicked));
    }
    list.SetRow(oldRow);
    list.SetCol(oldCol);
}

} // namespace ResourceLists

namespace ModMain {

void AddEntityToList(FlexGrid& c, int32_t ID, const QString& name, const QString& Status, bool Selected)
{
    const int row = c.Rows();
    c.SetRows(row + 1);
    ResourceLists::fillRow(c, row, ID, name, Status, Selected);
    c.SetRow(row);
    c.SetCol(ResourceLists::NameCol);
}

void DeselectGridList(FlexGrid& g)
{
    const int oldRow = g.Row();
    for (int r = 1; r < g.Rows(); ++r) ResourceLists::setTick(g, r, false);
    g.SetRow(oldRow);
}

} // namespace ModMain
