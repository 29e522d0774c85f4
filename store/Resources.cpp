/*
 * Works on the four entity tables through statements whose table name is the kind's type text and
 * whose values are bound. Tutors differ: they carry a display name and a list of taught subjects
 * in SubjectsTaughtByTutor. SaveTutor and DeleteEntity change that list together with the tutor
 * row in one transaction.
 */
#include "store/Resources.h"

#include "store/ModMain.h"
#include "store/Records.h"

namespace ModMain {
namespace {

// The entity's table: its type text names it.
QString tableOf(EntityKind kind)
{
    return TypeName(kind);
}

// Replaces rather than merges: every stored subject goes first, so an empty vector leaves the
// tutor teaching nothing.
void replaceSubjectsTaught(int32_t tutorID, const std::vector<int32_t>& subjects)
{
    SQLite().Execute(QStringLiteral("DELETE FROM SubjectsTaughtByTutor WHERE tutorid = ?"), {tutorID});
    for (const int32_t subject : subjects)
        SQLite().Execute(QStringLiteral("INSERT INTO SubjectsTaughtByTutor (TutorID, SubjectID) VALUES (?, ?)"),
                         {tutorID, subject});
}

} // namespace

std::vector<EntityEntry> ListEntities(EntityKind kind)
{
    auto rs = SQLite().Execute(
        QStringLiteral("SELECT id, name FROM %1 WHERE id<>1 ORDER BY name, id").arg(tableOf(kind)));
    std::vector<EntityEntry> entries;
    // The count only sizes the vector; the loop itself stops at Eof.
    entries.reserve(size_t(rs.RecordCount()));
    for (; !rs.Eof(); rs.MoveNext())
        entries.push_back({rs.Long(QStringLiteral("id")), rs.Text(QStringLiteral("name"))});
    return entries;
}

std::optional<EntityNames> ReadEntity(EntityKind kind, int32_t id)
{
    const bool tutor = kind == EntityKind::Tutor;
    // Only Tutor has a DisplayName column, so other kinds read just the name and return an empty
    // display name.
    const QString columns = tutor ? QStringLiteral("name, DisplayName") : QStringLiteral("name");
    const auto rs = SQLite().Execute(QStringLiteral("SELECT %1 FROM %2 WHERE id = ?").arg(columns, tableOf(kind)),
                                     {id});
    if (rs.Eof()) return std::nullopt;
    return EntityNames{rs.Text(QStringLiteral("name")), tutor ? rs.Text(QStringLiteral("DisplayName")) : QString()};
}

int32_t AddEntity(EntityKind kind, const QString& name)
{
    // Tutors start with the name as display name and no image or notes. Subjects and rooms start
    // with length or capacity 0. Classes have only a name, so they are inserted here directly.
    if (kind == EntityKind::Tutor) return CreateTutorRecord(name, name, QString(), QString());
    if (kind == EntityKind::Subject) return CreateSubjectRecord(name, 0);
    if (kind == EntityKind::Room) return CreateRoomRecord(name, 0);
    SQLite().Execute(QStringLiteral("INSERT INTO Class (name) VALUES (?)"), {name});
    return SQLite().GetInsertID();
}

void RenameEntity(EntityKind kind, int32_t id, const QString& name)
{
    SQLite().Execute(QStringLiteral("UPDATE %1 SET Name = ? WHERE ID = ?").arg(tableOf(kind)), {name, id});
}

std::vector<int32_t> SubjectsTaughtBy(int32_t tutorID)
{
    auto rs = SQLite().Execute(QStringLiteral("SELECT subjectid FROM SubjectsTaughtByTutor WHERE tutorid = ?"),
                               {tutorID});
    std::vector<int32_t> subjects;
    for (; !rs.Eof(); rs.MoveNext()) subjects.push_back(rs.Long(QStringLiteral("subjectid")));
    return subjects;
}

int32_t SaveTutor(int32_t id, const QString& name, const QString& displayName, const std::vector<int32_t>& subjects)
{
    clsSQLite::Transaction t(SQLite());
    // An id of -1 makes a new tutor, whose id then serves for the subjects below.
    if (id == -1)
        id = CreateTutorRecord(name, displayName, QString(), QString());
    else
        SQLite().Execute(QStringLiteral("UPDATE Tutor SET Name = ?, DisplayName = ? WHERE ID = ?"),
                         {name, displayName, id});
    replaceSubjectsTaught(id, subjects);
    t.Commit();
    return id;
}

void DeleteEntity(EntityKind kind, int32_t id)
{
    clsSQLite::Transaction t(SQLite());
    // The tutor's taught subjects are deleted before the tutor row, within the same transaction.
    if (kind == EntityKind::Tutor)
        SQLite().Execute(QStringLiteral("DELETE FROM SubjectsTaughtByTutor WHERE tutorid = ?"), {id});
    SQLite().Execute(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(tableOf(kind)), {id});
    t.Commit();
}

} // namespace ModMain
