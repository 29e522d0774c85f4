// What editing a cell costs on a big school: ticking a tutor into a class
// timetable's cell and unticking it again (which also empties the tutor's own
// timetable at that time), each with the refresh of the tutor list and the
// redraw of the cell, through the list's real press handler.
#include "SharedFixture.h"
#include "editor/ResourceLists.h"
#include "editor/TimetableView.h"
#include "editor/frmMain.h"
#include "fixture/BigSchool.h"
#include "fixture/TestProject.h"
#include "platform/FlexGrid.h"
#include "platform/core/Settings.h"
#include "store/Assignment.h"
#include "store/Availability.h"
#include "store/Common.h"
#include "store/ModMain.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

constexpr int kLeftButton = 1;

// The big school's first class timetable in a main window, its cell Monday
// period 1 current, and a tutor with a timetable of his own who is free then.
struct EditedBigSchool {
    EditedBigSchool()
    {
        frmMain::Destroy();
        Settings::SetStorageFolder(settings.path()); // no LastDB of the user's
        frmMain& w = frmMain::Instance();
        w.LoadTimetable(big.timetables.front());
        w.g->SetRow(1);
        w.g->SetCol(1);
        w.g_Click();
        tutorRow = freeTutorRowWithTimetable(w);
    }
    ~EditedBigSchool() { frmMain::Destroy(); }

    int freeTutorRowWithTimetable(frmMain& w) const
    {
        const ModMain::EditedCell cell = currentCell(w);
        FlexGrid& list = *w.gTutor;
        for (int r = 1; r < list.Rows(); ++r) {
            const int32_t tutor = Common::ToLong(list.RowData(r));
            std::vector<int32_t> busy;
            int32_t count = 0;
            if (ModMain::OwnTimetableOf(ModMain::EntityKind::Tutor, tutor)
                && ModMain::GetTutorAvailability(cell.ProjectTimeTitleID, cell.ProjectDayTitleID, tutor, busy, count,
                                                 cell.SlotID))
                return r;
        }
        throw std::runtime_error("no free tutor with a timetable");
    }

    static ModMain::EditedCell currentCell(frmMain& w)
    {
        const TimetableView::Pick pick = w.View().CurrentPick();
        return {ModMain::TimetableID, ModMain::Timetable_TimetableType, pick.slotID, pick.projectPeriodID,
                pick.projectDayID};
    }

    // A left press in the tick column of the tutor's row.
    void pressTutor() const
    {
        FlexGrid& list = *frmMain::Instance().gTutor;
        list.SetRow(tutorRow);
        list.SetCol(ResourceLists::SelCol);
        emit list.MouseDown(kLeftButton, 0, 0, 0);
    }
    bool tutorTicked() const
    {
        return frmMain::Instance().gTutor->CellCheckedAt(tutorRow, ResourceLists::SelCol) == FlexGrid::Checked;
    }

    QTemporaryDir settings;
    TestProject project;
    BigSchool big = BuildBigSchool();
    int tutorRow = 0;
};

EditedBigSchool& Edited()
{
    return SharedFixture<EditedBigSchool>();
}

// `timed`: whether the tick (true) or the untick (false) is measured; the
// other press puts the cell back between iterations.
void pressPairs(benchmark::State& state, bool timedTick)
{
    EditedBigSchool& e = Edited();
    if (e.tutorTicked()) e.pressTutor();
    for (auto _ : state) {
        if (!timedTick) {
            state.PauseTiming();
            e.pressTutor();
            state.ResumeTiming();
        }
        e.pressTutor();
        if (timedTick) {
            state.PauseTiming();
            if (!e.tutorTicked()) state.SkipWithError("the tick did not assign the tutor");
            e.pressTutor();
            state.ResumeTiming();
        }
    }
}

void Editing_TickTutorIntoClassCell(benchmark::State& state)
{
    pressPairs(state, true);
}
BENCHMARK(Editing_TickTutorIntoClassCell)->Unit(benchmark::kMillisecond);

void Editing_UntickTutorFromClassCell(benchmark::State& state)
{
    pressPairs(state, false);
}
BENCHMARK(Editing_UntickTutorFromClassCell)->Unit(benchmark::kMillisecond);

} // namespace
