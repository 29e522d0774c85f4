/*
 * Lays the requested periods out as a sequence, then spaces each subject's repeats by moving
 * entries to where they score best. BuildSequence writes the periods in request order. SpacingPass
 * or SpacingPassByScan then visits each position and swaps its entry with the position where its
 * subject's point value is highest. The sweep form builds a table of values by distance once per
 * pass and finds a subject's nearest repeat for every position in one walk. The scan form calls
 * GetSubjectPointValue per position, which gives the same values for more work. PointValuesAt and
 * PointValuesAtByScan return those per-position values.
 */
#include "autofill/Spacing.h"

#include "autofill/Scoring.h"

#include <algorithm>
#include <utility>

namespace AutoFill {
namespace {

using Yield = std::function<void()>;

void yieldNow(const Yield& yield)
{
    if (yield) yield();
}

int32_t lastPosition(const std::vector<int32_t>& sequence)
{
    return sequence.empty() ? 0 : int32_t(sequence.size() - 1);
}

// A subject's point value by the distance to its nearest repeat: the same
// for every subject of one sequence, so worked out once per pass.
std::vector<double> valuesByDistance(int32_t N, int32_t SubjectSet)
{
    // Distances run 1..N: a repeat is never at distance 0, and nearestOther returns N when there
    // is none.
    std::vector<double> values(size_t(N) + 1);
    for (int32_t d = 1; d <= N; ++d)
        values[size_t(d)] = ModMain::FoldPointValue(ModMain::BasePointValue(d, N, SubjectSet));
    return values;
}

std::vector<int32_t> positionsOf(const std::vector<int32_t>& sequence, int32_t subject)
{
    std::vector<int32_t> at;
    for (size_t n = 1; n < sequence.size(); ++n)
        if (sequence[n] == subject) at.push_back(int32_t(n));
    return at;
}

// The distance from c to the nearest position in `at` other than c itself,
// or N when there is none. `next` sweeps `at` as c rises.
int32_t nearestOther(const std::vector<int32_t>& at, size_t& next, int32_t c, int32_t N)
{
    while (next < at.size() && at[next] < c) ++next;
    int32_t distance = N;
    // at[next - 1] is the nearest position before c, and an entry at c itself is stepped over so
    // the subject's own entry is not counted as its repeat. For example, at = {2, 5, 9} with c = 5
    // gives min(3, 4) = 3. The caller must pass rising c with the same `next`.
    if (next > 0) distance = std::min(distance, c - at[next - 1]);
    size_t after = next;
    if (after < at.size() && at[after] == c) ++after;
    if (after < at.size()) distance = std::min(distance, at[after] - c);
    return distance;
}

// The subject's point value at every position, in one sweep.
std::vector<double> valuesAt(const std::vector<int32_t>& sequence, int32_t subject,
                             const std::vector<double>& byDistance)
{
    const int32_t N = lastPosition(sequence);
    const std::vector<int32_t> at = positionsOf(sequence, subject);
    std::vector<double> value(size_t(N) + 1);
    size_t next = 0;
    // `next` starts at 0 and carries over from one c to the next, so the whole sweep walks `at`
    // only once.
    for (int32_t c = 1; c <= N; ++c) value[size_t(c)] = byDistance[size_t(nearestOther(at, next, c, N))];
    return value;
}

// Where the subject at position i scores highest, keeping i on ties.
int32_t bestPosition(const std::vector<int32_t>& sequence, int32_t i, const std::vector<double>& byDistance)
{
    const int32_t N = lastPosition(sequence);
    const std::vector<double> value = valuesAt(sequence, sequence[size_t(i)], byDistance);
    int32_t best = i;
    for (int32_t c = 1; c <= N; ++c)
        if (value[size_t(c)] > value[size_t(best)]) best = c;
    return best;
}

int32_t bestPositionByScan(const std::vector<int32_t>& sequence, int32_t i, int32_t SubjectSet)
{
    const int32_t x = sequence[size_t(i)];
    int32_t iBestSubjectIndex = i;
    double dBestSubjectPointValue = ModMain::GetSubjectPointValue(sequence, i, x, SubjectSet);
    for (int32_t c = 1; c <= lastPosition(sequence); ++c) {
        const double v = ModMain::GetSubjectPointValue(sequence, c, x, SubjectSet);
        if (v > dBestSubjectPointValue) {
            dBestSubjectPointValue = v;
            iBestSubjectIndex = c;
        }
    }
    return iBestSubjectIndex;
}

template <typename FindBest>
void pass(std::vector<int32_t>& sequence, const Yield& yield, FindBest findBest)
{
    for (int32_t i = 1; i <= lastPosition(sequence); ++i) {
        // Empty entries are never moved themselves but can be swapped into a position. An entry
        // swapped to a later position is visited again when the loop reaches it.
        if (sequence[size_t(i)] != 0) std::swap(sequence[size_t(i)], sequence[size_t(findBest(i))]);
        yieldNow(yield);
    }
}

} // namespace

std::vector<int32_t> BuildSequence(const std::vector<SubjectRequest>& subjects, int32_t N, const Yield& yield)
{
    // A negative N gives a sequence of size 1. With subjects A for 3 periods and B for 2, N = 4
    // gives {0, A, A, A, B} and N = 6 gives {0, A, A, A, B, B, 0}.
    std::vector<int32_t> sequence(size_t(std::max(N, 0)) + 1, 0);
    size_t filled = 0;
    for (const SubjectRequest& s : subjects)
        for (int32_t p = 0; p < s.Periods && filled < sequence.size() - 1; ++p) {
            sequence[++filled] = s.SubjectID;
            yieldNow(yield);
        }
    return sequence;
}

void SpacingPass(std::vector<int32_t>& sequence, int32_t SubjectSet, const Yield& yield)
{
    // Swaps never change N, so the table of values by distance stays valid for the whole pass.
    const std::vector<double> byDistance = valuesByDistance(lastPosition(sequence), SubjectSet);
    pass(sequence, yield, [&](int32_t i) { return bestPosition(sequence, i, byDistance); });
}

void SpacingPassByScan(std::vector<int32_t>& sequence, int32_t SubjectSet, const Yield& yield)
{
    pass(sequence, yield, [&](int32_t i) { return bestPositionByScan(sequence, i, SubjectSet); });
}

std::vector<double> PointValuesAt(const std::vector<int32_t>& sequence, int32_t subject, int32_t SubjectSet)
{
    return valuesAt(sequence, subject, valuesByDistance(lastPosition(sequence), SubjectSet));
}

std::vector<double> PointValuesAtByScan(const std::vector<int32_t>& sequence, int32_t subject, int32_t SubjectSet)
{
    std::vector<double> value(sequence.size());
    for (int32_t c = 1; c <= lastPosition(sequence); ++c)
        value[size_t(c)] = ModMain::GetSubjectPointValue(sequence, c, subject, SubjectSet);
    return value;
}

} // namespace AutoFill
