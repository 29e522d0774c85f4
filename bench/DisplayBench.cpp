// What showing a timetable costs on the big school and on a school ten
// times its size (1,000 timetables; 10,000 for loading): a cell pick, which
// refreshes the ticks and marks of all four lists, and loading a whole
// timetable into the main window, the View button's list of every timetable
// included.
#include "Schools.h"
#include "SharedFixture.h"
#include "editor/frmMain.h"
#include "platform/FlexGrid.h"
#include "platform/core/Settings.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A school open in the main window, which shows its first class timetable.
class ShownSchool {
public:
    ShownSchool() { Settings::SetStorageFolder(settings_.path()); } // no LastDB of the user's
    ~ShownSchool() { frmMain::Destroy(); }
    ShownSchool(const ShownSchool&) = delete;
    ShownSchool& operator=(const ShownSchool&) = delete;

    // Shown again when another benchmark used another project since.
    const BigSchool& Show(SchoolProject& school)
    {
        if (school.reopened || shownFile_ != school.project.Path()) {
            ModMain::TimetableID = 0; // nothing of another project's grid is saved into this one
            frmMain::Instance().LoadTimetable(school.big.timetables.front());
            shownFile_ = school.project.Path();
        }
        return school.big;
    }

private:
    QTemporaryDir settings_;
    QString shownFile_;
};

const BigSchool& ShowBig()
{
    return SharedFixture<ShownSchool>().Show(BigSchoolShared());
}

const BigSchool& ShowTenThousand()
{
    return SharedFixture<ShownSchool>().Show(TenThousandTimetables());
}

const BigSchool& ShowTenTimes()
{
    return SharedFixture<ShownSchool>().Show(TenTimesSchool());
}

// Each pick a different body cell, as the user walks the grid.
void cellPicks(benchmark::State& state)
{
    frmMain& w = frmMain::Instance();
    FlexGrid& g = *w.g;
    int cell = 0;
    const int rows = g.Rows() - 1, cols = g.Cols() - 1;
    for (auto _ : state) {
        g.SetRow(1 + cell % rows);
        g.SetCol(1 + (cell / rows) % cols);
        w.g_Click();
        ++cell;
    }
}

// Each load a different timetable of every type (class, tutor and room), so
// the sizes of the one left are saved too.
void loads(benchmark::State& state, const std::vector<int32_t>& timetables)
{
    frmMain& w = frmMain::Instance();
    size_t next = 0;
    for (auto _ : state) {
        w.LoadTimetable(timetables[next]);
        next = (next + 7) % timetables.size();
    }
}

void Display_CellPick(benchmark::State& state)
{
    ShowBig();
    cellPicks(state);
}
BENCHMARK(Display_CellPick)->Unit(benchmark::kMillisecond);

void Display_LoadTimetable(benchmark::State& state)
{
    loads(state, ShowBig().timetables);
}
BENCHMARK(Display_LoadTimetable)->Unit(benchmark::kMillisecond);

void Display_CellPick_TenTimes(benchmark::State& state)
{
    ShowTenTimes();
    cellPicks(state);
}
BENCHMARK(Display_CellPick_TenTimes)->Unit(benchmark::kMillisecond);

// 1,000 timetables in the View button's list.
void Display_LoadTimetable_TenTimes(benchmark::State& state)
{
    loads(state, ShowTenTimes().timetables);
}
BENCHMARK(Display_LoadTimetable_TenTimes)->Unit(benchmark::kMillisecond);

// 10,000 timetables in the View button's list.
void Display_LoadTimetable_10000(benchmark::State& state)
{
    loads(state, ShowTenThousand().timetables);
}
BENCHMARK(Display_LoadTimetable_10000)->Unit(benchmark::kMillisecond);

} // namespace
