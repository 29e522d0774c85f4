#pragma once

#include <cstdint>

class FlexGrid;

namespace ModMain {

// The slot of the main grid's current cell. The cell's data caches it: a
// cell that holds a slot id is answered without reading the project; one
// that holds none (empty or 0) gets a new slot of the shown timetable, whose
// id is stored in the cell. -1 on the title row or title column.
int32_t DoCurrentTimetableCreateGetSlot(FlexGrid& g);

} // namespace ModMain
