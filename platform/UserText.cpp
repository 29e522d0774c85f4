/*
 * Bounds what laying out a user's text can cost. It splits text into lines at \n, \r, \r\n and the
 * Unicode line and paragraph separators, and cuts a long text to its start and end around an
 * ellipsis. A font's metrics and the screens' sizes become a Room, whose width is counted in
 * hairs, fixed fractions of an em. Most public functions return the text as given when it is
 * within its limit, and otherwise pass it to the private helpers.
 */
#include "platform/UserText.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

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
    // The end of the text counts as a final break, so an empty text yields one empty line and a
    // text ending in a break yields a trailing empty one; "a\r\nb" yields "a" and "b".
    for (qsizetype i = 0, taken = 0; taken < count; ++i) {
        if (i < text.size() && !isBreak(text[i])) continue;
        take(text.sliced(start, i - start));
        ++taken;
        if (i >= text.size()) break;
        // A \r\n pair is one break, so no empty line appears between its two characters.
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
}

QString startOf(QStringView text, qsizetype most)
{
    if (text.size() <= most) return text.toString();
    // A negative `most` counts as zero, and the cut falls where CharacterStartAtOrBefore places
    // it, at or before `most`.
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
    // One unit of `most` is left for the ellipsis, and the start takes the odd unit: with `most`
    // 10, keep is 9, the end gets 4 and the start 5.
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
    // When the kept start and end meet or overlap, the whole text shows, since showing both would
    // repeat characters.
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

qsizetype screensLargest(bool height)
{
    int most = 0;
    for (const QScreen* screen : QGuiApplication::screens())
        most = std::max(most, height ? screen->geometry().height() : screen->geometry().width());
    // With no screens, or screens of zero size, the largest size falls back to 1920 by 1080.
    return most > 0 ? most : (height ? 1080 : 1920);
}

} // namespace

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString WithoutBlanksAtLineEnds(const QString& text)
{
    QString kept;
    // Copying starts only at the first line that ends in blanks, so a text with none is returned
    // untouched.
    qsizetype copied = 0; // the text before this is in `kept`
    bool dropped = false;
    const auto dropBlanksBefore = [&](qsizetype end) {
        qsizetype from = end;
        while (from > copied && IsBlank(text[from - 1])) --from;
        if (from == end) return;
        kept += QStringView(text).sliced(copied, from - copied);
        copied = end;
        dropped = true;
    };
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isBreak(text[i])) dropBlanksBefore(i);
    dropBlanksBefore(text.size());
    if (!dropped) return text;
    kept += QStringView(text).sliced(copied);
    return kept;
}

QString TabsAsBlanks(QString text)
{
    return text.replace(QLatin1Char('\t'), QLatin1Char(' '));
}

QStringList Lines(const QString& text)
{
    QStringList lines;
    // A text of n units holds at most n + 1 lines, so this count reads every line.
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
    // Lines are counted as if each were half a line spacing high, plus two, so the room never
    // holds too few. A height of 1080 with a spacing of 20 gives 1080 / 10 + 2 = 110 lines, and
    // the clamp keeps a huge or negative height from overflowing the count.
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
    // The floor on em avoids dividing by zero. With em 20, a 1920-pixel width gives ceil(1920 /
    // (20 / kHairsPerEm)) + kHairsPerEm = 97 × kHairsPerEm hairs.
    const qreal hair = std::max<qreal>(room.em, 1e-3) / kHairsPerEm;
    return qsizetype(std::ceil(std::clamp<qreal>(room.width, 0, 1e7) / hair)) + kHairsPerEm;
}

QStringList ShownLines(const QString& text, const Room& room)
{
    // In a wrapping room one source line may fill every line, so it gets the hairs of all of them.
    // Only `room.lines` source lines are read.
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
    // The text is cut before its lines are joined, so OneLine scans only what was kept.
    return OneLine(Kept(text, HairsAcross(room), Weigh::Width));
}

qsizetype CostAtEachEnd(WholeText place)
{
    return place == WholeText::Tip ? 1000 : 2560;
}

QString LaidOut(const QString& text, const Room& room, WholeText place)
{
    // The limit is the smaller of the place's cap and the hairs of the room's lines. For a
    // screen-sized room the product is large, so the cap usually governs.
    return Kept(text, std::min(CostAtEachEnd(place), HairsAcross(room) * room.lines), Weigh::Cost);
}

} // namespace UserText
