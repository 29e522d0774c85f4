/*
 * Loads the class timetable's point-value matrix and its period and day lists, marks closed cells
 * as not free, and numbers the free cells from 1 in day-then-period order. Place writes a lesson
 * into a free cell: its slot when it has none, its subject row, and the best tutor and room. It
 * returns each row it wrote so Remove can delete them. CanTake asks the pickers without writing
 * anything. The pickers, tutor candidates and room list are built once, in the chosen Form.
 */
#include "autofill/FilledTimetable.h"

#include "store/AutoFillData.h"
#include "store/Records.h"

namespace AutoFill {
namespace {

using ModMain::EntityKind;

// A candidate list: the ids from element 1, element 0 empty.
std::vector<int32_t> candidateList(const std::vector<int32_t>& ids)
{
    std::vector<int32_t> list{0};
    // E.g. ids {4, 9} give {0, 4, 9}.
    list.insert(list.end(), ids.begin(), ids.end());
    return list;
}

} // namespace

FilledTimetable::FilledTimetable(const Request& request, const ModMain::FillMethod& method, const Hooks& hooks,
                                 Form form)
    : request_(request), tutorsChosen_(!request.Tutors.empty()), roomsChosen_(!request.Rooms.empty()),
      rooms_(candidateList(request.Rooms))
{
    // PV_, TimeID_ and DayID_ must be filled first, because closeCells and listFreeCells read
    // them.
    ModMain::InitPointValues(PV_, TimeID_, DayID_, request.TimetableID, hooks.yield);
    // Closed before listing, so closed cells never get a number.
    closeCells(form);
    listFreeCells();
    const std::vector<int32_t> tutors = candidateList(request.Tutors);
    tutorCandidates_ = TutorCandidates::Make(form, tutors, request.Subjects);
    tutorPicker_ = CandidatePicker::Make(form, EntityKind::Tutor, request.TimetableID, tutors, method.TutorSet);
    roomPicker_ = CandidatePicker::Make(form, EntityKind::Room, request.TimetableID, rooms_, method.RoomSet);
}

// Cells no lesson goes in (lunch, break, unavailable) are not free.
void FilledTimetable::closeCells(Form form)
{
    if (form == Form::Cached) {
        for (const AutoFillData::ClosedCell& c : AutoFillData::ClosedCells(request_.TimetableID)) {
            const int32_t t = ModMain::ArraySearch_Time(TimeID_, c.TimeTitleID);
            const int32_t d = ModMain::ArraySearch_Day(DayID_, c.DayTitleID);
            // A search result of -1 means the closed cell's period or day is not in this
            // timetable's lists, so it is skipped.
            if (t != -1 && d != -1) PV_(t, d).Free = false;
        }
        return;
    }
    // The statement form asks the project about each cell in turn instead of reading the closed
    // cells once.
    for (int32_t d = 1; d <= PV_.Days(); ++d)
        for (int32_t t = 1; t <= PV_.Times(); ++t)
            if (AutoFillData::IsCellClosed(DayID_[size_t(d)].ID, TimeID_[size_t(t)].ID)) PV_(t, d).Free = false;
}

void FilledTimetable::listFreeCells()
{
    // Element 0 is a placeholder, so free cells are numbered from 1.
    cells_.assign(1, Cell{});
    // Days form the outer loop, which gives the walk order. With 2 days of 3 free periods each,
    // cells 1..3 are day 1 and cells 4..6 are day 2.
    for (int32_t d = 1; d <= PV_.Days(); ++d)
        for (int32_t t = 1; t <= PV_.Times(); ++t)
            if (PV_(t, d).Free) cells_.push_back({t, d});
}

CellPlace FilledTimetable::placeOf(int32_t cell) const
{
    const Cell& c = cells_[size_t(cell)];
    return {PV_(c.t, c.d).SlotID, TimeID_[size_t(c.t)].ProjectTimeTitleID, DayID_[size_t(c.d)].ProjectDayTitleID};
}

int32_t FilledTimetable::makeSlot(const Cell& c)
{
    const ModMain::TimeEntry& period = TimeID_[size_t(c.t)];
    const ModMain::DayEntry& day = DayID_[size_t(c.d)];
    // The new slot id is stored in the matrix, so placeOf and later lessons in this cell use it.
    return PV_(c.t, c.d).SlotID = ModMain::CreateSlotRecord(request_.TimetableID, period.StartTime, period.Duration,
                                                            day.DOW, 1, day.ID, period.ID);
}

Chosen FilledTimetable::placeBest(CandidatePicker& picker, const std::vector<int32_t>& candidates,
                                  const CellPlace& place)
{
    const int32_t id = picker.ChooseBest(candidates, place);
    // Writes only when a candidate was chosen. row is also 0 when Place finds the cell already
    // holds that entity.
    return {id, id != 0 ? picker.Place(id, place) : 0};
}

Lesson FilledTimetable::Place(int32_t cell, int32_t SubjectID)
{
    Lesson lesson;
    lesson.cell = cell;
    lesson.SubjectID = SubjectID;
    const Cell& c = cells_[size_t(cell)];
    // Recorded so Remove deletes only slots this fill made.
    lesson.slotMade = PV_(c.t, c.d).SlotID == 0;
    if (lesson.slotMade) makeSlot(c);
    // Read after makeSlot, so place.SlotID is the new slot.
    const CellPlace place = placeOf(cell);
    lesson.subjectRow = ModMain::CreateSubjectSlotRecord(place.SlotID, SubjectID, false);
    lesson.tutor = placeBest(*tutorPicker_, tutorCandidates_->For(SubjectID), place);
    lesson.room = placeBest(*roomPicker_, rooms_, place);
    return lesson;
}

void FilledTimetable::Remove(const Lesson& lesson)
{
    const CellPlace place = placeOf(lesson.cell);
    // Undoes the rows in reverse order of Place: room, tutor, subject, then slot. Tutor and room
    // rows are deleted only if they were written.
    if (lesson.room.row != 0) roomPicker_->Remove(lesson.room.id, lesson.room.row, place);
    if (lesson.tutor.row != 0) tutorPicker_->Remove(lesson.tutor.id, lesson.tutor.row, place);
    AutoFillData::DeleteAssignmentRow(EntityKind::Subject, lesson.subjectRow);
    if (!lesson.slotMade) return;
    // The slot the fill made for the lesson held nothing else.
    AutoFillData::DeleteSlotIfUnused(place.SlotID);
    const Cell& c = cells_[size_t(lesson.cell)];
    // Reset to 0, so a later Place in this cell makes a new slot and sets slotMade again.
    PV_(c.t, c.d).SlotID = 0;
}

bool FilledTimetable::CanTake(int32_t cell, int32_t SubjectID)
{
    const CellPlace place = placeOf(cell);
    // Each check is skipped when nothing of its kind was chosen, so with no tutors and no rooms
    // chosen every free cell can take the subject.
    if (tutorsChosen_ && tutorPicker_->ChooseBest(tutorCandidates_->For(SubjectID), place) == 0) return false;
    return !roomsChosen_ || roomPicker_->ChooseBest(rooms_, place) != 0;
}

} // namespace AutoFill
