// Where the characters of a user's text start, read as the whole text would
// read them, from the few characters around a place.
//
// Qt's QTextBoundaryFinder reads a text from its start: given a piece of a
// text, it takes the piece's first character as the start of one. That holds
// where the piece does start on a boundary, and almost anywhere else too:
// whether two characters part depends on the two alone, except
// - in a run of regional indicators, whose letters pair into flags from the
//   run's start, so a piece that starts on the second letter of a flag pairs
//   every letter after it with the wrong one;
// - after a zero width joiner, which joins a pictograph to the one before it
//   only where a pictograph (and marks) came before the joiner.
// So a boundary read from a piece counts where neither holds, a flag's
// boundary is counted from its run's start, and a boundary after a joiner
// is read again from a boundary known so. A finder started on a known
// boundary reads every boundary after it as the whole text does.
#include "platform/UserText.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>
#include <vector>

namespace UserText {
namespace {

constexpr char16_t kJoiner = 0x200D;

// How many units around a place a piece first spans; it doubles until a
// known boundary is found.
constexpr qsizetype kPiece = 64;

// A regional indicator (the letters of flags) starts at `at`.
bool regionalAt(QStringView text, qsizetype at)
{
    return at >= 0 && at + 1 < text.size() && text[at].unicode() == 0xD83C && text[at + 1].unicode() >= 0xDDE6
        && text[at + 1].unicode() <= 0xDDFF;
}

bool betweenRegionals(QStringView text, qsizetype at)
{
    return regionalAt(text, at - 2) && regionalAt(text, at);
}

// The start of the run of regional indicators that one at `at` belongs to.
// A megabyte of flags is read to its start: a tight loop, for there is no
// other way to know how its letters pair.
qsizetype regionalRunStart(QStringView text, qsizetype at)
{
    while (regionalAt(text, at - 2)) at -= 2;
    return at;
}

bool insideSurrogatePair(QStringView text, qsizetype at)
{
    return at > 0 && at < text.size() && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate();
}

enum class Verdict { Boundary, NoBoundary, Unknown };

// A piece of the text read by a finder, made anew when a place falls
// outside it.
class Reader {
public:
    explicit Reader(QStringView text) : text_(text) {}

    // Whether a character starts at `at` (0 < at < size), as far as the
    // piece around it tells.
    Verdict At(qsizetype at, bool forward)
    {
        if (insideSurrogatePair(text_, at)) return Verdict::NoBoundary;
        if (betweenRegionals(text_, at))
            return (at - regionalRunStart(text_, at)) % 4 == 0 ? Verdict::Boundary : Verdict::NoBoundary;
        if (!covers(at)) read(at, forward);
        finder_->setPosition(at - from_);
        if (!finder_->isAtBoundary()) return Verdict::NoBoundary;
        return text_[at - 1].unicode() == kJoiner ? Verdict::Unknown : Verdict::Boundary;
    }

private:
    // The piece holds the characters on both sides of `at` whole.
    bool covers(qsizetype at) const { return finder_ && at - 2 >= from_ && (at + 2 <= to_ || to_ == text_.size()); }

    void read(qsizetype at, bool forward)
    {
        from_ = std::max<qsizetype>(0, forward ? at - 4 : at - span_);
        to_ = std::min(text_.size(), forward ? at + span_ : at + 4);
        span_ *= 2; // a long character is read in fewer, longer pieces
        finder_.emplace(QTextBoundaryFinder::Grapheme, text_.data() + from_, to_ - from_);
    }

    QStringView text_;
    std::optional<QTextBoundaryFinder> finder_;
    qsizetype from_ = 0, to_ = 0, span_ = kPiece;
};

// The character starts from `from`, a known one, up to `to`, read as the
// whole text reads them: a finder read from `from`, and each run of flags
// counted from its start (Qt 6.4's finder pairs a run straight after a
// pictograph from its second letter, where the font pairs it from its
// first). Unless `to` is the text's end or a known start, what the finder
// reads within a character of `to` is left out: it may be the piece's end.
std::vector<qsizetype> startsIn(QStringView text, qsizetype from, qsizetype to, bool toIsKnown)
{
    const qsizetype sure = toIsKnown || to == text.size() ? to : to - 2;
    std::vector<qsizetype> starts{from};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data() + from, to - from);
    for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary()) {
        const qsizetype at = from + next;
        if (at > sure) break;
        starts.push_back(at);
        if (!regionalAt(text, at) || regionalAt(text, at - 2)) continue;
        qsizetype end = at;
        while (end < to && regionalAt(text, end)) end += 2;
        for (qsizetype pair = at + 4; pair < std::min(end, sure + 1); pair += 4) starts.push_back(pair);
        if (end >= to) {
            if (sure == to) starts.push_back(to);
            break;
        }
        // The run's last character ends where the finder reads it again.
        finder.setPosition(end - 1 - from);
    }
    return starts;
}

// The boundary at or before `at` read from `known`, a known boundary.
qsizetype readFromKnown(QStringView text, qsizetype known, qsizetype at)
{
    const std::vector<qsizetype> starts = startsIn(text, known, std::min(text.size(), at + 4), false);
    return *std::prev(std::upper_bound(starts.begin(), starts.end(), at));
}

// The last known boundary at or before `at`, no further back than `floor`;
// nullopt where none lies there. `unsure` tells whether a place after it
// could be a boundary all the same.
std::optional<qsizetype> knownAtOrBefore(QStringView text, qsizetype at, qsizetype floor, bool* unsure)
{
    Reader reader(text);
    for (qsizetype p = at; p > floor; --p) {
        if (betweenRegionals(text, p)) {
            // The last boundary of the run at or before `p`.
            const qsizetype start = regionalRunStart(text, p);
            const qsizetype pair = start + (p - start) / 4 * 4;
            if (pair > start) return pair;
            p = start + 1; // read the run's own start as any other place
            continue;
        }
        const Verdict verdict = reader.At(p, false);
        if (verdict == Verdict::Boundary) return p;
        if (verdict == Verdict::Unknown) *unsure = true;
    }
    if (floor == 0) return 0;
    return std::nullopt;
}

// Pictographs of the planes above the first (most emoji: 😀, 🥺) are drawn
// from the colour emoji font, whose pictures Qt 6.4 decodes again at each
// shaping: one costs as much as a flag, though it is only two units long.
constexpr qsizetype kFlagCost = 4 * 4; // a flag's four units, squared
// No character is counted wider than a flag: the colour emoji font draws a
// flag or a joined emoji about nine tenths of an em wide.
constexpr qsizetype kWidestCharacterHairs = 16;

bool isColourPictograph(QStringView character)
{
    if (character.size() < 2 || !character[0].isHighSurrogate()) return false;
    const char32_t first = QChar::surrogateToUcs4(character[0], character[1]);
    return first >= 0x1F000 && first < 0x1FC00;
}

qsizetype weightOfCharacter(QStringView character, Weigh weigh)
{
    const qsizetype units = character.size();
    const qsizetype squared = units * units;
    if (weigh == Weigh::Width) return std::min(squared, kWidestCharacterHairs);
    return isColourPictograph(character) ? std::max(squared, kFlagCost) : squared;
}

// The characters between `starts`' first and last weighed, first to last
// or (`backward`) last to first, added to `weight` while it stays within
// `most`: the units of those it holds, and whether a character ended them.
struct Weighed {
    qsizetype units = 0;
    bool stopped = false;
};
Weighed weigh(QStringView text, const std::vector<qsizetype>& starts, qsizetype most, Weigh weigh, qsizetype& weight,
              bool backward)
{
    const auto count = qsizetype(starts.size());
    for (qsizetype n = 1; n < count; ++n) {
        const qsizetype units = backward ? starts[size_t(count - n)] - starts[size_t(count - n - 1)]
                                         : starts[size_t(n)] - starts[size_t(n - 1)];
        const qsizetype start = backward ? starts[size_t(count - n - 1)] : starts[size_t(n - 1)];
        weight += weightOfCharacter(text.mid(start, units), weigh);
        const qsizetype held = backward ? starts.back() - starts[size_t(count - n)]
                                        : starts[size_t(n - 1)] - starts.front();
        if (units > kLongestCharacter || weight > most) return {held, true};
    }
    return {starts.back() - starts.front(), false};
}

// A character weighs at least a unit a unit, but one longer than an em:
// the first piece read holds `most` of plain letters.
qsizetype firstSpan(qsizetype most)
{
    return std::max(2 * kLongestCharacter, std::clamp<qsizetype>(most, 0, qsizetype(1) << 40) + 4);
}

} // namespace

qsizetype WeightOf(QStringView character, Weigh weigh)
{
    return weightOfCharacter(character, weigh);
}

// Read in pieces from the start, each from where the last one's characters
// ended: every boundary is read as the whole text reads it.
qsizetype UnitsAtStart(QStringView text, qsizetype most, Weigh weighing)
{
    qsizetype at = 0, weight = 0, span = firstSpan(most);
    while (at < text.size()) {
        const qsizetype to = std::min(text.size(), at + span);
        const Weighed piece = weigh(text, startsIn(text, at, to, false), most, weighing, weight, false);
        at += piece.units;
        if (piece.stopped || piece.units == 0) return at;
        span *= 2;
    }
    return text.size();
}

// Read in pieces from the end, each from a character's start found near it.
qsizetype UnitsAtEnd(QStringView text, qsizetype most, Weigh weighing)
{
    qsizetype end = text.size(), weight = 0, span = firstSpan(most);
    while (end > 0) {
        const qsizetype from = std::min(end, CharacterStartAtOrAfter(text, std::max<qsizetype>(0, end - span)));
        const Weighed piece = weigh(text, startsIn(text, from, end, true), most, weighing, weight, true);
        end -= piece.units;
        if (piece.stopped || piece.units == 0) break;
        span *= 2;
    }
    return text.size() - end;
}

qsizetype CharacterStartAtOrBefore(QStringView text, qsizetype at)
{
    if (at <= 0) return 0;
    if (at >= text.size()) return text.size();
    bool unsure = false;
    const qsizetype known = *knownAtOrBefore(text, at, 0, &unsure);
    return unsure ? readFromKnown(text, known, at) : known;
}

qsizetype CharacterStartAtOrAfter(QStringView text, qsizetype at)
{
    if (at <= 0) return 0;
    Reader reader(text);
    for (qsizetype p = at; p < text.size(); ++p) {
        const Verdict verdict = reader.At(p, true);
        if (verdict == Verdict::Boundary) return p;
        if (verdict == Verdict::NoBoundary) continue;
        // After a joiner: read again from a boundary known near it; one
        // further back than a character is long cannot join across.
        bool unsure = false;
        const auto known = knownAtOrBefore(text, p - 1, std::max<qsizetype>(0, p - 1 - kLongestCharacter), &unsure);
        if (known && readFromKnown(text, *known, p) == p) return p;
    }
    return text.size();
}

} // namespace UserText
