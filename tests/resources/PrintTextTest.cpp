// Fitting a cell's text into its box: the largest size that holds it whole,
// else at the smallest size only the words too wide for the box shortened,
// else the box's lines shared among the text's lines (or its first lines,
// one each, where they are more than the box holds); a box too narrow for
// "…" showing the start of its text; and drawing it inside the box only.
#include "resources/PrintText.h"
#include "PrintTextCheck.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include "PrintTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// The lines drawn, each cut at its end written "…" where the lines
// expected have "…", and each starting with what an expected line ending
// with "*" starts with written as that: where a line is cut depends on the
// font.
QString LinesAsExpected(QStringList drawn, const QStringList& expected)
{
    for (qsizetype n = 0; n < std::min(drawn.size(), expected.size()); ++n) {
        if (expected[n] == QStringLiteral("…") && drawn[n].endsWith(QChar(0x2026))) drawn[n] = QStringLiteral("…");
        if (expected[n].endsWith(QLatin1Char('*')) && drawn[n].startsWith(expected[n].chopped(1))) drawn[n] = expected[n];
    }
    return drawn.join(QLatin1Char('|'));
}

// Whether Times New Roman prints as Liberation Serif, which has its widths:
// the lines some tests expect break where those widths break them.
bool TimesWidthsInstalled()
{
    const QFontInfo printed(PrintText::FontOf({QStringLiteral("Times New Roman"), 12, false}, 12));
    return printed.family() == QStringLiteral("Liberation Serif");
}

constexpr const char* kNoTimesWidths =
    "the lines expected need Liberation Serif in place of Times New Roman (Debian package fonts-liberation2)";

TEST(PrintText, KeepsWholeEveryWordThatFits)
{
    if (!TimesWidthsInstalled()) GTEST_SKIP() << kNoTimesWidths;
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
        {"no height", teacher, {1180, 200}, Kept::LinesShortened, 0, {"Dr Chandrasekhar…"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PrintText::Fitted f = PrintText::Fit(style, c.box, c.text);
        EXPECT_EQ(ExpectWordsKept(c.box, c.text, f), c.kept);
        EXPECT_EQ(f.whole, c.kept == Kept::Whole);
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(LinesAsExpected(f.lines, c.lines).toStdString(), c.lines.join(QLatin1Char('|')).toStdString());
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

// The box drawn at 5 twips to a pixel, with 1000 twips of white around it.
constexpr double kPixelsPerTwip = 0.2;

QImage Drawn(const QSizeF& size, const std::function<void(QPainter&, const QRectF&)>& draw)
{
    const QRectF box(QPointF(1000, 1000), size);
    QImage image(int((size.width() + 2000) * kPixelsPerTwip), int((size.height() + 2000) * kPixelsPerTwip),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kPixelsPerTwip, kPixelsPerTwip);
    painter.setPen(Qt::black);
    draw(painter, box);
    painter.end();
    return image;
}

// Ink of the fitted text drawn in its box: inside the box (the pixels it
// touches) and in the white around it.
Ink InkOf(const QSizeF& size, const PrintText::Fitted& fitted)
{
    const QImage image = Drawn(size, [&fitted](QPainter& p, const QRectF& box) { PrintText::Draw(p, box, fitted); });
    const QRectF box(QPointF(1000, 1000) * kPixelsPerTwip, size * kPixelsPerTwip);
    const QRect pixels(QPoint(int(std::floor(box.left())), int(std::floor(box.top()))),
                       QPoint(int(std::ceil(box.right())) - 1, int(std::ceil(box.bottom())) - 1));
    return CountInk(image, pixels, 160);
}

// A cell with fewer lines than its text at the smallest size keeps the
// first lines of the text, one each, the last ending with "…" where words
// follow, and draws nothing outside it. A line at 6 points is 138 twips
// high.
TEST(PrintText, KeepsTheLinesThatFitTheCell)
{
    const PrintText::Style style{QStringLiteral("Times New Roman"), 12, false};
    const QString baker = QStringLiteral("Ms Baker\r\nGeography\r\nHall");
    QString sixty;
    for (int n = 1; n <= 60; ++n) sixty += QStringLiteral("Line %1\r\n").arg(n);
    const QString mixed = QStringLiteral("Ms\tBaker\rGeography\n\n\tHall \r\n");
    struct Case {
        const char* what;
        QString text;
        QSizeF box;
        QStringList lines; // "…" for a line cut inside a word
    };
    const Case cases[] = {
        {"three lines, a line and a half high", baker, {1180, 200}, {"Ms Baker…"}},
        {"three lines, two high", baker, {1180, 300}, {"Ms Baker", "Geography…"}},
        {"three lines, narrow and a line high", baker, {400, 200}, {"…"}},
        {"sixty lines in a cell", sixty, {1180, 940}, {"Line 1", "Line 2", "Line 3", "Line 4", "Line 5", "Line 6…"}},
        {"tabs and line breaks of every kind", mixed, {1180, 200}, {"Ms Baker…"}},
        {"an empty line last kept", mixed, {1180, 420}, {"Ms Baker", "Geography", "…"}},
        {"only empty lines left out", QStringLiteral("Ms Baker\r\n\r\n"), {1180, 200}, {"Ms Baker"}},
        {"not even a line high", baker, {1180, 100}, {"Ms Baker…"}},
        {"one line, not a line high", QStringLiteral("Room 101"), {1180, 100}, {"Room 101"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PrintText::Fitted f = PrintText::Fit(style, c.box, c.text);
        EXPECT_EQ(ExpectWordsKept(c.box, c.text, f), Kept::LinesShortened);
        EXPECT_EQ(LinesAsExpected(f.lines, c.lines).toStdString(), c.lines.join(QLatin1Char('|')).toStdString());
        const Ink ink = InkOf(c.box, f);
        EXPECT_GT(ink.inside, 0);
        EXPECT_EQ(ink.outside, 0);
    }
    // A lesson of three names 10,000 letters each keeps the start of each.
    const QSizeF box(1180, 420);
    const QString tall = QString(10000, QLatin1Char('A')) + QStringLiteral("\r\n") + QString(10000, QLatin1Char('B'))
        + QStringLiteral("\r\n") + QString(10000, QLatin1Char('C'));
    const PrintText::Fitted three = PrintText::Fit(style, box, tall);
    ExpectWordsKept(box, tall, three);
    ASSERT_EQ(three.lines.size(), 3);
    for (int n = 0; n < 3; ++n) {
        EXPECT_TRUE(three.lines[n].startsWith(QChar(u'A' + n))) << n;
        EXPECT_TRUE(three.lines[n].endsWith(QChar(0x2026))) << n;
    }
    const PrintText::Fitted empty = PrintText::Fit(style, {1180, 200}, QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(empty.lines, QStringList{QString()}) << "an empty cell shows no \"…\"";
    EXPECT_EQ(InkOf({1180, 200}, empty).inside, 0);
}

// The cells where a text printed blank, overlapping or cut to one line
// each: a word of 500,000 letters prints its start shortened with "…";
// boxes narrower than "…" (66 and 116 twips, 120 at 6 points) print the
// start of each line, a tab as a blank; and a three-line lesson that
// cannot be whole in five lines uses all five, the cut lines wrapped at
// words. Each draws ink inside its box and none outside.
TEST(PrintText, ShowsEveryTextOrItsStart)
{
    if (!TimesWidthsInstalled()) GTEST_SKIP() << kNoTimesWidths;
    const PrintText::Style style{QStringLiteral("Times New Roman"), 12, false};
    const QString lesson = QStringLiteral("Dr Alexandra Konstantinopoulou\r\nAdvanced Mathematics\r\nLab\t3");
    const QString longSubject =
        QStringLiteral("Dr Alexandra Konstantinopoulou\r\nAdvanced Mathematics and Further Statistics\r\nHall");
    const QString word(500000, QLatin1Char('x'));
    struct Case {
        const char* what;
        QString text;
        QSizeF box;
        QStringList lines; // "…" for a line cut with "…"
    };
    const Case cases[] = {
        {"500,000 letters", word, {940, 940}, {"…"}},
        {"500,000 letters, a line high", word, {940, 150}, {"…"}},
        {"a day, 66 twips", QStringLiteral("Monday"), {66, 940}, {"Monday"}},
        {"a day, 116 twips", QStringLiteral("Monday"), {116, 940}, {"Monday"}},
        {"a period, 66 twips", QStringLiteral("7:30 - 8:10"), {66, 940}, {"7:30", "-", "8:10"}},
        // Six lines for seven: the tutor's second line holds the rest of it, its start shown.
        {"a lesson, 116 twips", lesson, {116, 940},
         {"Dr", "Alexandra Konstantinopoulou", "Advanced", "Mathematics", "Lab", "3"}},
        {"a lesson, 66 twips, a line high", lesson, {66, 150}, {"Dr Alexandra*"}},
        {"a tab is a blank", QStringLiteral("Lab\t3"), {1180, 940}, {"Lab 3"}},
        // 6 points: 138 twips a line
        // The tutor needs two lines, the subject three: the subject's second ends with "…".
        {"a long subject, five lines", longSubject, {1000, 700},
         {"Dr Alexandra", "Konstantinopoulou", "Advanced", "…", "Hall"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PrintText::Fitted f = PrintText::Fit(style, c.box, c.text);
        ExpectWordsKept(c.box, c.text, f);
        EXPECT_EQ(LinesAsExpected(f.lines, c.lines).left(200).toStdString(),
                  c.lines.join(QLatin1Char('|')).toStdString());
        const Ink ink = InkOf(c.box, f);
        EXPECT_GT(ink.inside, 0);
        EXPECT_EQ(ink.outside, 0);
    }
}

// A line that fits its box is centred in it, emoji and mixed directions
// too; one cut to a box narrower than "…" shows its start: the text drawn
// from the box's left edge, or from its right edge where it runs from right
// to left, cut at the other. Each where Qt's own drawing puts it.
TEST(PrintText, ALineIsCentredOrShowsItsStart)
{
    const PrintText::Style style{QStringLiteral("Times New Roman"), 12, false};
    const QString hebrew = QStringLiteral("\u05DE\u05EA\u05DE\u05D8\u05D9\u05E7\u05D4");
    const struct {
        QString text;
        double width;
        Qt::Alignment side;
    } cases[] = {
        {QStringLiteral("Monday"), 66, Qt::AlignLeft},
        {hebrew, 66, Qt::AlignRight},
        {QStringLiteral("Choir \U0001F3B5\U0001F3B6"), 3000, Qt::AlignHCenter},
        {hebrew + QStringLiteral(" \U0001F469\u200D\U0001F4BB Coder"), 3000, Qt::AlignHCenter},
    };
    for (const auto& c : cases) {
        const QSizeF box(c.width, 150);
        const PrintText::Fitted f = PrintText::Fit(style, box, c.text);
        ASSERT_EQ(f.lines, QStringList{c.text});
        const QImage drawn = Drawn(box, [&f](QPainter& p, const QRectF& b) { PrintText::Draw(p, b, f); });
        const QImage placed = Drawn(box, [&](QPainter& p, const QRectF& b) {
            p.setClipRect(b);
            p.setFont(f.font);
            const double top = b.center().y() - f.lineHeight / 2;
            p.drawText(QRectF(b.left(), top, b.width(), f.lineHeight), c.side | Qt::AlignVCenter, c.text);
        });
        EXPECT_EQ(drawn, placed) << c.text.toStdString();
    }
}

// Whether a font here holds the first character of the line: Qt draws
// nothing for one that none holds (the packages the tests install have no
// Chinese font).
bool FirstCharacterHasAFont(const QString& line, const QFont& font)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, line.left(64));
    QTextLayout layout(line.left(std::max<qsizetype>(characters.toNextBoundary(), 0)), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        if (run.glyphIndexes().contains(0)) return false;
    return true;
}

// Names of every kind in boxes from narrower than "…" to a page wide: each
// kept by the rule, its first line showing where a font holds its letters,
// nothing drawn outside its box.
TEST(PrintText, HostileNamesStayInsideTheirBox)
{
    const PrintText::Style style{QStringLiteral("Times New Roman"), 12, false};
    const QSizeF boxes[] = {{66, 940}, {116, 150}, {940, 940}, {940, 100}, {9000, 300}};
    for (const auto& [what, text] : HostileNames())
        for (const QSizeF& box : boxes) {
            SCOPED_TRACE(std::string(what) + " in " + std::to_string(int(box.width())) + " x "
                         + std::to_string(int(box.height())));
            const PrintText::Fitted f = PrintText::Fit(style, box, text);
            ExpectWordsKept(box, text, f);
            ASSERT_FALSE(f.lines.isEmpty());
            EXPECT_FALSE(f.lines.front().isEmpty());
            const Ink ink = InkOf(box, f);
            if (FirstCharacterHasAFont(f.lines.front(), f.font)) {
                EXPECT_GT(ink.inside, 0);
            }
            EXPECT_EQ(ink.outside, 0);
        }
}

} // namespace
