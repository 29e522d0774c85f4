#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// What the Create Timetable wizard reads and writes.
namespace ModMain {

struct ClassChoice {
    int32_t id = 0;
    QString name;
    bool hasTimetable = false; // some timetable names this class as its class

    bool operator==(const ClassChoice&) const = default;
};

// Every class but the reserved row, sorted by name.
std::vector<ClassChoice> ClassChoices();

// Inserts a class of exactly that name; returns its id.
int32_t CreateClassRecord(const QString& name);

// The first timetable of the type ("Class", "Tutor" or "Room") whose owner
// is ownerID; 0 when there is none or the type names no owner.
int32_t FindTimetableOf(const QString& type, int32_t ownerID);

struct StyleChoice {
    int32_t id = 0;
    QString name;

    bool operator==(const StyleChoice&) const = default;
};

// Every style, in the order the file holds them.
std::vector<StyleChoice> StyleChoices();

// Whether the project holds the style row; a timetable takes its look from one.
bool StyleExists(int32_t styleID);

// Whether the project has a subject besides the reserved row.
bool ProjectHasSubjects();

// A new timetable of the type for its owner, with the look of the style
// and its own copies of the project's periods and days, in one
// transaction. Creates no slot. Returns the new id, or 0 (nothing written)
// when the style row is missing or the type is not "Class", "Tutor" or "Room".
int32_t CreateTimetable(const QString& type, int32_t ownerID, int32_t styleID);

} // namespace ModMain
