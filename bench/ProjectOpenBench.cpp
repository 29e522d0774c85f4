// What opening a project costs, with its check (every column, SQLite's
// integrity check of every page and index) and its lock, on schools of 100
// and 1,000 timetables and on the ten-times school the other benchmarks use.
#include "Schools.h"
#include "fixture/BigSchool.h"
#include "fixture/TestProject.h"
#include "store/ModMain.h"
#include "store/Project.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

BigSchoolOptions schoolOf(int timetables)
{
    BigSchoolOptions options;
    options.tutors = options.rooms = options.classes = std::max(timetables, 60);
    options.classTimetables = timetables / 2;
    options.tutorTimetables = timetables * 3 / 10;
    options.roomTimetables = timetables - options.classTimetables - options.tutorTimetables;
    return options;
}

// One closed project file per size, built once.
const QString& projectOf(int timetables)
{
    static std::map<int, std::unique_ptr<TestProject>> projects;
    auto& project = projects[timetables];
    if (!project) {
        project = std::make_unique<TestProject>();
        BuildBigSchool(schoolOf(timetables));
        project->Close();
    }
    return project->Path();
}

void Open_Project(benchmark::State& state)
{
    const QString& path = projectOf(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(bool(Project::Open(path)));
        Project::Close();
    }
    state.counters["file_kB"] = double(QFileInfo(path).size()) / 1024;
}
BENCHMARK(Open_Project)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Must stay well under 300 ms: the check reads the whole file at every open.
void Open_TenTimesSchool(benchmark::State& state)
{
    const QString path = TenTimesSchool().project.Path();
    for (auto _ : state) {
        benchmark::DoNotOptimize(bool(Project::Open(path)));
        Project::Close();
    }
    state.counters["file_kB"] = double(QFileInfo(path).size()) / 1024;
}
BENCHMARK(Open_TenTimesSchool)->Unit(benchmark::kMillisecond);

} // namespace
