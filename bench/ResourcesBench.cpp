// What the resource windows cost on a big school: the manage dialog, which
// lists all four kinds at once (150 tutors among them; 1,500 in the school
// ten times its size), and the capacity report over every timetable.
#include "Schools.h"
#include "resources/frmCapacityReport.h"
#include "resources/frmManage.h"
#include "store/CapacityReport.h"

#include <benchmark/benchmark.h>

namespace {

void openManageDialogs(benchmark::State& state)
{
    for (auto _ : state) {
        frmManage dialog;
        dialog.SelectTab(frmManage::TutorsTab);
        benchmark::DoNotOptimize(dialog.lists[frmManage::TutorsTab]);
    }
}

void Manage_OpenDialog(benchmark::State& state)
{
    BigSchoolShared();
    openManageDialogs(state);
}
BENCHMARK(Manage_OpenDialog)->Unit(benchmark::kMillisecond);

// 1,500 tutors.
void Manage_OpenDialog_TenTimes(benchmark::State& state)
{
    TenTimesSchool();
    openManageDialogs(state);
}
BENCHMARK(Manage_OpenDialog_TenTimes)->Unit(benchmark::kMillisecond);

// The refill after every add, edit or delete.
void Manage_RefillTutorList(benchmark::State& state)
{
    BigSchoolShared();
    frmManage dialog;
    for (auto _ : state) dialog.RefreshList(frmManage::TutorsTab, -1);
}
BENCHMARK(Manage_RefillTutorList)->Unit(benchmark::kMillisecond);

void CapacityReport_Counts(benchmark::State& state)
{
    BigSchoolShared();
    for (auto _ : state) benchmark::DoNotOptimize(ModMain::TutorCapacity());
}
BENCHMARK(CapacityReport_Counts)->Unit(benchmark::kMillisecond);

void CapacityReport_OpenWindow(benchmark::State& state)
{
    BigSchoolShared();
    for (auto _ : state) {
        frmCapacityReport report;
        benchmark::DoNotOptimize(report.g);
    }
}
BENCHMARK(CapacityReport_OpenWindow)->Unit(benchmark::kMillisecond);

} // namespace
