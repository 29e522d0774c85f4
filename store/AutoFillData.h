#pragma once

#include "store/EntityKind.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

// The counts that score a candidate tutor or room at a cell during an Auto
// Fill (its fill method is read by store/FillMethods.h). The counts come in
// two forms that answer alike: read once per fill and kept up to date as the
// fill adds rows, or asked afresh with a statement at every question.
namespace AutoFillData {

// A cell no lesson goes in: its slot is marked unavailable, lunch or break,
// or its period or day line is a lunch line.
struct ClosedCell {
    int32_t DayTitleID = 0;
    int32_t TimeTitleID = 0;

    bool operator==(const ClosedCell&) const = default;
};

// Free periods of a timetable: its cells less its subject assignments (a
// cell with two subjects counts twice) and less its closed cells that hold
// no subject. 0 when there is no such timetable.
int32_t FreePeriods(int32_t TimetableID);

// Every closed cell of the timetable, read with one statement.
std::vector<ClosedCell> ClosedCells(int32_t TimetableID);
// Whether the cell of these titles is closed, asked afresh.
bool IsCellClosed(int32_t DayTitleID, int32_t TimeTitleID);

// The tutors recorded as teaching each of the subjects, by tutor id, read
// with one statement; a subject nobody teaches is left out.
std::map<int32_t, std::vector<int32_t>> TeachersBySubject(const std::vector<int32_t>& subjectIDs);

// Tutor or room assignments (kind Tutor or Room) that the scoring counts.
// Asked with one statement each:
// - rows of the kind in the timetable, of any entity;
int32_t CountTimetableAssignments(ModMain::EntityKind kind, int32_t TimetableID);
// - rows of one entity in the timetable;
int32_t CountEntityAssignments(ModMain::EntityKind kind, int32_t EntityID, int32_t TimetableID);
// - rows of the entity at the project day and period, in any timetable, on
//   a slot other than SlotID.
int32_t CountBusyElsewhere(ModMain::EntityKind kind, int32_t EntityID, int32_t ProjectTimeTitleID,
                           int32_t ProjectDayTitleID, int32_t SlotID);

// Takes back a row the fill wrote: one assignment row of the kind, by its id.
void DeleteAssignmentRow(ModMain::EntityKind kind, int32_t RowID);
// Deletes the slot when no assignment row of any kind is on it.
void DeleteSlotIfUnused(int32_t SlotID);

// The same three answers for a fixed list of candidates, read with three
// statements and then kept in memory. Add() records a row the fill has just
// written and Remove() one it has taken back, so the answers stay those the
// statements would give.
class AssignmentCounts {
public:
    static AssignmentCounts Read(ModMain::EntityKind kind, int32_t TimetableID, const std::vector<int32_t>& candidates);

    int32_t Total() const { return total_; }
    int32_t Own(int32_t EntityID) const;
    bool BusyElsewhere(int32_t EntityID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID, int32_t SlotID) const;
    // Whether the slot, at that project day and period, already holds the entity.
    bool Holds(int32_t EntityID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID, int32_t SlotID) const;
    void Add(int32_t EntityID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID, int32_t SlotID);
    void Remove(int32_t EntityID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID, int32_t SlotID);

private:
    using Time = std::pair<int32_t, int32_t>; // project period, project day
    const std::vector<int32_t>* slotsAt(int32_t EntityID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID) const;

    int32_t total_ = 0;
    std::map<int32_t, int32_t> own_;
    // At each project period and day, the slots holding each entity there;
    // slot 0 stands for any slot of another timetable.
    std::map<Time, std::unordered_map<int32_t, std::vector<int32_t>>> slots_;
};

} // namespace AutoFillData
