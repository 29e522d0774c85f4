/*
 * Checks the auto-fill scoring helpers: the distance to the nearest equal element, the spacing
 * score of a subject, the folding of raw values into the 0 to 100 range, and candidate scores.
 * SequenceWith builds sequences read from position 1, with subject 7 at chosen places.
 * CandidateScoring runs in every combination of the cached and statement-by-statement forms with
 * tutors and rooms. It fills the first cells of a 5 x 6 timetable with the candidate and a filler,
 * then reads the candidate's score for the last cell, day 5 period 6.
 */
#include "autofill/Scoring.h"
#include "AutoFillTest.h"
#include "autofill/CandidatePicker.h"

using namespace ModMain;
using AutoFill::CandidatePicker;
using AutoFill::CellPlace;
using AutoFill::Form;

namespace {

// A sequence of N positions holding the subject 7 at the given positions.
std::vector<int32_t> SequenceWith(int32_t N, std::initializer_list<int32_t> at)
{
    // The size is N + 1 so that positions run from 1 to N. Index 0 stays 0.
    std::vector<int32_t> sequence(size_t(N) + 1, 0);
    for (const int32_t p : at) sequence[size_t(p)] = 7;
    return sequence;
}

} // namespace

TEST(Scoring, NearestIndexIsTheDistanceToTheNearestOtherEqualElement)
{
    const std::vector<int32_t> a{0, 5, 3, 5, 0, 0, 5};
    // In a, from position 1 the other 5 is at position 3, distance 2. From position 6 the nearest
    // 5 is also at 3, distance 3. With lower bound 1, the zeros nearest position 1 are at 4 and 5,
    // so the distance is 3.
    EXPECT_EQ(GetNearestIndex(a, 1, 1, 5), 2);
    EXPECT_EQ(GetNearestIndex(a, 1, 6, 5), 3);
    EXPECT_EQ(GetNearestIndex(a, 1, 2, 3), 6) << "no other 3: the upper bound";
    EXPECT_EQ(GetNearestIndex(a, 1, 4, 5), 1) << "the element at the start need not match";
    EXPECT_EQ(GetNearestIndex(a, 0, 1, 0), 1) << "from lower bound 0, element 0 counts";
    EXPECT_EQ(GetNearestIndex(a, 1, 1, 0), 3);
}

TEST(Scoring, SubjectValueComparesItsSpacingWithTheIdealSpacing)
{
    struct Case {
        int32_t set;
        std::vector<int32_t> sequence;
        int32_t position;
        double expected;
    } cases[] = {
        {5, SequenceWith(20, {4, 10}), 4, 100.0 * 6 / 9}, // 6 apart, ideal 9
        {5, SequenceWith(20, {4, 16}), 4, 100.0 * 9 / 12}, // 12 apart
        {5, SequenceWith(20, {4, 13}), 13, 100.0}, // just the ideal
        {0, SequenceWith(20, {2, 5}), 2, 100.0 / 3}, // ideal 1, 3 apart
        {0, SequenceWith(20, {11}), 11, 5.0}, // alone: distance 20
        {10, SequenceWith(20, {11}), 11, 85.0}, // ideal 17, alone
        {10, SequenceWith(6, {1, 2}), 6, 100.0 * 4 / 5.8}, // scored where it is not
    };
    // Each expected value is 100 times the smaller of the gap and the ideal spacing over the
    // larger. For set 5 in 20 positions the ideal is 9, so a gap of 12 gives 100 * 9 / 12 = 75. A
    // subject with no other occurrence takes the length, 20, as its gap, so set 0 with ideal 1
    // gives 5.
    for (const Case& c : cases)
        EXPECT_NEAR(GetSubjectPointValue(c.sequence, c.position, 7, c.set), c.expected, 1e-9)
            << "set " << c.set << " at " << c.position;
}

TEST(Scoring, ValuesAboveOneHundredFoldBackAndStayWithinRange)
{
    // A raw value r above 100 becomes 200 - r, so 110 gives 90 and 100.5 gives 99.5. Results below
    // 0, from 210 or from -3, come out as 0.
    const std::pair<double, double> cases[] = {{110, 90}, {100, 100}, {100.5, 99.5}, {65, 65}, {210, 0}, {-3, 0}};
    for (const auto& [raw, folded] : cases) EXPECT_DOUBLE_EQ(FoldPointValue(raw), folded) << raw;
}

// One candidate (id `who`) scored at the last cell of a 5 x 6 class timetable
// in which other tutors or rooms fill some cells.
class CandidateScoring : public AutoFillTest, public ::testing::WithParamInterface<std::tuple<Form, EntityKind>> {
protected:
    void SetUp() override
    {
        school.AddWeek(5, 6);
        timetable = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
        other = school.AddClassTimetable(school.AddClass(QStringLiteral("7C")));
        for (int n = 0; n < 5; ++n) ids.push_back(add(QStringLiteral("E%1").arg(n)));
        who = ids[0];
        filler = ids[4];
        // The cell carries the project time and day ids as well as the slot, so the picker can
        // look for the candidate at the same day and period in other timetables.
        cell = {school.SlotAt(timetable, 5, 6), school.ProjectTimeID(6), school.ProjectDayID(5)};
    }

    Form form() const { return std::get<0>(GetParam()); }
    EntityKind kind() const { return std::get<1>(GetParam()); }

    int32_t add(const QString& name)
    {
        return kind() == EntityKind::Tutor ? school.AddTutor(name) : school.AddRoom(name);
    }
    CellAssignment holding(int32_t id) const
    {
        return kind() == EntityKind::Tutor ? CellAssignment{.tutors = {id}} : CellAssignment{.rooms = {id}};
    }
    // `own` cells of the candidate and `others` of another, from the first cell on.
    void fill(int own, int others)
    {
        // Cell n goes to day n / 6 + 1, period n % 6 + 1, the candidate first and then the filler.
        // With own 5 and others 5, the candidate takes day 1 periods 1 to 5, and the filler takes
        // day 1 period 6 and day 2 periods 1 to 4.
        for (int n = 0; n < own + others; ++n)
            school.Assign(timetable, n / 6 + 1, n % 6 + 1, holding(n < own ? who : filler));
    }
    double score(int candidates, int32_t set)
    {
        // The list starts with 0, putting the candidate at index 1, which is why Scores(...)[1] is
        // read. Further candidates come from ids[1] on, so the filler, ids[4], joins only when 5
        // candidates are asked.
        std::vector<int32_t> list{0, who};
        for (int n = 1; n < candidates; ++n) list.push_back(ids[size_t(n)]);
        return CandidatePicker::Make(form(), kind(), timetable, list, set)->Scores(list, cell)[1];
    }

    int32_t timetable = 0, other = 0, who = 0, filler = 0;
    std::vector<int32_t> ids;
    CellPlace cell;
};

TEST_P(CandidateScoring, ShareOfTheTimetableAddsABonusFoldedBelowOneHundred)
{
    struct Case {
        int candidates;
        int32_t set;
        int own, others;
        double expected;
    } cases[] = {
        {4, 5, 0, 10, 75},  {4, 5, 5, 5, 70},  {4, 5, 10, 0, 65},   {4, 5, 0, 0, 65},
        {5, 10, 0, 10, 90}, {5, 10, 5, 5, 95}, {5, 10, 10, 0, 100}, {1, 0, 0, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.candidates << " candidates, set " << c.set << ", own " << c.own);
        // Both tables are cleared so that each case starts only from its own fill.
        ModMain::SQLite().Execute(QStringLiteral("DELETE FROM TutorSlot"));
        ModMain::SQLite().Execute(QStringLiteral("DELETE FROM RoomSlot"));
        fill(c.own, c.others);
        EXPECT_NEAR(score(c.candidates, c.set), c.expected, 1e-9);
    }
}

TEST_P(CandidateScoring, BusyAtTheSameProjectDayAndPeriodElsewhereScoresZero)
{
    fill(3, 3);
    const double free = score(4, 5);
    EXPECT_GT(free, 0);

    school.Assign(other, 5, 5, holding(who)); // same day, another period
    school.Assign(other, 4, 6, holding(who)); // same period, another day
    EXPECT_DOUBLE_EQ(score(4, 5), free);

    school.AssignToSlot(cell.SlotID, holding(who)); // the cell being filled itself
    EXPECT_GT(score(4, 5), 0);

    // Only the same day and period in another timetable counts as a clash, and it drops the score
    // to 0.
    school.Assign(other, 5, 6, holding(who));
    EXPECT_EQ(score(4, 5), 0);
}

INSTANTIATE_TEST_SUITE_P(BothForms, CandidateScoring,
                         ::testing::Combine(::testing::Values(Form::Cached, Form::StatementByStatement),
                                            ::testing::Values(EntityKind::Tutor, EntityKind::Room)),
                         [](const auto& info) {
                             // The names join form and kind, giving for example CachedTutor or
                             // StatementsRoom.
                             return std::string(std::get<0>(info.param) == Form::Cached ? "Cached" : "Statements")
                                 + (std::get<1>(info.param) == EntityKind::Tutor ? "Tutor" : "Room");
                         });
