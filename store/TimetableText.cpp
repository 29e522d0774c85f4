#include "store/TimetableText.h"

#include "store/EntityKind.h"
#include "store/KeptRead.h"
#include "store/ModMain.h"
#include "store/TimeText.h"

#include <QStringList>

namespace ModMain {
namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// The values of the statement's one column, joined by ", ".
QString joinedNames(const QString& sql, int32_t SlotID)
{
    auto rs = SQLite().Execute(sql, {SlotID});
    QStringList names;
    for (; !rs.Eof(); rs.MoveNext()) names << rs.Text(QStringLiteral("Name"));
    return names.join(QStringLiteral(", "));
}

// A kind's name column: tutors are shown by their display names.
QString nameColumn(EntityKind kind)
{
    return kind == EntityKind::Tutor ? QStringLiteral("DisplayName") : QStringLiteral("Name");
}

// The names of the kind in one slot, in the engine's text order:
// "SELECT DisplayName AS Name FROM Tutor, TutorSlot WHERE Tutor.ID = TutorSlot.TutorID AND TutorSlot.SlotID = ?
// ORDER BY DisplayName" for tutors.
QString namesOfSlot(EntityKind kind)
{
    return QStringLiteral("SELECT %1 AS Name FROM %2, %2Slot WHERE %2.ID = %2Slot.%2ID AND %2Slot.SlotID = ? "
                          "ORDER BY %1")
        .arg(nameColumn(kind), TypeName(kind));
}

// The same for every slot of a timetable at once, ordered by slot and then
// as above.
QString namesOfTimetable(EntityKind kind)
{
    return QStringLiteral("SELECT %2Slot.SlotID AS SlotID, %1 AS Name FROM Slot, %2Slot, %2 "
                          "WHERE Slot.TimetableID = ? AND %2Slot.SlotID = Slot.ID AND %2.ID = %2Slot.%2ID "
                          "ORDER BY %2Slot.SlotID, %1")
        .arg(nameColumn(kind), TypeName(kind));
}

// "Class 7B" from a row holding the type and the four owners' names; "" for another type.
QString timetableName(const clsSQLiteRecordset& rs)
{
    const QString type = rs.Text(QStringLiteral("type"));
    if (!KindOfType(type)) return {};
    return type + QLatin1Char(' ') + rs.Text(type + QStringLiteral("Name"));
}

int32_t count(const QString& sql, int32_t id)
{
    const auto rs = SQLite().Execute(sql, {id});
    return rs.Eof() ? 0 : rs.Long(QStringLiteral("tot"));
}

} // namespace

QString StripAMPM(const QTime& dt)
{
    return TimeText::ClockTime(dt, Timetable_Time12Hour);
}

QString FormatTimeTitle(const QTime& StartTime, int32_t Duration)
{
    const QTime end = StartTime.addSecs(qint64(Duration) * 60);
    return StripAMPM(StartTime) + QStringLiteral(" - ") + StripAMPM(end);
}

QString FormatSlotText(int32_t SlotID, const QString& sViewBy)
{
    const QString tutors = joinedNames(namesOfSlot(EntityKind::Tutor), SlotID);
    const QString subjects = joinedNames(namesOfSlot(EntityKind::Subject), SlotID);
    const QString rooms = joinedNames(namesOfSlot(EntityKind::Room), SlotID);
    const QString classes = joinedNames(namesOfSlot(EntityKind::Class), SlotID);
    return SlotTextOf(tutors, subjects, rooms, classes, sViewBy);
}

TimetableCellTexts::TimetableCellTexts(int32_t timetableID, const QString& sViewBy) : viewBy_(sViewBy)
{
    if (SlotTextOf({}, {}, {}, {}, sViewBy).isEmpty()) return; // a type that shows no text
    for (const EntityKind kind : AllEntityKinds)
        if (TypeName(kind) != sViewBy) readNames(kind, timetableID);
}

// The names of the kind in every slot of the timetable, each slot's in the
// order a cell's own statement gives them.
void TimetableCellTexts::readNames(EntityKind kind, int32_t timetableID)
{
    auto rs = SQLite().Execute(namesOfTimetable(kind), {timetableID});
    for (; !rs.Eof(); rs.MoveNext())
        names_[rs.Long(QStringLiteral("SlotID"))][size_t(kind)] << rs.Text(QStringLiteral("Name"));
}

QString TimetableCellTexts::Text(int32_t slotID) const
{
    const auto found = names_.find(slotID);
    if (found == names_.end()) return SlotTextOf({}, {}, {}, {}, viewBy_);
    const auto joined = [&](EntityKind kind) { return found->second[size_t(kind)].join(QStringLiteral(", ")); };
    return SlotTextOf(joined(EntityKind::Tutor), joined(EntityKind::Subject), joined(EntityKind::Room),
                      joined(EntityKind::Class), viewBy_);
}

QString SlotTextOf(const QString& tutors, const QString& subjects, const QString& rooms, const QString& classes,
                   const QString& sViewBy)
{
    const bool tutorView = sViewBy == QLatin1String("Tutor");
    const bool classView = sViewBy == QLatin1String("Class");
    const bool roomView = sViewBy == QLatin1String("Room");
    if (!tutorView && !classView && !roomView) return {};
    const QString& first = tutorView ? classes : tutors;
    const QString& third = roomView ? classes : rooms;
    // One allocation: a name may be a megabyte long.
    QString text;
    text.reserve(first.size() + subjects.size() + third.size() + 2 * kLineBreak.size());
    text.append(first).append(kLineBreak).append(subjects).append(kLineBreak).append(third);
    return text;
}

QString GetTimetableName(int32_t TTID)
{
    // Joined to all four entity tables: a timetable whose owner was deleted has no name.
    const auto rs = SQLite().Execute(
        QStringLiteral("SELECT timetable.id AS id, type, Tutor.name AS TutorName, subject.name AS SubjectName, "
                       "Room.name AS RoomName, Class.name AS ClassName FROM timetable, tutor, subject, room, class "
                       "WHERE timetable.tutorid = tutor.id AND timetable.subjectid = subject.id "
                       "AND timetable.roomid = room.id AND timetable.classid = class.id AND timetable.id = ?"),
        {TTID});
    return rs.Eof() ? QString() : timetableName(rs);
}

std::vector<NamedRow> AllTimetableNames()
{
    static KeptRead<std::vector<NamedRow>> kept({"Timetable", "Tutor", "Subject", "Room", "Class"},
                                                ReadAllTimetableNames);
    return kept.Get();
}

std::vector<NamedRow> ReadAllTimetableNames()
{
    std::vector<NamedRow> timetables;
    auto rs = SQLite().Execute(QStringLiteral(
        "SELECT timetable.id AS id, type, Tutor.name AS TutorName, subject.name AS SubjectName, "
        "Room.name AS RoomName, Class.name AS ClassName, "
        "tutor.id IS NOT NULL AND subject.id IS NOT NULL AND room.id IS NOT NULL AND class.id IS NOT NULL AS owned "
        "FROM timetable LEFT JOIN tutor ON timetable.tutorid = tutor.id "
        "LEFT JOIN subject ON timetable.subjectid = subject.id LEFT JOIN room ON timetable.roomid = room.id "
        "LEFT JOIN class ON timetable.classid = class.id ORDER BY timetable.id"));
    for (; !rs.Eof(); rs.MoveNext())
        timetables.push_back(
            {rs.Long(QStringLiteral("id")), rs.Long(QStringLiteral("owned")) ? timetableName(rs) : QString()});
    return timetables;
}

int32_t GetTotalDayTitlesForTimetable(int32_t TimetableID)
{
    return count(QStringLiteral("SELECT COUNT(*) AS tot FROM timetable, daytitle "
                                "WHERE daytitle.timetableid = timetable.id AND timetable.id = ?"),
                 TimetableID);
}

int32_t GetTotalTimeTitlesForTimetable(int32_t TimetableID)
{
    return count(QStringLiteral("SELECT COUNT(*) AS tot FROM timetable, timetitle "
                                "WHERE timetitle.timetableid = timetable.id AND timetable.id = ?"),
                 TimetableID);
}

int32_t GetTotalSlotsForTimetable(int32_t TimetableID)
{
    const auto rs = SQLite().Execute(QStringLiteral("SELECT id FROM timetable WHERE id = ?"), {TimetableID});
    if (rs.Eof()) return 0;
    return GetTotalDayTitlesForTimetable(TimetableID) * GetTotalTimeTitlesForTimetable(TimetableID);
}

int32_t GetTotalAllocatedSlotsForTimetable(int32_t TimetableID)
{
    return count(QStringLiteral("SELECT COUNT(*) AS tot FROM slot, subjectslot "
                                "WHERE slot.id = subjectslot.slotid AND slot.timetableid = ?"),
                 TimetableID);
}

} // namespace ModMain
