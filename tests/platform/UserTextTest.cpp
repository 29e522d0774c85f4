// A user's text is read the same way in every place: its lines, its one-line
// form, and a cut that keeps every character whole.
#include "platform/UserText.h"

#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

namespace {

// Every cut of `piece` ends where a character ends in `whole`.
bool CutBetweenCharacters(const QString& whole, qsizetype at)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, whole);
    finder.setPosition(at);
    return finder.isAtBoundary();
}

TEST(UserText, LinesEndAtEveryKindOfBreak)
{
    struct Case {
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        {QStringLiteral("Ms Baker"), {QStringLiteral("Ms Baker")}},
        {QStringLiteral("Ms\r\nBaker"), {QStringLiteral("Ms"), QStringLiteral("Baker")}},
        {QStringLiteral("Ms\nBaker"), {QStringLiteral("Ms"), QStringLiteral("Baker")}},
        {QStringLiteral("Ms\rBaker"), {QStringLiteral("Ms"), QStringLiteral("Baker")}},
        {QStringLiteral("Ms\r\rBaker\n"), {QStringLiteral("Ms"), QString(), QStringLiteral("Baker"), QString()}},
        {QStringLiteral("Ms") + QChar(QChar::LineSeparator) + QStringLiteral("Baker"),
         {QStringLiteral("Ms"), QStringLiteral("Baker")}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserText::Lines(c.text), c.lines) << c.text.toStdString();
        EXPECT_EQ(UserText::WithLineFeeds(c.text), c.lines.join(QLatin1Char('\n')));
    }
    EXPECT_EQ(UserText::OneLine(QStringLiteral("Lab\t3\r\nHall\rB")), QStringLiteral("Lab 3 Hall B"));
}

TEST(UserText, BoundedKeepsStartAndEndWithWholeCharacters)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    const QString joined = QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB"); // woman technologist
    const QString marked = QStringLiteral("e") + QChar(0x0301) + QChar(0x0323);
    for (const QString& piece : {emoji, joined, marked, QStringLiteral("a")}) {
        const QString whole = QStringLiteral("x") + piece.repeated(5000);
        for (const qsizetype most : {2, 7, 40, 41, 101}) {
            const QString shown = UserText::Bounded(whole, most);
            ASSERT_LE(shown.size(), most + 1) << most;
            ASSERT_TRUE(shown.startsWith(QStringLiteral("x"))) << most;
            const qsizetype mark = shown.indexOf(QChar(0x2026));
            ASSERT_GE(mark, 0);
            EXPECT_TRUE(CutBetweenCharacters(whole, mark)) << most;
            EXPECT_TRUE(CutBetweenCharacters(whole, whole.size() - (shown.size() - mark - 1))) << most;
            EXPECT_TRUE(whole.endsWith(shown.mid(mark + 1)));
        }
    }
    EXPECT_EQ(UserText::Bounded(QStringLiteral("short"), 5), QStringLiteral("short"));
}

// A cell of three names a megabyte each shows the start and end of each.
TEST(UserText, FirstLinesCutEachLineAlone)
{
    const QString tutor = QStringLiteral("Dr ") + QString(1 << 20, QLatin1Char('a')) + QStringLiteral(" Jones");
    const QString subject = QStringLiteral("Maths ") + QString(1 << 20, QLatin1Char('b'));
    const QString text = tutor + QStringLiteral("\r\n") + subject + QStringLiteral("\rHall\nLab");
    const QStringList lines = UserText::FirstLines(text, 3, 100);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], UserText::Bounded(tutor, 100));
    EXPECT_EQ(lines[1], UserText::Bounded(subject, 100));
    EXPECT_EQ(lines[2], QStringLiteral("Hall"));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" Jones")));
    EXPECT_EQ(UserText::FirstLines(QStringLiteral("Ms\rBaker\r\n"), 9, 100), UserText::Lines(QStringLiteral("Ms\rBaker\r\n")));
}

} // namespace
