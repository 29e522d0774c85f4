#include "store/TimetableCatalog.h"

#include "store/ModMain.h"

namespace ModMain {
namespace {

// The owner's name for a timetable's type; other types have no owner column.
QString ownerName(const clsSQLiteRecordset& rs, const QString& type)
{
    for (const char* kind : {"Tutor", "Subject", "Room", "Class"})
        if (type == QLatin1String(kind)) return rs.Text(QLatin1String(kind) + QStringLiteral("Name"));
    return {};
}

void appendCreated(std::vector<CatalogEntry>& entries)
{
    // The reserved rows of the four tables make the join hold for every type.
    auto rs = SQLite().Execute(
        QStringLiteral("SELECT timetable.id AS id, type, Tutor.name AS TutorName, subject.name AS SubjectName, "
                       "Room.name AS RoomName, Class.name AS ClassName FROM timetable, tutor, subject, room, class "
                       "WHERE timetable.tutorid = tutor.id AND timetable.subjectid = subject.id "
                       "AND timetable.roomid = room.id AND timetable.classid = class.id ORDER BY type, timetable.id"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString type = rs.Text(QStringLiteral("type"));
        entries.push_back({ownerName(rs, type), type, true, rs.Long(QStringLiteral("id"))});
    }
}

// Owners of one kind that no timetable names, whatever that timetable's type.
void appendNotCreated(std::vector<CatalogEntry>& entries, const QString& kind)
{
    auto rs = SQLite().Execute(QStringLiteral("SELECT id, name FROM %1 o WHERE id <> 1 AND NOT EXISTS "
                                              "(SELECT 1 FROM timetable WHERE %1id = o.id) ORDER BY name")
                                   .arg(kind));
    for (; !rs.Eof(); rs.MoveNext())
        entries.push_back({rs.Text(QStringLiteral("name")), kind, false, rs.Long(QStringLiteral("id"))});
}

} // namespace

std::vector<CatalogEntry> TimetableCatalog()
{
    std::vector<CatalogEntry> entries;
    appendCreated(entries);
    for (const char* kind : {"Class", "Tutor", "Room"}) appendNotCreated(entries, QLatin1String(kind));
    return entries;
}

} // namespace ModMain
