#pragma once

#include <QString>
#include <QTime>

#include <cstdint>
#include <functional>
#include <vector>

// A timetable loaded without a grid: its period titles, its day titles and
// its cells by period and day, for the work that walks every cell (creating
// cross-references, Auto Fill, printing). Titles come in the timetable's own
// order (Pos).
namespace ModMain {

struct TimeEntry {
    int32_t ID = 0;
    QTime StartTime;
    int32_t Duration = 0; // minutes
    int32_t SpecialID = 0;
    int32_t ProjectTimeTitleID = 0;
};

struct DayEntry {
    int32_t ID = 0;
    QString DOW;
    int32_t SpecialID = 0;
    int32_t ProjectDayTitleID = 0;
};

struct PointValueCell {
    int32_t PointValue = 0;
    int32_t SlotID = 0; // 0: the cell has no slot
    bool Free = true; // no subject in the cell's slot
};

// Cells indexed (period position 1..Times(), day position 1..Days()).
class PointValueMatrix {
public:
    PointValueMatrix() = default;
    PointValueMatrix(int32_t times, int32_t days);

    int32_t Times() const { return times_; }
    int32_t Days() const { return days_; }
    PointValueCell& operator()(int32_t t, int32_t d) { return cells_[index(t, d)]; }
    const PointValueCell& operator()(int32_t t, int32_t d) const { return cells_[index(t, d)]; }

private:
    size_t index(int32_t t, int32_t d) const;

    int32_t times_ = 0;
    int32_t days_ = 0;
    std::vector<PointValueCell> cells_;
};

// Fills the three arrays with one timetable. TimeID and DayID hold items
// 1..n (element 0 unused); PV is made anew. `breathe`, when given, is called
// now and then as rows are read, so a caller with a window can keep it
// responsive; the store itself never runs the event loop.
void InitPointValues(PointValueMatrix& PV, std::vector<TimeEntry>& TimeID, std::vector<DayEntry>& DayID,
                     int32_t TimetableID, const std::function<void()>& breathe = {});

// The first position from 1 whose ID is v, else -1.
int32_t ArraySearch_Time(const std::vector<TimeEntry>& a, int32_t v);
int32_t ArraySearch_Day(const std::vector<DayEntry>& a, int32_t v);

} // namespace ModMain
