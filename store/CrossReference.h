#pragma once

#include <QString>

#include <cstdint>

// Keeps a cell in step with the same project day and period of another
// timetable: the owner of the shown timetable and the cell's assignments
// are entered there, and removed again when an entity is unticked.
//
// The two timetables are distinct types, so that the procedures, which take
// them in different orders, cannot be handed them the wrong way round.
namespace ModMain {

struct TargetTimetable {
    explicit TargetTimetable(int32_t id) : ID(id) {}
    int32_t ID; // -1: none
};

struct ShownTimetable {
    explicit ShownTimetable(int32_t id) : ID(id) {}
    int32_t ID; // -1: none
};

// Copies the source slot's tutors, rooms, classes and subjects (all but the
// kind SelectedType, which the target's owner stands for) into the target's
// slot at that project day and period; makes that slot only when something
// is copied. Entities already there are not entered twice.
void CreateCrossReferenceSlot(int32_t SlotID, TargetTimetable TimetableID, int32_t ProjectTimeTitleID,
                              int32_t ProjectDayTitleID, const QString& TimetableType, const QString& SelectedType,
                              ShownTimetable CurrentTimetableID);

// Enters the owner of the shown timetable (of type TimetableType) into the
// target's slot at that project day and period.
void CreateCrossReferenceTimetable(int32_t SlotID, TargetTimetable TimetableID, int32_t ProjectTimeTitleID,
                                   int32_t ProjectDayTitleID, const QString& TimetableType, const QString& SelectedType,
                                   ShownTimetable CurrentTimetableID);

// Removes from the target's slot at that project day and period what the two
// above put there: the source slot's entities (but the kind SelectedType) and
// the shown timetable's owner. The target slot itself stays.
void DeleteCrossReferenceSlot2(int32_t SlotID, ShownTimetable CurrentTimetableID, TargetTimetable TimetableID,
                               int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID, const QString& TimetableType,
                               const QString& SelectedType);

} // namespace ModMain
