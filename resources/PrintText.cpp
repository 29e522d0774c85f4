#include "resources/PrintText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include <optional>
#include <vector>

namespace PrintText {
namespace {

constexpr int kTwipsPerPoint = 20;

// The words of each line of the text; an empty line has none.
using Paragraphs = std::vector<QStringList>;

Paragraphs ParagraphsOf(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Paragraphs paragraphs;
    for (const QString& line : text.split(QLatin1Char('\n')))
        paragraphs.push_back(line.split(blanks, Qt::SkipEmptyParts));
    return paragraphs;
}

// Greedy wrapping between words; none when a word alone is wider than the
// width. Words are measured one by one, and each line made is checked whole.
std::optional<QStringList> Wrapped(const QFontMetricsF& metrics, double width, const Paragraphs& paragraphs)
{
    const double space = metrics.horizontalAdvance(QLatin1Char(' '));
    QStringList lines;
    for (const QStringList& words : paragraphs) {
        QString line;
        double lineWidth = 0;
        for (const QString& word : words) {
            const double wordWidth = metrics.horizontalAdvance(word);
            if (wordWidth > width) return std::nullopt;
            if (!line.isEmpty() && lineWidth + space + wordWidth <= width) {
                line += QLatin1Char(' ') + word;
                lineWidth += space + wordWidth;
                continue;
            }
            if (!line.isEmpty()) lines << line;
            line = word;
            lineWidth = wordWidth;
        }
        lines << line;
    }
    for (const QString& line : lines)
        if (line.contains(QLatin1Char(' ')) && metrics.horizontalAdvance(line) > width) return std::nullopt;
    return lines;
}

std::optional<Fitted> WholeAt(const Style& style, int twips, const QSizeF& box, const Paragraphs& paragraphs)
{
    Fitted fitted;
    fitted.font = FontOf(style, double(twips) / kTwipsPerPoint);
    const QFontMetricsF metrics(fitted.font);
    fitted.lineHeight = metrics.lineSpacing();
    auto lines = Wrapped(metrics, box.width(), paragraphs);
    if (!lines || double(lines->size()) * fitted.lineHeight > box.height()) return std::nullopt;
    fitted.lines = std::move(*lines);
    return fitted;
}

// Each line of the text on a line of its own, cut at its end to the width.
Fitted Shortened(const Style& style, const QSizeF& box, const Paragraphs& paragraphs)
{
    Fitted fitted;
    fitted.font = FontOf(style, kSmallestPoints);
    const QFontMetricsF metrics(fitted.font);
    fitted.lineHeight = metrics.lineSpacing();
    fitted.whole = false;
    for (const QStringList& words : paragraphs)
        fitted.lines << metrics.elidedText(words.join(QLatin1Char(' ')), Qt::ElideRight, box.width());
    return fitted;
}

// The free fonts of the same metrics stand in for the Windows ones, so text
// takes the same room wherever it prints.
QStringList FamiliesOf(const QString& family)
{
    if (family == QLatin1String("Times New Roman")) return {family, QStringLiteral("Liberation Serif")};
    if (family == QLatin1String("Arial")) return {family, QStringLiteral("Liberation Sans")};
    return {family};
}

} // namespace

// Without hinting, text measures in proportion at every scale, so a text
// fits alike on the screen and on paper.
QFont FontOf(const Style& style, double points)
{
    QFont font;
    font.setFamilies(FamiliesOf(style.family));
    font.setPixelSize(std::max(1, int(points * kTwipsPerPoint)));
    font.setBold(style.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// A smaller size fits where a larger one does: halve the sizes between one
// that is too big and one that fits, in steps of a twip.
Fitted Fit(const Style& style, const QSizeF& box, const QString& text)
{
    const Paragraphs paragraphs = ParagraphsOf(text);
    const int full = std::max(style.points, kSmallestPoints) * kTwipsPerPoint;
    if (auto fitted = WholeAt(style, full, box, paragraphs)) return *fitted; // most texts
    const int smallest = kSmallestPoints * kTwipsPerPoint;
    auto best = WholeAt(style, smallest, box, paragraphs);
    if (!best) return Shortened(style, box, paragraphs);
    int tooBig = full;
    int fits = smallest;
    while (tooBig - fits > 1) {
        const int middle = (tooBig + fits) / 2;
        if (auto fitted = WholeAt(style, middle, box, paragraphs)) {
            best = std::move(fitted);
            fits = middle;
        } else {
            tooBig = middle;
        }
    }
    return *best;
}

void Draw(QPainter& painter, const QRectF& box, const Fitted& fitted)
{
    painter.setFont(fitted.font);
    double y = box.center().y() - double(fitted.lines.size()) * fitted.lineHeight / 2;
    for (const QString& line : fitted.lines) {
        if (!line.isEmpty())
            painter.drawText(QRectF(box.left(), y, box.width(), fitted.lineHeight), Qt::AlignCenter, line);
        y += fitted.lineHeight;
    }
}

} // namespace PrintText
