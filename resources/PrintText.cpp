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
constexpr QChar kEllipsis{0x2026};

// The words of each line of the text; an empty line has none.
using Paragraphs = std::vector<QStringList>;

// Names written by other tools may break their lines with a lone "\r" too.
Paragraphs ParagraphsOf(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    Paragraphs paragraphs;
    for (const QString& line : text.split(breaks)) paragraphs.push_back(line.split(blanks, Qt::SkipEmptyParts));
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

// How many lines of the height fit the box; one at least, which the
// drawing cuts to the box, so a cell too short still shows how it starts.
qsizetype LinesThatFit(double boxHeight, double lineHeight, qsizetype lines)
{
    qsizetype fit = lines;
    while (fit > 1 && double(fit) * lineHeight > boxHeight) --fit;
    return fit;
}

bool WordsFrom(const Paragraphs& paragraphs, qsizetype first)
{
    return std::any_of(paragraphs.begin() + first, paragraphs.end(),
                       [](const QStringList& words) { return !words.isEmpty(); });
}

// The last line kept tells that words follow it.
QString EndedWithEllipsis(const QFontMetricsF& metrics, double width, const QString& line)
{
    if (line.endsWith(kEllipsis)) return line;
    return metrics.elidedText(line + kEllipsis, Qt::ElideRight, width);
}

// The lines of the text that fit the box's height, each on a line of its
// own and cut at its end to the width; the last ends with "…" where lines
// of words were left out.
Fitted Shortened(const Style& style, const QSizeF& box, const Paragraphs& paragraphs)
{
    Fitted fitted;
    fitted.font = FontOf(style, kSmallestPoints);
    const QFontMetricsF metrics(fitted.font);
    fitted.lineHeight = metrics.lineSpacing();
    fitted.whole = false;
    const qsizetype kept = LinesThatFit(box.height(), fitted.lineHeight, qsizetype(paragraphs.size()));
    for (qsizetype n = 0; n < kept; ++n)
        fitted.lines << metrics.elidedText(paragraphs[size_t(n)].join(QLatin1Char(' ')), Qt::ElideRight, box.width());
    if (WordsFrom(paragraphs, kept)) fitted.lines.back() = EndedWithEllipsis(metrics, box.width(), fitted.lines.back());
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

// Clipped as well: a line taller than the box, or a glyph reaching past
// its advance, never inks a neighbouring cell or title.
void Draw(QPainter& painter, const QRectF& box, const Fitted& fitted)
{
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setFont(fitted.font);
    double y = box.center().y() - double(fitted.lines.size()) * fitted.lineHeight / 2;
    for (const QString& line : fitted.lines) {
        if (!line.isEmpty())
            painter.drawText(QRectF(box.left(), y, box.width(), fitted.lineHeight), Qt::AlignCenter, line);
        y += fitted.lineHeight;
    }
    painter.restore();
}

} // namespace PrintText
