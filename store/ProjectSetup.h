#pragma once

#include <QString>
#include <QTime>

#include <cstdint>
#include <optional>
#include <vector>

// What the New Project wizard reads from and writes into a new project
// file: the copy of blank.db, the saved day and hour templates, and the
// project's own days and periods.
namespace ProjectSetup {

// Copies blank.db from the program's folder to `target`, replacing a file
// of that name in one step (a rename over it), so a failing copy, or an end
// of the program half-way, leaves what was there. Closes the open project
// first and marks `target` as in use by this program (Project::Reserve); a
// project that another program has open is not replaced. The description
// of a failure names `target`, never a file of the program's own making.
struct CopyResult {
    bool ok = false;
    QString description; // why it failed
    int number = 0; // the file error's code
};
CopyResult CopyTemplate(const QString& target);

// A saved day or hour template, as the wizard lists it.
struct Template {
    int32_t id = 0;
    QString name;
};

std::vector<Template> DayTemplates(); // in row order
std::vector<Template> HourTemplates(); // in row order
// A template's days, or times, in their stored order. A stored time that
// does not read as one counts as midnight.
std::vector<QString> DayTemplateDays(int32_t templateId);
std::vector<QTime> HourTemplateTimes(int32_t templateId);

// Saves a new template with its items (Pos from 0) in one write; returns its id.
int32_t SaveDayTemplate(const QString& title, const std::vector<QString>& days);
int32_t SaveHourTemplate(const QString& title, const std::vector<QTime>& times);

// The four built-in hour spans: list text, first and last boundary.
struct HourSpan {
    QString text;
    QTime start;
    QTime end;
};
const std::vector<HourSpan>& BuiltInHourSpans();

// The boundaries start, start + step, ... up to and including `end` when a
// step lands on it; never a shorter last period, never past midnight.
std::vector<QTime> SpanTimes(const QTime& start, const QTime& end, int stepMinutes);

// Whole minutes from `from` to `to` (negative when `to` is earlier).
int MinutesBetween(const QTime& from, const QTime& to);

// Writes the project's periods (one per pair of neighbouring boundaries)
// and then its days, each numbered from 1 in the order given, in one write.
// Fewer than two boundaries give no period; no days give no day.
void WriteProjectTitles(const std::vector<QTime>& boundaries, const std::vector<QString>& days);

// The first timetable the engine returns (no order asked for), if any.
std::optional<int32_t> FirstTimetableID();

} // namespace ProjectSetup
