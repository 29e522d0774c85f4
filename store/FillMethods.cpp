/*
 * Lists, reads, adds, changes and deletes fill methods in the Method table. Every statement but
 * the insert passes kReservedMethodID as a parameter, so the reserved row is filtered out in SQL
 * itself.
 */
#include "store/FillMethods.h"

#include "store/ModMain.h"

namespace ModMain {

std::vector<NamedRow> ListFillMethods()
{
    return ReadNamedRows(QStringLiteral("SELECT id, name FROM method WHERE id<>? ORDER BY name"), {kReservedMethodID});
}

std::optional<FillMethod> ReadFillMethod(int32_t id)
{
    const auto rs = SQLite().Execute(
        QStringLiteral("SELECT name,TutorSet,RoomSet,SubjectSet,ClassSet FROM Method WHERE id = ? AND id<>?"),
        {id, kReservedMethodID});
    if (rs.Eof()) return std::nullopt;
    return FillMethod{rs.Text(QStringLiteral("name")), rs.Long(QStringLiteral("TutorSet")),
                      rs.Long(QStringLiteral("RoomSet")), rs.Long(QStringLiteral("SubjectSet")),
                      rs.Long(QStringLiteral("ClassSet"))};
}

int32_t AddFillMethod(const FillMethod& m)
{
    // The settings and name are stored as given; no range check to 0..10 is made here.
    SQLite().Execute(QStringLiteral("INSERT INTO Method (name,TutorSet,RoomSet,SubjectSet,ClassSet) "
                                    "VALUES (?,?,?,?,?)"),
                     {m.name, m.TutorSet, m.RoomSet, m.SubjectSet, m.ClassSet});
    return SQLite().GetInsertID();
}

void UpdateFillMethod(int32_t id, const FillMethod& m)
{
    // An id that is missing or reserved matches no row, and the update does nothing without any
    // error.
    SQLite().Execute(QStringLiteral("UPDATE Method SET name = ?,TutorSet = ?,RoomSet = ?,SubjectSet = ?,"
                                    "ClassSet = ? WHERE id = ? AND id<>?"),
                     {m.name, m.TutorSet, m.RoomSet, m.SubjectSet, m.ClassSet, id, kReservedMethodID});
}

void DeleteFillMethod(int32_t id)
{
    // As with the update, the reserved or a missing id deletes nothing.
    SQLite().Execute(QStringLiteral("DELETE FROM Method WHERE id = ? AND id<>?"), {id, kReservedMethodID});
}

} // namespace ModMain
