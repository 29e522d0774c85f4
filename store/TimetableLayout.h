#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// What a timetable's grid is drawn from and what the grid writes back: its
// header, its day and period lines in order with their sizes, its slots,
// and the sizes the user gave the lines. The grid, the print preview and the
// capacity report read the same values.
namespace TimetableLayout {

struct Header {
    int32_t id = 0;
    QString type; // "Class", "Tutor" or "Room"
    bool timeOnTop = false; // periods across the top, days down the side
    bool time12Hour = false;
};
// None when there is no such timetable.
std::optional<Header> ReadHeader(int32_t timetableID);

// One day or period title of a timetable. A size never stored is empty: the
// grid's default, not a hidden line.
struct TitleLine {
    int32_t id = 0;
    QString title; // the day's name; a period's "8:00 - 9:00", "Lunch" or ""
    std::optional<int32_t> height;
    std::optional<int32_t> width;
    int32_t specialID = 1;
};
std::vector<TitleLine> ReadDayLines(int32_t timetableID);
std::vector<TitleLine> ReadPeriodLines(int32_t timetableID);

// The largest size a line is given or stored with, in twips: 100 inches,
// beyond any screen or page.
constexpr int32_t LargestLineSize = 144000;
// A stored size as a line takes it: a larger one (1e300 too) as the largest,
// a negative one or NaN as never stored; text that is no number counts as 0.
std::optional<int32_t> LineSizeOf(const QString& stored);

// A slot of a timetable and the cell it stands in.
struct SlotCell {
    int32_t slotID = 0;
    int32_t dayTitleID = 0;
    int32_t timeTitleID = 0;
    int32_t specialID = 1;
};
std::vector<SlotCell> ReadSlots(int32_t timetableID);

// The slot's special code; 1 (normal) when there is no such slot.
int32_t SpecialOfSlot(int32_t slotID);

// The project period and project day a timetable's title copies; 0 when the title is gone.
int32_t ProjectPeriodOf(int32_t timeTitleID);
int32_t ProjectDayOf(int32_t dayTitleID);

// Every timetable of the project, in the engine's order (no ORDER BY).
std::vector<int32_t> TimetableIDs();

// Deletes the timetable with its titles, slots and their assignments, in one
// transaction. What cross-references mirrored into other timetables stays.
void DeleteTimetable(int32_t timetableID);

// The size of one grid line and the title it shows.
struct LineSize {
    int32_t titleID = 0;
    int32_t twips = 0;
};
// Stores the widths of the grid's columns and the heights of its rows, each
// kept between 0 and the largest line size, in one transaction. With timeOnTop the columns are periods and the rows days,
// otherwise the other way round. A title of another timetable is never touched.
void SaveLineSizes(int32_t timetableID, bool timeOnTop, const std::vector<LineSize>& columns,
                   const std::vector<LineSize>& rows);

} // namespace TimetableLayout
