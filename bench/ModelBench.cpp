// What the timetable model costs on a big school: the status of every list
// entry at one cell pick, loading a timetable's arrays, and the text of every
// cell of a timetable, cell by cell and read at once.
#include "Schools.h"
#include "store/Availability.h"
#include "store/PointValues.h"
#include "store/TimetableText.h"

#include <benchmark/benchmark.h>

using namespace ModMain;

namespace {

// Holds the shared big school and the project time and day IDs that ProjectTimeID(4) and
// ProjectDayID(3) return, looked up once; every benchmark below queries at that one time and day.
struct ModelProject {
    SchoolProject& school = BigSchoolShared();
    BigSchool& big = school.big;
    int32_t time = big.school.ProjectTimeID(4);
    int32_t day = big.school.ProjectDayID(3);
};

ModelProject& Model()
{
    // Called on every use, not only when the fixture is first built, so that Use() reopens the big
    // school's project if another benchmark has moved the connection on.
    BigSchoolShared();
    return SharedFixture<ModelProject>();
}

void CellPick_PerEntity(benchmark::State& state)
{
    ModelProject& p = Model();
    std::vector<int32_t> busy;
    int32_t count = 0;
    for (auto _ : state) {
        // Counts entries whose availability call returns false; one query per tutor, room and
        // class, with busy and count reused by every call.
        int busyEntries = 0;
        for (const int32_t id : p.big.tutors)
            busyEntries += GetTutorAvailability(p.time, p.day, id, busy, count, -1) ? 0 : 1;
        for (const int32_t id : p.big.rooms)
            busyEntries += GetRoomAvailability(p.time, p.day, id, busy, count, -1) ? 0 : 1;
        for (const int32_t id : p.big.classes)
            busyEntries += GetClassAvailability(p.time, p.day, id, busy, count, -1) ? 0 : 1;
        benchmark::DoNotOptimize(busyEntries);
    }
}
BENCHMARK(CellPick_PerEntity)->Unit(benchmark::kMillisecond);

void CellPick_Grouped(benchmark::State& state)
{
    ModelProject& p = Model();
    for (auto _ : state) {
        // One grouped query per kind instead of one per entity: the same cell pick as
        // CellPick_PerEntity, measured the other way.
        for (const EntityKind kind : {EntityKind::Tutor, EntityKind::Room, EntityKind::Class}) {
            BusySlots busy = GetBusySlotsAt(kind, p.time, p.day);
            benchmark::DoNotOptimize(busy);
        }
    }
}
BENCHMARK(CellPick_Grouped)->Unit(benchmark::kMillisecond);

void InitPointValues_OneTimetable(benchmark::State& state)
{
    ModelProject& p = Model();
    PointValueMatrix pv;
    std::vector<TimeEntry> times;
    std::vector<DayEntry> days;
    for (auto _ : state) {
        // The matrix and the time and day arrays are refilled for the first timetable on each
        // iteration, reusing the same containers.
        InitPointValues(pv, times, days, p.big.timetables.front());
        benchmark::DoNotOptimize(pv);
    }
}
BENCHMARK(InitPointValues_OneTimetable)->Unit(benchmark::kMillisecond);

void FormatSlotText_WholeTimetable(benchmark::State& state)
{
    ModelProject& p = Model();
    const int32_t timetable = p.big.timetables.front();
    std::vector<int32_t> cells;
    // Slots are found before the timed loop, so only FormatSlotText is measured; a day and period
    // where FindSlot returns 0 gets no cell.
    for (int day = 1; day <= p.big.school.Days(); ++day)
        for (int period = 1; period <= p.big.school.Periods(); ++period)
            if (const int32_t slot = p.big.school.FindSlot(timetable, day, period)) cells.push_back(slot);
    for (auto _ : state) {
        for (const int32_t slot : cells) {
            QString text = FormatSlotText(slot, QStringLiteral("Class"));
            benchmark::DoNotOptimize(text);
        }
    }
    // Reports how many cells were formatted per iteration.
    state.counters["cells"] = double(cells.size());
}
BENCHMARK(FormatSlotText_WholeTimetable)->Unit(benchmark::kMillisecond);

// The same texts read at once, as the grid is built.
void CellTexts_WholeTimetable(benchmark::State& state)
{
    const int32_t timetable = Model().big.timetables.front();
    for (auto _ : state) {
        // Built and dropped on each iteration, so its whole construction is timed.
        const TimetableCellTexts texts(timetable, QStringLiteral("Class"));
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(CellTexts_WholeTimetable)->Unit(benchmark::kMillisecond);

} // namespace
