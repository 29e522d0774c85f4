#pragma once

#include "store/EntityKind.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// Assigning tutors, subjects, rooms and classes to a cell of the shown
// timetable, and removing them again, with the rows mirrored into the
// timetables of the entities involved. Whether an entity is in a cell is
// read from the project, never from what a window shows, so a stale window
// can neither enter an entity twice nor remove mirrored rows of an entity
// the cell does not hold.
namespace ModMain {

// The cell being edited: a slot of the shown timetable, where it meets the
// other timetables (its project period and project day).
struct EditedCell {
    int32_t TimetableID = 0;
    QString TimetableType;
    int32_t SlotID = 0;
    int32_t ProjectTimeTitleID = 0;
    int32_t ProjectDayTitleID = 0;
};

bool IsAssigned(EntityKind kind, int32_t SlotID, int32_t EntityID);

// Enters the entity into the cell's slot unless it is there already; a
// class is also mirrored into its own timetable and into the timetables
// that share one of the cell's tutors then. Returns whether anything was
// written. All of it in one transaction.
bool AssignToCell(const EditedCell& cell, EntityKind kind, int32_t EntityID);

// Removes the entity from the cell's slot when it is there: first what the
// cell put into the entity's own timetable, then the row itself. Subjects
// have no timetable and mirror nothing. Returns whether anything was
// written. All of it in one transaction.
bool RemoveFromCell(const EditedCell& cell, EntityKind kind, int32_t EntityID);

// The first timetable of the entity's own type that the entity owns.
std::optional<int32_t> OwnTimetableOf(EntityKind kind, int32_t EntityID);

// Every slot of another timetable at the cell's project day and period
// whose tutors include one of the cell's tutors.
struct MeetingSlot {
    int32_t id; // the other timetable
    QString type; // its type
    int32_t TestSlotID; // its slot there
};
std::vector<MeetingSlot> SlotsSharingATutor(const EditedCell& cell);
// The same found step by step, as the statement-per-tutor form does: every
// other timetable's slot at that time, then each of the cell's tutors looked
// up in it; a slot comes once per shared tutor. Kept as the reference the
// one-statement form is tested against.
std::vector<MeetingSlot> SlotsSharingATutorStepByStep(const EditedCell& cell);

// The names of the timetables of busy slots 1..SlotCount (element 0
// unused), in that order, one per slot; a slot that no longer exists is
// left out.
QStringList TimetableNamesOfSlots(const std::vector<int32_t>& SlotID, int32_t SlotCount);

} // namespace ModMain
