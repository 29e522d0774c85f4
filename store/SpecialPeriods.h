#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// Marking cells of a timetable as normal, unavailable, lunch or break
// periods, and a period line as a lunch line. Marking a cell empties its
// slot (only its own rows: what was mirrored elsewhere stays) and sets the
// slot's code; a cell without a slot gets one.
namespace ModMain {

constexpr int32_t SpecialNormal = 1;
constexpr int32_t SpecialUnavailable = 2;
constexpr int32_t SpecialLunch = 3;
constexpr int32_t SpecialBreak = 4;

// One body cell of the shown timetable: its titles and its slot (0: none
// yet; on return, the slot it has).
struct SpecialCell {
    int32_t DayTitleID = 0;
    int32_t TimeTitleID = 0;
    int32_t SlotID = 0;
};

// Marks every cell with the code, in one transaction.
void MarkCellsSpecial(int32_t TimetableID, std::vector<SpecialCell>& cells, int32_t SpecialID);

// The period's lunch flag: a normal period becomes a lunch period and its
// cells lunch cells; a lunch period becomes normal with normal cells. The
// cells are the period's cells of the shown timetable. Returns the code now
// given, or none (and nothing written) for a missing title or another code.
// One transaction.
std::optional<int32_t> ToggleLunchLine(int32_t TimetableID, int32_t TimeTitleID, std::vector<SpecialCell>& cells);

// The code of a period title; none when the title is gone.
std::optional<int32_t> PeriodSpecialID(int32_t TimeTitleID);

} // namespace ModMain
