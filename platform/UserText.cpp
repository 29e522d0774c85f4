#include "platform/UserText.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace UserText {
namespace {

bool isBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(QChar::LineSeparator)
        || c == QChar(QChar::ParagraphSeparator);
}

// The text's lines as `Lines` reads them, each a view of the text, until
// `count` are read: a line of a million letters costs a scan for its end.
template <typename Take>
void forEachLine(QStringView text, qsizetype count, Take take)
{
    qsizetype start = 0;
    for (qsizetype i = 0, taken = 0; taken < count; ++i) {
        if (i < text.size() && !isBreak(text[i])) continue;
        take(text.sliced(start, i - start));
        ++taken;
        if (i >= text.size()) break;
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
}

qsizetype weightOfUnits(qsizetype units, Weigh weigh)
{
    const qsizetype squared = units * units;
    return weigh == Weigh::Width ? std::min(squared, kHairsPerEm) : squared;
}

QString startOf(QStringView text, qsizetype most)
{
    if (text.size() <= most) return text.toString();
    return text.first(CharacterStartAtOrBefore(text, std::max<qsizetype>(0, most))).toString();
}

QString endOf(QStringView text, qsizetype most)
{
    if (text.size() <= most) return text.toString();
    return text.sliced(CharacterStartAtOrAfter(text, text.size() - std::max<qsizetype>(0, most))).toString();
}

QString bounded(QStringView text, qsizetype most)
{
    if (text.size() <= most) return text.toString();
    const qsizetype keep = std::max<qsizetype>(0, most - 1);
    const qsizetype tail = keep / 2;
    return startOf(text, keep - tail) + Ellipsis + endOf(text, tail);
}

// What `Kept` keeps of a text: its start and end units, or all of it.
struct Cut {
    qsizetype head = 0, tail = 0;
    bool whole = true;
};

Cut cutOf(QStringView text, qsizetype most, Weigh weigh)
{
    const qsizetype head = UnitsAtStart(text, most, weigh);
    if (head == text.size()) return {};
    const qsizetype tail = UnitsAtEnd(text, most, weigh);
    if (head + tail >= text.size()) return {};
    return {head, tail, false};
}

QString withEllipsis(QStringView text, const Cut& cut)
{
    QString shown;
    shown.reserve(cut.head + 1 + cut.tail);
    shown.append(text.first(cut.head)).append(Ellipsis).append(text.last(cut.tail));
    return shown;
}

QString kept(QStringView text, qsizetype most, Weigh weigh)
{
    const Cut cut = cutOf(text, most, weigh);
    return cut.whole ? text.toString() : withEllipsis(text, cut);
}

// The weight of the characters of `piece`, which starts on a character's
// start, added to `weight` while it stays within `most`, first to last or
// (`backward`) last to first: the units of those it holds, and whether a
// character ended them.
struct Weighed {
    qsizetype units = 0;
    bool stopped = false;
};
Weighed weighPiece(QStringView piece, bool pieceEndsText, qsizetype most, Weigh weigh, qsizetype& weight,
                   bool backward)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, piece.data(), piece.size());
    if (backward) finder.toEnd();
    // Forward, a boundary read within a character of the piece's end may be
    // the piece's own end; backward, the piece ends where a character does.
    const qsizetype sure = backward || pieceEndsText ? piece.size() : piece.size() - 2;
    qsizetype last = finder.position();
    for (;;) {
        const qsizetype next = backward ? finder.toPreviousBoundary() : finder.toNextBoundary();
        if (next < 0 || (!backward && next > sure)) break;
        const qsizetype units = std::abs(next - last);
        weight += weightOfUnits(units, weigh);
        if (units > kLongestCharacter || weight > most) return {backward ? piece.size() - last : last, true};
        last = next;
    }
    return {backward ? piece.size() - last : last, false};
}

qsizetype screensLargest(bool height)
{
    int most = 0;
    for (const QScreen* screen : QGuiApplication::screens())
        most = std::max(most, height ? screen->geometry().height() : screen->geometry().width());
    return most > 0 ? most : (height ? 1080 : 1920);
}

} // namespace

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString TabsAsBlanks(QString text)
{
    return text.replace(QLatin1Char('\t'), QLatin1Char(' '));
}

QStringList Lines(const QString& text)
{
    QStringList lines;
    forEachLine(text, text.size() + 1, [&](QStringView line) { lines << line.toString(); });
    return lines;
}

QStringList FirstLines(const QString& text, qsizetype count, qsizetype perLine)
{
    QStringList lines;
    forEachLine(text, count, [&](QStringView line) { lines << bounded(line, perLine); });
    return lines;
}

QString OneLine(const QString& text)
{
    return TabsAsBlanks(Lines(text).join(QLatin1Char(' ')));
}

QString WithLineFeeds(const QString& text)
{
    return Lines(text).join(QLatin1Char('\n'));
}

QString StartOf(const QString& text, qsizetype most)
{
    return text.size() <= most ? text : startOf(text, most);
}

QString EndOf(const QString& text, qsizetype most)
{
    return text.size() <= most ? text : endOf(text, most);
}

QString Bounded(const QString& text, qsizetype most)
{
    return text.size() <= most ? text : bounded(text, most);
}

qsizetype WeightOf(QStringView character, Weigh weigh)
{
    return weightOfUnits(character.size(), weigh);
}

// Read in pieces from the start, each from where the last one's characters
// ended: every boundary is read as the whole text reads it.
qsizetype UnitsAtStart(QStringView text, qsizetype most, Weigh weigh)
{
    qsizetype at = 0, weight = 0, span = 2 * kLongestCharacter;
    while (at < text.size()) {
        const qsizetype to = std::min(text.size(), at + span);
        const Weighed piece = weighPiece(text.sliced(at, to - at), to == text.size(), most, weigh, weight, false);
        at += piece.units;
        if (piece.stopped || piece.units == 0) return at;
        span *= 2;
    }
    return text.size();
}

// Read in pieces from the end, each from a character's start found near it.
qsizetype UnitsAtEnd(QStringView text, qsizetype most, Weigh weigh)
{
    qsizetype end = text.size(), weight = 0, span = 2 * kLongestCharacter;
    while (end > 0) {
        const qsizetype from = std::min(end, CharacterStartAtOrAfter(text, std::max<qsizetype>(0, end - span)));
        const Weighed piece = weighPiece(text.sliced(from, end - from), true, most, weigh, weight, true);
        end -= piece.units;
        if (piece.stopped || piece.units == 0) break;
        span *= 2;
    }
    return text.size() - end;
}

QString Kept(const QString& text, qsizetype most, Weigh weigh)
{
    const Cut cut = cutOf(text, most, weigh);
    return cut.whole ? text : withEllipsis(text, cut);
}

Room OneLineRoom(qreal width, const QFontMetricsF& metrics)
{
    return {width, 1, metrics.height(), false};
}

Room LinesRoom(qreal width, qsizetype lines, const QFontMetricsF& metrics, bool wraps)
{
    return {width, std::max<qsizetype>(0, lines), metrics.height(), wraps};
}

Room AreaRoom(const QSizeF& size, const QFontMetricsF& metrics, bool wraps)
{
    const qreal shortest = std::max<qreal>(1, metrics.lineSpacing() / 2);
    const auto lines = qsizetype(std::clamp<qreal>(size.height(), 0, 1e6) / shortest) + 2;
    return {size.width(), lines, metrics.height(), wraps};
}

Room ScreenRoom(const QFontMetricsF& metrics)
{
    return AreaRoom(QSizeF(screensLargest(false), screensLargest(true)), metrics);
}

Room ScreenLineRoom(const QFontMetricsF& metrics)
{
    return OneLineRoom(screensLargest(false), metrics);
}

int EntryTextMargin(const QWidget& view)
{
    return view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
}

// An em more than the room's width: a character the room's edge cuts
// still shows in part.
qsizetype HairsAcross(const Room& room)
{
    const qreal hair = std::max<qreal>(room.em, 1e-3) / kHairsPerEm;
    return qsizetype(std::ceil(std::clamp<qreal>(room.width, 0, 1e7) / hair)) + kHairsPerEm;
}

QStringList ShownLines(const QString& text, const Room& room)
{
    const qsizetype perLine = HairsAcross(room) * (room.wraps ? room.lines : 1);
    QStringList lines;
    forEachLine(text, room.lines, [&](QStringView line) { lines << kept(line, perLine, Weigh::Width); });
    return lines;
}

QString Shown(const QString& text, const Room& room)
{
    return ShownLines(text, room).join(QLatin1Char('\n'));
}

QString ShownOnOneLine(const QString& text, const Room& room)
{
    return OneLine(Kept(text, HairsAcross(room), Weigh::Width));
}

QString LaidOut(const QString& text, const Room& room)
{
    return Kept(text, std::min(kCostAtEachEnd, HairsAcross(room) * room.lines), Weigh::Cost);
}

} // namespace UserText
