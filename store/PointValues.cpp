/*
 * Builds the grid of cells for a timetable. Its periods and days are loaded in display order into
 * arrays indexed from 1, a PointValueMatrix is sized to match, and each cell is then marked with
 * its slot and whether a subject is assigned there. The optional breathe callback runs after each
 * row read. ArraySearch_Time and ArraySearch_Day map a stored title id to its array index, or -1
 * when it is absent.
 */
#include "store/PointValues.h"

#include "platform/core/AppError.h"
#include "store/ModMain.h"
#include "store/TimeText.h"

namespace ModMain {
namespace {

using Breathe = std::function<void()>;

void yieldToEvents(const Breathe& breathe)
{
    // An empty callback is skipped.
    if (breathe) breathe();
}

template <typename Entry>
int32_t searchById(const std::vector<Entry>& a, int32_t v)
{
    // Starts at 1 to skip the unused element 0; a linear scan returning the first match.
    for (size_t n = 1; n < a.size(); ++n)
        if (a[n].ID == v) return int32_t(n);
    return -1;
}

std::vector<TimeEntry> loadPeriods(int32_t TimetableID, const Breathe& breathe)
{
    auto rs = SQLite().Execute(
        QStringLiteral("SELECT timetitle.id, projecttimetitleid, duration, starttime, specialid "
                       "FROM timetable, timetitle WHERE timetitle.timetableid = timetable.id AND timetable.id = ? "
                       "ORDER BY timetitle.pos, timetitle.id"),
        {TimetableID});
    // The one default element is the unused element 0, so the nth period lands at periods[n].
    std::vector<TimeEntry> periods(1);
    for (; !rs.Eof(); rs.MoveNext()) {
        periods.push_back({rs.Long(QStringLiteral("timetitle.id")),
                           TimeText::ParseOrMidnight(rs.Text(QStringLiteral("starttime"))),
                           rs.Long(QStringLiteral("duration")), rs.Long(QStringLiteral("specialid")),
                           rs.Long(QStringLiteral("projecttimetitleid"))});
        yieldToEvents(breathe);
    }
    return periods;
}

std::vector<DayEntry> loadDays(int32_t TimetableID, const Breathe& breathe)
{
    auto rs = SQLite().Execute(QStringLiteral("SELECT daytitle.id, projectdaytitleid, dow, specialid "
                                              "FROM timetable, daytitle WHERE daytitle.timetableid = timetable.id "
                                              "AND timetable.id = ? ORDER BY daytitle.pos, daytitle.id"),
                               {TimetableID});
    std::vector<DayEntry> days(1);
    for (; !rs.Eof(); rs.MoveNext()) {
        days.push_back({rs.Long(QStringLiteral("daytitle.id")), rs.Text(QStringLiteral("dow")),
                        rs.Long(QStringLiteral("specialid")), rs.Long(QStringLiteral("projectdaytitleid"))});
        yieldToEvents(breathe);
    }
    return days;
}

// Places each slot on its cell, with whether it holds a subject. Of two
// slots on one cell the later row wins, and either one's subject counts.
void placeSlots(PointValueMatrix& PV, const std::vector<TimeEntry>& TimeID, const std::vector<DayEntry>& DayID,
                int32_t TimetableID, const Breathe& breathe)
{
    // tot counts the slot's subject rows; ORDER BY Slot.ID makes a later slot on the same cell
    // overwrite an earlier one.
    auto rs = SQLite().Execute(QStringLiteral("SELECT Slot.ID AS id, DayTitleID, TimeTitleID, "
                                              "(SELECT COUNT(*) FROM SubjectSlot WHERE SubjectSlot.SlotID = Slot.ID) "
                                              "AS tot FROM Slot WHERE TimetableID = ? ORDER BY Slot.ID;"),
                               {TimetableID});
    for (; !rs.Eof(); rs.MoveNext()) {
        const int32_t t = ArraySearch_Time(TimeID, rs.Long(QStringLiteral("TimeTitleID")));
        const int32_t d = ArraySearch_Day(DayID, rs.Long(QStringLiteral("DayTitleID")));
        // A slot whose period or day is not in the arrays is skipped.
        if (t != -1 && d != -1) {
            PointValueCell& cell = PV(t, d);
            cell.SlotID = rs.Long(QStringLiteral("id"));
            // Free is only ever cleared here, never set back, so a subject in either of two slots
            // on one cell counts.
            if (rs.Long(QStringLiteral("tot")) != 0) cell.Free = false;
        }
        yieldToEvents(breathe);
    }
}

} // namespace

PointValueMatrix::PointValueMatrix(int32_t times, int32_t days)
    : times_(times), days_(days), cells_(size_t(times) * size_t(days))
{
}

size_t PointValueMatrix::index(int32_t t, int32_t d) const
{
    // Both indices run from 1. With 5 times and 3 days, cell (2,3) maps to 1*3+2 = 5; anything
    // outside throws AppError 9.
    if (t < 1 || t > times_ || d < 1 || d > days_)
        throw AppError(9, QStringLiteral("ModMain"), QStringLiteral("Subscript out of range"))
            .At(QStringLiteral("ModMain"), QStringLiteral("PointValueCell"));
    return size_t(t - 1) * size_t(days_) + size_t(d - 1);
}

void InitPointValues(PointValueMatrix& PV, std::vector<TimeEntry>& TimeID, std::vector<DayEntry>& DayID,
                     int32_t TimetableID, const std::function<void()>& breathe)
{
    TimeID = loadPeriods(TimetableID, breathe);
    DayID = loadDays(TimetableID, breathe);
    // One is subtracted for the unused element 0; a timetable with no periods gives a matrix with
    // no rows.
    PV = PointValueMatrix(int32_t(TimeID.size() - 1), int32_t(DayID.size() - 1));
    yieldToEvents(breathe);
    placeSlots(PV, TimeID, DayID, TimetableID, breathe);
}

int32_t ArraySearch_Time(const std::vector<TimeEntry>& a, int32_t v)
{
    return searchById(a, v);
}

int32_t ArraySearch_Day(const std::vector<DayEntry>& a, int32_t v)
{
    return searchById(a, v);
}

} // namespace ModMain
