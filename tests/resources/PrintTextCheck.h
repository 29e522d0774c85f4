#pragma once
// How a fitted cell text keeps the words of its text, checked against a
// plain form of the rule: whole, or at the smallest size only the words
// too wide for the box shortened, or, where that is too tall, each line,
// as many lines as the box's height holds. No lines taller than the box.

#include "resources/PrintText.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

inline QStringList TextWords(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.split(blanks, Qt::SkipEmptyParts);
}

inline QStringList TextParagraphs(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("\\r\\n|\\r|\\n"));
    return text.split(breaks);
}

// The words wrapped greedily, each line measured whole; a word too wide by
// itself is shortened with "…" on a line of its own.
inline QStringList WordsShortenedLines(const QFontMetricsF& metrics, double width, const QString& text)
{
    QStringList lines;
    for (const QString& paragraph : TextParagraphs(text)) {
        const QStringList words = TextWords(paragraph);
        QString line;
        for (const QString& word : words) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (metrics.horizontalAdvance(longer) <= width) {
                line = longer;
                continue;
            }
            if (!line.isEmpty()) lines << line;
            line = word;
            if (metrics.horizontalAdvance(word) <= width) continue;
            lines << metrics.elidedText(word, Qt::ElideRight, width);
            line.clear();
        }
        if (!line.isEmpty() || words.isEmpty()) lines << line;
    }
    return lines;
}

enum class Kept { Whole, WordsShortened, LinesShortened };

// Checks that the fitted text keeps the rule, and tells which way it went.
inline Kept ExpectWordsKept(const QSizeF& box, const QString& text, const PrintText::Fitted& f)
{
    const QFontMetricsF metrics(f.font);
    for (const QString& line : f.lines) EXPECT_LE(metrics.horizontalAdvance(line), box.width()) << line.toStdString();
    const QStringList paragraphs = TextParagraphs(text);
    EXPECT_GE(f.font.pixelSize(), PrintText::kSmallestPoints * 20);
    if (f.whole) {
        EXPECT_EQ(TextWords(f.lines.join(QLatin1Char(' '))), TextWords(text)) << "words whole and in order";
        EXPECT_GE(f.lines.size(), paragraphs.size());
        EXPECT_LE(double(f.lines.size()) * f.lineHeight, box.height());
        return Kept::Whole;
    }
    EXPECT_EQ(f.font.pixelSize(), PrintText::kSmallestPoints * 20);
    const QStringList wrapped = WordsShortenedLines(metrics, box.width(), text);
    if (double(wrapped.size()) * f.lineHeight <= box.height()) {
        EXPECT_EQ(f.lines.join(QLatin1Char('|')).toStdString(), wrapped.join(QLatin1Char('|')).toStdString())
            << "only the words too wide shortened";
        return Kept::WordsShortened;
    }
    // The first lines of the text, as many as fit (one at least), each whole or cut at its end.
    const qsizetype kept = f.lines.size();
    EXPECT_GE(kept, 1);
    EXPECT_LE(kept, paragraphs.size());
    if (kept > 1) {
        EXPECT_LE(double(kept) * f.lineHeight, box.height()) << "lines no taller than the box";
    }
    if (kept < paragraphs.size()) {
        EXPECT_GT(double(kept + 1) * f.lineHeight, box.height()) << "a line that fits left out";
    }
    bool wordsLeftOut = false;
    for (qsizetype n = kept; n < paragraphs.size(); ++n)
        wordsLeftOut = wordsLeftOut || !TextWords(paragraphs[n]).isEmpty();
    for (qsizetype n = 0; n < std::min(kept, paragraphs.size()); ++n) {
        const QString whole = TextWords(paragraphs[n]).join(QLatin1Char(' '));
        const QString& line = f.lines[n];
        const bool cut = line.endsWith(QChar(0x2026)) && whole.left(line.size() - 1) == line.chopped(1);
        EXPECT_TRUE(line == whole || cut) << line.toStdString();
        if (n == kept - 1 && wordsLeftOut) {
            EXPECT_TRUE(cut) << "the last line tells that words follow: " << line.toStdString();
        }
    }
    return Kept::LinesShortened;
}
