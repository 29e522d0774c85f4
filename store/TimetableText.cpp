#include "store/TimetableText.h"

#include "store/EntityKind.h"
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
    const QString tutors = joinedNames(
        QStringLiteral("SELECT DisplayName AS Name FROM Tutor, TutorSlot WHERE Tutor.ID = TutorSlot.TutorID "
                       "AND TutorSlot.SlotID = ? ORDER BY DisplayName"),
        SlotID);
    const QString subjects = joinedNames(
        QStringLiteral("SELECT Name FROM Subject, SubjectSlot WHERE Subject.ID = SubjectSlot.SubjectID "
                       "AND SubjectSlot.SlotID = ? ORDER BY Name"),
        SlotID);
    const QString rooms = joinedNames(QStringLiteral("SELECT Name FROM Room, RoomSlot WHERE Room.ID = RoomSlot.RoomID "
                                                     "AND RoomSlot.SlotID = ? ORDER BY Name"),
                                      SlotID);
    const QString classes = joinedNames(
        QStringLiteral("SELECT Name FROM Class, ClassSlot WHERE Class.ID = ClassSlot.ClassID "
                       "AND ClassSlot.SlotID = ? ORDER BY Name"),
        SlotID);
    return SlotTextOf(tutors, subjects, rooms, classes, sViewBy);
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
    return first + kLineBreak + subjects + kLineBreak + third;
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
    if (rs.Eof()) return {};
    const QString type = rs.Text(QStringLiteral("type"));
    if (!KindOfType(type)) return {};
    return type + QLatin1Char(' ') + rs.Text(type + QStringLiteral("Name"));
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
