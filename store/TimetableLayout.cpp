/*
 * Reads the rows a timetable grid is built from, and writes back the line sizes the grid reports.
 * The rows are the Timetable header, the DayTitle and TimeTitle lines in pos order, and the Slot
 * cells. Period titles are built from start time and duration for normal periods, are fixed for
 * lunch, and are empty otherwise. Deleting a timetable clears its assignment rows first, then its
 * titles, slots and row, in one transaction.
 */
#include "store/TimetableLayout.h"

#include "store/Common.h"
#include "store/ModMain.h"
#include "store/TimeText.h"
#include "store/TimetableText.h"

#include <algorithm>
#include <cmath>

namespace TimetableLayout {
namespace {

// Special codes on titles and slots that periodTitle tells apart; SpecialOfSlot falls back to
// kNormal.
constexpr int32_t kNormal = 1;
constexpr int32_t kLunch = 3;

// A NULL column is a size never stored and stays empty; any other value is read as text through
// LineSizeOf.
std::optional<int32_t> sizeOf(const clsSQLiteRecordset& rs, const QString& column)
{
    const QVariant value = rs.Field(column);
    if (value.isNull()) return std::nullopt;
    return LineSizeOf(value.toString());
}

TitleLine lineOf(const clsSQLiteRecordset& rs, const QString& title)
{
    return {rs.Long(QStringLiteral("id")), title, sizeOf(rs, QStringLiteral("Height")),
            sizeOf(rs, QStringLiteral("Width")), rs.Long(QStringLiteral("SpecialID"))};
}

QString periodTitle(const clsSQLiteRecordset& rs)
{
    // Only normal periods show their times; lunch gets a fixed title and any other code an empty
    // one.
    switch (rs.Long(QStringLiteral("SpecialID"))) {
    case kNormal:
        return ModMain::FormatTimeTitle(TimeText::ParseOrMidnight(rs.Text(QStringLiteral("StartTime"))),
                                        rs.Long(QStringLiteral("Duration")));
    case kLunch: return QStringLiteral("Lunch");
    default: return QString();
    }
}

int32_t projectTitleOf(const QString& table, const QString& column, int32_t titleID)
{
    // Only the id is bound; table and column are spliced into the text, and each distinct text is
    // compiled and kept as its own statement.
    const auto rs = ModMain::SQLite().Execute(QStringLiteral("SELECT %1 FROM %2 WHERE id = ?").arg(column, table),
                                              {titleID});
    return rs.Eof() ? 0 : rs.Long(column);
}

void saveSizes(const QString& table, const QString& sizeColumn, int32_t timetableID, const std::vector<LineSize>& sizes)
{
    // Bound to the timetable too, so a stray line can never resize another
    // timetable's titles. A size already stored is not written again: every
    // timetable shown saves the one left, mostly unchanged.
    const QString sql =
        QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ? AND TimetableID = ? AND %2 IS NOT ?").arg(table, sizeColumn);
    for (const LineSize& s : sizes) {
        // The same clamped value is stored and compared, so -5 stores 0 and 200000 stores 144000.
        // IS NOT, unlike !=, is true against NULL, so a size never stored is written.
        const int32_t twips = std::clamp(s.twips, 0, LargestLineSize);
        ModMain::SQLite().Execute(sql, {twips, s.titleID, timetableID, twips});
    }
}

} // namespace

// Trimmed text such as " 250.6 " parses and rounds to 251; anything that is not a number is handed
// to Common::ToLong as it stands.
std::optional<int32_t> LineSizeOf(const QString& stored)
{
    bool isNumber = false;
    const double twips = stored.trimmed().toDouble(&isNumber);
    if (!isNumber) return Common::ToLong(stored);
    // NaN compares false with everything, so it needs its own test to land among the never-stored
    // sizes.
    if (std::isnan(twips) || twips < 0) return std::nullopt;
    // The cap is applied before lround, so a value like 1e300 never reaches the conversion to
    // int32_t.
    return twips >= LargestLineSize ? LargestLineSize : int32_t(std::lround(twips));
}

std::optional<Header> ReadHeader(int32_t timetableID)
{
    const auto rs = ModMain::SQLite().Execute(
        QStringLiteral("SELECT ID, TimeOnTop, Time12Hour, Type FROM Timetable WHERE ID = ?"), {timetableID});
    if (rs.Eof()) return std::nullopt;
    return Header{rs.Long(QStringLiteral("ID")), rs.Text(QStringLiteral("Type")),
                  Common::ToBool(rs.Field(QStringLiteral("TimeOnTop"))),
                  Common::ToBool(rs.Field(QStringLiteral("Time12Hour")))};
}

std::vector<TitleLine> ReadDayLines(int32_t timetableID)
{
    std::vector<TitleLine> lines;
    auto rs = ModMain::SQLite().Execute(
        QStringLiteral("SELECT id, DOW, Height, Width, SpecialID FROM DayTitle WHERE TimetableID = ? ORDER BY pos;"),
        {timetableID});
    for (; !rs.Eof(); rs.MoveNext()) lines.push_back(lineOf(rs, rs.Text(QStringLiteral("DOW"))));
    return lines;
}

std::vector<TitleLine> ReadPeriodLines(int32_t timetableID)
{
    std::vector<TitleLine> lines;
    auto rs = ModMain::SQLite().Execute(QStringLiteral("SELECT id, StartTime, Duration, Height, Width, SpecialID "
                                                       "FROM TimeTitle WHERE TimetableID = ? ORDER BY pos;"),
                                        {timetableID});
    for (; !rs.Eof(); rs.MoveNext()) lines.push_back(lineOf(rs, periodTitle(rs)));
    return lines;
}

std::vector<SlotCell> ReadSlots(int32_t timetableID)
{
    std::vector<SlotCell> cells;
    auto rs = ModMain::SQLite().Execute(
        QStringLiteral("SELECT id, DayTitleID, TimeTitleID, SpecialID FROM Slot WHERE TimetableID = ?;"),
        {timetableID});
    // No ORDER BY: each cell carries its day and period title ids rather than a position.
    for (; !rs.Eof(); rs.MoveNext())
        cells.push_back({rs.Long(QStringLiteral("id")), rs.Long(QStringLiteral("DayTitleID")),
                         rs.Long(QStringLiteral("TimeTitleID")), rs.Long(QStringLiteral("SpecialID"))});
    return cells;
}

int32_t SpecialOfSlot(int32_t slotID)
{
    const auto rs = ModMain::SQLite().Execute(QStringLiteral("SELECT specialid FROM slot WHERE id = ?"), {slotID});
    return rs.Eof() ? kNormal : rs.Long(QStringLiteral("specialid"));
}

int32_t ProjectPeriodOf(int32_t timeTitleID)
{
    return projectTitleOf(QStringLiteral("TimeTitle"), QStringLiteral("ProjectTimeTitleID"), timeTitleID);
}

int32_t ProjectDayOf(int32_t dayTitleID)
{
    return projectTitleOf(QStringLiteral("DayTitle"), QStringLiteral("ProjectDayTitleID"), dayTitleID);
}

std::vector<int32_t> TimetableIDs()
{
    std::vector<int32_t> ids;
    auto rs = ModMain::SQLite().Execute(QStringLiteral("SELECT id FROM Timetable;"));
    for (; !rs.Eof(); rs.MoveNext()) ids.push_back(rs.Long(QStringLiteral("id")));
    return ids;
}

void DeleteTimetable(int32_t timetableID)
{
    auto& db = ModMain::SQLite();
    const QVariantList id{timetableID};
    // The Transaction rolls back in its destructor unless Commit ran, so a DELETE that throws
    // leaves the whole timetable in place.
    clsSQLite::Transaction t(db);
    // Assignment rows are found through the timetable's slot ids, so they must go before the slots
    // themselves are deleted.
    for (const char* assignments : {"classslot", "roomslot", "subjectslot", "tutorslot"})
        db.Execute(QStringLiteral("DELETE FROM %1 WHERE slotid IN (SELECT id FROM slot WHERE timetableid = ?)")
                       .arg(QLatin1String(assignments)),
                   id);
    db.Execute(QStringLiteral("DELETE FROM daytitle WHERE timetableid = ?"), id);
    db.Execute(QStringLiteral("DELETE FROM timetitle WHERE timetableid = ?"), id);
    db.Execute(QStringLiteral("DELETE FROM slot WHERE timetableid = ?"), id);
    db.Execute(QStringLiteral("DELETE FROM timetable WHERE id = ?"), id);
    t.Commit();
}

void SaveLineSizes(int32_t timetableID, bool timeOnTop, const std::vector<LineSize>& columns,
                   const std::vector<LineSize>& rows)
{
    const QString periods = QStringLiteral("TimeTitle"), days = QStringLiteral("DayTitle");
    // saveSizes opens no transaction of its own, so every per-line update of both calls commits or
    // rolls back together.
    clsSQLite::Transaction t(ModMain::SQLite());
    saveSizes(timeOnTop ? periods : days, QStringLiteral("width"), timetableID, columns);
    saveSizes(timeOnTop ? days : periods, QStringLiteral("height"), timetableID, rows);
    t.Commit();
}

} // namespace TimetableLayout
