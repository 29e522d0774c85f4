// What one Auto Fill costs, from the request to the last row (without the
// progress window's start delay and the reload of the timetable), in both
// forms of the scoring, with the statements each fill runs.
//   B1: 20 filled 5 x 8 class timetables, 30 tutors, 20 rooms; a new 5 x 8
//       timetable filled with 10 subjects of 4 periods.
//   B2: the big school on a 5 x 10 week; a new timetable of 50 periods.
//   B3: one 10 x 30 timetable, 30 subjects of 10 periods (300 cells).
//   B4: the school ten times over (1,500 tutors, 600 rooms, 500 classes,
//       1,000 timetables) on a 5 x 10 week; a new timetable of 50 periods.
//   B5: the big school on a 5 x 10 week; a new timetable of 25 periods with
//       only 3 tutors and 2 rooms to choose from, so that many lessons the
//       walk leaves without one move to the cells left empty.
#include "autofill/AutoFillEngine.h"
#include "fixture/BigSchool.h"
#include "fixture/TestProject.h"
#include "store/ModMain.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace AutoFill;

namespace {

struct Scenario {
    TestProject project;
    BigSchool big;
    Request request;

    Scenario(const BigSchoolOptions& options, int subjects, int periodsEach) : big(BuildBigSchool(options))
    {
        const int32_t owner = big.school.AddClass(QStringLiteral("Filled"));
        request.TimetableID = big.school.AddClassTimetable(owner);
        for (int n = 0; n < subjects; ++n) request.Subjects.push_back({big.subjects.at(size_t(n)), periodsEach});
        request.Tutors = big.tutors;
        request.Rooms = big.rooms;
        request.MethodID = 1;
    }

    void Open() const { ModMain::SQLite().DBOpen(project.Path()); }

    // Takes the last fill out again, so each fill starts from the same empty timetable.
    void Empty() const
    {
        for (const char* table : {"SubjectSlot", "TutorSlot", "RoomSlot"})
            ModMain::SQLite().Execute(QStringLiteral("DELETE FROM %1 WHERE SlotID IN "
                                                     "(SELECT ID FROM Slot WHERE TimetableID = ?)")
                                          .arg(QLatin1String(table)),
                                      {request.TimetableID});
        ModMain::SQLite().Execute(QStringLiteral("DELETE FROM Slot WHERE TimetableID = ?"), {request.TimetableID});
    }
};

BigSchoolOptions B1()
{
    BigSchoolOptions o;
    o.tutors = 30;
    o.rooms = 20;
    o.classes = 20;
    o.subjects = 10;
    o.classTimetables = 20;
    o.tutorTimetables = 0;
    o.roomTimetables = 0;
    o.filled = 1.0;
    return o;
}

BigSchoolOptions B2()
{
    BigSchoolOptions o;
    o.periods = 10;
    return o;
}

BigSchoolOptions B4()
{
    BigSchoolOptions o = B2();
    o.tutors *= 10;
    o.rooms *= 10;
    o.classes *= 10;
    o.classTimetables *= 10;
    o.tutorTimetables *= 10;
    o.roomTimetables *= 10;
    return o;
}

BigSchoolOptions B3()
{
    BigSchoolOptions o = B1();
    o.subjects = 30;
    o.classes = 0;
    o.classTimetables = 0;
    o.days = 10;
    o.periods = 30;
    return o;
}

Scenario& Get(int which)
{
    // Statics end in the reverse order of their making: the connection, made
    // first, is still there when the scenarios close their projects at exit.
    [[maybe_unused]] static const clsSQLite& connection = ModMain::SQLite();
    static std::map<int, std::unique_ptr<Scenario>> made;
    auto& s = made[which];
    if (!s) {
        if (which == 1) s = std::make_unique<Scenario>(B1(), 10, 4);
        if (which == 2) s = std::make_unique<Scenario>(B2(), 10, 5);
        if (which == 3) s = std::make_unique<Scenario>(B3(), 30, 10);
        if (which == 4) s = std::make_unique<Scenario>(B4(), 10, 5);
        if (which == 5) {
            s = std::make_unique<Scenario>(B2(), 5, 5);
            s->request.Tutors.resize(3);
            s->request.Rooms.resize(2);
        }
    }
    s->Open();
    return *s;
}

void Fill(benchmark::State& state, int which)
{
    const Form form = state.range(0) == 0 ? Form::Cached : Form::StatementByStatement;
    Scenario& s = Get(which);
    RandomSource random(1);
    int64_t statements = 0;
    Shortfall left;
    for (auto _ : state) {
        state.PauseTiming();
        s.Empty();
        const int64_t before = ModMain::SQLite().StatementCount();
        state.ResumeTiming();
        left = DoAutoFill(s.request, random, {}, form);
        statements = ModMain::SQLite().StatementCount() - before;
    }
    state.counters["statements"] = double(statements);
    state.counters["withoutTutor"] = left.LessonsWithoutTutor;
    state.counters["withoutRoom"] = left.LessonsWithoutRoom;
    state.SetLabel(form == Form::Cached ? "cached" : "statement by statement");
}

void B1_Fill5x8(benchmark::State& state)
{
    Fill(state, 1);
}
void B2_FillBigSchool5x10(benchmark::State& state)
{
    Fill(state, 2);
}
void B3_Fill10x30(benchmark::State& state)
{
    Fill(state, 3);
}

void B4_FillTenTimesSchool5x10(benchmark::State& state)
{
    Fill(state, 4);
}

void B5_FillMovingLessons(benchmark::State& state)
{
    Fill(state, 5);
}

} // namespace

BENCHMARK(B1_Fill5x8)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(B2_FillBigSchool5x10)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(B3_Fill10x30)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(B4_FillTenTimesSchool5x10)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(B5_FillMovingLessons)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
