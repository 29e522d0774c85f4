/*
 * Finds or creates the slot behind the main grid's current cell. The cell's data serves as a
 * cache, so only the first request for a cell writes a new slot.
 */
#include "store/ui/CurrentSlot.h"

#include "platform/FlexGrid.h"
#include "store/Common.h"
#include "store/ModMain.h"
#include "store/Slots.h"

namespace ModMain {

int32_t DoCurrentTimetableCreateGetSlot(FlexGrid& g)
{
    if (g.Row() < 0 || g.Col() < 0) return -1; // no current cell
    const int32_t cached = Common::ToLong(g.CellData());
    if (cached != 0) return cached;

    // Days are rows when the periods run across the top.
    const QVariant rowTitle = g.RowData(g.Row());
    const QVariant colTitle = g.ColData(g.Col());
    // With Timetable_TimeOnTop set, the row title gives the day and the column title the period;
    // otherwise it is the other way round. An id of 0 marks a title cell, which gives -1.
    const int32_t DayTitleID = Common::ToLong(Timetable_TimeOnTop ? rowTitle : colTitle);
    const int32_t TimeTitleID = Common::ToLong(Timetable_TimeOnTop ? colTitle : rowTitle);
    if (DayTitleID == 0 || TimeTitleID == 0) return -1;

    const int32_t slot = CreateSlotForTitles(TimetableID, DayTitleID, TimeTitleID);
    g.SetCellData(slot);
    return slot;
}

} // namespace ModMain
