#pragma once

#include <QString>
#include <QTime>

#include <optional>

// Times of day as project files store them: always "8:00:00 AM", whatever
// the user's locale, so a project reads the same on every machine. The
// period tables add one trailing blank.
namespace TimeText {

// "8:00:00 AM", "1:30:00 PM".
QString Format(const QTime& t);
// Format followed by the one blank of the period tables.
QString FormatPeriodStart(const QTime& t);

// Reads any time text a project or a user may hold: "8:00:00 AM",
// "8:00:00 AM " (trailing blank), "8:00am", "8 AM", "13:30", "13:30:15",
// "8.00 pm". Refuses the rest ("8:00 M", "12.5", "25:00", a bare number).
std::optional<QTime> Parse(const QString& text);

// Parse, or midnight when the text is not a time.
QTime ParseOrMidnight(const QString& text);

// "8:00 AM" (12-hour) or "8:00" / "13:30" (24-hour): the period titles' forms.
QString ShortTime(const QTime& t, bool twelveHour);

// Hours and minutes without any AM/PM: "1:05" for 1:05 PM in the 12-hour
// form, "13:05" in the 24-hour form; no leading zero on the hour.
QString ClockTime(const QTime& t, bool twelveHour);

} // namespace TimeText
