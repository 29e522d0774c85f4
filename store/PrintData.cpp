#include "store/PrintData.h"

#include "store/Common.h"
#include "store/ModMain.h"
#include "store/PointValues.h"
#include "store/TimetableText.h"

#include <functional>
#include <unordered_map>

namespace PrintData {
namespace {

using ModMain::DayEntry;
using ModMain::TimeEntry;
using CellText = std::function<QString(int32_t slotID)>;

constexpr int32_t kLunch = 3;

QString PeriodTitle(const TimeEntry& period)
{
    if (period.SpecialID == kLunch) return QStringLiteral("Lunch");
    return ModMain::FormatTimeTitle(period.StartTime, period.Duration);
}

QString DayHeading(const DayEntry& day)
{
    return day.SpecialID == kLunch ? QStringLiteral("Lunch") : day.DOW;
}

// A timetable loaded into its title and cell arrays.
struct Loaded {
    ModMain::PointValueMatrix cells;
    std::vector<TimeEntry> periods; // items 1..n
    std::vector<DayEntry> days; // items 1..n
};

Loaded Load(int32_t timetableID)
{
    Loaded l;
    ModMain::InitPointValues(l.cells, l.periods, l.days, timetableID);
    return l;
}

QStringList HeadingRow(const Loaded& l, bool timeOnTop)
{
    QStringList row{QString()};
    if (timeOnTop)
        for (size_t t = 1; t < l.periods.size(); ++t) row << PeriodTitle(l.periods[t]);
    else
        for (size_t d = 1; d < l.days.size(); ++d) row << DayHeading(l.days[d]);
    return row;
}

// A day's row always shows the day's own title.
QStringList DayRow(const Loaded& l, int32_t d, const CellText& text)
{
    QStringList row{l.days[size_t(d)].DOW};
    for (int32_t t = 1; t <= l.cells.Times(); ++t) row << text(l.cells(t, d).SlotID);
    return row;
}

QStringList PeriodRow(const Loaded& l, int32_t t, const CellText& text)
{
    QStringList row{PeriodTitle(l.periods[size_t(t)])};
    for (int32_t d = 1; d <= l.cells.Days(); ++d) row << text(l.cells(t, d).SlotID);
    return row;
}

Sheet BuildSheet(int32_t timetableID, bool timeOnTop, const CellText& text)
{
    const Loaded l = Load(timetableID);
    Sheet sheet;
    sheet.name = ModMain::GetTimetableName(timetableID);
    sheet.columns = timeOnTop ? l.cells.Times() : l.cells.Days();
    sheet.rows.push_back(HeadingRow(l, timeOnTop));
    if (timeOnTop)
        for (int32_t d = 1; d < int32_t(l.days.size()); ++d) sheet.rows.push_back(DayRow(l, d, text));
    else
        for (int32_t t = 1; t < int32_t(l.periods.size()); ++t) sheet.rows.push_back(PeriodRow(l, t, text));
    return sheet;
}

// Each slot's names of one kind, in the order and form that FormatSlotText
// joins them, for every slot of the timetable at once.
using NamesBySlot = std::unordered_map<int32_t, QStringList>;

NamesBySlot NamesOf(const QString& sql, int32_t timetableID)
{
    NamesBySlot names;
    for (auto rs = ModMain::SQLite().Execute(sql, {timetableID}); !rs.Eof(); rs.MoveNext())
        names[rs.Long(QStringLiteral("SlotID"))] << rs.Text(QStringLiteral("Name"));
    return names;
}

QString Joined(const NamesBySlot& names, int32_t slotID)
{
    const auto found = names.find(slotID);
    return found == names.end() ? QString() : found->second.join(QStringLiteral(", "));
}

struct TimetableNames {
    NamesBySlot tutors, subjects, rooms, classes;
};

TimetableNames NamesOfTimetable(int32_t timetableID)
{
    return {NamesOf(QStringLiteral("SELECT TutorSlot.SlotID AS SlotID, DisplayName AS Name FROM Tutor, TutorSlot, Slot "
                                   "WHERE Tutor.ID = TutorSlot.TutorID AND TutorSlot.SlotID = Slot.ID "
                                   "AND Slot.TimetableID = ? ORDER BY TutorSlot.SlotID, DisplayName"),
                    timetableID),
            NamesOf(QStringLiteral("SELECT SubjectSlot.SlotID AS SlotID, Name FROM Subject, SubjectSlot, Slot "
                                   "WHERE Subject.ID = SubjectSlot.SubjectID AND SubjectSlot.SlotID = Slot.ID "
                                   "AND Slot.TimetableID = ? ORDER BY SubjectSlot.SlotID, Name"),
                    timetableID),
            NamesOf(QStringLiteral("SELECT RoomSlot.SlotID AS SlotID, Name FROM Room, RoomSlot, Slot "
                                   "WHERE Room.ID = RoomSlot.RoomID AND RoomSlot.SlotID = Slot.ID "
                                   "AND Slot.TimetableID = ? ORDER BY RoomSlot.SlotID, Name"),
                    timetableID),
            NamesOf(QStringLiteral("SELECT ClassSlot.SlotID AS SlotID, Name FROM Class, ClassSlot, Slot "
                                   "WHERE Class.ID = ClassSlot.ClassID AND ClassSlot.SlotID = Slot.ID "
                                   "AND Slot.TimetableID = ? ORDER BY ClassSlot.SlotID, Name"),
                    timetableID)};
}

} // namespace

std::vector<int32_t> TimetableIDs()
{
    std::vector<int32_t> ids;
    for (auto rs = ModMain::SQLite().Execute(QStringLiteral("SELECT id FROM timetable ORDER BY id")); !rs.Eof();
         rs.MoveNext())
        ids.push_back(rs.Long(QStringLiteral("id")));
    return ids;
}

std::optional<TimetableRow> ReadTimetableRow(int32_t timetableID)
{
    const auto rs = ModMain::SQLite().Execute(
        QStringLiteral("SELECT id, Type, TimeOnTop, Title FROM Timetable WHERE id = ?;"), {timetableID});
    if (rs.Eof()) return std::nullopt;
    return TimetableRow{rs.Text(QStringLiteral("Type")), Common::ToBool(rs.Field(QStringLiteral("TimeOnTop")))};
}

Sheet ReadSheetSlotBySlot(int32_t timetableID, const QString& type, bool timeOnTop)
{
    return BuildSheet(timetableID, timeOnTop,
                      [&type](int32_t slotID) { return ModMain::FormatSlotText(slotID, type); });
}

Sheet ReadSheet(int32_t timetableID, const QString& type, bool timeOnTop)
{
    const TimetableNames names = NamesOfTimetable(timetableID);
    return BuildSheet(timetableID, timeOnTop, [&names, &type](int32_t slotID) {
        return ModMain::SlotTextOf(Joined(names.tutors, slotID), Joined(names.subjects, slotID),
                                   Joined(names.rooms, slotID), Joined(names.classes, slotID), type);
    });
}

} // namespace PrintData
