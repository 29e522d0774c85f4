/*
 * Writes and removes one entity's row in a cell's slot and keeps cross references in other
 * timetables in step. AssignToCell and RemoveFromCell check IsAssigned against the database first,
 * then write the row and the mirroring inside one transaction. Mirroring uses OwnTimetableOf and
 * SlotsSharingATutor, which finds other timetables' slots at the same project day and period
 * through slotsMeeting.
 */
#include "store/Assignment.h"

#include "store/CrossReference.h"
#include "store/ModMain.h"
#include "store/Records.h"
#include "store/TimetableText.h"

namespace ModMain {
namespace {

void deleteRow(EntityKind kind, int32_t SlotID, int32_t EntityID)
{
    // Table and column names from TablesOf go into the SQL text, since identifiers cannot be
    // bound; the ids are bound.
    const AssignmentTable& t = TablesOf(kind);
    SQLite().Execute(QStringLiteral("DELETE FROM %1 WHERE SlotID = ? AND %2 = ?")
                         .arg(QLatin1String(t.table), QLatin1String(t.column)),
                     {SlotID, EntityID});
}

// The shown timetable's owner goes into the class's own timetable, and the
// cell into every timetable that meets it through a shared tutor.
void mirrorClass(const EditedCell& cell, int32_t ClassID)
{
    const QString classType = TypeName(EntityKind::Class);
    // A class without a timetable of its own gets no cross reference there, but the shared-tutor
    // slots are still written.
    if (const auto own = OwnTimetableOf(EntityKind::Class, ClassID))
        CreateCrossReferenceTimetable(cell.SlotID, TargetTimetable(*own), cell.ProjectTimeTitleID,
                                      cell.ProjectDayTitleID, cell.TimetableType, classType,
                                      ShownTimetable(cell.TimetableID));
    for (const MeetingSlot& other : SlotsSharingATutor(cell))
        CreateCrossReferenceSlot(cell.SlotID, TargetTimetable(other.id), cell.ProjectTimeTitleID,
                                 cell.ProjectDayTitleID, cell.TimetableType, other.type,
                                 ShownTimetable(cell.TimetableID));
}

void unmirror(const EditedCell& cell, EntityKind kind, int32_t EntityID)
{
    if (kind == EntityKind::Subject) return; // no timetable is a subject's own
    const auto own = OwnTimetableOf(kind, EntityID);
    if (!own) return;
    DeleteCrossReferenceSlot2(cell.SlotID, ShownTimetable(cell.TimetableID), TargetTimetable(*own),
                              cell.ProjectTimeTitleID, cell.ProjectDayTitleID, cell.TimetableType, TypeName(kind));
}

} // namespace

bool IsAssigned(EntityKind kind, int32_t SlotID, int32_t EntityID)
{
    const AssignmentTable& t = TablesOf(kind);
    // Only existence matters, so LIMIT 1 stops at the first match and Eof means not assigned.
    return !SQLite()
                .Execute(QStringLiteral("SELECT 1 AS found FROM %1 WHERE SlotID = ? AND %2 = ? LIMIT 1")
                             .arg(QLatin1String(t.table), QLatin1String(t.column)),
                         {SlotID, EntityID})
                .Eof();
}

bool AssignToCell(const EditedCell& cell, EntityKind kind, int32_t EntityID)
{
    // A slot id of 0 or below is no slot yet; nothing is written and false is returned, as for a
    // duplicate.
    if (cell.SlotID <= 0 || IsAssigned(kind, cell.SlotID, EntityID)) return false;
    clsSQLite::Transaction t(SQLite());
    CreateAssignmentRecord(kind, cell.SlotID, EntityID, false);
    // Only classes are mirrored on assignment; tutors, subjects and rooms get just their row.
    if (kind == EntityKind::Class) mirrorClass(cell, EntityID);
    t.Commit();
    return true;
}

bool RemoveFromCell(const EditedCell& cell, EntityKind kind, int32_t EntityID)
{
    if (cell.SlotID <= 0 || !IsAssigned(kind, cell.SlotID, EntityID)) return false;
    clsSQLite::Transaction t(SQLite());
    // Cross references are removed before the row, and the commit covers both.
    unmirror(cell, kind, EntityID);
    deleteRow(kind, cell.SlotID, EntityID);
    t.Commit();
    return true;
}

std::optional<int32_t> OwnTimetableOf(EntityKind kind, int32_t EntityID)
{
    const AssignmentTable& t = TablesOf(kind);
    // ORDER BY id LIMIT 1 picks the lowest id when the entity owns several timetables of its type.
    const auto rs = SQLite().Execute(
        QStringLiteral("SELECT id FROM timetable WHERE %1 = ? AND type = ? ORDER BY id LIMIT 1;")
            .arg(QLatin1String(t.column)),
        {EntityID, TypeName(kind)});
    if (rs.Eof()) return std::nullopt;
    return rs.Long(QStringLiteral("id"));
}

namespace {

// Every other timetable's slot at the cell's project day and period that
// meets the further condition (on `slot`, with its values).
std::vector<MeetingSlot> slotsMeeting(const EditedCell& cell, const QString& condition = {},
                                      const QVariantList& values = {})
{
    // The condition goes at the end of WHERE and its values after the three fixed ones, so the
    // placeholders line up in order; the shown timetable itself is excluded.
    auto rs = SQLite().Execute(
        QStringLiteral("SELECT timetable.id AS id, timetable.type AS type, slot.id AS TestSlotID "
                       "FROM slot, timetable, TimeTitle, DayTitle "
                       "WHERE slot.TimetableID = timetable.id AND timetable.id <> ? "
                       "AND slot.TimeTitleID = TimeTitle.id AND TimeTitle.ProjectTimeTitleID = ? "
                       "AND slot.DayTitleID = DayTitle.id AND DayTitle.ProjectDayTitleID = ? %1 "
                       "ORDER BY slot.id;")
            .arg(condition),
        QVariantList{cell.TimetableID, cell.ProjectTimeTitleID, cell.ProjectDayTitleID} + values);
    std::vector<MeetingSlot> meeting;
    for (; !rs.Eof(); rs.MoveNext())
        meeting.push_back(
            {rs.Long(QStringLiteral("id")), rs.Text(QStringLiteral("type")), rs.Long(QStringLiteral("TestSlotID"))});
    return meeting;
}

std::vector<int32_t> tutorsOf(int32_t SlotID)
{
    auto rs = SQLite().Execute(QStringLiteral("SELECT TutorID FROM TutorSlot WHERE TutorSlot.SlotID = ?"), {SlotID});
    std::vector<int32_t> tutors;
    for (; !rs.Eof(); rs.MoveNext()) tutors.push_back(rs.Long(QStringLiteral("TutorID")));
    return tutors;
}

} // namespace

std::vector<MeetingSlot> SlotsSharingATutor(const EditedCell& cell)
{
    // EXISTS makes each other slot appear once however many tutors it shares: a cell with tutors 3
    // and 7 against a slot holding both yields one entry here and two step by step.
    return slotsMeeting(cell,
                        QStringLiteral("AND EXISTS (SELECT 1 FROM TutorSlot AS here, TutorSlot AS there "
                                       "WHERE here.SlotID = ? AND there.SlotID = slot.id "
                                       "AND there.TutorID = here.TutorID)"),
                        {cell.SlotID});
}

std::vector<MeetingSlot> SlotsSharingATutorStepByStep(const EditedCell& cell)
{
    // The cell's tutors are read once; each other slot's tutors are read again for every one of
    // the cell's tutors.
    const std::vector<int32_t> cellTutors = tutorsOf(cell.SlotID);
    std::vector<MeetingSlot> sharing;
    for (const MeetingSlot& other : slotsMeeting(cell))
        for (const int32_t tutor : cellTutors)
            for (const int32_t there : tutorsOf(other.TestSlotID))
                if (there == tutor) sharing.push_back(other);
    return sharing;
}

QStringList TimetableNamesOfSlots(const std::vector<int32_t>& SlotID, int32_t SlotCount)
{
    QStringList names;
    // Starts at 1 and also stops before the vector's end: with four elements and SlotCount 5,
    // slots 1 to 3 are read.
    for (int32_t n = 1; n <= SlotCount && n < int32_t(SlotID.size()); ++n) {
        const auto rs = SQLite().Execute(QStringLiteral("SELECT TimetableID FROM Slot WHERE ID = ?"),
                                         {SlotID[size_t(n)]});
        // A slot id with no row adds no name, so the list can be shorter than SlotCount.
        if (!rs.Eof()) names << GetTimetableName(rs.Long(QStringLiteral("TimetableID")));
    }
    return names;
}

} // namespace ModMain
