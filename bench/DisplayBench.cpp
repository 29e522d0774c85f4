// What showing a timetable costs on a big school: a cell pick, which
// refreshes the ticks and marks of all four lists, and loading a whole
// timetable into the main window.
#include "editor/frmMain.h"
#include "fixture/BigSchool.h"
#include "fixture/TestProject.h"
#include "platform/FlexGrid.h"
#include "platform/core/Settings.h"
#include "store/ModMain.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The big school open in a main window that shows its first class timetable.
struct ShownBigSchool {
    ShownBigSchool()
    {
        Settings::SetStorageFolder(settings.path()); // no LastDB of the user's
        frmMain::Instance().LoadTimetable(big.timetables.front());
    }
    ~ShownBigSchool() { frmMain::Destroy(); }

    QTemporaryDir settings;
    TestProject project;
    BigSchool big = BuildBigSchool();
};

ShownBigSchool& Shown()
{
    static const auto shown = std::make_unique<ShownBigSchool>();
    return *shown;
}

// Each pick a different body cell, as the user walks the grid.
void Display_CellPick(benchmark::State& state)
{
    Shown();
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
BENCHMARK(Display_CellPick)->Unit(benchmark::kMillisecond);

// Each load a different timetable of every type (class, tutor and room), so
// the sizes of the one left are saved too.
void Display_LoadTimetable(benchmark::State& state)
{
    const std::vector<int32_t>& timetables = Shown().big.timetables;
    frmMain& w = frmMain::Instance();
    size_t next = 0;
    for (auto _ : state) {
        w.LoadTimetable(timetables[next]);
        next = (next + 7) % timetables.size();
    }
}
BENCHMARK(Display_LoadTimetable)->Unit(benchmark::kMillisecond);

} // namespace
