/*
 * Reads and writes a timetable's two display flags in its Timetable row. Each flag is stored as
 * the text True or False and read back through Common::ToBool, and a missing row reads as no
 * format at all.
 */
#include "store/TimetableFormat.h"

#include "store/Common.h"
#include "store/ModMain.h"

namespace ModMain {
namespace {

QString stored(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

std::optional<TimetableFormat> ReadTimetableFormat(int32_t timetableID)
{
    const auto rs = SQLite().Execute(QStringLiteral("SELECT ID, Time12Hour, TimeOnTop FROM Timetable WHERE ID = ?"),
                                     {timetableID});
    if (rs.Eof()) return std::nullopt;
    return TimetableFormat{Common::ToBool(rs.Field(QStringLiteral("Time12Hour"))),
                           Common::ToBool(rs.Field(QStringLiteral("TimeOnTop")))};
}

void WriteTimetableFormat(int32_t timetableID, const TimetableFormat& format)
{
    // An ID with no Timetable row matches nothing, so the update changes no row and reports
    // nothing.
    SQLite().Execute(QStringLiteral("UPDATE Timetable SET Time12Hour = ?, TimeOnTop = ? WHERE ID = ?"),
                     {stored(format.time12Hour), stored(format.timeOnTop), timetableID});
}

} // namespace ModMain
