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
    bool covers(qsizetype at) const
    {
        return finder_ && at - 2 >= from_ && (at + 2 <= to_ || to_ == text_.size());
    }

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

// The boundary at or before `at` read from `known`, a known boundary.
qsizetype readFromKnown(QStringView text, qsizetype known, qsizetype at)
{
    const qsizetype to = std::min(text.size(), at + 4);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data() + known, to - known);
    finder.setPosition(at - known);
    if (finder.isAtBoundary()) return at;
    return known + std::max<qsizetype>(0, finder.toPreviousBoundary());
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

} // namespace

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
