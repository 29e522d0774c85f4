#include "resources/PrintText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <vector>

namespace PrintText {
namespace {

constexpr int kTwipsPerPoint = 20;
constexpr int kSmallestTwips = kSmallestPoints * kTwipsPerPoint;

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

// What wrapping does with a word wider than the width by itself.
enum class LongWords {
    Fail,
    Shorten, // cut at its end with "…", on a line of its own
};

struct Wrap {
    QStringList lines;
    bool shortened = false;
};

// Words are measured one by one, so a line of several is measured again whole.
bool LinesWithin(const QFontMetricsF& metrics, double width, const QStringList& lines)
{
    return std::ranges::none_of(lines, [&](const QString& line) {
        return line.contains(QLatin1Char(' ')) && metrics.horizontalAdvance(line) > width;
    });
}

// Greedy wrapping between words.
std::optional<Wrap> Wrapped(const QFontMetricsF& metrics, double width, const Paragraphs& paragraphs, LongWords longWords)
{
    const double space = metrics.horizontalAdvance(QLatin1Char(' '));
    Wrap wrap;
    for (const QStringList& words : paragraphs) {
        QString line;
        double lineWidth = 0;
        const auto endLine = [&] {
            if (!line.isEmpty()) wrap.lines << line;
            line.clear();
            lineWidth = 0;
        };
        if (words.isEmpty()) wrap.lines << line;
        for (const QString& word : words) {
            const double wordWidth = metrics.horizontalAdvance(word);
            if (wordWidth > width) {
                if (longWords == LongWords::Fail) return std::nullopt;
                endLine();
                wrap.lines << metrics.elidedText(word, Qt::ElideRight, width);
                wrap.shortened = true;
            } else if (!line.isEmpty() && lineWidth + space + wordWidth <= width) {
                line += QLatin1Char(' ') + word;
                lineWidth += space + wordWidth;
            } else {
                endLine();
                line = word;
                lineWidth = wordWidth;
            }
        }
        endLine();
    }
    if (!LinesWithin(metrics, width, wrap.lines)) return std::nullopt;
    return wrap;
}

// The text wrapped at a size, when its lines fit the box's height.
std::optional<Fitted> WrappedAt(const Style& style, int twips, const QSizeF& box, const Paragraphs& paragraphs,
                                LongWords longWords)
{
    Fitted fitted;
    fitted.font = FontOf(style, double(twips) / kTwipsPerPoint);
    const QFontMetricsF metrics(fitted.font);
    fitted.lineHeight = metrics.lineSpacing();
    auto wrap = Wrapped(metrics, box.width(), paragraphs, longWords);
    if (!wrap || double(wrap->lines.size()) * fitted.lineHeight > box.height()) return std::nullopt;
    fitted.lines = std::move(wrap->lines);
    fitted.whole = !wrap->shortened;
    return fitted;
}

std::optional<Fitted> WholeAt(const Style& style, int twips, const QSizeF& box, const Paragraphs& paragraphs)
{
    return WrappedAt(style, twips, box, paragraphs, LongWords::Fail);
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

// At the smallest size only the words too wide for the box are shortened,
// each on a line of its own; where those lines are too many for its height,
// each line of the text is shortened instead.
Fitted ShortenedWordsOrLines(const Style& style, const QSizeF& box, const Paragraphs& paragraphs)
{
    if (auto fitted = WrappedAt(style, kSmallestTwips, box, paragraphs, LongWords::Shorten)) return *fitted;
    return Shortened(style, box, paragraphs);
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
    auto best = WholeAt(style, kSmallestTwips, box, paragraphs);
    if (!best) return ShortenedWordsOrLines(style, box, paragraphs);
    int tooBig = full;
    int fits = kSmallestTwips;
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
