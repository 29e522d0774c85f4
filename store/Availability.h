#pragma once

#include "store/EntityKind.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// Whether a tutor, room or class is free at one project day and project
// period across every timetable of the project. An entity is busy there when
// a slot whose day and period titles copy that project day and period holds
// an assignment of it.
namespace ModMain {

// The clash test of one entity. Returns true when it is free. SlotID is
// emptied and, when the entity is busy, holds items 1..SlotCount (element 0
// unused): the slots that hold it, oldest first. A slot's own assignment does
// not count when its id is passed as IgnoreSlotID (-1: none ignored).
bool GetAvailability(EntityKind kind, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID, int32_t EntityID,
                     std::vector<int32_t>& SlotID, int32_t& SlotCount, int32_t IgnoreSlotID);
bool GetTutorAvailability(int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID, int32_t TutorID,
                          std::vector<int32_t>& SlotID, int32_t& SlotCount, int32_t IgnoreSlotID);
bool GetClassAvailability(int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID, int32_t ClassID,
                          std::vector<int32_t>& SlotID, int32_t& SlotCount, int32_t IgnoreSlotID);
bool GetRoomAvailability(int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID, int32_t RoomID,
                         std::vector<int32_t>& SlotID, int32_t& SlotCount, int32_t IgnoreSlotID);

// The same answer for every entity of a kind at once, for the status of a
// whole list in one statement.
class BusySlots {
public:
    bool IsFree(int32_t entityID) const { return !slots_.contains(entityID); }
    int32_t Count(int32_t entityID) const;
    // The slots that hold the entity, oldest first, counted from 0; empty when free.
    const std::vector<int32_t>& Slots(int32_t entityID) const;

    void Add(int32_t entityID, int32_t slotID) { slots_[entityID].push_back(slotID); }
    // The same answer with one slot's own assignments left out.
    BusySlots Without(int32_t slotID) const;
    bool operator==(const BusySlots&) const = default;

private:
    std::unordered_map<int32_t, std::vector<int32_t>> slots_;
};

// Kept between calls while the project stays open, and brought up to date
// from the rows changed since: a cell pick reads the answer at its time once.
BusySlots GetBusySlotsAt(EntityKind kind, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID,
                         int32_t IgnoreSlotID = -1);
// The same answer read from the file every time.
BusySlots ReadBusySlotsAt(EntityKind kind, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID,
                          int32_t IgnoreSlotID = -1);

} // namespace ModMain
