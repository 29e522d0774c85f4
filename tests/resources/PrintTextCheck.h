#pragma once
// How a fitted cell text keeps the words of its text, checked against a
// plain form of the rule: whole; or at the smallest size the lines of the
// text wrapped at words (a word too wide by itself shortened on a line of
// its own), each line of the text keeping one line of the box and the lines
// left over going in turn to those that need more, the last of each cut
// with "…"; or, where the text has more lines than the box, its first lines
// one each. A cut line ends with "…", or, where not even a character and
// "…" fit the box, is the start of what it cuts. The box's lines are used, and no
// more of them.

#include "platform/UserText.h"
#include "resources/PrintText.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

inline QStringList TextWords(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\v\\f\\r\\n\\x{2028}\\x{2029}]+"));
    return text.split(blanks, Qt::SkipEmptyParts);
}

inline QStringList TextParagraphs(const QString& text)
{
    return UserText::Lines(text);
}

// Whether a word is wider than the width; a word of thousands of letters
// is, by its start alone, so none is measured whole past what a line shows.
inline bool WiderThan(const QFontMetricsF& metrics, double width, const QString& word)
{
    return metrics.horizontalAdvance(UserText::StartOf(word, 4000)) > width;
}

// Whether not even the first character of the text and "…" fit the width.
inline bool NoRoomForACut(const QFontMetricsF& metrics, double width, const QString& text)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    const qsizetype first = characters.toNextBoundary();
    return metrics.horizontalAdvance(text.left(std::max<qsizetype>(first, 0)) + QChar(0x2026)) > width;
}

// `line` as the fitting cuts `whole`: whole where it fits and nothing
// follows; else the start of it ending with "…", or, where not even a
// character and "…" fit, only the start of it (the drawing cuts it).
inline bool IsCutOf(const QFontMetricsF& metrics, double width, const QString& line, const QString& whole, bool more)
{
    if (!more && line == whole) return true;
    const auto startsWhole = [&whole](const QString& start) { return start.isEmpty() || whole.startsWith(start); };
    if (NoRoomForACut(metrics, width, whole) && !line.isEmpty() && startsWhole(line)) return true;
    return line.endsWith(QChar(0x2026)) && startsWhole(line.chopped(1));
}

// One wrapped line of a paragraph: its words, or one word too wide alone.
struct WrappedLine {
    QString text;
    qsizetype from = 0; // the paragraph's first word on this line
    bool tooWide = false;
};

// The words of a paragraph wrapped greedily, each line measured whole, up
// to a number of lines: a megabyte of words is wrapped only as far as a box
// could show it.
struct WrappedParagraph {
    QStringList words;
    std::vector<WrappedLine> lines;
    bool more = false; // words left past the lines wrapped

    // The lines the paragraph needs, as far as they were counted.
    qsizetype Needed() const { return qsizetype(lines.size()) + (more ? 1 : 0); }
    // The paragraph's words from line `n` on; joined only when asked, as a
    // paragraph of a million letters has tens of thousands of lines.
    QString Rest(size_t n) const { return words.mid(lines[n].from).join(QLatin1Char(' ')); }
};

inline WrappedParagraph Wrapped(const QFontMetricsF& metrics, double width, const QString& paragraph, qsizetype most)
{
    WrappedParagraph wrapped{TextWords(paragraph), {}};
    std::vector<WrappedLine>& lines = wrapped.lines;
    for (qsizetype n = 0; n < wrapped.words.size(); ++n) {
        const QString& word = wrapped.words[n];
        const bool tooWide = WiderThan(metrics, width, word);
        if (!tooWide && !lines.empty() && !lines.back().tooWide) {
            const QString longer = lines.back().text + QLatin1Char(' ') + word;
            if (metrics.horizontalAdvance(longer) <= width) {
                lines.back().text = longer;
                continue;
            }
        }
        if (qsizetype(lines.size()) == most) {
            wrapped.more = true;
            break;
        }
        lines.push_back({word, n, tooWide});
    }
    if (lines.empty()) lines.push_back({});
    return wrapped;
}

enum class Kept { Whole, WordsShortened, LinesShortened };

// A line is no wider than the box, but the start of a text where not even
// a character and "…" fit, which the drawing cuts.
inline void ExpectWithin(const QFontMetricsF& metrics, double width, const QString& line)
{
    if (metrics.horizontalAdvance(line) <= width) return;
    EXPECT_TRUE(NoRoomForACut(metrics, width, line) && !line.endsWith(QChar(0x2026))) << line.left(100).toStdString();
}

// Checks that the fitted text keeps the rule, and tells which way it went.
inline Kept ExpectWordsKept(const QSizeF& box, const QString& text, const PrintText::Fitted& f)
{
    const QFontMetricsF metrics(f.font);
    for (const QString& line : f.lines) ExpectWithin(metrics, box.width(), line);
    const QStringList paragraphs = TextParagraphs(text);
    EXPECT_GE(f.font.pixelSize(), PrintText::kSmallestPoints * 20);
    if (f.whole) {
        EXPECT_EQ(TextWords(f.lines.join(QLatin1Char(' '))), TextWords(text)) << "words whole and in order";
        EXPECT_GE(f.lines.size(), paragraphs.size());
        EXPECT_LE(double(f.lines.size()) * f.lineHeight, box.height());
        return Kept::Whole;
    }
    EXPECT_EQ(f.font.pixelSize(), PrintText::kSmallestPoints * 20);
    const qsizetype rows = std::max<qsizetype>(1, qsizetype(box.height() / f.lineHeight));
    if (paragraphs.size() > rows) { // the first lines, one each
        EXPECT_EQ(f.lines.size(), rows) << "every line of the box used";
        bool wordsLeftOut = false;
        for (qsizetype n = rows; n < paragraphs.size(); ++n) wordsLeftOut = wordsLeftOut || !TextWords(paragraphs[n]).isEmpty();
        for (qsizetype n = 0; n < std::min(rows, f.lines.size()); ++n) {
            const QString whole = TextWords(paragraphs[n]).join(QLatin1Char(' '));
            EXPECT_TRUE(IsCutOf(metrics, box.width(), f.lines[n], whole, n == rows - 1 && wordsLeftOut))
                << n << ": " << f.lines[n].left(100).toStdString();
        }
        return Kept::LinesShortened;
    }
    std::vector<WrappedParagraph> wrapped;
    std::vector<qsizetype> shares;
    qsizetype needed = 0;
    for (const QString& paragraph : paragraphs) { // no paragraph gets more lines than the box has
        wrapped.push_back(Wrapped(metrics, box.width(), paragraph, rows));
        shares.push_back(1);
        needed += wrapped.back().Needed();
    }
    for (qsizetype left = rows - paragraphs.size(), n = 0; left > 0 && n < needed; ++n) // in turn, first to last
        for (size_t p = 0; p < wrapped.size() && left > 0; ++p)
            if (shares[p] < wrapped[p].Needed()) {
                ++shares[p];
                --left;
            }
    EXPECT_EQ(f.lines.size(), std::min(rows, needed)) << "every line of the box used, no more";
    qsizetype at = 0;
    for (size_t p = 0; p < wrapped.size() && at < f.lines.size(); ++p)
        for (qsizetype n = 0; n < shares[p] && at < f.lines.size(); ++n, ++at) {
            const WrappedLine& expected = wrapped[p].lines[size_t(n)];
            const bool last = n + 1 == shares[p] && shares[p] < wrapped[p].Needed();
            const QString whole = last ? wrapped[p].Rest(size_t(n)) : expected.text;
            EXPECT_TRUE(IsCutOf(metrics, box.width(), f.lines[at], whole, last || expected.tooWide))
                << "paragraph " << p << " line " << n << ": " << f.lines[at].left(100).toStdString() << " of "
                << whole.left(100).toStdString();
        }
    const bool allLines = needed <= rows && double(needed) * f.lineHeight <= box.height();
    return allLines ? Kept::WordsShortened : Kept::LinesShortened;
}
