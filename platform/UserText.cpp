#include "platform/UserText.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace UserText {
namespace {

const QChar kEllipsis(0x2026);

// How far on either side of a cut the characters around it are read: more
// than any character a name holds but a zalgo stack.
constexpr qsizetype kAround = 64;

bool isBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(QChar::LineSeparator)
        || c == QChar(QChar::ParagraphSeparator);
}

// The character boundary at or before `at`, found among the characters
// around it alone, so a cut costs the same in a text of any length.
qsizetype boundaryAtOrBefore(const QString& text, qsizetype at)
{
    if (at <= 0) return 0;
    if (at >= text.size()) return text.size();
    const qsizetype from = std::max<qsizetype>(0, at - kAround);
    const qsizetype to = std::min<qsizetype>(text.size(), at + kAround);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + from, to - from);
    finder.setPosition(at - from);
    if (finder.isAtBoundary()) return at;
    const qsizetype previous = finder.toPreviousBoundary();
    if (previous > 0 || from == 0) return from + std::max<qsizetype>(previous, 0);
    // A character longer than the window: never split a surrogate pair.
    return text[at].isLowSurrogate() ? at - 1 : at;
}

} // namespace

QStringList Lines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isBreak(text[i])) continue;
        lines << text.mid(start, i - start);
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    lines << text.mid(start);
    return lines;
}

QStringList FirstLines(const QString& text, qsizetype count, qsizetype perLine)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; lines.size() < count; ++i) {
        if (i < text.size() && !isBreak(text[i])) continue;
        const qsizetype length = i - start;
        // Only the ends of a long line are copied before it is cut.
        lines << (length <= perLine + 2 * kAround
                      ? Bounded(text.mid(start, length), perLine)
                      : Bounded(text.mid(start, perLine + kAround) + text.mid(i - perLine - kAround, perLine + kAround),
                                perLine));
        if (i >= text.size()) break;
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    return lines;
}

QString OneLine(const QString& text)
{
    QString line = Lines(text).join(QLatin1Char(' '));
    line.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return line;
}

QString WithLineFeeds(const QString& text)
{
    return Lines(text).join(QLatin1Char('\n'));
}

QString StartOf(const QString& text, qsizetype most)
{
    if (text.size() <= most) return text;
    return text.left(boundaryAtOrBefore(text, std::max<qsizetype>(0, most)));
}

QString EndOf(const QString& text, qsizetype most)
{
    if (text.size() <= most) return text;
    const qsizetype at = text.size() - std::max<qsizetype>(0, most);
    qsizetype cut = boundaryAtOrBefore(text, at);
    // Cutting before `at` would keep more than asked: take the next boundary.
    if (cut < at) {
        const qsizetype to = std::min<qsizetype>(text.size(), at + kAround);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + cut, to - cut);
        finder.setPosition(at - cut);
        const qsizetype next = finder.toNextBoundary();
        cut = next < 0 ? to : cut + next;
    }
    return text.mid(cut);
}

QString Bounded(const QString& text, qsizetype most)
{
    if (text.size() <= most) return text;
    const qsizetype keep = std::max<qsizetype>(0, most - 1);
    const qsizetype tail = keep / 2;
    return StartOf(text, keep - tail) + kEllipsis + EndOf(text, tail);
}

} // namespace UserText
