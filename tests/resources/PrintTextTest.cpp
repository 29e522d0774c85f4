// Fitting a cell's text into its box: the largest size that holds it whole,
// else at the smallest size only the words too wide for the box shortened,
// else each line shortened.
#include "resources/PrintText.h"
#include "PrintTextCheck.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

TEST(PrintText, KeepsWholeEveryWordThatFits)
{
    const PrintText::Style style{QStringLiteral("Times New Roman"), 12, false};
    const QString teacher = QStringLiteral("Dr Chandrasekhar\r\nMathematics\r\nGymnasium");
    const QString baker = QStringLiteral("Ms Baker\r\nGeography\r\nHall");
    struct Case {
        const char* what;
        QString text;
        QSizeF box;
        Kept kept;
        int points = 0; // kept whole: the style's size, or 0 for a smaller one
        QStringList lines = {}; // when given, the lines drawn, "…" for each one shortened
    };
    const Case cases[] = {
        {"short text", QStringLiteral("Room 101"), {1180, 940}, Kept::Whole, 12},
        {"empty cell", QString(), {1180, 940}, Kept::Whole, 12},
        {"wide cell", baker, {2000, 940}, Kept::Whole, 12, {"Ms Baker", "Geography", "Hall"}},
        {"three lines", teacher, {2000, 940}, Kept::Whole, 12},
        {"long word", QStringLiteral("Chandrasekhar"), {900, 940}, Kept::Whole},
        {"long day name", QStringLiteral("Wednesday"), {600, 660}, Kept::Whole},
        {"too many lines", teacher + QStringLiteral("\r\nPhysical Education"), {1180, 940}, Kept::Whole},
        // 6 points: "Ms Baker" 470 twips wide, "Geography" 533, a line 138 high
        {"narrow, tall", baker, {450, 940}, Kept::WordsShortened, 0, {"Ms", "Baker", "…", "Hall"}},
        {"narrow, tall, a line wide enough for two words", baker, {500, 940}, Kept::WordsShortened, 0,
         {"Ms Baker", "…", "Hall"}},
        {"a long word after a short one", QStringLiteral("Mrs Fitzgerald-Hughes"), {600, 940}, Kept::WordsShortened, 0,
         {"Mrs", "…"}},
        {"narrow three lines", teacher, {500, 940}, Kept::WordsShortened, 0, {"Dr", "…", "…", "…"}},
        {"narrow, short", baker, {450, 420}, Kept::LinesShortened, 0, {"…", "…", "Hall"}},
        {"no height", teacher, {1180, 200}, Kept::LinesShortened},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PrintText::Fitted f = PrintText::Fit(style, c.box, c.text);
        EXPECT_EQ(ExpectWordsKept(c.box, c.text, f), c.kept);
        EXPECT_EQ(f.whole, c.kept == Kept::Whole);
        if (!c.lines.isEmpty()) {
            QStringList drawn = f.lines;
            for (QString& line : drawn)
                if (line.endsWith(QChar(0x2026))) line = QStringLiteral("…");
            EXPECT_EQ(drawn.join(QLatin1Char('|')).toStdString(), c.lines.join(QLatin1Char('|')).toStdString());
        }
        if (c.kept != Kept::Whole) continue;
        if (c.points > 0) {
            EXPECT_EQ(f.font.pixelSize(), c.points * 20);
            continue;
        }
        EXPECT_LT(f.font.pixelSize(), 12 * 20);
        EXPECT_GE(f.font.pixelSize(), 6 * 20);
        if (TextWords(c.text).size() == 1) { // the largest size: one twip more and the word is too wide
            const QFontMetricsF larger(PrintText::FontOf(style, (f.font.pixelSize() + 1) / 20.0));
            EXPECT_GT(larger.horizontalAdvance(c.text), c.box.width());
        }
    }
}

} // namespace
