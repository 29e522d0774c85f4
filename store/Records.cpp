/*
 * Each creator binds its values into one INSERT and returns the id the connection reports right
 * after it. The four slot creators only fix the entity kind. CreateAssignmentRecord takes the
 * kind's table and column from TablesOf and writes them into the statement text. It binds the slot
 * and entity ids and, with NoDuplicate, looks for a matching row before inserting.
 */
#include "store/Records.h"

#include "store/ModMain.h"
#include "store/TimeText.h"

namespace ModMain {
namespace {

// The id is read straight after the statement, so no other write may come between the two calls.
int32_t insert(const QString& sql, const QVariantList& values)
{
    SQLite().Execute(sql, values);
    return SQLite().GetInsertID();
}

} // namespace

int32_t CreateTutorRecord(const QString& name, const QString& DisplayName, const QString& Image, const QString& Notes)
{
    return insert(QStringLiteral("INSERT INTO Tutor (name, DisplayName, image, notes) VALUES (?,?,?,?);"),
                  {name, DisplayName, Image, Notes});
}

int32_t CreateSubjectRecord(const QString& name, int32_t Length)
{
    return insert(QStringLiteral("INSERT INTO Subject (name, length) VALUES (?, ?);"), {name, Length});
}

int32_t CreateRoomRecord(const QString& name, int32_t Capacity)
{
    return insert(QStringLiteral("INSERT INTO Room (name, Capacity) VALUES (?, ?);"), {name, Capacity});
}

// The start time goes in as Format text: 8:00 is stored as "8:00:00 AM", and a 45-minute duration
// as "45".
int32_t CreateSlotRecord(int32_t TimetableID, const QTime& StartTime, int32_t Duration, const QString& DOW,
                         int32_t SpecialID, int32_t DayTitleID, int32_t TimeTitleID)
{
    // Durations are stored as the text of their minutes, as in the title tables.
    return insert(
        QStringLiteral("INSERT INTO Slot (TimetableID,StartTime,Duration,DOW,SpecialID,DayTitleID,"
                       "TimeTitleID) VALUES (?,?,?,?,?,?,?);"),
        {TimetableID, TimeText::Format(StartTime), QString::number(Duration), DOW, SpecialID, DayTitleID, TimeTitleID});
}

int32_t CreateAssignmentRecord(EntityKind kind, int32_t SlotID, int32_t EntityID, bool NoDuplicate)
{
    const AssignmentTable& t = TablesOf(kind);
    // Table and column names cannot be bound, so they are written into the text; only the two ids
    // are bound.
    const QString table = QLatin1String(t.table);
    const QString column = QLatin1String(t.column);
    if (NoDuplicate) {
        const auto found = SQLite().Execute(
            QStringLiteral("SELECT id FROM %1 WHERE SlotID = ? AND %2 = ? ORDER BY id LIMIT 1").arg(table, column),
            {SlotID, EntityID});
        // A match is returned as it is, and nothing is written.
        if (!found.Eof()) return found.Long(QStringLiteral("id"));
    }
    return insert(QStringLiteral("INSERT INTO %1 (SlotID, %2) VALUES (?, ?);").arg(table, column), {SlotID, EntityID});
}

int32_t CreateTutorSlotRecord(int32_t SlotID, int32_t TutorID, bool NoDuplicate)
{
    // The four wrappers differ only in the kind they pass; the duplicate check and insert all
    // happen in CreateAssignmentRecord.
    return CreateAssignmentRecord(EntityKind::Tutor, SlotID, TutorID, NoDuplicate);
}

int32_t CreateSubjectSlotRecord(int32_t SlotID, int32_t SubjectID, bool NoDuplicate)
{
    return CreateAssignmentRecord(EntityKind::Subject, SlotID, SubjectID, NoDuplicate);
}

int32_t CreateRoomSlotRecord(int32_t SlotID, int32_t RoomID, bool NoDuplicate)
{
    return CreateAssignmentRecord(EntityKind::Room, SlotID, RoomID, NoDuplicate);
}

int32_t CreateClassSlotRecord(int32_t SlotID, int32_t ClassID, bool NoDuplicate)
{
    return CreateAssignmentRecord(EntityKind::Class, SlotID, ClassID, NoDuplicate);
}

} // namespace ModMain
