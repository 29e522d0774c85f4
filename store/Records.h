#pragma once

#include "store/EntityKind.h"

#include <QString>
#include <QTime>

#include <cstdint>

// Inserts of one row each; every procedure returns the new row's id. Texts
// are bound as values, so any name is stored exactly as given.
namespace ModMain {

int32_t CreateTutorRecord(const QString& name, const QString& DisplayName, const QString& Image, const QString& Notes);
int32_t CreateSubjectRecord(const QString& name, int32_t Length);
int32_t CreateRoomRecord(const QString& name, int32_t Capacity);

// Makes no check of its own: callers that want one slot per cell look first.
int32_t CreateSlotRecord(int32_t TimetableID, const QTime& StartTime, int32_t Duration, const QString& DOW,
                         int32_t SpecialID, int32_t DayTitleID, int32_t TimeTitleID);

// Assignment of an entity to a slot. With NoDuplicate an equal row already
// there is returned (the oldest when there are several) instead of a new one.
int32_t CreateAssignmentRecord(EntityKind kind, int32_t SlotID, int32_t EntityID, bool NoDuplicate);
int32_t CreateTutorSlotRecord(int32_t SlotID, int32_t TutorID, bool NoDuplicate);
int32_t CreateSubjectSlotRecord(int32_t SlotID, int32_t SubjectID, bool NoDuplicate);
int32_t CreateRoomSlotRecord(int32_t SlotID, int32_t RoomID, bool NoDuplicate);
int32_t CreateClassSlotRecord(int32_t SlotID, int32_t ClassID, bool NoDuplicate);

} // namespace ModMain
