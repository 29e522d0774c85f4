#include "platform/UserTips.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QTextLayout>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace UserTips {
namespace {

// The room a tip's frame and margins take around its lines, in pixels.
constexpr int kFrame = 24;
// A tip always shows at least its first line, "…" and its last line.
constexpr int kFewestLines = 3;

const QChar kEllipsis(0x2026);

// The text's own lines, whichever line break another program wrote.
QStringList paragraphsOf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QChar breakChar : {QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
        text.replace(breakChar, QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

void chopTrailingBlanks(QString& line)
{
    while (!line.isEmpty() && line.back() == QLatin1Char(' ')) line.chop(1);
}

// One line of the text in lines no wider than `width`: a tooltip breaks
// neither a long word nor a line that is not markup.
QStringList wrapped(const QString& paragraph, const QFont& font, int width)
{
    if (paragraph.isEmpty()) return {QString()};
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << paragraph.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    // The blanks a line was broken at would only widen it.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) chopTrailingBlanks(lines[i]);
    return lines;
}

// The first and last lines, with "…" for those that do not fit between.
QStringList shortened(const QStringList& lines, int fewest)
{
    const qsizetype most = std::max(fewest, kFewestLines);
    if (lines.size() <= most) return lines;
    const qsizetype tail = (most - 1) / 2;
    const qsizetype head = most - 1 - tail;
    return lines.mid(0, head) + QStringList{QString(kEllipsis)} + lines.mid(lines.size() - tail);
}

// Rich text that shows each line as its characters, blanks and all, and
// breaks only where the lines do.
QString asTyped(const QStringList& lines)
{
    QStringList escaped;
    escaped.reserve(lines.size());
    for (const QString& line : lines) escaped << line.toHtmlEscaped();
    return QStringLiteral("<p style=\"white-space:pre\">") + escaped.join(QStringLiteral("<br>"))
        + QStringLiteral("</p>");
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
    QStringList lines;
    for (const QString& paragraph : paragraphsOf(text)) lines << wrapped(paragraph, font, width);
    const int lineHeight = std::max(1, QFontMetrics(font).lineSpacing() + 1);
    return asTyped(shortened(lines, (screen.height() / 2 - kFrame) / lineHeight));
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
