// What creating and opening timetables costs on a big school: the rows of a
// new 5-day by 8-period class timetable, and the Open Timetable dialog
// listing every timetable and every owner without one.
#include "SharedFixture.h"
#include "editor/frmTableOpen.h"
#include "fixture/BigSchool.h"
#include "fixture/TestProject.h"
#include "platform/FlexGrid.h"
#include "platform/core/Settings.h"
#include "store/CreateTimetable.h"
#include "store/ModMain.h"
#include "support/StubMainWindow.h"

#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

struct BigProject {
    BigProject() { Settings::SetStorageFolder(settings.path()); }

    QTemporaryDir settings;
    TestProject project;
    BigSchool big = BuildBigSchool();
};

// Built once; opened again when another benchmark moved the connection on.
BigProject& Big()
{
    BigProject& big = SharedFixture<BigProject>();
    if (ModMain::SQLite().GetDBFilename() != big.project.Path()) ModMain::SQLite().DBOpen(big.project.Path(), 0);
    return big;
}

// Listed before any timetable is added below: the school's own 100.
void Open_TimetableList(benchmark::State& state)
{
    Big();
    StubMainWindow main;
    for (auto _ : state) {
        frmTableOpen dialog(main);
        benchmark::DoNotOptimize(dialog.g->Rows());
    }
}
BENCHMARK(Open_TimetableList)->Unit(benchmark::kMillisecond);

// With the file flushed at the commit, as the program writes it.
void Create_ClassTimetable(benchmark::State& state)
{
    const BigProject& big = Big();
    ModMain::SQLite().Execute(QStringLiteral("PRAGMA synchronous = FULL"));
    size_t next = 0;
    for (auto _ : state) {
        const int32_t cls = big.big.classes[next++ % big.big.classes.size()];
        benchmark::DoNotOptimize(ModMain::CreateTimetable(QStringLiteral("Class"), cls, 1));
    }
    ModMain::SQLite().Execute(QStringLiteral("PRAGMA synchronous = OFF"));
}
BENCHMARK(Create_ClassTimetable)->Unit(benchmark::kMillisecond);

} // namespace
