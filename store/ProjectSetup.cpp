#include "store/ProjectSetup.h"

#include "platform/core/AppPath.h"
#include "store/ModMain.h"
#include "store/Project.h"
#include "store/TimeText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ProjectSetup {
namespace {

// Title row sizes of a new project's lines, in twips.
constexpr int kPeriodWidth = 1600;
constexpr int kPeriodHeight = 600;
constexpr int kDaySize = 600;
constexpr int kNormal = 1; // SpecialID of an ordinary line

// A failure to make the user's file, named by the user's path.
CopyResult failure(const QString& doing, const QString& path, const QFileDevice& file)
{
    return {false, doing + u' ' + path + QStringLiteral(": ") + file.errorString(), int(file.error())};
}

// A target refused before the copy, which leaves it as it was (or not there).
CopyResult refused(const QString& target, const QString& reason)
{
    const QString doing = QFileInfo::exists(target) ? QStringLiteral("Cannot replace ")
                                                    : QStringLiteral("Cannot create ");
    return {false, doing + target + QStringLiteral(".\r\n") + reason, 0};
}

// Writes the template to a new file of a name no other file has, in the
// target's folder, and renames it over the target in one step: at every
// moment the target is the old file whole or the new one whole, and a
// failure leaves the old file and nothing else.
CopyResult writeTemplateTo(const QString& target)
{
    QFile blank(AppPath::File(QStringLiteral("blank.db")));
    if (!blank.open(QIODevice::ReadOnly)) return failure(QStringLiteral("Cannot read"), blank.fileName(), blank);
    QSaveFile copy(target);
    copy.setDirectWriteFallback(false);
    if (!copy.open(QIODevice::WriteOnly)) return failure(QStringLiteral("Cannot create"), target, copy);
    const QByteArray bytes = blank.readAll();
    if (blank.error() != QFileDevice::NoError) return failure(QStringLiteral("Cannot read"), blank.fileName(), blank);
    if (copy.write(bytes) != bytes.size() || !copy.commit())
        return failure(QStringLiteral("Cannot write"), target, copy);
    // The template may stand read-only in the program's folder; a project must be writable.
    QFile::setPermissions(target, QFile::permissions(target) | QFile::ReadOwner | QFile::WriteOwner);
    return {true, {}, 0};
}

std::vector<Template> templates(const QString& sql)
{
    auto rs = ModMain::SQLite().Execute(sql);
    std::vector<Template> list;
    for (; !rs.Eof(); rs.MoveNext()) list.push_back({rs.Long(QStringLiteral("id")), rs.Text(QStringLiteral("name"))});
    return list;
}

std::vector<QString> itemNames(const QString& sql, int32_t templateId)
{
    auto rs = ModMain::SQLite().Execute(sql, {templateId});
    std::vector<QString> names;
    for (; !rs.Eof(); rs.MoveNext()) names.push_back(rs.Text(QStringLiteral("name")));
    return names;
}

int32_t saveTemplate(const QString& table, const QString& title, const std::vector<QString>& items)
{
    auto& db = ModMain::SQLite();
    clsSQLite::Transaction t(db);
    db.Execute(QStringLiteral("INSERT INTO %1 (name) VALUES (?)").arg(table), {title});
    const int32_t id = db.GetInsertID();
    const QString insertItem = QStringLiteral("INSERT INTO %1Item (%1ID,name,Pos) VALUES (?,?,?)").arg(table);
    for (size_t i = 0; i < items.size(); ++i) db.Execute(insertItem, {id, items[i], qlonglong(i)});
    t.Commit();
    return id;
}

int minuteOfDay(const QTime& t)
{
    return t.hour() * 60 + t.minute();
}

void writePeriods(const std::vector<QTime>& boundaries)
{
    for (size_t i = 0; i + 1 < boundaries.size(); ++i)
        ModMain::SQLite().Execute(
            QStringLiteral("INSERT INTO ProjectTimeTitle (StartTime,Duration,Width,Height,SpecialID,Pos) "
                           "VALUES (?,?,?,?,?,?)"),
            {TimeText::FormatPeriodStart(boundaries[i]),
             QString::number(MinutesBetween(boundaries[i], boundaries[i + 1])), kPeriodWidth, kPeriodHeight, kNormal,
             qlonglong(i + 1)});
}

void writeDays(const std::vector<QString>& days)
{
    for (size_t i = 0; i < days.size(); ++i)
        ModMain::SQLite().Execute(
            QStringLiteral("INSERT INTO ProjectDayTitle (DOW,Height,Width,SpecialID,Pos) VALUES (?,?,?,?,?)"),
            {days[i], kDaySize, kDaySize, kNormal, qlonglong(i + 1)});
}

} // namespace

CopyResult CopyTemplate(const QString& target)
{
    if (const Project::OpenResult reserved = Project::Reserve(target); !reserved)
        return refused(target, reserved.Reason());
    const CopyResult result = writeTemplateTo(target);
    if (!result.ok) Project::Close(); // gives up the mark with the file untouched
    return result;
}

std::vector<Template> DayTemplates()
{
    return templates(QStringLiteral("SELECT id, name FROM DOWTemplate ORDER BY id;"));
}

std::vector<Template> HourTemplates()
{
    return templates(QStringLiteral("SELECT id, name FROM HourTemplate ORDER BY id;"));
}

std::vector<QString> DayTemplateDays(int32_t templateId)
{
    return itemNames(QStringLiteral("SELECT name FROM DOWTemplateItem WHERE DOWTemplateID = ? ORDER BY pos"),
                     templateId);
}

std::vector<QTime> HourTemplateTimes(int32_t templateId)
{
    std::vector<QTime> times;
    for (const QString& name : itemNames(
             QStringLiteral("SELECT name FROM hourtemplateitem WHERE hourtemplateid = ? ORDER BY pos"), templateId))
        times.push_back(TimeText::ParseOrMidnight(name));
    return times;
}

int32_t SaveDayTemplate(const QString& title, const std::vector<QString>& days)
{
    return saveTemplate(QStringLiteral("DOWTemplate"), title, days);
}

int32_t SaveHourTemplate(const QString& title, const std::vector<QTime>& times)
{
    std::vector<QString> texts;
    for (const QTime& t : times) texts.push_back(TimeText::Format(t));
    return saveTemplate(QStringLiteral("HourTemplate"), title, texts);
}

const std::vector<HourSpan>& BuiltInHourSpans()
{
    static const std::vector<HourSpan> spans = {
        {QStringLiteral("8.00am to 3.00pm"), QTime(8, 0), QTime(15, 0)},
        {QStringLiteral("7.00am to 4.00pm"), QTime(7, 0), QTime(16, 0)},
        {QStringLiteral("8.00am to 4.00pm"), QTime(8, 0), QTime(16, 0)},
        {QStringLiteral("9.00am to 5.00pm"), QTime(9, 0), QTime(17, 0)},
    };
    return spans;
}

std::vector<QTime> SpanTimes(const QTime& start, const QTime& end, int stepMinutes)
{
    std::vector<QTime> times;
    if (stepMinutes <= 0) return times;
    const int last = minuteOfDay(end);
    for (int m = minuteOfDay(start); m <= last; m += stepMinutes) times.push_back(QTime(m / 60, m % 60));
    return times;
}

int MinutesBetween(const QTime& from, const QTime& to)
{
    return minuteOfDay(to) - minuteOfDay(from);
}

void WriteProjectTitles(const std::vector<QTime>& boundaries, const std::vector<QString>& days)
{
    clsSQLite::Transaction t(ModMain::SQLite());
    writePeriods(boundaries);
    writeDays(days);
    t.Commit();
}

std::optional<int32_t> FirstTimetableID()
{
    // The first one made, whatever index the engine reads the table through.
    const auto rs = ModMain::SQLite().Execute(QStringLiteral("SELECT ID FROM Timetable ORDER BY ID LIMIT 1;"));
    if (rs.Eof()) return std::nullopt;
    return rs.Long(QStringLiteral("ID"));
}

} // namespace ProjectSetup
