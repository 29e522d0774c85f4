/*
 * Answers the counting and lookup questions of automatic filling with SQL over the slot, title and
 * assignment tables, built from small text pieces with the ids bound. The free functions count and
 * delete straight in the database. AssignmentCounts::Read loads one timetable's counts per entity
 * and the candidates' placements per project period and day once; Own, BusyElsewhere and Holds
 * then answer from memory, and Add and Remove keep the maps in step with rows written or deleted
 * meanwhile.
 */
#include "store/AutoFillData.h"

#include "store/Common.h"
#include "store/ModMain.h"
#include "store/SpecialPeriods.h"
#include "store/TimetableText.h"

#include <QStringList>
#include <QStringTokenizer>

#include <algorithm>

namespace AutoFillData {
namespace {

using ModMain::EntityKind;
using ModMain::SQLite;

QString tableOf(EntityKind kind)
{
    return QLatin1String(ModMain::TablesOf(kind).table);
}

QString columnOf(EntityKind kind)
{
    return QLatin1String(ModMain::TablesOf(kind).column);
}

int32_t countOf(const QString& sql, const QVariantList& values)
{
    // Every statement passed here must name its count tot; no row reads as 0.
    const auto rs = SQLite().Execute(sql, values);
    return rs.Eof() ? 0 : rs.Long(QStringLiteral("tot"));
}

// "FROM TutorSlot, Slot, Timetable WHERE ...": the kind's rows in one timetable.
QString timetableRows(EntityKind kind)
{
    return QStringLiteral("FROM %1, Slot, Timetable WHERE %1.SlotID = Slot.ID AND Slot.TimetableID = Timetable.ID")
        .arg(tableOf(kind));
}

// The kind's rows on slots whose day and period titles exist, with the
// project day and period of each.
QString placedRows(EntityKind kind)
{
    // Inner joins drop rows on slots whose day or period title is missing.
    return QStringLiteral("FROM Slot, %1, DayTitle, TimeTitle WHERE Slot.DayTitleID = DayTitle.ID "
                          "AND Slot.TimeTitleID = TimeTitle.ID AND Slot.ID = %1.SlotID")
        .arg(tableOf(kind));
}

QVariantList asValues(const std::vector<int32_t>& ids)
{
    QVariantList values;
    values.reserve(qsizetype(ids.size()));
    for (const int32_t id : ids) values.push_back(id);
    return values;
}

QString placeholders(size_t count)
{
    // Three ids give "?,?,?"; zero gives an empty string, which callers avoid by returning early.
    return QStringList(qsizetype(count), QStringLiteral("?")).join(QLatin1Char(','));
}

// Holds for the cell of DayTitle d and TimeTitle t when it is closed.
QString closedCellTest()
{
    // A cell is closed when its period or its day title is a lunch, or when any slot at that day
    // and period is unavailable, lunch or break.
    return QStringLiteral("(t.SpecialID = %1 OR d.SpecialID = %1 OR EXISTS (SELECT 1 FROM Slot s "
                          "WHERE s.DayTitleID = d.ID AND s.TimeTitleID = t.ID AND s.SpecialID IN (%2, %1, %3)))")
        .arg(ModMain::SpecialLunch)
        .arg(ModMain::SpecialUnavailable)
        .arg(ModMain::SpecialBreak);
}

// "FROM DayTitle d, TimeTitle t WHERE ...": the timetable's cells.
QString timetableCells()
{
    // Every day title paired with every period title of the timetable; both placeholders take the
    // same id.
    return QStringLiteral("FROM DayTitle d, TimeTitle t WHERE d.TimetableID = ? AND t.TimetableID = ?");
}

int32_t closedCellsWithoutSubject(int32_t TimetableID)
{
    // Closed cells with no subject row on any slot there; a closed cell holding a subject is not
    // counted.
    return countOf(QStringLiteral("SELECT COUNT(*) AS tot ") + timetableCells() + QStringLiteral(" AND ")
                       + closedCellTest()
                       + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM Slot s, SubjectSlot ss WHERE ss.SlotID = s.ID "
                                        "AND s.DayTitleID = d.ID AND s.TimeTitleID = t.ID)"),
                   {TimetableID, TimetableID});
}

// The candidates' rows in the whole school, one result row per project
// period and day listing them: "id" for a row on another timetable's slot
// (its slot never matters), "id:slot" on a slot of this timetable. Many
// thousand rows read so are much quicker than one result row each, and
// reading them in slot order is quicker than looking each candidate up.
QString placedByTime(EntityKind kind, size_t candidates)
{
    const QString entity = tableOf(kind) + QLatin1Char('.') + columnOf(kind);
    // A row of this timetable becomes "id:slot" and any other "id", joined by group_concat's
    // default comma. In SQLite, CROSS JOIN keeps the written join order and the unary plus keeps
    // the IN list from choosing an index, so the scan starts from the assignment table. The first
    // placeholder is the timetable id, the rest the candidates.
    return QStringLiteral(
               "SELECT TimeTitle.ProjectTimeTitleID AS pt, DayTitle.ProjectDayTitleID AS pd, "
               "group_concat(CASE WHEN Slot.TimetableID = ? THEN %1 || ':' || Slot.ID ELSE %1 END) AS placed "
               "FROM %2 CROSS JOIN Slot CROSS JOIN DayTitle CROSS JOIN TimeTitle "
               "WHERE Slot.ID = %2.SlotID AND Slot.DayTitleID = DayTitle.ID "
               "AND Slot.TimeTitleID = TimeTitle.ID AND +%1 IN (%3) "
               "GROUP BY TimeTitle.ProjectTimeTitleID, DayTitle.ProjectDayTitleID")
        .arg(entity, tableOf(kind), placeholders(candidates));
}

int32_t toLong(QStringView text)
{
    bool ok = false;
    const int32_t value = text.toInt(&ok);
    // toInt handles the usual text; anything it rejects goes to Common::ToLong.
    return ok ? value : Common::ToLong(text.toString());
}

// "id" or "id:slot" of placedByTime; slot 0 for another timetable's slot.
std::pair<int32_t, int32_t> placedEntry(QStringView entry)
{
    // "12:340" gives {12, 340} and "12" gives {12, 0}.
    const qsizetype colon = entry.indexOf(u':');
    if (colon < 0) return {toLong(entry), 0};
    return {toLong(entry.left(colon)), toLong(entry.mid(colon + 1))};
}

} // namespace

int32_t FreePeriods(int32_t TimetableID)
{
    // Slots minus allocated slots minus closed cells without a subject: 40, 25 and 3 give 12 free
    // periods.
    return ModMain::GetTotalSlotsForTimetable(TimetableID) - ModMain::GetTotalAllocatedSlotsForTimetable(TimetableID)
        - closedCellsWithoutSubject(TimetableID);
}

std::vector<ClosedCell> ClosedCells(int32_t TimetableID)
{
    auto rs = SQLite().Execute(QStringLiteral("SELECT d.ID AS day, t.ID AS time ") + timetableCells()
                                   + QStringLiteral(" AND ") + closedCellTest()
                                   + QStringLiteral(" ORDER BY d.ID, t.ID"),
                               {TimetableID, TimetableID});
    std::vector<ClosedCell> cells;
    for (; !rs.Eof(); rs.MoveNext()) cells.push_back({rs.Long(QStringLiteral("day")), rs.Long(QStringLiteral("time"))});
    return cells;
}

bool IsCellClosed(int32_t DayTitleID, int32_t TimeTitleID)
{
    // Takes the title ids directly, with no timetable check; any count above 0 means closed.
    return countOf(QStringLiteral("SELECT COUNT(*) AS tot FROM DayTitle d, TimeTitle t WHERE d.ID = ? AND t.ID = ? "
                                  "AND ")
                       + closedCellTest(),
                   {DayTitleID, TimeTitleID})
        != 0;
}

std::map<int32_t, std::vector<int32_t>> TeachersBySubject(const std::vector<int32_t>& subjectIDs)
{
    std::map<int32_t, std::vector<int32_t>> teachers;
    // No ids, no query: the map comes back empty.
    if (subjectIDs.empty()) return teachers;
    // DISTINCT drops repeated subject and tutor pairs; a subject nobody teaches gets no key, and
    // each list is in ascending tutor id.
    auto rs = SQLite().Execute(QStringLiteral("SELECT DISTINCT SubjectID AS subject, TutorID AS tutor "
                                              "FROM SubjectsTaughtByTutor WHERE SubjectID IN (%1) "
                                              "ORDER BY SubjectID, TutorID")
                                   .arg(placeholders(subjectIDs.size())),
                               asValues(subjectIDs));
    for (; !rs.Eof(); rs.MoveNext())
        teachers[rs.Long(QStringLiteral("subject"))].push_back(rs.Long(QStringLiteral("tutor")));
    return teachers;
}

int32_t CountTimetableAssignments(EntityKind kind, int32_t TimetableID)
{
    return countOf(QStringLiteral("SELECT COUNT(*) AS tot ") + timetableRows(kind)
                       + QStringLiteral(" AND TimetableID = ?"),
                   {TimetableID});
}

int32_t CountEntityAssignments(EntityKind kind, int32_t EntityID, int32_t TimetableID)
{
    return countOf(QStringLiteral("SELECT COUNT(*) AS tot ") + timetableRows(kind)
                       + QStringLiteral(" AND %1.%2 = ? AND TimetableID = ?").arg(tableOf(kind), columnOf(kind)),
                   {EntityID, TimetableID});
}

int32_t CountBusyElsewhere(EntityKind kind, int32_t EntityID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID,
                           int32_t SlotID)
{
    // Counts the entity's rows at that project period and day on every slot but SlotID, in any
    // timetable, this one included.
    return countOf(QStringLiteral("SELECT COUNT(*) AS tot ") + placedRows(kind)
                       + QStringLiteral(" AND TimeTitle.ProjectTimeTitleID = ? AND DayTitle.ProjectDayTitleID = ? "
                                        "AND Slot.ID <> ? AND %1.%2 = ?")
                             .arg(tableOf(kind), columnOf(kind)),
                   {ProjectTimeTitleID, ProjectDayTitleID, SlotID, EntityID});
}

void DeleteAssignmentRow(EntityKind kind, int32_t RowID)
{
    SQLite().Execute(QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(tableOf(kind)), {RowID});
}

void DeleteSlotIfUnused(int32_t SlotID)
{
    // One statement deletes the slot only while no assignment table refers to it; each kind adds a
    // NOT EXISTS with its own copy of SlotID, so a slot held by any kind survives.
    QString sql = QStringLiteral("DELETE FROM Slot WHERE ID = ?");
    QVariantList values{SlotID};
    for (const EntityKind kind : ModMain::AllEntityKinds) {
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 WHERE SlotID = ?)").arg(tableOf(kind));
        values.push_back(SlotID);
    }
    SQLite().Execute(sql, values);
}

AssignmentCounts AssignmentCounts::Read(EntityKind kind, int32_t TimetableID, const std::vector<int32_t>& candidates)
{
    AssignmentCounts counts;
    counts.total_ = CountTimetableAssignments(kind, TimetableID);
    const QString entity = tableOf(kind) + QLatin1Char('.') + columnOf(kind);
    auto own = SQLite().Execute(QStringLiteral("SELECT %1 AS id, COUNT(*) AS tot ").arg(entity) + timetableRows(kind)
                                    + QStringLiteral(" AND TimetableID = ? GROUP BY %1").arg(entity),
                                {TimetableID});
    // own_ covers every entity in this timetable, not only the candidates.
    for (; !own.Eof(); own.MoveNext()) counts.own_[own.Long(QStringLiteral("id"))] = own.Long(QStringLiteral("tot"));
    // Without candidates the placement query is not run and slots_ stays empty, so BusyElsewhere
    // and Holds answer false.
    if (candidates.empty()) return counts;

    auto placed = SQLite().Execute(placedByTime(kind, candidates.size()),
                                   QVariantList{TimetableID} + asValues(candidates));
    for (; !placed.Eof(); placed.MoveNext()) {
        auto& here = counts.slots_[{placed.Long(QStringLiteral("pt")), placed.Long(QStringLiteral("pd"))}];
        const QString list = placed.Text(QStringLiteral("placed"));
        // "5,5:120,9" at period 2, day 3 gives slots_[{2,3}][5] = {0, 120} and [9] = {0}.
        for (const QStringView entry : QStringTokenizer(list, u',')) {
            const auto [id, slot] = placedEntry(entry);
            here[id].push_back(slot);
        }
    }
    return counts;
}

int32_t AssignmentCounts::Own(int32_t EntityID) const
{
    const auto it = own_.find(EntityID);
    return it == own_.end() ? 0 : it->second;
}

const std::vector<int32_t>* AssignmentCounts::slotsAt(int32_t EntityID, int32_t ProjectTimeTitleID,
                                                      int32_t ProjectDayTitleID) const
{
    const auto time = slots_.find({ProjectTimeTitleID, ProjectDayTitleID});
    if (time == slots_.end()) return nullptr;
    const auto it = time->second.find(EntityID);
    return it == time->second.end() ? nullptr : &it->second;
}

bool AssignmentCounts::BusyElsewhere(int32_t EntityID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID,
                                     int32_t SlotID) const
{
    const auto* held = slotsAt(EntityID, ProjectTimeTitleID, ProjectDayTitleID);
    if (!held) return false;
    // A cell without a slot (0) counts every row there, of any timetable.
    if (SlotID == 0) return !held->empty();
    // A 0 entry stands for another timetable and differs from any nonzero SlotID: {0, 120} asked
    // for slot 120 is busy, {120} is not. An empty list, as Remove can leave, is never busy.
    return std::any_of(held->begin(), held->end(), [SlotID](int32_t s) { return s != SlotID; });
}

bool AssignmentCounts::Holds(int32_t EntityID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID,
                             int32_t SlotID) const
{
    const auto* held = slotsAt(EntityID, ProjectTimeTitleID, ProjectDayTitleID);
    // True only when this exact slot id is listed for the entity at that time.
    return held && std::find(held->begin(), held->end(), SlotID) != held->end();
}

void AssignmentCounts::Add(int32_t EntityID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID, int32_t SlotID)
{
    // All three counts move together, so later questions see the new row without reading again.
    ++total_;
    ++own_[EntityID];
    slots_[{ProjectTimeTitleID, ProjectDayTitleID}][EntityID].push_back(SlotID);
}

void AssignmentCounts::Remove(int32_t EntityID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID, int32_t SlotID)
{
    --total_;
    // Counts drop even when SlotID is not listed; only one matching slot entry is erased per call,
    // and an emptied list stays in the map.
    --own_[EntityID];
    std::vector<int32_t>& held = slots_[{ProjectTimeTitleID, ProjectDayTitleID}][EntityID];
    const auto it = std::find(held.begin(), held.end(), SlotID);
    if (it != held.end()) held.erase(it);
}

} // namespace AutoFillData
