/*
 * Turns timetables into Sheets of text for printing: a heading row, then one row per day or per
 * period, with each cell's text built from the slot placed on it. A single timetable is loaded
 * through InitPointValues, and its cell texts come either from FormatSlotText one slot at a time
 * or from four name queries for that timetable joined in memory. ReadAllTimetables instead reads
 * every title, slot and name of the project into a WholeProject, rebuilds each timetable's cells
 * from it, and passes them to the same BuildSheet. Both paths join a slot's names of one kind with
 * ", ".
 */
#include "store/PrintData.h"

#include "store/Common.h"
#include "store/EntityKind.h"
#include "store/ModMain.h"
#include "store/PointValues.h"
#include "store/TimeText.h"
#include "store/TimetableText.h"

#include <QByteArray>

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace PrintData {
namespace {

using ModMain::DayEntry;
using ModMain::TimeEntry;
using CellText = std::function<QString(int32_t slotID)>;

// A period or day whose SpecialID equals this is titled "Lunch" in place of its time or day name.
constexpr int32_t kLunch = 3;

// A column of a result by its name, found once for all its rows (error 381
// when the result has no such column, as Field gives).
struct Column {
    Column(const clsSQLiteRecordset& rs, const QString& name) : rs(rs)
    {
        // With no rows, index stays -1, but Value is then never reached because the result is
        // already at its end.
        if (rs.TA().empty()) return; // no rows to read
        const auto& names = rs.TA().front();
        for (size_t c = 0; c < names.size(); ++c)
            if (names[c].toString() == name) index = int(c);
        // The loop keeps the last column of that name, and a name that matches no column falls
        // through to Field so that it raises Field's own error.
        if (index < 0) rs.Field(name);
    }
    // Row 0 of TA holds the column names, so the current record sits one row below its
    // RecordIndex.
    const QVariant& Value() const { return rs.TA()[size_t(rs.RecordIndex()) + 1][size_t(index)]; }
    QString Text() const { return Common::Nz(Value()); }
    // Whole numbers as SQLite gives them read straight; anything else as ToLong reads it.
    int32_t Long() const
    {
        // For example, the text "42" reads as 42 through toInt; "4.5" fails toInt and goes to
        // ToLong, as does any value that is not text.
        const QVariant& value = Value();
        bool whole = false;
        const int32_t n =
            value.typeId() == QMetaType::QString ? static_cast<const QString*>(value.constData())->toInt(&whole) : 0;
        return whole ? n : Common::ToLong(value);
    }

    const clsSQLiteRecordset& rs;
    int index = -1;
};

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
    // No breathe callback is passed, so the load runs without handing control back to a caller.
    Loaded l;
    ModMain::InitPointValues(l.cells, l.periods, l.days, timetableID);
    return l;
}

QStringList HeadingRow(const Loaded& l, bool timeOnTop)
{
    // The empty first cell sits above the title column, so the heading row has columns + 1 cells
    // like every other row.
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

// The rows cover positions 1..size()-1 of the periods or days arrays, and each row's width comes
// from the matrix, so both arrays must agree with the matrix's sizes.
Sheet BuildSheet(const Loaded& l, const QString& name, bool timeOnTop, const CellText& text)
{
    Sheet sheet;
    sheet.name = name;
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
using NamesBySlot = std::unordered_map<int32_t, QString>;

// The statement must order its rows by SlotID and then by name: the first name of a slot is stored
// and each later one is appended, so a slot with Ann and Bob gives "Ann, Bob".
NamesBySlot NamesOf(const QString& sql, const QVariantList& parameters)
{
    NamesBySlot names;
    auto rs = ModMain::SQLite().Execute(sql, parameters);
    const Column slot(rs, QStringLiteral("SlotID")), name(rs, QStringLiteral("Name"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const auto [at, first] = names.try_emplace(slot.Long(), name.Text());
        if (!first) at->second += QStringLiteral(", ") + name.Text();
    }
    return names;
}

// A slot with no names of this kind, including SlotID 0 for a cell without a slot, gives "".
QString Joined(const NamesBySlot& names, int32_t slotID)
{
    const auto found = names.find(slotID);
    return found == names.end() ? QString() : found->second;
}

struct TimetableNames {
    NamesBySlot tutors, subjects, rooms, classes;
};

CellText TextOf(const TimetableNames& names, const QString& type)
{
    // The function keeps references to names and type, so both must outlive it; each caller uses
    // it only within its BuildSheet call.
    return [&names, &type](int32_t slotID) {
        return ModMain::SlotTextOf(Joined(names.tutors, slotID), Joined(names.subjects, slotID),
                                   Joined(names.rooms, slotID), Joined(names.classes, slotID), type);
    };
}

TimetableNames NamesOfTimetable(int32_t timetableID)
{
    // The four results fill tutors, subjects, rooms and classes in the struct's field order, so
    // the statements must stay in this order.
    return {NamesOf(QStringLiteral("SELECT TutorSlot.SlotID AS SlotID, DisplayName AS Name FROM Tutor, TutorSlot, Slot "
                                   "WHERE Tutor.ID = TutorSlot.TutorID AND TutorSlot.SlotID = Slot.ID "
                                   "AND Slot.TimetableID = ? ORDER BY TutorSlot.SlotID, DisplayName"),
                    {timetableID}),
            NamesOf(QStringLiteral("SELECT SubjectSlot.SlotID AS SlotID, Name FROM Subject, SubjectSlot, Slot "
                                   "WHERE Subject.ID = SubjectSlot.SubjectID AND SubjectSlot.SlotID = Slot.ID "
                                   "AND Slot.TimetableID = ? ORDER BY SubjectSlot.SlotID, Name"),
                    {timetableID}),
            NamesOf(QStringLiteral("SELECT RoomSlot.SlotID AS SlotID, Name FROM Room, RoomSlot, Slot "
                                   "WHERE Room.ID = RoomSlot.RoomID AND RoomSlot.SlotID = Slot.ID "
                                   "AND Slot.TimetableID = ? ORDER BY RoomSlot.SlotID, Name"),
                    {timetableID}),
            NamesOf(QStringLiteral("SELECT ClassSlot.SlotID AS SlotID, Name FROM Class, ClassSlot, Slot "
                                   "WHERE Class.ID = ClassSlot.ClassID AND ClassSlot.SlotID = Slot.ID "
                                   "AND Slot.TimetableID = ? ORDER BY ClassSlot.SlotID, Name"),
                    {timetableID})};
}

// A slot of a timetable: where it stands.
struct PlacedSlot {
    int32_t id = 0;
    int32_t timeTitleID = 0;
    int32_t dayTitleID = 0;
};

// Every timetable's titles, slots and names at once, grouped by timetable.
struct WholeProject {
    std::unordered_map<int32_t, std::vector<TimeEntry>> periods; // items 1..n
    std::unordered_map<int32_t, std::vector<DayEntry>> days; // items 1..n
    std::unordered_map<int32_t, std::vector<PlacedSlot>> slotsOf; // in id order
    std::unordered_map<int32_t, QString> timetableNames;
    TimetableNames cellNames;

    // As InitPointValues loads it.
    Loaded Timetable(int32_t id) const;
    QString Name(int32_t id) const;
};

template <typename Entry>
std::vector<Entry> ItemsOf(const std::unordered_map<int32_t, std::vector<Entry>>& byTimetable, int32_t id)
{
    const auto found = byTimetable.find(id);
    // A timetable with no titles still gets the unused element 0, so size() - 1 gives 0 and the
    // matrix is 0 by 0.
    return found == byTimetable.end() ? std::vector<Entry>(1) : found->second;
}

// Of two slots on one cell the later one wins.
Loaded WholeProject::Timetable(int32_t id) const
{
    Loaded l;
    l.periods = ItemsOf(periods, id);
    l.days = ItemsOf(days, id);
    // Element 0 is unused, so three periods stored in a vector of size 4 give a matrix of 3
    // periods.
    l.cells = ModMain::PointValueMatrix(int32_t(l.periods.size() - 1), int32_t(l.days.size() - 1));
    const auto found = slotsOf.find(id);
    if (found == slotsOf.end()) return l;
    // Slots come in id order, so a later slot on the same cell overwrites the earlier one; a slot
    // whose period or day is not among this timetable's titles is skipped.
    for (const PlacedSlot& slot : found->second) {
        const int32_t t = ModMain::ArraySearch_Time(l.periods, slot.timeTitleID);
        const int32_t d = ModMain::ArraySearch_Day(l.days, slot.dayTitleID);
        if (t != -1 && d != -1) l.cells(t, d).SlotID = slot.id;
    }
    return l;
}

QString WholeProject::Name(int32_t id) const
{
    const auto found = timetableNames.find(id);
    return found == timetableNames.end() ? QString() : found->second;
}

void ReadPeriods(WholeProject& project)
{
    // The sort by timetable, pos and id puts each timetable's titles in its own order, with id
    // deciding between equal positions.
    auto rs = ModMain::SQLite().Execute(
        QStringLiteral("SELECT id, timetableid, projecttimetitleid, duration, starttime, specialid FROM timetitle "
                       "ORDER BY timetableid, pos, id"));
    const Column id(rs, QStringLiteral("id")), timetable(rs, QStringLiteral("timetableid")),
        projectTitle(rs, QStringLiteral("projecttimetitleid")), duration(rs, QStringLiteral("duration")),
        start(rs, QStringLiteral("starttime")), special(rs, QStringLiteral("specialid"));
    for (; !rs.Eof(); rs.MoveNext()) {
        auto& periods = project.periods[timetable.Long()];
        // The first title read for a timetable creates element 0, which stays unused, so real
        // periods start at index 1.
        if (periods.empty()) periods.resize(1);
        periods.push_back({id.Long(), TimeText::ParseOrMidnight(start.Text()), duration.Long(), special.Long(),
                           projectTitle.Long()});
    }
}

void ReadDays(WholeProject& project)
{
    auto rs = ModMain::SQLite().Execute(QStringLiteral(
        "SELECT id, timetableid, projectdaytitleid, dow, specialid FROM daytitle ORDER BY timetableid, pos, id"));
    const Column id(rs, QStringLiteral("id")), timetable(rs, QStringLiteral("timetableid")),
        projectTitle(rs, QStringLiteral("projectdaytitleid")), dow(rs, QStringLiteral("dow")),
        special(rs, QStringLiteral("specialid"));
    for (; !rs.Eof(); rs.MoveNext()) {
        auto& days = project.days[timetable.Long()];
        if (days.empty()) days.resize(1);
        days.push_back({id.Long(), dow.Text(), special.Long(), projectTitle.Long()});
    }
}

void ReadSlots(WholeProject& project)
{
    auto rs = ModMain::SQLite().Execute(
        QStringLiteral("SELECT ID, TimetableID, DayTitleID, TimeTitleID FROM Slot ORDER BY ID"));
    const Column id(rs, QStringLiteral("ID")), timetable(rs, QStringLiteral("TimetableID")),
        period(rs, QStringLiteral("TimeTitleID")), day(rs, QStringLiteral("DayTitleID"));
    // The sort by ID keeps each timetable's slots in id order, which Timetable relies on to let
    // the later slot win a cell.
    for (; !rs.Eof(); rs.MoveNext()) project.slotsOf[timetable.Long()].push_back({id.Long(), period.Long(), day.Long()});
}

// As GetTimetableName gives them: none for a timetable whose owner is gone.
void ReadTimetableNames(WholeProject& project)
{
    // A timetable whose name is empty gets no entry, so Name gives "" for it.
    for (const NamedRow& row : ModMain::AllTimetableNames())
        if (!row.name.isEmpty()) project.timetableNames.try_emplace(row.id, row.name);
}

// Names of one kind on every slot, as the per-timetable statements give
// them: the links are read as numbers and each slot's names ordered here,
// by their UTF-8 bytes as SQLite orders text, which is much quicker for a
// whole project than a joined and sorted statement.
NamesBySlot NamesOfEverySlot(const QString& names, const QString& links)
{
    std::unordered_map<int32_t, QByteArray> nameOf;
    auto rs = ModMain::SQLite().Execute(names);
    const Column id(rs, QStringLiteral("ID")), name(rs, QStringLiteral("Name"));
    // When an ID appears more than once, try_emplace keeps the first name read.
    for (; !rs.Eof(); rs.MoveNext()) nameOf.try_emplace(id.Long(), name.Text().toUtf8());
    std::unordered_map<int32_t, std::vector<const QByteArray*>> onSlot;
    rs = ModMain::SQLite().Execute(links);
    const Column slot(rs, QStringLiteral("SlotID")), entity(rs, QStringLiteral("EntityID"));
    // A link whose entity has no name row is dropped, so a slot gets only the names it can show.
    for (; !rs.Eof(); rs.MoveNext())
        if (const auto found = nameOf.find(entity.Long()); found != nameOf.end())
            onSlot[slot.Long()].push_back(&found->second);
    NamesBySlot joined;
    for (auto& [slotID, list] : onSlot) {
        // Comparing bytes puts "Zoe" before "adam", since 'Z' is 0x5A and 'a' is 0x61.
        std::sort(list.begin(), list.end(), [](const QByteArray* a, const QByteArray* b) { return *a < *b; });
        // Each list holds at least one name, because a slot enters onSlot only through push_back,
        // so front() is always present.
        QByteArray text = *list.front();
        for (size_t n = 1; n < list.size(); ++n) text += ", " + *list[n];
        joined.emplace(slotID, QString::fromUtf8(text));
    }
    return joined;
}

TimetableNames NamesOfEverySlot()
{
    return {NamesOfEverySlot(QStringLiteral("SELECT ID, DisplayName AS Name FROM Tutor"),
                             QStringLiteral("SELECT SlotID, TutorID AS EntityID FROM TutorSlot")),
            NamesOfEverySlot(QStringLiteral("SELECT ID, Name FROM Subject"),
                             QStringLiteral("SELECT SlotID, SubjectID AS EntityID FROM SubjectSlot")),
            NamesOfEverySlot(QStringLiteral("SELECT ID, Name FROM Room"),
                             QStringLiteral("SELECT SlotID, RoomID AS EntityID FROM RoomSlot")),
            NamesOfEverySlot(QStringLiteral("SELECT ID, Name FROM Class"),
                             QStringLiteral("SELECT SlotID, ClassID AS EntityID FROM ClassSlot"))};
}

// The readers fill separate members, so their order does not matter; together they run one
// statement each for periods, days and slots, plus the name lookup, plus eight for cell names.
WholeProject ReadWholeProject()
{
    WholeProject project;
    ReadPeriods(project);
    ReadDays(project);
    ReadSlots(project);
    ReadTimetableNames(project);
    project.cellNames = NamesOfEverySlot();
    return project;
}

} // namespace

std::optional<TimetableRow> ReadTimetableRow(int32_t timetableID)
{
    const auto rs = ModMain::SQLite().Execute(
        QStringLiteral("SELECT id, Type, TimeOnTop, Title FROM Timetable WHERE id = ?;"), {timetableID});
    // A timetable ID with no row gives no value at all, rather than a row with defaults.
    if (rs.Eof()) return std::nullopt;
    return TimetableRow{rs.Text(QStringLiteral("Type")), Common::ToBool(rs.Field(QStringLiteral("TimeOnTop")))};
}

Sheet ReadSheetSlotBySlot(int32_t timetableID, const QString& type, bool timeOnTop)
{
    // Each cell runs its own FormatSlotText call, so the cost grows with the number of cells.
    return BuildSheet(Load(timetableID), ModMain::GetTimetableName(timetableID), timeOnTop,
                      [&type](int32_t slotID) { return ModMain::FormatSlotText(slotID, type); });
}

Sheet ReadSheet(int32_t timetableID, const QString& type, bool timeOnTop)
{
    // The four name queries are read once before the grid is built, and every cell then looks up
    // its text in memory.
    const TimetableNames names = NamesOfTimetable(timetableID);
    return BuildSheet(Load(timetableID), ModMain::GetTimetableName(timetableID), timeOnTop, TextOf(names, type));
}

std::vector<PrintedTimetable> ReadAllTimetables()
{
    const WholeProject project = ReadWholeProject();
    std::vector<PrintedTimetable> printed;
    // Timetables are read in id order, so printed follows the same order.
    for (auto rs = ModMain::SQLite().Execute(QStringLiteral("SELECT id, Type, TimeOnTop FROM Timetable ORDER BY id"));
         !rs.Eof(); rs.MoveNext()) {
        const int32_t id = rs.Long(QStringLiteral("id"));
        TimetableRow row{rs.Text(QStringLiteral("Type")), Common::ToBool(rs.Field(QStringLiteral("TimeOnTop")))};
        // A timetable with no titles gives a sheet with zero columns and only a heading row
        // holding one empty cell.
        Sheet sheet = BuildSheet(project.Timetable(id), project.Name(id), row.timeOnTop, TextOf(project.cellNames, row.type));
        printed.push_back({id, std::move(row), std::move(sheet)});
    }
    return printed;
}

} // namespace PrintData
