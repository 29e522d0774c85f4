#include "autofill/AutoFillEngine.h"

#include "autofill/CandidatePicker.h"
#include "autofill/Spacing.h"
#include "autofill/TutorCandidates.h"
#include "store/AutoFillData.h"
#include "store/Common.h"
#include "store/FillMethods.h"
#include "store/ModMain.h"
#include "store/PointValues.h"
#include "store/Records.h"

#include <algorithm>

namespace AutoFill {
namespace {

using ModMain::EntityKind;

void yieldNow(const Hooks& hooks)
{
    if (hooks.yield) hooks.yield();
}

void report(const Hooks& hooks, int32_t value)
{
    if (hooks.progress) hooks.progress(value, kProgressMaximum);
}

// Items 1..count of a global array, with an empty element 0 in front.
std::vector<int32_t> itemsFrom(const std::vector<int32_t>& items, int32_t count)
{
    std::vector<int32_t> list{0};
    for (int32_t n = 1; n <= count && size_t(n) < items.size(); ++n) list.push_back(items[size_t(n)]);
    return list;
}

std::vector<int32_t> withEmptyFirst(const std::vector<int32_t>& ids)
{
    std::vector<int32_t> list{0};
    list.insert(list.end(), ids.begin(), ids.end());
    return list;
}

std::vector<int32_t> spacedSequence(const Request& request, int32_t SubjectSet, RandomSource& random,
                                    const Hooks& hooks, Form form)
{
    const int32_t N = std::max(0, AutoFillData::FreePeriods(request.TimetableID));
    std::vector<int32_t> sequence = BuildSequence(request.Subjects, N, hooks.yield);
    Common::RandomizeArray(sequence, random, 1);
    report(hooks, 0);
    for (int32_t pass = 1; pass <= kSpacingPasses; ++pass) {
        if (form == Form::Cached)
            SpacingPass(sequence, SubjectSet, hooks.yield);
        else
            SpacingPassByScan(sequence, SubjectSet, hooks.yield);
        report(hooks, pass);
    }
    return sequence;
}

// The timetable being filled, loaded once, with a picker for tutors and one for rooms.
class Walk {
public:
    Walk(const Request& request, const ModMain::FillMethod& method, const Hooks& hooks, Form form)
        : request_(request), hooks_(hooks), rooms_(withEmptyFirst(request.Rooms))
    {
        ModMain::InitPointValues(PV_, TimeID_, DayID_, request.TimetableID, hooks.yield);
        closeCells(form);
        const std::vector<int32_t> tutors = withEmptyFirst(request.Tutors);
        tutorCandidates_ = TutorCandidates::Make(form, tutors, request.Subjects);
        tutorPicker_ = CandidatePicker::Make(form, EntityKind::Tutor, request.TimetableID, tutors, method.TutorSet);
        roomPicker_ = CandidatePicker::Make(form, EntityKind::Room, request.TimetableID, rooms_, method.RoomSet);
    }

    // Gives the free cells, day by day and period by period, the sequence's
    // entries in turn; an entry 0 leaves its cell empty.
    void Fill(const std::vector<int32_t>& sequence)
    {
        size_t k = 1;
        for (int32_t d = 1; d <= PV_.Days(); ++d)
            for (int32_t t = 1; t <= PV_.Times(); ++t) {
                if (!PV_(t, d).Free) continue;
                if (k < sequence.size() && sequence[k] != 0) fillCell(t, d, sequence[k]);
                ++k;
                yieldNow(hooks_);
            }
    }

private:
    // Cells no lesson goes in (lunch, break, unavailable) are not free.
    void closeCells(Form form)
    {
        if (form == Form::Cached) {
            for (const AutoFillData::ClosedCell& c : AutoFillData::ClosedCells(request_.TimetableID)) {
                const int32_t t = ModMain::ArraySearch_Time(TimeID_, c.TimeTitleID);
                const int32_t d = ModMain::ArraySearch_Day(DayID_, c.DayTitleID);
                if (t != -1 && d != -1) PV_(t, d).Free = false;
            }
            return;
        }
        for (int32_t d = 1; d <= PV_.Days(); ++d)
            for (int32_t t = 1; t <= PV_.Times(); ++t)
                if (AutoFillData::IsCellClosed(DayID_[size_t(d)].ID, TimeID_[size_t(t)].ID)) PV_(t, d).Free = false;
    }

    void fillCell(int32_t t, int32_t d, int32_t SubjectID)
    {
        const CellPlace cell{slotOf(t, d), TimeID_[size_t(t)].ProjectTimeTitleID, DayID_[size_t(d)].ProjectDayTitleID};
        ModMain::CreateSubjectSlotRecord(cell.SlotID, SubjectID, false);
        placeBest(*tutorPicker_, tutorCandidates_->For(SubjectID), cell);
        placeBest(*roomPicker_, rooms_, cell);
    }

    static void placeBest(CandidatePicker& picker, const std::vector<int32_t>& candidates, const CellPlace& cell)
    {
        if (const int32_t id = picker.ChooseBest(candidates, cell)) picker.Place(id, cell);
    }

    // The cell's slot, made when it has none.
    int32_t slotOf(int32_t t, int32_t d)
    {
        ModMain::PointValueCell& c = PV_(t, d);
        if (c.SlotID == 0) {
            const ModMain::TimeEntry& period = TimeID_[size_t(t)];
            const ModMain::DayEntry& day = DayID_[size_t(d)];
            c.SlotID = ModMain::CreateSlotRecord(request_.TimetableID, period.StartTime, period.Duration, day.DOW, 1,
                                                 day.ID, period.ID);
        }
        return c.SlotID;
    }

    const Request& request_;
    const Hooks& hooks_;
    ModMain::PointValueMatrix PV_;
    std::vector<ModMain::TimeEntry> TimeID_;
    std::vector<ModMain::DayEntry> DayID_;
    const std::vector<int32_t> rooms_;
    std::unique_ptr<TutorCandidates> tutorCandidates_;
    std::unique_ptr<CandidatePicker> tutorPicker_;
    std::unique_ptr<CandidatePicker> roomPicker_;
};

} // namespace

Request Request::FromGlobals()
{
    Request r;
    r.TimetableID = ModMain::AutoFill_WhoID;
    const auto subjects = itemsFrom(ModMain::AutoFill_IncludeSubjects, ModMain::AutoFill_IncludeSubjectsCount);
    const auto periods = itemsFrom(ModMain::AutoFill_IncludeSubjectPeriods, ModMain::AutoFill_IncludeSubjectsCount);
    for (size_t n = 1; n < subjects.size() && n < periods.size(); ++n) r.Subjects.push_back({subjects[n], periods[n]});
    const auto tutors = itemsFrom(ModMain::AutoFill_Tutors, ModMain::AutoFill_TutorsCount);
    const auto rooms = itemsFrom(ModMain::AutoFill_Rooms, ModMain::AutoFill_RoomsCount);
    r.Tutors.assign(tutors.begin() + 1, tutors.end());
    r.Rooms.assign(rooms.begin() + 1, rooms.end());
    r.MethodID = ModMain::AutoFill_MethodID;
    return r;
}

void DoAutoFill(const Request& request, RandomSource& random, const Hooks& hooks, Form form)
{
    const auto method = ModMain::ReadFillMethod(request.MethodID);
    if (!method) return;
    const std::vector<int32_t> sequence = spacedSequence(request, method->SubjectSet, random, hooks, form);

    // All of the fill or none of it, whatever stops it part-way.
    ModMain::ProjectTransaction transaction;
    Walk(request, *method, hooks, form).Fill(sequence);
    transaction.Commit();
    report(hooks, kProgressMaximum);
}

} // namespace AutoFill
