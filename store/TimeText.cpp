/*
 * Converts between QTime and the fixed time texts of project files and period titles, with its own
 * 12-hour arithmetic instead of locale formats. Parse accepts a wider set of forms than Format
 * writes.
 */
#include "store/TimeText.h"

#include <QRegularExpression>

namespace TimeText {
namespace {

int hour12(int h)
{
    // 0 becomes 12 and 13 becomes 1.
    const int h12 = h % 12;
    return h12 == 0 ? 12 : h12;
}

QString suffix(int h)
{
    return h < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
}

} // namespace

QString Format(const QTime& t)
{
    // The hour is unpadded while minutes and seconds are padded: 13:05:09 gives "1:05:09 PM".
    return QStringLiteral("%1:%2:%3 %4")
        .arg(hour12(t.hour()))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'))
        .arg(suffix(t.hour()));
}

QString FormatPeriodStart(const QTime& t)
{
    return Format(t) + QLatin1Char(' ');
}

std::optional<QTime> Parse(const QString& text)
{
    // Hours of one or two digits; minutes and seconds of exactly two, after
    // ":" or "."; an optional "AM"/"PM" (or "a"/"p", with or without dots).
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*(\d{1,2})(?:[:.](\d{2}))?(?:[:.](\d{2}))?\s*(?:([AaPp])\.?\s*(?:[Mm]\.?)?)?\s*$)"));
    const auto m = pattern.match(text);
    if (!m.hasMatch()) return std::nullopt;
    int h = m.captured(1).toInt();
    const int min = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    const int sec = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const QString ampm = m.captured(4).toUpper();
    // "8" is refused while "8 PM" and "8:00" pass.
    if (ampm.isEmpty() && m.captured(2).isEmpty()) return std::nullopt; // a bare number is no time
    if (!ampm.isEmpty()) {
        if (h < 1 || h > 12) return std::nullopt;
        // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
        h = (h % 12) + (ampm == QLatin1String("P") ? 12 : 0);
    }
    const QTime t(h, min, sec);
    // Catches values out of range such as "25:00" or a minute of 61.
    if (!t.isValid()) return std::nullopt;
    return t;
}

QTime ParseOrMidnight(const QString& text)
{
    return Parse(text).value_or(QTime(0, 0));
}

QString ShortTime(const QTime& t, bool twelveHour)
{
    const QString clock = ClockTime(t, twelveHour);
    // Only the 12-hour form gets the AM/PM suffix.
    return twelveHour ? clock + QLatin1Char(' ') + suffix(t.hour()) : clock;
}

QString ClockTime(const QTime& t, bool twelveHour)
{
    return QStringLiteral("%1:%2")
        .arg(twelveHour ? hour12(t.hour()) : t.hour())
        .arg(t.minute(), 2, 10, QLatin1Char('0'));
}

} // namespace TimeText
