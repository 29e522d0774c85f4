/*
 * Builds new timetables and reads the lists the Create Timetable wizard shows. CreateTimetable
 * finds the owner column from the type, reads the style's look, inserts the Timetable row and
 * copies the project's period and day titles into it, all inside one transaction that is committed
 * only after every step has run. The reserved row 1 fills the owner columns that do not apply, and
 * it is left out of the class list. Lookups give 0 or an empty optional where nothing matches.
 */
#include "store/CreateTimetable.h"

#include "store/EntityKind.h"
#include "store/ModMain.h"

#include <optional>

namespace ModMain {
namespace {

// The look a timetable takes over from its style, column by column.
const QStringList kLookColumns{QStringLiteral("TitleFont"),
                               QStringLiteral("TitleFontSize"),
                               QStringLiteral("TitleForeground"),
                               QStringLiteral("ColHeadFont"),
                               QStringLiteral("ColHeadFontSize"),
                               QStringLiteral("ColHeadForeground"),
                               QStringLiteral("RowHeadFont"),
                               QStringLiteral("RowHeadFontSize"),
                               QStringLiteral("RowHeadForeground"),
                               QStringLiteral("PeriodFont"),
                               QStringLiteral("PeriodFontSize"),
                               QStringLiteral("PeriodForeground"),
                               QStringLiteral("UnavailableBackground"),
                               QStringLiteral("UnavailableForeground")};

// The owner column of a timetable of the type; none for other types.
std::optional<QString> ownerColumn(const QString& type)
{
    // KindOfType matches exactly, so a lowercase "class" yields no column and callers return 0; a
    // subject never owns a timetable.
    const auto kind = KindOfType(type);
    if (!kind || *kind == EntityKind::Subject) return std::nullopt;
    return QString::fromLatin1(TablesOf(*kind).column);
}

std::optional<QVariantList> styleLook(int32_t styleID)
{
    // The select list is built from kLookColumns and read back by the same names, so the look
    // comes out in kLookColumns order, which insertTimetableRow relies on to line the values up
    // with its own column list.
    const auto rs = SQLite().Execute(
        QStringLiteral("SELECT ID, %1 FROM Style WHERE ID = ?").arg(kLookColumns.join(QStringLiteral(", "))),
        {styleID});
    // A missing style gives no look, and CreateTimetable then returns before anything is inserted.
    if (rs.Eof()) return std::nullopt;
    QVariantList look;
    for (const QString& column : kLookColumns) look << rs.Field(column);
    return look;
}

// The owner columns that do not apply hold the reserved row 1.
int32_t insertTimetableRow(const QString& type, const QString& ownerColumnName, int32_t ownerID,
                           const QVariantList& look)
{
    // For a "Tutor" timetable of tutor 7 this gives ClassID 1, RoomID 1 and TutorID 7.
    const auto owner = [&](const char* column) { return ownerColumnName == QLatin1String(column) ? ownerID : 1; };
    QVariantList values{type, owner("ClassID"), owner("RoomID"), owner("TutorID")};
    values << look;
    // One ",?" per look column follows the literal 1 for SubjectID; the values list holds the
    // type, three owners and then the look, in that same order.
    const QString placeholders = QStringLiteral(",?").repeated(int(kLookColumns.size()));
    SQLite().Execute(QStringLiteral("INSERT INTO Timetable (Type,TimeOnTop,Title,ClassID,RoomID,TutorID,SubjectID,%1) "
                                    "VALUES (?,'True','Title',?,?,?,1%2)")
                         .arg(kLookColumns.join(QLatin1Char(',')), placeholders),
                     values);
    // Read right after the insert on the same connection, so it is the new timetable's id.
    return SQLite().GetInsertID();
}

// Each copy keeps its project row's id and position, so copies of one
// project period or day in different timetables meet.
void copyProjectTitles(int32_t timetableID)
{
    // Every copied period gets the same fixed width, height and SpecialID 1; days follow the same
    // pattern with their own sizes.
    SQLite().Execute(QStringLiteral("INSERT INTO TimeTitle (ProjectTimeTitleID,TimetableID,StartTime,Duration,Width,"
                                    "Height,SpecialID,Pos) SELECT ID, ?, StartTime, Duration, 1600, 1200, 1, Pos "
                                    "FROM ProjectTimeTitle ORDER BY Pos"),
                     {timetableID});
    SQLite().Execute(QStringLiteral("INSERT INTO DayTitle (ProjectDayTitleID,TimetableID,DOW,Height,Width,SpecialID,"
                                    "Pos) SELECT ID, ?, DOW, 1200, 600, 1, Pos FROM ProjectDayTitle ORDER BY Pos"),
                     {timetableID});
}

} // namespace

std::vector<ClassChoice> ClassChoices()
{
    // EXISTS is worked out per class, so a class named by several timetables still appears once,
    // marked as created.
    auto rs = SQLite().Execute(
        QStringLiteral("SELECT id, name, EXISTS (SELECT 1 FROM timetable WHERE classid = class.id) AS created "
                       "FROM class WHERE id <> 1 ORDER BY name"));
    std::vector<ClassChoice> choices;
    for (; !rs.Eof(); rs.MoveNext())
        choices.push_back(
            {rs.Long(QStringLiteral("id")), rs.Text(QStringLiteral("name")), rs.Long(QStringLiteral("created")) != 0});
    return choices;
}

int32_t CreateClassRecord(const QString& name)
{
    // No check for an existing name is made; a duplicate name gets a second row.
    SQLite().Execute(QStringLiteral("INSERT INTO Class (name) VALUES (?)"), {name});
    return SQLite().GetInsertID();
}

int32_t FindTimetableOf(const QString& type, int32_t ownerID)
{
    const auto column = ownerColumn(type);
    if (!column) return 0;
    // When several timetables share an owner, ORDER BY id LIMIT 1 picks the one with the lowest
    // id.
    const auto rs = SQLite().Execute(
        QStringLiteral("SELECT id FROM Timetable WHERE Type = ? AND %1 = ? ORDER BY id LIMIT 1").arg(*column),
        {type, ownerID});
    return rs.Eof() ? 0 : rs.Long(QStringLiteral("id"));
}

std::vector<StyleChoice> StyleChoices()
{
    auto rs = SQLite().Execute(QStringLiteral("SELECT id, name FROM style ORDER BY id"));
    std::vector<StyleChoice> choices;
    for (; !rs.Eof(); rs.MoveNext())
        choices.push_back({rs.Long(QStringLiteral("id")), rs.Text(QStringLiteral("name"))});
    return choices;
}

bool StyleExists(int32_t styleID)
{
    return !SQLite().Execute(QStringLiteral("SELECT ID FROM Style WHERE ID = ?"), {styleID}).Eof();
}

bool ProjectHasSubjects()
{
    // COUNT always returns one row, so the field is read without an Eof check.
    return SQLite()
               .Execute(QStringLiteral("SELECT COUNT(*) AS tot FROM subject WHERE id <> 1"))
               .Long(QStringLiteral("tot"))
        > 0;
}

int32_t CreateTimetable(const QString& type, int32_t ownerID, int32_t styleID)
{
    const auto column = ownerColumn(type);
    if (!column) return 0;
    // The transaction is opened before the first write; the early return at a missing style comes
    // before any insert.
    clsSQLite::Transaction transaction(SQLite());
    const auto look = styleLook(styleID);
    if (!look) return 0;
    const int32_t id = insertTimetableRow(type, *column, ownerID, *look);
    // The titles are copied inside the same transaction as the row they belong to.
    copyProjectTitles(id);
    transaction.Commit();
    return id;
}

} // namespace ModMain
