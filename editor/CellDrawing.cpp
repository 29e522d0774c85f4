#include "editor/CellDrawing.h"

#include "platform/FlexGrid.h"
#include "platform/UserText.h"
#include "store/Common.h"
#include "store/ModMain.h"
#include "store/TimetableLayout.h"
#include "store/TimetableText.h"

namespace ModMain {
namespace {

constexpr int32_t kNormal = 1;

// The first body line whose data is the id, or -1.
int findRow(const FlexGrid& g, int32_t id)
{
    for (int r = 1; r < g.Rows(); ++r)
        if (Common::ToLong(g.RowData(r)) == id) return r;
    return -1;
}

int findCol(const FlexGrid& g, int32_t id)
{
    for (int c = 1; c < g.Cols(); ++c)
        if (Common::ToLong(g.ColData(c)) == id) return c;
    return -1;
}

// Makes the cell where the titles cross current; false when a title has no line.
bool makeCurrent(FlexGrid& g, bool TimeOnTop, int32_t DayTitleID, int32_t TimeTitleID)
{
    const int row = findRow(g, TimeOnTop ? DayTitleID : TimeTitleID);
    const int col = findCol(g, TimeOnTop ? TimeTitleID : DayTitleID);
    if (row < 0 || col < 0) return false;
    g.SetRow(row);
    g.SetCol(col);
    return true;
}

// The slot's text comes with CR LF breaks, and a name in it may hold any
// line break; the grid breaks lines at LF alone. A cell holds no more of its
// text than a screen shows, so a name of a megabyte is not copied again at
// every paint of the cell.
void paintCurrent(FlexGrid& g, int32_t SlotID, bool normal, const QString& slotText)
{
    g.SetCellData(SlotID);
    const QString shown = normal ? UserText::Shown(slotText, UserText::ScreenRoom(g.fontMetrics())) : QString();
    g.SetTextMatrix(g.Row(), g.Col(), shown);
    g.SetCellBackColor(normal ? NormalCellColor : SpecialCellColor);
}

} // namespace

CellTitles TitlesOfCell(const FlexGrid& g, bool TimeOnTop, int row, int col)
{
    const int32_t rowTitle = Common::ToLong(g.RowData(row));
    const int32_t colTitle = Common::ToLong(g.ColData(col));
    return TimeOnTop ? CellTitles{rowTitle, colTitle} : CellTitles{colTitle, rowTitle};
}

void RefreshCell(FlexGrid& g, bool TimeOnTop, int32_t DayTitleID, int32_t TimeTitleID, int32_t SlotID,
                 int32_t SpecialID, const QString& TimetableType)
{
    if (SpecialID == -1) SpecialID = TimetableLayout::SpecialOfSlot(SlotID);
    if (!makeCurrent(g, TimeOnTop, DayTitleID, TimeTitleID)) return;
    const bool normal = SpecialID == kNormal;
    paintCurrent(g, SlotID, normal, normal ? FormatSlotText(SlotID, TimetableType) : QString());
}

void DrawCell(FlexGrid& g, bool TimeOnTop, const TimetableLayout::SlotCell& cell, const TimetableCellTexts& texts)
{
    if (!makeCurrent(g, TimeOnTop, cell.dayTitleID, cell.timeTitleID)) return;
    const bool normal = cell.specialID == kNormal;
    paintCurrent(g, cell.slotID, normal, normal ? texts.Text(cell.slotID) : QString());
}

void RefreshSelectedCell(FlexGrid& g)
{
    if (g.Row() < 0 || g.Col() < 0) return; // no current cell to draw
    const int32_t SlotID = Common::ToLong(g.CellData());
    const CellTitles titles = TitlesOfCell(g, Timetable_TimeOnTop, g.Row(), g.Col());
    RefreshCell(g, Timetable_TimeOnTop, titles.DayTitleID, titles.TimeTitleID, SlotID, -1, Timetable_TimetableType);
}

} // namespace ModMain
