/*
 * Supplies one fixed table of hard strings for tests of every place that shows a user's text:
 * markup and entities, very long runs, blanks, tabs and line breaks, right-to-left text, emoji and
 * combining marks. The table is a function-local static, so it is built once on the first call to
 * HostileNames and every later caller gets a reference to the same vector. The large entries are
 * therefore allocated only once per test program. Each entry pairs a label for test output with
 * the text to try.
 */
#pragma once

// Names as users and other tools write them, each named for what it tries:
// the one set that every place showing a user's text is tried with.
#include <QString>

#include <vector>

// A label naming the case in test output, such as a SCOPED_TRACE, paired with the text that is
// tried.
struct HostileName {
    const char* what;
    QString name;
};

inline const std::vector<HostileName>& HostileNames()
{
    static const std::vector<HostileName> names{
        {"markup", QStringLiteral("<h1>BIG</h1>")},
        {"an escaped entity", QStringLiteral("&amp;lt;")},
        {"an ampersand", QStringLiteral("Art & Design")},
        {"10,000 letters", QStringLiteral("Abcdefghij").repeated(1000)},
        {"a 1 MB word", QString(1 << 20, QLatin1Char('m'))},
        {"1 MB of words", QStringLiteral("Upper school ").repeated(80'000)},
        {"15,000 CJK letters", QStringLiteral("\u6F22").repeated(15'000)},
        {"8,400 joined emoji", QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467").repeated(8'400)},
        {"20,000 letters with two marks", QStringLiteral("e\u0301\u0323").repeated(20'000)},
        {"trailing blanks", QStringLiteral("Year 7   ")},
        {"2,000 trailing blanks", QStringLiteral("Ms Baker") + QString(2'000, QLatin1Char(' '))},
        {"300 trailing tabs", QStringLiteral("Ms Baker") + QString(300, QLatin1Char('\t'))},
        {"a tab", QStringLiteral("Lab\t3")},
        {"CR LF", QStringLiteral("Upper\r\nschool")},
        {"LF", QStringLiteral("Upper\nschool")},
        {"a lone CR", QStringLiteral("Upper\rschool")},
        {"right-to-left",
         QStringLiteral("\u05DE\u05EA\u05DE\u05D8\u05D9\u05E7\u05D4 \u05DC\u05DB\u05D9\u05EA\u05D4 7")},
        {"emoji", QStringLiteral("Choir \U0001F3B5\U0001F3B6")},
        {"joined emoji", QStringLiteral("Family \U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466 club")},
        {"combining marks", QStringLiteral("Ame\u0301lie e\u0301te\u0301 Zu\u0308rich")},
        {"a run of flags",
         QStringLiteral("Flags ")
             + QStringLiteral("\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7\U0001F1EF\U0001F1F5").repeated(100)},
        {"a long stack of marks",
         QStringLiteral("Z") + QStringLiteral("\u0336\u0315\u0322").repeated(30) + QStringLiteral("algo")},
    };
    return names;
}
