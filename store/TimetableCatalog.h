#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// What the Open Timetable list shows: every timetable of the project, then
// every class, tutor and room that has none yet.
namespace ModMain {

struct CatalogEntry {
    QString name; // the owner's name ("" for a type without an owner column)
    QString type; // "Class", "Tutor" or "Room"; a created timetable's own type
    bool created = false;
    int32_t id = 0; // Timetable.ID when created, else the owner's row id

    bool operator==(const CatalogEntry&) const = default;
};

// Created timetables first, grouped by type text and in creation order
// within a type; then the classes, tutors and rooms without a timetable,
// each kind sorted by name. Reserved rows (id 1) are never listed.
std::vector<CatalogEntry> TimetableCatalog();

// The same list read the slow, literal way (a count of timetables for every
// owner, the engine sorting each statement): the reference the fast form
// above is checked against.
std::vector<CatalogEntry> TimetableCatalogOwnerByOwner();

} // namespace ModMain
