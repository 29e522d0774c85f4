#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

class FlexGrid;
namespace TimetableLayout {
struct SlotCell;
} // namespace TimetableLayout

// Drawing the body cells of the timetable grid. The grid's lines carry their
// title ids: with the periods across the top, rows are days (row data: the
// DayTitle id) and columns are periods (column data: the TimeTitle id);
// otherwise the other way round. A body cell's data holds its Slot id.
namespace ModMain {

// Back colour of a cell marked unavailable, lunch or break.
inline const QColor SpecialCellColor{224, 244, 250};
inline const QColor NormalCellColor{255, 255, 255};

// The day and period title ids of a cell by the grid's orientation; 0 for a
// title line.
struct CellTitles {
    int32_t DayTitleID = 0;
    int32_t TimeTitleID = 0;
};
CellTitles TitlesOfCell(const FlexGrid& g, bool TimeOnTop, int row, int col);

// Draws the body cell where the day and period titles cross: its slot id as
// cell data, and either the slot's text on white or, for a special slot, no
// text on the special colour. SpecialID -1 reads the code from the Slot row
// (1 when there is none). Nothing happens when a title has no line. Leaves
// the drawn cell current.
void RefreshCell(FlexGrid& g, bool TimeOnTop, int32_t DayTitleID, int32_t TimeTitleID, int32_t SlotID,
                 int32_t SpecialID, const QString& TimetableType);

class TimetableCellTexts;

// Draws a slot of the timetable being built as RefreshCell does, its text
// taken from the timetable's texts read at once.
void DrawCell(FlexGrid& g, bool TimeOnTop, const TimetableLayout::SlotCell& cell, const TimetableCellTexts& texts);

// Redraws the grid's current cell from the project.
void RefreshSelectedCell(FlexGrid& g);

} // namespace ModMain
