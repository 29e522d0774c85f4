#pragma once

#include "store/EntityKind.h"
#include "store/NamedRows.h"

#include <QString>
#include <QStringList>
#include <QTime>

#include <array>
#include <cstdint>
#include <unordered_map>

// The texts a timetable shows (period titles, cell texts, its name) and the
// totals of what it holds. Read-only.
namespace ModMain {

// The time of day in the shown timetable's 12- or 24-hour form, without
// AM/PM: 1:05 PM gives "1:05" or "13:05".
QString StripAMPM(const QTime& dt);

// A period's title: its start and end joined by " - ", e.g. "8:00 - 9:00".
QString FormatTimeTitle(const QTime& StartTime, int32_t Duration);

// A cell's three lines, joined by CR LF, for a timetable of type sViewBy
// ("Class", "Tutor" or "Room"; any other type gives ""). The owner's own kind
// is left out: a class timetable shows tutors, subjects and rooms.
QString FormatSlotText(int32_t SlotID, const QString& sViewBy);

// The same three lines from the names of each kind, each kind's names
// already joined by ", ".
QString SlotTextOf(const QString& tutors, const QString& subjects, const QString& rooms, const QString& classes,
                   const QString& sViewBy);

// The texts of every cell of one timetable, read in one statement for each
// kind it shows: for each of its slots the text FormatSlotText gives.
class TimetableCellTexts {
public:
    TimetableCellTexts(int32_t timetableID, const QString& sViewBy);
    // For a slot of the timetable; a slot with nothing assigned has only its line breaks.
    QString Text(int32_t slotID) const;

private:
    void readNames(EntityKind kind, int32_t timetableID);

    QString viewBy_;
    std::unordered_map<int32_t, std::array<QStringList, 4>> names_; // by slot, then by kind
};

// "Class 7B", "Tutor Smith", ...; "" when the timetable or its owner is gone.
QString GetTimetableName(int32_t TTID);
// Every timetable of the project in id order, each with the name
// GetTimetableName gives it, read in one statement. Kept between calls while
// the timetables and their owners' names are unchanged.
std::vector<NamedRow> AllTimetableNames();
// The same list read from the file every time.
std::vector<NamedRow> ReadAllTimetableNames();

int32_t GetTotalDayTitlesForTimetable(int32_t TimetableID);
int32_t GetTotalTimeTitlesForTimetable(int32_t TimetableID);
// Cells of its grid (days times periods); 0 when there is no such timetable.
int32_t GetTotalSlotsForTimetable(int32_t TimetableID);
// SubjectSlot rows over its slots: a cell with two subjects counts twice.
int32_t GetTotalAllocatedSlotsForTimetable(int32_t TimetableID);

} // namespace ModMain
