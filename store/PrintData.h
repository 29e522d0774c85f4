#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// What the printed timetables read from the project: each timetable as the
// two tables it prints as, a title line and a grid of cells, already turned
// into texts. Cells are kept as cells, so names holding any character print
// whole.
namespace PrintData {

// The timetable's row: its type and orientation.
struct TimetableRow {
    QString type; // "Class", "Tutor" or "Room"
    bool timeOnTop = false; // periods across the top, one row per day
};

// One timetable laid out for print.
struct Sheet {
    QString name; // "Class 7B"
    int32_t columns = 0; // grid columns after the title column
    std::vector<QStringList> rows; // the heading row first; each row has columns + 1 cells
};

// A timetable as it prints: its row, and its sheet in its own orientation.
struct PrintedTimetable {
    int32_t id = 0;
    TimetableRow row;
    Sheet sheet;
};

// Every timetable of the project in row-id order, read with a few
// statements for the whole project: what ReadTimetableRow and ReadSheet
// give timetable by timetable.
std::vector<PrintedTimetable> ReadAllTimetables();

// None when the timetable does not exist.
std::optional<TimetableRow> ReadTimetableRow(int32_t timetableID);

// The grid in the given orientation: with timeOnTop one column per period
// and one row per day, otherwise the other way round. Lunch periods are
// titled "Lunch"; cells give their texts for a timetable of `type`
// (special cells included). Period titles follow the shown timetable's
// 12- or 24-hour form.
Sheet ReadSheet(int32_t timetableID, const QString& type, bool timeOnTop);

// The same, with each cell's text asked for one slot at a time: the plain
// form that ReadSheet must agree with.
Sheet ReadSheetSlotBySlot(int32_t timetableID, const QString& type, bool timeOnTop);

} // namespace PrintData
