#pragma once

#include "store/EntityKind.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The project's tutors, subjects, rooms and classes as the manage and edit
// dialogs see them: listed, read, added, renamed and deleted. Names are
// bound as values, so any text is stored exactly as typed.
namespace ModMain {

struct EntityEntry {
    int32_t id = 0;
    QString name;

    bool operator==(const EntityEntry&) const = default;
};

// Every entity of the kind but the reserved row 1, by name (equal names by id).
std::vector<EntityEntry> ListEntities(EntityKind kind);

struct EntityNames {
    QString name;
    QString displayName; // tutors only
};

// The entity's names; none when the row is gone.
std::optional<EntityNames> ReadEntity(EntityKind kind, int32_t id);

// A new entity by name (a tutor's display name is his name); its id.
int32_t AddEntity(EntityKind kind, const QString& name);
// Renames an entity (a tutor keeps his display name); a missing id changes nothing.
void RenameEntity(EntityKind kind, int32_t id, const QString& name);

// The subjects the tutor teaches, as stored (a deleted subject's id included).
std::vector<int32_t> SubjectsTaughtBy(int32_t tutorID);

// Creates (id -1) or updates a tutor and replaces the subjects he teaches,
// all or nothing; returns the tutor's id.
int32_t SaveTutor(int32_t id, const QString& name, const QString& displayName, const std::vector<int32_t>& subjects);

// Deletes the entity's row and, for a tutor, the subjects he teaches, all or
// nothing. Assignments and timetables that name it stay: every reader joins
// them with the entity tables, so they simply no longer show.
void DeleteEntity(EntityKind kind, int32_t id);

} // namespace ModMain
