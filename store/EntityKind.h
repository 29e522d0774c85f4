#pragma once

#include <QString>

#include <array>
#include <optional>

// The four kinds of entity that can be assigned to a cell, with the
// assignment table and entity column of each. Timetables and callers name
// the kinds by the texts "Tutor", "Subject", "Room" and "Class".
namespace ModMain {

enum class EntityKind { Tutor, Subject, Room, Class };

struct AssignmentTable {
    const char* type; // "Tutor"
    const char* table; // "TutorSlot"
    const char* column; // "TutorID"
};

inline constexpr std::array<EntityKind, 4> AllEntityKinds{EntityKind::Tutor, EntityKind::Subject, EntityKind::Room,
                                                          EntityKind::Class};

const AssignmentTable& TablesOf(EntityKind kind);
QString TypeName(EntityKind kind);

// The kind a type text names (exact, case-sensitive); none for other texts.
std::optional<EntityKind> KindOfType(const QString& type);

} // namespace ModMain
