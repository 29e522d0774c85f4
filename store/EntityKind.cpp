/*
 * Maps each entity kind to its type text, assignment table and column through one table, and maps
 * a type text back to its kind.
 */
#include "store/EntityKind.h"

namespace ModMain {

const AssignmentTable& TablesOf(EntityKind kind)
{
    static constexpr AssignmentTable tables[] = {
        {"Tutor", "TutorSlot", "TutorID"},
        {"Subject", "SubjectSlot", "SubjectID"},
        {"Room", "RoomSlot", "RoomID"},
        {"Class", "ClassSlot", "ClassID"},
    };
    // Indexed by the enum's value, so the rows must stay in the enum's order: Tutor, Subject,
    // Room, Class.
    return tables[static_cast<int>(kind)];
}

QString TypeName(EntityKind kind)
{
    return QString::fromLatin1(TablesOf(kind).type);
}

std::optional<EntityKind> KindOfType(const QString& type)
{
    for (const EntityKind kind : AllEntityKinds)
        if (type == QLatin1String(TablesOf(kind).type)) return kind;
    return std::nullopt;
}

} // namespace ModMain
