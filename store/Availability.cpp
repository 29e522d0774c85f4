#include "store/Availability.h"

#include "store/BusyCache.h"
#include "store/ModMain.h"

namespace ModMain {
namespace {

// Slots at the project day and period that hold an entity of the kind,
// joined through the slot's own titles.
QString busyFrom(const AssignmentTable& t)
{
    return QStringLiteral("FROM %1, Slot, DayTitle, TimeTitle WHERE %1.SlotID = Slot.ID "
                          "AND Slot.DayTitleID = DayTitle.ID AND DayTitle.ProjectDayTitleID = ? "
                          "AND Slot.TimeTitleID = TimeTitle.ID AND TimeTitle.ProjectTimeTitleID = ? "
                          "AND Slot.ID <> ?")
        .arg(QLatin1String(t.table));
}

} // namespace

bool GetAvailability(EntityKind kind, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID, int32_t EntityID,
                     std::vector<int32_t>& SlotID, int32_t& SlotCount, int32_t IgnoreSlotID)
{
    SlotCount = 0;
    SlotID.clear();
    const AssignmentTable& t = TablesOf(kind);
    auto rs = SQLite().Execute(QStringLiteral("SELECT Slot.ID AS ID %1 AND %2.%3 = ? ORDER BY Slot.ID;")
                                   .arg(busyFrom(t), QLatin1String(t.table), QLatin1String(t.column)),
                               {ProjectDayTitleID, ProjectTimeTitleID, IgnoreSlotID, EntityID});
    if (rs.Eof()) return true;
    SlotID.push_back(0);
    for (; !rs.Eof(); rs.MoveNext()) SlotID.push_back(rs.Long(QStringLiteral("ID")));
    SlotCount = int32_t(SlotID.size() - 1);
    return false;
}

bool GetTutorAvailability(int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID, int32_t TutorID,
                          std::vector<int32_t>& SlotID, int32_t& SlotCount, int32_t IgnoreSlotID)
{
    return GetAvailability(EntityKind::Tutor, ProjectTimeTitleID, ProjectDayTitleID, TutorID, SlotID, SlotCount,
                           IgnoreSlotID);
}

bool GetClassAvailability(int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID, int32_t ClassID,
                          std::vector<int32_t>& SlotID, int32_t& SlotCount, int32_t IgnoreSlotID)
{
    return GetAvailability(EntityKind::Class, ProjectTimeTitleID, ProjectDayTitleID, ClassID, SlotID, SlotCount,
                           IgnoreSlotID);
}

bool GetRoomAvailability(int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID, int32_t RoomID,
                         std::vector<int32_t>& SlotID, int32_t& SlotCount, int32_t IgnoreSlotID)
{
    return GetAvailability(EntityKind::Room, ProjectTimeTitleID, ProjectDayTitleID, RoomID, SlotID, SlotCount,
                           IgnoreSlotID);
}

int32_t BusySlots::Count(int32_t entityID) const
{
    return int32_t(Slots(entityID).size());
}

const std::vector<int32_t>& BusySlots::Slots(int32_t entityID) const
{
    static const std::vector<int32_t> none;
    const auto it = slots_.find(entityID);
    return it == slots_.end() ? none : it->second;
}

BusySlots BusySlots::Without(int32_t slotID) const
{
    BusySlots rest;
    for (const auto& [entity, held] : slots_)
        for (const int32_t slot : held)
            if (slot != slotID) rest.Add(entity, slot);
    return rest;
}

BusySlots GetBusySlotsAt(EntityKind kind, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID, int32_t IgnoreSlotID)
{
    // Made after the connection, so it is gone before the connection is.
    static BusyCache kept(SQLite());
    const BusySlots& busy = kept.At(kind, ProjectTimeTitleID, ProjectDayTitleID);
    return IgnoreSlotID == -1 ? busy : busy.Without(IgnoreSlotID);
}

// The same slots as busyFrom, reached in a fixed order: from the project
// period's copies to the day titles of the same timetable, then straight to
// the one slot of that cell by its index (a slot and its titles belong to
// one timetable). The planner would start from the days instead and read
// every slot of each day, which costs about three times as much on a school
// of many timetables.
BusySlots ReadBusySlotsAt(EntityKind kind, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID, int32_t IgnoreSlotID)
{
    const AssignmentTable& t = TablesOf(kind);
    auto rs = SQLite().Execute(
        QStringLiteral("SELECT %1.%2 AS EntityID, Slot.ID AS ID "
                       "FROM TimeTitle CROSS JOIN DayTitle CROSS JOIN Slot CROSS JOIN %1 "
                       "WHERE TimeTitle.ProjectTimeTitleID = ? AND DayTitle.TimetableID = TimeTitle.TimetableID "
                       "AND DayTitle.ProjectDayTitleID = ? AND Slot.TimetableID = TimeTitle.TimetableID "
                       "AND Slot.DayTitleID = DayTitle.ID AND Slot.TimeTitleID = TimeTitle.ID "
                       "AND Slot.ID <> ? AND %1.SlotID = Slot.ID ORDER BY %1.%2, Slot.ID;")
            .arg(QLatin1String(t.table), QLatin1String(t.column)),
        {ProjectTimeTitleID, ProjectDayTitleID, IgnoreSlotID});
    BusySlots busy;
    for (; !rs.Eof(); rs.MoveNext()) busy.Add(rs.Long(QStringLiteral("EntityID")), rs.Long(QStringLiteral("ID")));
    return busy;
}

} // namespace ModMain
