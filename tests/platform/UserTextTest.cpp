// A user's text is read the same way in every place: its lines, its one-line
// form, and cuts that keep every character whole, flags included, checked
// against a reading of the whole text.
#include "platform/UserText.h"

#include "support/HostileNames.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

#include <vector>

namespace user_text_test {

using UserText::Weigh;

const QString kFlag = QStringLiteral("\U0001F1E9\U0001F1EA"); // two regional indicators
const QString kLoneLetter = QStringLiteral("\U0001F1EB"); // one, which pairs with none
const QString kFamily = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
const QString kMark = QStringLiteral("\u0301");

bool RegionalAt(const QString& text, qsizetype at)
{
    return at >= 0 && at + 1 < text.size() && text[at].unicode() == 0xD83C && text[at + 1].unicode() >= 0xDDE6
        && text[at + 1].unicode() <= 0xDDFF;
}

// Where a character starts in `text`, read from its start: the reference.
// Qt 6.4's reading pairs a run of flags straight after a pictograph from
// its second letter; the font pairs them from the first, and so does this.
class Whole {
public:
    explicit Whole(const QString& text) : size_(text.size()), at_(size_t(text.size()) + 1)
    {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        for (qsizetype p = 0; p <= size_; ++p) {
            finder.setPosition(p);
            at_[size_t(p)] = finder.isAtBoundary();
        }
        for (qsizetype run = 0; run < size_; ++run) {
            if (!RegionalAt(text, run) || RegionalAt(text, run - 2)) continue;
            qsizetype end = run;
            while (RegionalAt(text, end)) end += 2;
            for (qsizetype p = run + 1; p < end; ++p) at_[size_t(p)] = (p - run) % 4 == 0;
        }
    }
    bool At(qsizetype p) const { return p >= 0 && p <= size_ && at_[size_t(p)]; }
    qsizetype AtOrBefore(qsizetype p) const
    {
        while (!At(p)) --p;
        return p;
    }
    qsizetype AtOrAfter(qsizetype p) const
    {
        while (!At(p)) ++p;
        return p;
    }

private:
    qsizetype size_;
    std::vector<bool> at_;
};

// A text as a place shows it: its start and its end, whole characters of
// `text`, with "…" between where the middle is left out.
::testing::AssertionResult KeepsStartAndEnd(const QString& text, const QString& shown, const Whole& whole)
{
    if (shown == text) return ::testing::AssertionSuccess();
    const qsizetype mark = shown.indexOf(UserText::Ellipsis);
    if (mark < 0) return ::testing::AssertionFailure() << "cut without an ellipsis";
    const QString head = shown.left(mark);
    const QString tail = shown.mid(mark + 1);
    if (!text.startsWith(head) || !text.endsWith(tail))
        return ::testing::AssertionFailure() << "not the text's start and end";
    if (!whole.At(head.size()))
        return ::testing::AssertionFailure() << "start cut inside a character at " << head.size();
    if (!whole.At(text.size() - tail.size()))
        return ::testing::AssertionFailure() << "end cut inside a character at " << text.size() - tail.size();
    return ::testing::AssertionSuccess();
}

struct Text {
    std::string what;
    QString text;
};

// The hostile names, and runs of flags of every length around the cuts'
// sizes, starting on a flag's first letter or its second.
std::vector<Text> TextsToCut()
{
    std::vector<Text> texts;
    for (const HostileName& name : HostileNames()) texts.push_back({name.what, name.name});
    std::vector<qsizetype> counts{63, 64, 65, 127, 128, 129, 299};
    for (qsizetype flags = 1; flags <= 40; ++flags) counts.push_back(flags);
    for (const qsizetype flags : counts)
        for (const QString& before : {QString(), QStringLiteral("x"), kLoneLetter})
            texts.push_back({std::to_string(flags) + " flags after \"" + before.toStdString() + "\"",
                             before + kFlag.repeated(flags) + QStringLiteral(" end")});
    texts.push_back({"a megabyte of flags", kLoneLetter + kFlag.repeated(1 << 18)});
    for (const qsizetype flags : {1, 2, 3, 16, 17, 65})
        texts.push_back({std::to_string(flags) + " flags after a pictograph",
                         QStringLiteral("Party \U0001F389") + kFlag.repeated(flags) + QStringLiteral("\U0001F389")
                             + kLoneLetter + kFlag.repeated(flags)});
    texts.push_back(
        {"a character of 2,000 marks",
         QStringLiteral("Zalgo ") + QStringLiteral("e") + kMark.repeated(2000) + QStringLiteral(" and on")});
    texts.push_back({"joined emoji after a long stack",
                     QStringLiteral("\U0001F600") + kMark.repeated(100) + QStringLiteral("\u200D\U0001F600 ")
                         + kFamily.repeated(40)});
    return texts;
}

// Every cut of every kind, at sizes around those the places use and around
// the characters' lengths, keeps the text's start and end whole.
TEST(UserText, EveryCutKeepsEveryCharacterWhole)
{
    const QFontMetricsF metrics(QApplication::font());
    for (const Text& t : TextsToCut()) {
        SCOPED_TRACE(t.what);
        const Whole whole(t.text);
        const QStringList firstLines = UserText::Lines(t.text).mid(0, 3);
        std::vector<Whole> wholeLines;
        for (const QString& line : firstLines) wholeLines.emplace_back(line);
        std::vector<qsizetype> sizes{63, 64, 65, 66, 67, 128, 129, 130, 1000, 4099};
        for (qsizetype most = 0; most <= 24; ++most) sizes.push_back(most);
        for (const qsizetype most : sizes) {
            SCOPED_TRACE(most);
            const QString start = UserText::StartOf(t.text, most);
            ASSERT_TRUE(t.text.startsWith(start));
            ASSERT_LE(start.size(), most < t.text.size() ? most : t.text.size());
            ASSERT_TRUE(whole.At(start.size()));
            const QString end = UserText::EndOf(t.text, most);
            ASSERT_TRUE(t.text.endsWith(end));
            ASSERT_LE(end.size(), std::max<qsizetype>(most, 0));
            ASSERT_TRUE(whole.At(t.text.size() - end.size()));
            ASSERT_TRUE(KeepsStartAndEnd(t.text, UserText::Bounded(t.text, most), whole));
            for (const Weigh weigh : {Weigh::Width, Weigh::Cost})
                ASSERT_TRUE(KeepsStartAndEnd(t.text, UserText::Kept(t.text, most, weigh), whole));
            const UserText::Room room = UserText::OneLineRoom(qreal(most), metrics);
            for (const auto place : {UserText::WholeText::Tip, UserText::WholeText::MessageBox})
                ASSERT_TRUE(KeepsStartAndEnd(t.text, UserText::LaidOut(t.text, room, place), whole));
            const QStringList cut = UserText::FirstLines(t.text, 3, most);
            ASSERT_EQ(cut.size(), firstLines.size());
            for (qsizetype i = 0; i < cut.size(); ++i)
                ASSERT_TRUE(KeepsStartAndEnd(firstLines[i], cut[i], wholeLines[size_t(i)]));
        }
    }
}

// Where a character starts, read from any place of the text, is where the
// whole text's reading puts it: in runs of flags of either parity, joined
// emoji, a joiner after a letter, prefixed letters, Korean syllables from
// their letters, a pictograph whose marks outrun any piece read, and flags
// straight after a pictograph; only after a character longer than any cut
// keeps may a cut find a later place.
TEST(UserText, CharacterStartsAreTheWholeTextsAtEveryPlace)
{
    const QString texts[] = {
        kFlag.repeated(5) + kLoneLetter,
        kLoneLetter + kFlag.repeated(5) + QStringLiteral("a") + kFlag.repeated(3),
        QStringLiteral("a\u200D\U0001F600b\U0001F600\u200D\U0001F600") + kFamily + kMark,
        QStringLiteral("\u0600a\u0600") + kFlag + QStringLiteral("\u1100\u1161\u11A8x\r\n") + kMark,
        QStringLiteral("\U0001F600") + kMark.repeated(150) + QStringLiteral("\u200D\U0001F600 ") + kFlag.repeated(40),
        QStringLiteral("e") + kMark.repeated(300) + QStringLiteral("\u200D\U0001F600 \U0001F44D\U0001F3FD"),
        QStringLiteral("\xD83Dx\xDE00") + kFlag + QChar(0xD83C) + kFlag,
        QStringLiteral("\U0001F389") + kFlag.repeated(3) + QStringLiteral("\U0001F389") + kLoneLetter
            + kFlag.repeated(3) + QStringLiteral("\U0001F389") + kFlag + kMark + kFlag,
    };
    for (const QString& text : texts) {
        const Whole whole(text);
        for (qsizetype p = 0; p <= text.size(); ++p) {
            ASSERT_EQ(UserText::CharacterStartAtOrBefore(text, p), whole.AtOrBefore(p)) << p;
            // Only a character longer than any cut keeps may end later.
            const qsizetype after = UserText::CharacterStartAtOrAfter(text, p);
            const qsizetype expected = whole.AtOrAfter(p);
            ASSERT_TRUE(whole.At(after)) << p;
            if (after != expected) {
                ASSERT_GT(after, expected) << p;
                ASSERT_GT(expected - whole.AtOrBefore(expected - 1), UserText::kLongestCharacter) << p;
            }
        }
    }
}

// A character counts by its weight: what shows at the start is as much as
// weighs `most`, and no character more.
TEST(UserText, KeptWeighsEachCharacter)
{
    const QString flags = kFlag.repeated(100);
    // 16 hairs or 16 to lay out a flag: 200 keeps 12 flags at each end.
    for (const Weigh weigh : {Weigh::Width, Weigh::Cost})
        EXPECT_EQ(UserText::Kept(flags, 200, weigh), kFlag.repeated(12) + UserText::Ellipsis + kFlag.repeated(12));
    // A joined family is as wide as a flag at least, but costs 64 to lay out.
    const QString families = kFamily.repeated(100);
    EXPECT_EQ(UserText::UnitsAtStart(families, 200, Weigh::Width), 12 * kFamily.size());
    EXPECT_EQ(UserText::UnitsAtStart(families, 200, Weigh::Cost), 3 * kFamily.size());
    // A pictograph of the colour emoji font costs as a flag to lay out,
    // though it takes the room of two units.
    const QString pleading = QStringLiteral("\U0001F97A");
    EXPECT_EQ(UserText::WeightOf(pleading, Weigh::Cost), UserText::WeightOf(kFlag, Weigh::Cost));
    EXPECT_EQ(UserText::WeightOf(pleading, Weigh::Width), 4);
    // A character longer than any place keeps is left out whole.
    const QString stack = QStringLiteral("ab") + QStringLiteral("c") + kMark.repeated(500) + QStringLiteral("de");
    EXPECT_EQ(UserText::Kept(stack, 100, Weigh::Width),
              QStringLiteral("ab") + UserText::Ellipsis + QStringLiteral("de"));
    EXPECT_EQ(UserText::Kept(QStringLiteral("short"), 5, Weigh::Width), QStringLiteral("short"));
}

// A room keeps every character that can show in it: a text it shows whole
// comes back whole, and a longer one as its start and end; no more lines
// than the room shows.
TEST(UserText, ARoomKeepsWhatItCanShow)
{
    const QFontMetricsF metrics(QApplication::font());
    for (const HostileName& name : HostileNames()) {
        SCOPED_TRACE(name.what);
        const QStringList lines = UserText::Lines(name.name);
        qreal widest = 0;
        for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
        const QSizeF size(widest, qreal(lines.size()) * metrics.lineSpacing());
        if (widest < 4000) {
            EXPECT_EQ(UserText::ShownLines(name.name, UserText::AreaRoom(size, metrics)), lines);
        }
        // A room narrower than the name: its start fills the room's width.
        const UserText::Room small = UserText::AreaRoom(QSizeF(300, 10), metrics);
        const QStringList shown = UserText::ShownLines(name.name, small);
        EXPECT_LE(shown.size(), small.lines);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(KeepsStartAndEnd(lines[i], shown[i], Whole(lines[i])));
            const QString start = shown[i].section(UserText::Ellipsis, 0, 0);
            EXPECT_GE(metrics.horizontalAdvance(start), std::min<qreal>(300, metrics.horizontalAdvance(lines[i])));
        }
    }
    EXPECT_EQ(UserText::ShownOnOneLine(QStringLiteral("Lab\t3\r\nHall"), UserText::ScreenLineRoom(metrics)),
              QStringLiteral("Lab 3 Hall"));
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
    EXPECT_EQ(UserText::FirstLines(QStringLiteral("Ms\rBaker\r\n"), 9, 100),
              UserText::Lines(QStringLiteral("Ms\rBaker\r\n")));
}

// Blanks end a line only where no letter follows them on it; the breaks stay.
TEST(UserText, BlanksAtLineEndsAreDroppedAndNothingElse)
{
    const struct {
        QString text, kept;
    } cases[] = {
        {QStringLiteral("Ms Baker"), QStringLiteral("Ms Baker")},
        {QStringLiteral("Ms Baker") + QString(2'000, QLatin1Char(' ')), QStringLiteral("Ms Baker")},
        {QStringLiteral(" Ms \t\r\nBaker\t\rHall \n"), QStringLiteral(" Ms\r\nBaker\rHall\n")},
        {QStringLiteral("\u00A0Lab\u00A0"), QStringLiteral("\u00A0Lab\u00A0")}, // a no-break space is no blank
        {QStringLiteral("  \n  "), QStringLiteral("\n")},
    };
    for (const auto& c : cases) EXPECT_EQ(UserText::WithoutBlanksAtLineEnds(c.text), c.kept) << c.text.toStdString();
}

// A cell of three names a megabyte each shows the start and end of each.
TEST(UserText, FirstLinesCutEachLineAlone)
{
    const QString tutor = QStringLiteral("Dr ") + QString(1 << 20, QLatin1Char('a')) + QStringLiteral(" Jones");
    const QString subject = QStringLiteral("Maths ") + kFlag.repeated(1 << 18);
    const QString text = tutor + QStringLiteral("\r\n") + subject + QStringLiteral("\rHall\nLab");
    const QStringList lines = UserText::FirstLines(text, 3, 100);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], UserText::Bounded(tutor, 100));
    EXPECT_EQ(lines[1], UserText::Bounded(subject, 100));
    EXPECT_EQ(lines[2], QStringLiteral("Hall"));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" Jones")));
    EXPECT_TRUE(lines[1].endsWith(kFlag.repeated(12)));
}

} // namespace user_text_test
