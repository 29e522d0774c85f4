#include "resources/PrintText.h"

#include "platform/UserText.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace PrintText {
namespace {

constexpr int kTwipsPerPoint = 20;
constexpr int kSmallestTwips = kSmallestPoints * kTwipsPerPoint;
constexpr double kWidest = 1e7; // twips; no box is wider

QStringList WordsOf(const QString& line)
{
    QStringList words;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i < line.size() && !UserText::IsBlank(line[i])) continue;
        if (i > start) words << line.mid(start, i - start);
        start = i + 1;
    }
    return words;
}

// The words of each line of the text; an empty line has none.
using Paragraphs = std::vector<QStringList>;

// How many lines the box's height holds; one at least, which the drawing
// cuts to the box, so a cell too short still shows how it starts.
qsizetype Rows(double boxHeight, double lineHeight)
{
    return std::max<qsizetype>(1, qsizetype(std::clamp(boxHeight / lineHeight, 0.0, kWidest)));
}

// The words of the lines of the text that the box shows at the smallest
// size, one line more than it holds, so it is told that more follow; each
// line cut alone to what all the box's lines show, as it may wrap over
// them, so a megabyte costs what a cell holds and every line keeps its start.
// Blanks that end a line print as nothing and are no part of its cut.
Paragraphs ParagraphsOf(const QString& text, const QSizeF& box, const QFont& smallest)
{
    const QFontMetricsF metrics(smallest);
    const qsizetype rows = Rows(box.height(), metrics.lineSpacing()) + 1;
    Paragraphs paragraphs;
    const QString printed = UserText::WithoutBlanksAtLineEnds(text);
    for (const QString& line : UserText::ShownLines(printed, UserText::LinesRoom(box.width(), rows, metrics, true)))
        paragraphs.push_back(WordsOf(line));
    return paragraphs;
}

QString Joined(const QStringList& words, qsizetype from = 0, qsizetype count = -1)
{
    return words.mid(from, count).join(QLatin1Char(' '));
}

// A font's measures within a box's width.
struct Measure {
    QFontMetricsF metrics;
    double width;

    // The most a line shows, in UserText's hairs.
    qsizetype Hairs() const { return UserText::HairsAcross(UserText::OneLineRoom(width, metrics)); }

    // A word longer than a line can show is not measured: one of a million
    // letters would overflow the measurement, and cost what it does not show.
    double Advance(const QString& word) const
    {
        const qsizetype hairs = Hairs();
        if (word.size() > hairs && UserText::UnitsAtStart(word, hairs, UserText::Weigh::Width) < word.size())
            return std::numeric_limits<double>::infinity();
        return metrics.horizontalAdvance(word);
    }

    // The text on one line: whole where it fits, else cut at its end with
    // "…" (also where `more` words follow it); where not even a character
    // and "…" fit, the start of the text, which the drawing cuts to the box.
    QString OneLine(const QString& text, bool more = false) const
    {
        const QString head = text.left(UserText::UnitsAtStart(text, Hairs(), UserText::Weigh::Width));
        if (!more && head.size() == text.size() && metrics.horizontalAdvance(head) <= width) return head;
        const QString cut = Shortened(head);
        return cut.isEmpty() ? head : cut;
    }

    // The start of `head` ending with "…" that fits the width; empty where
    // not even a character and "…" do.
    QString Shortened(const QString& head) const
    {
        QString cut = metrics.elidedText(head + UserText::Ellipsis, Qt::ElideRight, width);
        if (cut.size() <= 1 && !head.isEmpty()) return {};
        // Qt 6.4's elision may measure a fallback font's glyphs apart from
        // the whole line: step back a character at a time until it fits.
        while (cut.size() > 1 && metrics.horizontalAdvance(cut) > width) {
            QString start = cut.chopped(1);
            start = UserText::StartOf(start, start.size() - 1);
            if (start.isEmpty()) return {};
            cut = start + UserText::Ellipsis;
        }
        return metrics.horizontalAdvance(cut) > width ? QString() : cut;
    }
};

// A line of a wrapped paragraph: its words, or one word too wide by itself.
struct Line {
    qsizetype first = 0;
    qsizetype count = 0; // 0: an empty line
    bool tooWide = false;
};

// Greedy wrapping between words; a word too wide for the width stands on
// a line of its own.
std::vector<Line> Wrapped(const Measure& m, const QStringList& words)
{
    const double space = m.metrics.horizontalAdvance(QLatin1Char(' '));
    std::vector<Line> lines;
    double lineWidth = 0;
    for (qsizetype n = 0; n < words.size(); ++n) {
        const double wordWidth = m.Advance(words[n]);
        const bool tooWide = wordWidth > m.width;
        if (!tooWide && !lines.empty() && !lines.back().tooWide && lineWidth + space + wordWidth <= m.width) {
            ++lines.back().count;
            lineWidth += space + wordWidth;
        } else {
            lines.push_back({n, 1, tooWide});
            lineWidth = wordWidth;
        }
    }
    if (lines.empty()) lines.push_back({});
    return lines;
}

Fitted FittedAt(const Style& style, int twips)
{
    Fitted fitted;
    fitted.font = FontOf(style, double(twips) / kTwipsPerPoint);
    fitted.lineHeight = QFontMetricsF(fitted.font).lineSpacing();
    return fitted;
}

// The text wrapped whole at a size, when its lines fit the box. Words are
// measured one by one, so a line of several is measured again whole.
std::optional<Fitted> WholeAt(const Style& style, int twips, const QSizeF& box, const Paragraphs& paragraphs)
{
    Fitted fitted = FittedAt(style, twips);
    const Measure m{QFontMetricsF(fitted.font), box.width()};
    for (const QStringList& words : paragraphs)
        for (const Line& line : Wrapped(m, words)) {
            if (line.tooWide) return std::nullopt;
            fitted.lines << Joined(words, line.first, line.count);
            if (line.count > 1 && m.metrics.horizontalAdvance(fitted.lines.back()) > box.width()) return std::nullopt;
        }
    if (double(fitted.lines.size()) * fitted.lineHeight > box.height()) return std::nullopt;
    return fitted;
}

// Each line of the text keeps one line of the box; the lines left over go
// in turn to the text's lines that need more, first to last.
std::vector<qsizetype> Shares(const std::vector<qsizetype>& needs, qsizetype rows)
{
    std::vector<qsizetype> shares(needs.size(), 1);
    qsizetype left = rows - qsizetype(needs.size());
    for (bool gave = true; left > 0 && gave;) {
        gave = false;
        for (size_t i = 0; i < needs.size() && left > 0; ++i)
            if (shares[i] < needs[i]) {
                ++shares[i];
                --left;
                gave = true;
            }
    }
    return shares;
}

// The first `share` lines of a wrapped paragraph; where lines are left
// out, the last kept one holds what follows, cut with "…".
void AppendShare(const Measure& m, const QStringList& words, const std::vector<Line>& lines, qsizetype share,
                 QStringList& out)
{
    const auto kept = size_t(share);
    for (size_t n = 0; n + 1 < kept; ++n) out << m.OneLine(Joined(words, lines[n].first, lines[n].count));
    if (kept < lines.size())
        out << m.OneLine(Joined(words, lines[kept - 1].first), true);
    else
        out << m.OneLine(Joined(words, lines[kept - 1].first, lines[kept - 1].count));
}

bool WordsFrom(const Paragraphs& paragraphs, size_t first)
{
    return std::any_of(paragraphs.begin() + qsizetype(first), paragraphs.end(),
                       [](const QStringList& words) { return !words.isEmpty(); });
}

// More lines of text than the box holds: the first, one line each, the
// last ending with "…" where words follow it.
void AppendFirstLines(const Measure& m, const Paragraphs& paragraphs, qsizetype rows, QStringList& out)
{
    const auto kept = size_t(rows);
    for (size_t n = 0; n < kept; ++n)
        out << m.OneLine(Joined(paragraphs[n]), n + 1 == kept && WordsFrom(paragraphs, kept));
}

// At the smallest size the box's lines are shared out among the lines of
// the text, wrapped at words.
Fitted Shortened(const Style& style, const QSizeF& box, const Paragraphs& paragraphs)
{
    Fitted fitted = FittedAt(style, kSmallestTwips);
    fitted.whole = false;
    const Measure m{QFontMetricsF(fitted.font), box.width()};
    const qsizetype rows = Rows(box.height(), fitted.lineHeight);
    if (qsizetype(paragraphs.size()) > rows) {
        AppendFirstLines(m, paragraphs, rows, fitted.lines);
        return fitted;
    }
    std::vector<std::vector<Line>> wrapped;
    std::vector<qsizetype> needs;
    for (const QStringList& words : paragraphs) {
        wrapped.push_back(Wrapped(m, words));
        needs.push_back(qsizetype(wrapped.back().size()));
    }
    const std::vector<qsizetype> shares = Shares(needs, rows);
    for (size_t n = 0; n < paragraphs.size(); ++n) AppendShare(m, paragraphs[n], wrapped[n], shares[n], fitted.lines);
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

// A line cut to the box shows its start: its left end, or its right end
// where it runs from right to left.
int AlignmentOf(const QFontMetricsF& metrics, double width, const QString& line)
{
    if (metrics.horizontalAdvance(line) <= width) return Qt::AlignCenter;
    return (line.isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// An OpenType font without outlines: bitmaps only, as a colour emoji font.
// CFF outlines are told by the maxp version, TrueType ones by their index.
bool WithoutOutlines(const QRawFont& font)
{
    constexpr quint32 kCffVersion = 0x00005000;
    const QByteArray maxp = font.fontTable("maxp");
    if (maxp.size() < 4 || qFromBigEndian<quint32>(maxp.constData()) == kCffVersion) return false;
    return font.fontTable("loca").isEmpty();
}

// Qt 6.4's PDF writer (the printer's too) cannot hold a font without outlines,
// and writing its glyphs leaves that font's shared face at another size:
// emoji on the screen then take the wrong room until the program restarts.
// Where they cannot show they are not drawn.
bool Drawable(const QPainter& painter, const QGlyphRun& run)
{
    const QPaintEngine* engine = painter.paintEngine();
    return !(engine && engine->type() == QPaintEngine::Pdf && WithoutOutlines(run.rawFont()));
}

// The layout's text on one line, unwrapped, as QPainter::drawText lays it out.
QTextLine OneLineOf(QTextLayout& layout, const QPainter& painter)
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(painter.layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(kWidest);
    layout.endLayout();
    return line;
}

// A line centred down the box and placed across it as the alignment says,
// where QPainter::drawText places it; drawn a run of glyphs of one font at
// a time.
void DrawLine(QPainter& painter, const QRectF& rect, int alignment, const QString& text)
{
    QTextLayout layout(text, painter.font(), painter.device());
    const QTextLine line = OneLineOf(layout, painter);
    const double room = rect.width() - line.horizontalAdvance();
    const double across = (alignment & Qt::AlignRight) ? room : (alignment & Qt::AlignHCenter) ? room / 2 : 0;
    const QPointF at(rect.left() + across, rect.top() + (rect.height() - line.height()) / 2);
    for (const QGlyphRun& run : layout.glyphRuns())
        if (Drawable(painter, run)) painter.drawGlyphRun(at, run);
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
    const Paragraphs paragraphs = ParagraphsOf(text, box, FontOf(style, kSmallestPoints));
    const int full = std::max(style.points, kSmallestPoints) * kTwipsPerPoint;
    if (auto fitted = WholeAt(style, full, box, paragraphs)) return *fitted; // most texts
    auto best = WholeAt(style, kSmallestTwips, box, paragraphs);
    if (!best) return Shortened(style, box, paragraphs);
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
    const QFontMetricsF metrics(fitted.font);
    double y = box.center().y() - double(fitted.lines.size()) * fitted.lineHeight / 2;
    for (const QString& line : fitted.lines) {
        if (!line.isEmpty())
            DrawLine(painter, QRectF(box.left(), y, box.width(), fitted.lineHeight),
                     AlignmentOf(metrics, box.width(), line), line);
        y += fitted.lineHeight;
    }
    painter.restore();
}

} // namespace PrintText
