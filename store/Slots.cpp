/*
 * Finds a timetable's slot for a project day and period in two steps. cellAt maps each project
 * title to the timetable's own title, then findSlot looks up the slot by timetable and those two
 * titles. DoCreateGetSlot goes on to CreateSlotForTitles when no slot is found. Any missing title
 * ends the call through missingTitle, which throws.
 */
#include "store/Slots.h"

#include "platform/core/AppError.h"
#include "store/ModMain.h"
#include "store/Records.h"
#include "store/TimeText.h"

namespace ModMain {
namespace {

// Throws error 1 from source ModMain with text such as "Error DoCreateGetSlot can't find TimeTitle
// 7". Being noreturn, it lets callers read the row after the check without a fallback value.
[[noreturn]] void missingTitle(const char* procedure, const char* title, int32_t id)
{
    throw AppError(
        1, QStringLiteral("ModMain"),
        QStringLiteral("Error %1 can't find %2 %3").arg(QLatin1String(procedure), QLatin1String(title)).arg(id))
        .At(QStringLiteral("ModMain"), QLatin1String(procedure));
}

// The timetable's own title that copies a project day or period.
int32_t titleOf(const char* table, const char* projectColumn, int32_t TimetableID, int32_t projectID)
{
    // Values bound, not written in: one compiled statement serves every cell.
    const auto rs = SQLite().Execute(
        QStringLiteral("SELECT ID FROM %1 WHERE timetableid = ? AND %2 = ? ORDER BY ID LIMIT 1")
            .arg(QLatin1String(table), QLatin1String(projectColumn)),
        {TimetableID, projectID});
    if (rs.Eof()) missingTitle("DoCreateGetSlot", table, projectID);
    return rs.Long(QStringLiteral("ID"));
}

struct Cell {
    int32_t DayTitleID;
    int32_t TimeTitleID;
};

// The period title is looked up before the day title, so when both are missing the error names
// TimeTitle.
Cell cellAt(int32_t TimetableID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID)
{
    const int32_t time = titleOf("TimeTitle", "ProjectTimeTitleID", TimetableID, ProjectTimeTitleID);
    const int32_t day = titleOf("DayTitle", "ProjectDayTitleID", TimetableID, ProjectDayTitleID);
    return {day, time};
}

int32_t findSlot(int32_t TimetableID, const Cell& cell)
{
    const auto rs = SQLite().Execute(QStringLiteral("SELECT Slot.ID AS ID FROM Slot WHERE timetableid = ? "
                                                    "AND DayTitleID = ? AND TimeTitleID = ? ORDER BY Slot.ID LIMIT 1"),
                                     {TimetableID, cell.DayTitleID, cell.TimeTitleID});
    // With several slots in one cell the lowest id wins; -1 means the cell has none.
    return rs.Eof() ? -1 : rs.Long(QStringLiteral("ID"));
}

} // namespace

int32_t DoGetSlot(int32_t TimetableID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID)
{
    return findSlot(TimetableID, cellAt(TimetableID, ProjectTimeTitleID, ProjectDayTitleID));
}

int32_t DoCreateGetSlot(int32_t TimetableID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID)
{
    const Cell cell = cellAt(TimetableID, ProjectTimeTitleID, ProjectDayTitleID);
    const int32_t found = findSlot(TimetableID, cell);
    // A cell that already holds slot 12 returns 12 and writes nothing; an empty cell gets a new
    // slot.
    return found != -1 ? found : CreateSlotForTitles(TimetableID, cell.DayTitleID, cell.TimeTitleID);
}

int32_t CreateSlotForTitles(int32_t TimetableID, int32_t DayTitleID, int32_t TimeTitleID)
{
    const auto period = SQLite().Execute(QStringLiteral("SELECT StartTime, Duration FROM TimeTitle WHERE id = ?"),
                                         {TimeTitleID});
    if (period.Eof()) missingTitle("DoCurrentTimetableCreateGetSlot", "TimeTitle", TimeTitleID);
    const auto day = SQLite().Execute(QStringLiteral("SELECT DOW FROM DayTitle WHERE id = ?"), {DayTitleID});
    if (day.Eof()) missingTitle("DoCurrentTimetableCreateGetSlot", "DayTitle", DayTitleID);
    // Start text that does not parse becomes midnight. SpecialID 1 is the normal code, and both
    // title ids are stored with the slot so findSlot can match it later.
    return CreateSlotRecord(TimetableID, TimeText::ParseOrMidnight(period.Text(QStringLiteral("StartTime"))),
                            period.Long(QStringLiteral("Duration")), day.Text(QStringLiteral("DOW")), 1, DayTitleID,
                            TimeTitleID);
}

} // namespace ModMain
