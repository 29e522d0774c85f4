#pragma once

#include <cstdint>
#include <optional>

// A timetable's two display choices, kept in its own row.
namespace ModMain {

struct TimetableFormat {
    bool time12Hour = false; // period titles as 12-hour times
    bool timeOnTop = false; // periods across the top, days down the side

    bool operator==(const TimetableFormat&) const = default;
};

// None when there is no such timetable; a null value reads as false.
std::optional<TimetableFormat> ReadTimetableFormat(int32_t timetableID);
void WriteTimetableFormat(int32_t timetableID, const TimetableFormat& format);

} // namespace ModMain
