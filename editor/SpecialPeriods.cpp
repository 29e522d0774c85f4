/*
 * Marks the timetable grid's selected cells as special periods and toggles lunch lines. A Period
 * command asks before marking a block of several cells. SetSpecialCells then gathers each cell's
 * day title, period title and slot, and has ModMain mark them in the shown timetable. It writes
 * the returned slots back into the body cells and redraws them, restores the selection and
 * refreshes the lists. DefineLunchColumn has ModMain toggle the whole line of the current period,
 * rebuilds the grid through the table callback and puts the cursor back.
 */
#include "editor/SpecialPeriods.h"

#include "editor/CellDrawing.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBox.h"
#include "platform/Shell.h"
#include "store/Common.h"
#include "store/ModMain.h"
#include "store/SpecialPeriods.h"

#include <algorithm>
#include <vector>

namespace {

// The selected block, whichever way it was dragged.
struct Block {
    // Inclusive row and column bounds.
    int top, left, bottom, right;
};

Block selectedBlock(const FlexGrid& g)
{
    // Row and Col are where the drag began, and RowSel and ColSel are where it ended; Row 5 with
    // RowSel 2 gives top 2 and bottom 5.
    return {std::min(g.Row(), g.RowSel()), std::min(g.Col(), g.ColSel()), std::max(g.Row(), g.RowSel()),
            std::max(g.Col(), g.ColSel())};
}

// A cell of the grid with what the store needs of it.
struct GridCell {
    int row, col;
    ModMain::SpecialCell cell;
};

GridCell gridCell(const FlexGrid& g, int row, int col)
{
    // Titles are read in the shown orientation, so this works whether periods run across the top
    // or down the side.
    const ModMain::CellTitles titles = ModMain::TitlesOfCell(g, ModMain::Timetable_TimeOnTop, row, col);
    return {row, col, {titles.DayTitleID, titles.TimeTitleID, Common::ToLong(g.CellDataAt(row, col))}};
}

std::vector<GridCell> cellsOf(const FlexGrid& g, const Block& block)
{
    std::vector<GridCell> cells;
    // Row by row, left to right; markAndRedraw pairs marks with cells index for index.
    for (int r = block.top; r <= block.bottom; ++r)
        for (int c = block.left; c <= block.right; ++c) cells.push_back(gridCell(g, r, c));
    return cells;
}

// Marks the cells in the project, then shows each body cell's slot and look.
void markAndRedraw(FlexGrid& g, std::vector<GridCell>& cells, int32_t SpecialID)
{
    std::vector<ModMain::SpecialCell> marks;
    for (const GridCell& c : cells) marks.push_back(c.cell);
    // marks is read back after this call for the slot each cell holds now.
    ModMain::MarkCellsSpecial(ModMain::TimetableID, marks, SpecialID);
    for (size_t i = 0; i < cells.size(); ++i) {
        if (marks[i].SlotID == 0) continue; // a title cell
        // The redraw works on the current cell, so each cell is made current in turn;
        // SetSpecialCells puts the selection back afterwards.
        g.SetRow(cells[i].row);
        g.SetCol(cells[i].col);
        g.SetCellData(marks[i].SlotID);
        ModMain::RefreshSelectedCell(g);
    }
}

} // namespace

SpecialPeriods::SpecialPeriods(FlexGrid& g, std::function<void()> refreshLists,
                               std::function<void(int32_t)> refreshTable, QObject* parent)
    : QObject(parent), g_(g), refreshLists_(std::move(refreshLists)), refreshTable_(std::move(refreshTable))
{
}

QString SpecialPeriods::Question(int32_t SpecialID)
{
    switch (SpecialID) {
    case ModMain::SpecialNormal: return QStringLiteral("Blank all selected periods?");
    case ModMain::SpecialUnavailable: return QStringLiteral("Make selected periods unavailable?");
    case ModMain::SpecialLunch: return QStringLiteral("Make selected periods for lunch?");
    // Any id other than the three named ones gets the free-period question.
    default: return QStringLiteral("Mark selected as free periods?");
    }
}

void SpecialPeriods::PeriodCommand(int32_t SpecialID)
{
    // Row equal to RowSel and Col equal to ColSel is a single cell, marked without asking; for a
    // block, only Yes marks, while No and Cancel do nothing.
    const bool oneCell = g_.Col() == g_.ColSel() && g_.Row() == g_.RowSel();
    if (oneCell || MsgBox::Show(Question(SpecialID), MsgBox::vbQuestion | MsgBox::vbYesNoCancel) == MsgBox::vbYes)
        SetSpecialCells(SpecialID);
}

void SpecialPeriods::SetSpecialCells(int32_t SpecialSlotID)
{
    if (g_.Row() < 0 || g_.Col() < 0) return; // nothing selected
    // The hourglass shows until the function returns.
    const Shell::HourglassGuard hourglass;
    const Block block = selectedBlock(g_);
    std::vector<GridCell> cells = cellsOf(g_, block);
    markAndRedraw(g_, cells, SpecialSlotID);
    // The redraw left the last cell of the block current; this restores the block with its
    // top-left cell current.
    g_.SetRow(block.top);
    g_.SetCol(block.left);
    g_.SetRowSel(block.bottom);
    g_.SetColSel(block.right);
    // Called last, so the lists read the restored current cell.
    refreshLists_();
}

int32_t SpecialPeriods::currentPeriodTitle() const
{
    // 0 without a current cell, and DefineLunchColumn then skips the toggle.
    if (g_.Row() < 0 || g_.Col() < 0) return 0;
    return ModMain::TitlesOfCell(g_, ModMain::Timetable_TimeOnTop, g_.Row(), g_.Col()).TimeTitleID;
}

void SpecialPeriods::DefineLunchColumn()
{
    // Taken before refreshTable_ rebuilds the grid.
    const int oldRow = g_.Row(), oldCol = g_.Col();
    const int32_t timeTitleID = currentPeriodTitle();
    if (timeTitleID != 0) {
        // Periods across the top are columns: the line runs down the rows.
        const bool periodIsColumn = ModMain::Timetable_TimeOnTop;
        const Block line = periodIsColumn ? Block{1, oldCol, g_.Rows() - 1, oldCol}
                                          : Block{oldRow, 1, oldRow, g_.Cols() - 1};
        std::vector<ModMain::SpecialCell> marks;
        for (const GridCell& c : cellsOf(g_, line)) marks.push_back(c.cell);
        ModMain::ToggleLunchLine(ModMain::TimetableID, timeTitleID, marks);
    }
    // The grid is rebuilt even when nothing was toggled.
    refreshTable_(ModMain::TimetableID);
    if (oldRow >= 0 && oldCol >= 0) {
        g_.SetRow(oldRow);
        g_.SetCol(oldCol);
    }
    refreshLists_();
}
