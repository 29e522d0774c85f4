#include "platform/UserTips.h"

#include "platform/UserText.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QTextLayout>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cmath>

// A tip is laid out from no more of the text than it can show: a long
// text's start and end alone, so a million letters cost what a tip holds.

namespace UserTips {
namespace {

// A tip always shows at least its first line, "…" and its last line.
constexpr int kFewestLines = 3;

// A line of the tip and the height it takes as laid out, a fallback font's
// taller line (Chinese, emoji) included.
struct Line {
    QString text;
    qreal height = 0;
};
using Lines = QList<Line>;

// One line of the text in lines no wider than `width`, broken between words
// where it can and between characters where it must.
Lines wrapped(const QString& paragraph, const QFont& font, int width)
{
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    Lines lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setLeadingIncluded(true);
        lines.append({paragraph.mid(line.textStart(), line.textLength()), line.height()});
    }
    layout.endLayout();
    // The blanks a line was broken at would only widen it (Qt 6.4's layout
    // keeps them at the line's end).
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        while (lines[i].text.endsWith(QLatin1Char(' '))) lines[i].text.chop(1);
    return lines;
}

Lines wrappedText(const QString& text, const QFont& font, int width)
{
    Lines lines;
    for (const QString& paragraph : UserText::Lines(text)) lines << wrapped(paragraph, font, width);
    return lines;
}

// The UTF-16 units of the characters at the start of `text` (or at its end,
// `fromEnd`) that a tip may lay out, weighed by their cost: a joined emoji
// costs a tip's label hundreds of times what a letter does, so a tip holds
// a few dozen of them against a thousand letters.
qsizetype affordable(const QString& text, qsizetype cost, bool fromEnd)
{
    return fromEnd ? UserText::UnitsAtEnd(text, cost, UserText::Weigh::Cost)
                   : UserText::UnitsAtStart(text, cost, UserText::Weigh::Cost);
}

struct Split {
    int head = 0, tail = 0;
};

Split splitOf(int most)
{
    const int tail = (most - 1) / 2;
    return {most - 1 - tail, tail};
}

// The tip's lines: all of them when they fit in `most`, else the first and
// the last with "…" in place of those between. A text too long to lay out
// whole gives its lines from its affordable start and end alone: the last
// two lines of the start and the first line of the end, which may break
// where the whole text would not, are left out.
Lines shownLines(const QString& text, int most, const QFont& font, int width)
{
    const Split split = splitOf(most);
    const Line ellipsis{QString(UserText::Ellipsis), QFontMetricsF(font).lineSpacing()};
    const qsizetype cost = UserText::CostAtEachEnd(UserText::WholeText::Tip);
    if (affordable(text, 2 * cost, false) == text.size()) {
        const Lines lines = wrappedText(text, font, width);
        if (lines.size() <= most) return lines;
        return lines.mid(0, split.head) + Lines{ellipsis} + lines.mid(lines.size() - split.tail);
    }
    const Lines start = wrappedText(text.left(affordable(text, cost, false)), font, width);
    const Lines end = wrappedText(text.right(affordable(text, cost, true)), font, width);
    const qsizetype head = std::clamp<qsizetype>(start.size() - 2, 1, split.head);
    const qsizetype tail = std::clamp<qsizetype>(end.size() - 1, 1, split.tail);
    return start.mid(0, head) + Lines{ellipsis} + end.mid(end.size() - tail);
}

// Trailing blanks are drawn too: a line keeps only those that fit its width.
void fitBlanks(QString& line, const QFontMetrics& metrics, int width)
{
    if (line.isEmpty() || !line.back().isSpace() || metrics.horizontalAdvance(line) <= width) return;
    qsizetype text = line.size();
    while (text > 0 && line[text - 1].isSpace()) --text;
    qsizetype fits = text, over = line.size(); // binary search for the blanks kept
    while (over - fits > 1) {
        const qsizetype mid = (fits + over) / 2;
        (metrics.horizontalAdvance(line.left(mid)) <= width ? fits : over) = mid;
    }
    line.truncate(fits);
}

// Rich text that shows each line as its characters, blanks and all, and
// breaks only where the lines do.
QString asTyped(const Lines& lines)
{
    QStringList escaped;
    escaped.reserve(lines.size());
    for (const Line& line : lines) escaped << line.text.toHtmlEscaped();
    return QStringLiteral("<p style=\"white-space:pre\">") + escaped.join(QStringLiteral("<br>"))
        + QStringLiteral("</p>");
}

int heightOf(const Lines& lines)
{
    qreal height = 0;
    for (const Line& line : lines) height += line.height;
    return int(std::ceil(height));
}

QRect freeRoomAt(const QPoint& globalPos, const QWidget* widget)
{
    const QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (!screen && widget) screen = widget->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

} // namespace

QString Text(const QString& text, const QFont& font, const QRect& screen)
{
    if (text.isEmpty()) return {};
    const int width = std::max(1, screen.width() / 2);
    const int room = screen.height() / 2 - kFrameAround;
    const QFontMetrics metrics(font);
    int most = std::max(kFewestLines, room / std::max(1, metrics.lineSpacing()));
    for (;;) {
        Lines lines = shownLines(text, most, font, width);
        for (Line& line : lines) fitBlanks(line.text, metrics, width);
        const int height = heightOf(lines);
        if (height <= room || most <= kFewestLines) return asTyped(lines);
        const int perLine = std::max(1, height / int(lines.size()));
        most = std::max(kFewestLines, most - std::max(1, (height - room + perLine - 1) / perLine));
    }
}

QString TextOver(const QString& text, const QWidget& widget)
{
    return Text(text, QToolTip::font(), freeRoomAt(widget.mapToGlobal(QPoint()), &widget));
}

void Show(const QPoint& globalPos, const QString& text, QWidget* widget, const QRect& rect)
{
    const QString tip = Text(text, QToolTip::font(), freeRoomAt(globalPos, widget));
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(globalPos, tip, widget, rect);
}

} // namespace UserTips
