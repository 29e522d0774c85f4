#include "autofill/Spacing.h"
#include "store/Common.h"

#include <gtest/gtest.h>

using namespace AutoFill;

namespace {

constexpr int32_t A = 11, B = 12;

using Pass = void (*)(std::vector<int32_t>&, int32_t, const std::function<void()>&);

struct NamedPass {
    const char* name;
    Pass run;
};

const NamedPass kPasses[] = {{"cached", SpacingPass}, {"scan", SpacingPassByScan}};

// Positions 1..N as given, with the unused element 0 in front.
std::vector<int32_t> Seq(std::initializer_list<int32_t> items)
{
    std::vector<int32_t> s{0};
    s.insert(s.end(), items);
    return s;
}

} // namespace

TEST(Spacing, SeparatingSetMovesARepeatToTheFarEndInOnePass)
{
    for (const NamedPass& pass : kPasses) {
        auto s = Seq({A, A, 0, B, 0, 0});
        pass.run(s, 10, {});
        EXPECT_EQ(s, Seq({0, A, 0, B, 0, A})) << pass.name;
        for (int n = 2; n <= 10; ++n) pass.run(s, 10, {});
        EXPECT_EQ(s, Seq({0, A, 0, B, 0, A})) << pass.name << ": later passes change nothing";
    }
}

TEST(Spacing, GroupingSetPullsRepeatsTogetherPassByPass)
{
    const std::vector<int32_t> expected[] = {Seq({A, A, B, 0, 0, 0}), Seq({A, B, A, 0, 0, 0}), Seq({B, A, A, 0, 0, 0})};
    for (const NamedPass& pass : kPasses) {
        auto s = Seq({A, A, 0, B, 0, 0});
        for (const auto& after : expected) {
            pass.run(s, 0, {});
            EXPECT_EQ(s, after) << pass.name;
        }
        for (int n = 4; n <= 10; ++n) pass.run(s, 0, {});
        EXPECT_EQ(s, expected[2]) << pass.name;
    }
}

// Shuffled sequences of several sizes, settings and mixes: the cached pass
// and the scan agree after every pass, on sequences the passes do change,
// and so do a subject's point values at every position (of a subject that
// is not in the sequence too).
TEST(Spacing, CachedPassAgreesWithTheScanOnShuffledSequences)
{
    struct Case {
        int32_t N;
        std::vector<SubjectRequest> subjects;
        int32_t set;
        uint32_t seed;
    } cases[] = {
        {30, {{1, 4}, {2, 3}}, 5, 1},         {40, {{1, 10}, {2, 10}, {3, 10}, {4, 10}}, 10, 2},
        {40, {{1, 8}, {2, 8}, {3, 8}}, 0, 3}, {50, {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}, 3, 4},
        {17, {{1, 1}, {2, 16}}, 7, 5},        {1, {{1, 1}}, 5, 6},
    };
    for (const Case& c : cases) {
        RandomSource random(c.seed);
        auto cached = BuildSequence(c.subjects, c.N);
        Common::RandomizeArray(cached, random, 1);
        auto scanned = cached;
        const auto shuffled = cached;
        for (const int32_t subject : {1, 2, 99})
            EXPECT_EQ(PointValuesAt(shuffled, subject, c.set), PointValuesAtByScan(shuffled, subject, c.set))
                << "seed " << c.seed << " subject " << subject;
        for (int pass = 1; pass <= 10; ++pass) {
            SpacingPass(cached, c.set);
            SpacingPassByScan(scanned, c.set);
            ASSERT_EQ(cached, scanned) << "seed " << c.seed << " pass " << pass;
        }
        if (c.N > 1) {
            EXPECT_NE(cached, shuffled) << "seed " << c.seed << ": the passes moved nothing";
        }
    }
}

TEST(Spacing, SequenceHoldsTheRequestedPeriodsInOrderCutAtTheFreePeriods)
{
    struct Case {
        int32_t N;
        std::vector<SubjectRequest> subjects;
        std::vector<int32_t> expected;
    } cases[] = {
        {6, {{A, 2}, {B, 1}}, Seq({A, A, B, 0, 0, 0})},
        {4, {{A, 3}, {B, 3}}, Seq({A, A, A, B})}, // asked for more than there is room for
        {3, {{A, 0}, {B, -2}, {A, 1}}, Seq({A, 0, 0})}, // nothing for counts below 1
        {0, {{A, 5}}, Seq({})}, // no free period at all
        {-2, {{A, 5}}, Seq({})},
    };
    for (const Case& c : cases) EXPECT_EQ(BuildSequence(c.subjects, c.N), c.expected) << "N " << c.N;
}
