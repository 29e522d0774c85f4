#pragma once

#include <cstdint>

// A timetable has at most one slot per cell (day title and period title),
// made only when the cell is first needed. These find a timetable's slot at
// a project day and project period and, where asked, make it. A title that
// the timetable lacks raises error 1 (source "ModMain").
namespace ModMain {

// The slot, or -1 when the timetable has none there.
int32_t DoGetSlot(int32_t TimetableID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID);

// The slot, created when missing.
int32_t DoCreateGetSlot(int32_t TimetableID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID);

// Makes a normal slot for the cell of the two titles, copying the period's
// start and length and the day's title into it; returns its id.
int32_t CreateSlotForTitles(int32_t TimetableID, int32_t DayTitleID, int32_t TimeTitleID);

} // namespace ModMain
