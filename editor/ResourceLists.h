#pragma once

#include "store/EntityKind.h"

#include <QString>

#include <cstdint>

class FlexGrid;

// The tutor, subject, room and class lists beside the timetable grid: one
// family of list grids with a status column, a tick column and a name
// column; entity rows from row 1, each row's data its entity id. They differ
// only by the table they list.
namespace ResourceLists {

constexpr int StatusCol = 0;
constexpr int SelCol = 1;
constexpr int NameCol = 2;

// Empties the list to its header row, lays out its columns and appends
// every entity of the kind (but the reserved row 1) by name, each "Avail"
// and unticked. Then sets the current row back as the kind's list does.
void Refill(FlexGrid& list, ModMain::EntityKind kind);

// Ticks the entities assigned to the slot (0: a cell without slot, nothing
// ticked) and, except for subjects, marks each row "Avail", "Busy" or
// "Clash" at the project period and day over the whole project, "-" for a
// ticked row that no other slot there holds. The current row is kept.
void RefreshSelection(FlexGrid& list, ModMain::EntityKind kind, int32_t SlotID, int32_t ProjectTimeTitleID,
                      int32_t ProjectDayTitleID);

} // namespace ResourceLists

namespace ModMain {

// Appends one entity row to a list grid and leaves its name cell current.
void AddEntityToList(FlexGrid& c, int32_t ID, const QString& name, const QString& Status, bool Selected);
inline void AddTutorToList(FlexGrid& c, int32_t ID, const QString& name, const QString& Status, bool Selected)
{
    AddEntityToList(c, ID, name, Status, Selected);
}
inline void AddSubjectToList(FlexGrid& c, int32_t ID, const QString& name, const QString& Status, bool Selected)
{
    AddEntityToList(c, ID, name, Status, Selected);
}
inline void AddRoomToList(FlexGrid& c, int32_t ID, const QString& name, const QString& Status, bool Selected)
{
    AddEntityToList(c, ID, name, Status, Selected);
}
inline void AddClassToList(FlexGrid& c, int32_t ID, const QString& name, const QString& Status, bool Selected)
{
    AddEntityToList(c, ID, name, Status, Selected);
}

// Unticks every entity row of a list grid; statuses stay.
void DeselectGridList(FlexGrid& g);

} // namespace ModMain
