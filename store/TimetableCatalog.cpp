#include "store/TimetableCatalog.h"

#include "store/Common.h"
#include "store/ModMain.h"

#include <algorithm>
#include <ranges>

namespace ModMain {
namespace {

const char* const kOwnerKinds[] = {"Class", "Tutor", "Room"};

// Whether x sorts before y as SQLite's BINARY collation orders UTF-8 texts:
// by code point. UTF-16 units order the same way, except that a surrogate
// (U+10000 and up) must follow U+E000..U+FFFF.
bool binaryLess(const QString& x, const QString& y)
{
    const auto rank = [](char16_t u) { return u < 0xD800 ? int(u) : u < 0xE000 ? u + 0x2000 : u - 0x800; };
    const auto [ix, iy] = std::mismatch(x.cbegin(), x.cend(), y.cbegin(), y.cend());
    if (iy == y.cend()) return false;
    if (ix == x.cend()) return true;
    return rank(ix->unicode()) < rank(iy->unicode());
}

// A listed row, and whether the text it sorts by was NULL (SQL orders NULL first).
struct Row {
    CatalogEntry entry;
    bool nullKey = false;
};

// Appends rows that came in id order, sorted by one of their texts as the
// engine sorts: the sort is stable, so equal texts keep their id order.
void appendSorted(std::vector<CatalogEntry>& entries, std::vector<Row> rows, QString CatalogEntry::*key)
{
    std::stable_sort(rows.begin(), rows.end(), [key](const Row& a, const Row& b) {
        if (a.nullKey || b.nullKey) return a.nullKey && !b.nullKey;
        return binaryLess(a.entry.*key, b.entry.*key);
    });
    for (Row& row : rows) entries.push_back(std::move(row.entry));
}

// Columns by number, as the statements below list them: no name lookups per row.
void appendCreated(std::vector<CatalogEntry>& entries)
{
    // The reserved rows of the four tables make the join hold for every type.
    const auto rs = SQLite().Execute(
        QStringLiteral("SELECT t.id, t.type, CASE t.type WHEN 'Tutor' THEN tu.name WHEN 'Subject' THEN s.name "
                       "WHEN 'Room' THEN r.name WHEN 'Class' THEN c.name END FROM timetable t "
                       "JOIN tutor tu ON t.tutorid = tu.id JOIN subject s ON t.subjectid = s.id "
                       "JOIN room r ON t.roomid = r.id JOIN class c ON t.classid = c.id ORDER BY t.id"));
    std::vector<Row> rows;
    rows.reserve(size_t(rs.RecordCount()));
    for (const auto& row : rs.TA() | std::views::drop(1))
        rows.push_back({{Common::Nz(row[2]), Common::Nz(row[1]), true, Common::ToLong(row[0])}, row[1].isNull()});
    appendSorted(entries, std::move(rows), &CatalogEntry::type);
}

// Owners of one kind that no timetable names, whatever that timetable's type.
void appendNotCreated(std::vector<CatalogEntry>& entries, const QString& kind)
{
    const auto rs = SQLite().Execute(QStringLiteral("SELECT id, name FROM %1 o WHERE id <> 1 AND NOT EXISTS "
                                                    "(SELECT 1 FROM timetable WHERE %1id = o.id) ORDER BY id")
                                         .arg(kind));
    std::vector<Row> rows;
    rows.reserve(size_t(rs.RecordCount()));
    for (const auto& row : rs.TA() | std::views::drop(1))
        rows.push_back({{Common::Nz(row[1]), kind, false, Common::ToLong(row[0])}, row[1].isNull()});
    appendSorted(entries, std::move(rows), &CatalogEntry::name);
}

// The reference form's steps.

// The owner's name for a timetable's type; other types have no owner column.
QString ownerName(const clsSQLiteRecordset& rs, const QString& type)
{
    for (const char* kind : {"Tutor", "Subject", "Room", "Class"})
        if (type == QLatin1String(kind)) return rs.Text(QLatin1String(kind) + QStringLiteral("Name"));
    return {};
}

void appendCreatedByJoin(std::vector<CatalogEntry>& entries)
{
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

void appendOwnersWithoutTimetable(std::vector<CatalogEntry>& entries, const QString& kind)
{
    auto owners = SQLite().Execute(QStringLiteral("SELECT id, name FROM %1 WHERE id<>1 ORDER BY name;").arg(kind));
    for (; !owners.Eof(); owners.MoveNext()) {
        const int32_t id = owners.Long(QStringLiteral("id"));
        const auto count = SQLite().Execute(
            QStringLiteral("SELECT COUNT(*) AS tot FROM timetable WHERE %1id = ?").arg(kind), {id});
        if (count.Long(QStringLiteral("tot")) == 0)
            entries.push_back({owners.Text(QStringLiteral("name")), kind, false, id});
    }
}

} // namespace

std::vector<CatalogEntry> TimetableCatalog()
{
    // One read transaction: the engine locks and checks the file once for
    // the four statements instead of once each.
    clsSQLite::Transaction reading(SQLite());
    std::vector<CatalogEntry> entries;
    appendCreated(entries);
    for (const char* kind : kOwnerKinds) appendNotCreated(entries, QLatin1String(kind));
    reading.Commit();
    return entries;
}

std::vector<CatalogEntry> TimetableCatalogOwnerByOwner()
{
    std::vector<CatalogEntry> entries;
    appendCreatedByJoin(entries);
    for (const char* kind : kOwnerKinds) appendOwnersWithoutTimetable(entries, QLatin1String(kind));
    return entries;
}

} // namespace ModMain
