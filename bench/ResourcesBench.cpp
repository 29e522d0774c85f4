// What the resource windows cost on a big school: the manage dialog, which
// lists all four kinds at once (150 tutors among them), and the capacity
// report over every timetable.
#include "fixture/BigSchool.h"
#include "fixture/TestProject.h"
#include "resources/frmCapacityReport.h"
#include "resources/frmManage.h"
#include "store/CapacityReport.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct BigProject {
    TestProject project;
    BigSchool big = BuildBigSchool();
};

BigProject& Big()
{
    static const auto project = std::make_unique<BigProject>();
    return *project;
}

void Manage_OpenDialog(benchmark::State& state)
{
    Big();
    for (auto _ : state) {
        frmManage dialog;
        dialog.SelectTab(frmManage::TutorsTab);
        benchmark::DoNotOptimize(dialog.lists[frmManage::TutorsTab]);
    }
}
BENCHMARK(Manage_OpenDialog)->Unit(benchmark::kMillisecond);

// The refill after every add, edit or delete.
void Manage_RefillTutorList(benchmark::State& state)
{
    Big();
    frmManage dialog;
    for (auto _ : state) dialog.RefreshList(frmManage::TutorsTab, -1);
}
BENCHMARK(Manage_RefillTutorList)->Unit(benchmark::kMillisecond);

void CapacityReport_Counts(benchmark::State& state)
{
    Big();
    for (auto _ : state) benchmark::DoNotOptimize(ModMain::TutorCapacity());
}
BENCHMARK(CapacityReport_Counts)->Unit(benchmark::kMillisecond);

void CapacityReport_OpenWindow(benchmark::State& state)
{
    Big();
    for (auto _ : state) {
        frmCapacityReport report;
        benchmark::DoNotOptimize(report.g);
    }
}
BENCHMARK(CapacityReport_OpenWindow)->Unit(benchmark::kMillisecond);

} // namespace
