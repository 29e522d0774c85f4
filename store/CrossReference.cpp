/*
 * Mirrors a cell into the same project day and period of another timetable and takes the mirror
 * back out. The create functions copy the source slot's assignments, or the shown timetable's
 * owner, into the target slot got through DoCreateGetSlot. The delete function finds that slot
 * with DoGetSlot and deletes the same entities from it. Kinds are walked in kMirrorOrder, and
 * LazySlot defers the slot lookup to the first entity that needs it, so a copy with nothing to
 * copy makes no slot.
 */
#include "store/CrossReference.h"

#include "store/EntityKind.h"
#include "store/ModMain.h"
#include "store/Records.h"
#include "store/Slots.h"

#include <functional>
#include <optional>
#include <vector>

namespace ModMain {
namespace {

// The order kinds are mirrored and removed in: tutors first, subjects last.
constexpr EntityKind kMirrorOrder[] = {EntityKind::Tutor, EntityKind::Room, EntityKind::Class, EntityKind::Subject};

struct Owner {
    EntityKind kind;
    int32_t id;
};

std::vector<int32_t> entitiesIn(EntityKind kind, int32_t SlotID)
{
    // Reads one kind's entity column from its assignment table for the slot, in row id order.
    const AssignmentTable& t = TablesOf(kind);
    auto rs = SQLite().Execute(QStringLiteral("SELECT %1 FROM %2 WHERE SlotID = ? ORDER BY id")
                                   .arg(QLatin1String(t.column), QLatin1String(t.table)),
                               {SlotID});
    std::vector<int32_t> ids;
    for (; !rs.Eof(); rs.MoveNext()) ids.push_back(rs.Long(QLatin1String(t.column)));
    return ids;
}

// The owner of the shown timetable as the kind its type names; none for
// another type or a timetable that is gone.
std::optional<Owner> ownerOf(const QString& TimetableType, ShownTimetable timetable)
{
    const auto kind = KindOfType(TimetableType);
    // An ID of -1 means no timetable is shown, so no query is run.
    if (!kind || *kind == EntityKind::Subject || timetable.ID == -1) return std::nullopt;
    const QString column = QLatin1String(TablesOf(*kind).column);
    // For a "Tutor" timetable this reads its TutorID.
    const auto rs = SQLite().Execute(QStringLiteral("SELECT %1 FROM Timetable WHERE id = ?").arg(column),
                                     {timetable.ID});
    if (rs.Eof()) return std::nullopt;
    return Owner{*kind, rs.Long(column)};
}

void removeFrom(EntityKind kind, int32_t targetSlot, int32_t entityID)
{
    const AssignmentTable& t = TablesOf(kind);
    SQLite().Execute(QStringLiteral("DELETE FROM %1 WHERE SlotID = ? AND %2 = ?")
                         .arg(QLatin1String(t.table), QLatin1String(t.column)),
                     {targetSlot, entityID});
}

// The target slot, looked up (or made) once, at the first entity that needs it.
class LazySlot {
public:
    explicit LazySlot(std::function<int32_t()> find) : find_(std::move(find)) {}
    int32_t operator()()
    {
        // find_ runs at most once per LazySlot; later calls return the stored id, even -1.
        if (!id_) id_ = find_();
        return *id_;
    }

private:
    std::function<int32_t()> find_;
    std::optional<int32_t> id_;
};

// A call naming the source's own timetable as the target would copy the
// cell onto itself or, on the delete side, empty it: never act on it.
bool sameTimetable(TargetTimetable target, ShownTimetable shown)
{
    return target.ID == shown.ID;
}

} // namespace

void CreateCrossReferenceSlot(int32_t SlotID, TargetTimetable TimetableID, int32_t ProjectTimeTitleID,
                              int32_t ProjectDayTitleID, const QString& /*TimetableType*/, const QString& SelectedType,
                              ShownTimetable CurrentTimetableID)
{
    // A target of -1 means no timetable to mirror into.
    if (TimetableID.ID == -1 || sameTimetable(TimetableID, CurrentTimetableID)) return;
    LazySlot target([&] { return DoCreateGetSlot(TimetableID.ID, ProjectTimeTitleID, ProjectDayTitleID); });
    for (const EntityKind kind : kMirrorOrder) {
        // The kind SelectedType names is skipped, as the target's owner stands for it.
        if (TypeName(kind) == SelectedType) continue;
        for (const int32_t entity : entitiesIn(kind, SlotID)) CreateAssignmentRecord(kind, target(), entity, true);
    }
}

void CreateCrossReferenceTimetable(int32_t /*SlotID*/, TargetTimetable TimetableID, int32_t ProjectTimeTitleID,
                                   int32_t ProjectDayTitleID, const QString& TimetableType,
                                   const QString& /*SelectedType*/, ShownTimetable CurrentTimetableID)
{
    if (sameTimetable(TimetableID, CurrentTimetableID)) return;
    const auto owner = ownerOf(TimetableType, CurrentTimetableID);
    if (!owner) return;
    // The slot is got unconditionally here, since exactly one owner is always entered.
    const int32_t target = DoCreateGetSlot(TimetableID.ID, ProjectTimeTitleID, ProjectDayTitleID);
    CreateAssignmentRecord(owner->kind, target, owner->id, true);
}

void DeleteCrossReferenceSlot2(int32_t SlotID, ShownTimetable CurrentTimetableID, TargetTimetable TimetableID,
                               int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID, const QString& TimetableType,
                               const QString& SelectedType)
{
    if (sameTimetable(TimetableID, CurrentTimetableID)) return;
    // DoGetSlot, not DoCreateGetSlot: deleting never makes a slot, and a missing one reads as -1
    // so every removal is skipped.
    LazySlot target([&] { return DoGetSlot(TimetableID.ID, ProjectTimeTitleID, ProjectDayTitleID); });
    const auto removeAll = [&](EntityKind kind, const std::vector<int32_t>& entities) {
        for (const int32_t entity : entities)
            if (target() != -1) removeFrom(kind, target(), entity);
    };
    for (const EntityKind kind : kMirrorOrder) {
        // Subjects are always removed: no timetable is a subject's own.
        if (kind != EntityKind::Subject && TypeName(kind) == SelectedType) continue;
        removeAll(kind, entitiesIn(kind, SlotID));
    }
    // The owner is removed after the entities; nothing happens when the shown timetable is gone or
    // of a type with no owner.
    if (const auto owner = ownerOf(TimetableType, CurrentTimetableID)) removeAll(owner->kind, {owner->id});
}

} // namespace ModMain
