/*
 * Tests the per-kind availability queries and the grouped busy-slot answer. Each Kind pairs a
 * query function with a builder that places entity 42 in that kind's list of a cell, so one loop
 * runs the same steps for tutors, rooms and classes. A query returns free or busy and fills a
 * count and a list. Item 0 of that list is a placeholder, followed by the ids of the slots holding
 * the entity at that day and period, leaving out the ignored slot. The last test checks the
 * single-entity query against GetBusySlotsAt on a generated school.
 */
#include "store/Availability.h"
#include "StoreTest.h"
#include "fixture/BigSchool.h"

using namespace ModMain;

namespace {

using Availability = bool (*)(int32_t, int32_t, int32_t, std::vector<int32_t>&, int32_t&, int32_t);

struct Kind {
    const char* name;
    Availability ask;
    // Builds a cell whose only content is the given id in this kind's list.
    CellAssignment (*holding)(int32_t);
};

const Kind kKinds[] = {
    {"Tutor", GetTutorAvailability, [](int32_t id) { return CellAssignment{.tutors = {id}}; }},
    {"Room", GetRoomAvailability, [](int32_t id) { return CellAssignment{.rooms = {id}}; }},
    {"Class", GetClassAvailability, [](int32_t id) { return CellAssignment{.classes = {id}}; }},
};

} // namespace

// Three class timetables of 2 days by 2 periods; the entity asked about has id 42.
class AvailabilityTest : public StoreTest {
protected:
    void SetUp() override
    {
        school.AddWeek(2, 2);
        for (const char* name : {"A", "B", "C"})
            timetables.push_back(school.AddClassTimetable(school.AddClass(QLatin1String(name))));
    }

    // Asks about entity 42 at day 1, period 1; the lists come back as given.
    bool ask(const Kind& kind, std::vector<int32_t>& held, int32_t& count, int32_t ignore = -1) const
    {
        // Stale values are preset so the tests prove each call replaces the list and count rather
        // than adding to them.
        held = {0, 77, 78}; // old contents that must go
        count = 2;
        return kind.ask(school.ProjectTimeID(1), school.ProjectDayID(1), 42, held, count, ignore);
    }

    int32_t hold(const Kind& kind, int timetable, int day, int period)
    {
        // Returns the id of the slot that now holds entity 42, which the tests compare with the
        // held list.
        return school.Assign(timetables[size_t(timetable)], day, period, kind.holding(42));
    }

    std::vector<int32_t> timetables;
};

TEST_F(AvailabilityTest, FreeWithoutAnAssignmentAtTheSameDayAndPeriod)
{
    for (const Kind& kind : kKinds) {
        std::vector<int32_t> held;
        int32_t count = -1;
        EXPECT_TRUE(ask(kind, held, count)) << kind.name;
        EXPECT_EQ(count, 0) << kind.name;
        EXPECT_TRUE(held.empty()) << kind.name;

        // Same day another period, same period another day: never both in one slot.
        hold(kind, 0, 1, 2);
        hold(kind, 1, 2, 1);
        EXPECT_TRUE(ask(kind, held, count)) << kind.name;
        EXPECT_EQ(count, 0) << kind.name;
        EXPECT_TRUE(held.empty()) << kind.name;
    }
}

TEST_F(AvailabilityTest, BusyWithEverySlotThatHoldsItExceptTheIgnoredOne)
{
    for (const Kind& kind : kKinds) {
        const int32_t inA = hold(kind, 0, 1, 1);
        std::vector<int32_t> held;
        int32_t count = 0;
        // Ignoring the only slot that holds the entity makes it free with an empty list.
        EXPECT_TRUE(ask(kind, held, count, inA)) << kind.name;
        EXPECT_TRUE(held.empty()) << kind.name;
        EXPECT_FALSE(ask(kind, held, count)) << kind.name;
        EXPECT_EQ(count, 1) << kind.name;
        // Placeholder 0 first, then the one holding slot.
        EXPECT_EQ(held, (std::vector<int32_t>{0, inA})) << kind.name;

        const int32_t inC = hold(kind, 2, 1, 1);
        EXPECT_FALSE(ask(kind, held, count)) << kind.name;
        EXPECT_EQ(count, 2) << kind.name;
        EXPECT_EQ(held, (std::vector<int32_t>{0, inA, inC})) << kind.name;
        // Ignoring inA leaves only inC after the placeholder.
        EXPECT_FALSE(ask(kind, held, count, inA)) << kind.name;
        EXPECT_EQ(held, (std::vector<int32_t>{0, inC})) << kind.name;

        // Clears this kind's slot table, e.g. "TutorSlot", so the next kind starts with nothing
        // held.
        SQLite().Execute(QStringLiteral("DELETE FROM %1Slot").arg(QLatin1String(kind.name)));
    }
}

TEST_F(AvailabilityTest, OtherKindsAndOtherEntitiesDoNotCount)
{
    // Each id goes to a different kind; 42 sits only in the subject list, so no queried kind finds
    // 42.
    school.Assign(timetables[0], 1, 1, {.tutors = {41}, .subjects = {42}, .rooms = {43}, .classes = {44}});
    for (const Kind& kind : kKinds) {
        std::vector<int32_t> held;
        int32_t count = 0;
        EXPECT_TRUE(ask(kind, held, count)) << kind.name;
    }
}

TEST_F(AvailabilityTest, GroupedAnswerAgreesWithTheClashTestOnAGeneratedSchool)
{
    const BigSchoolOptions small = SmallBigSchool();
    const BigSchool big = BuildBigSchool(small);
    const std::pair<EntityKind, const std::vector<int32_t>*> lists[] = {
        {EntityKind::Tutor, &big.tutors}, {EntityKind::Room, &big.rooms}, {EntityKind::Class, &big.classes}};
    int busyAnswers = 0;
    int clashes = 0;
    for (int day = 1; day <= small.days; ++day)
        for (int period = 1; period <= small.periods; ++period) {
            const int32_t time = big.school.ProjectTimeID(period);
            const int32_t dayID = big.school.ProjectDayID(day);
            // -1 ignores nothing; the second pass ignores the first timetable's slot at this time.
            for (const int32_t ignore : {-1, big.school.FindSlot(big.timetables[0], day, period)})
                for (const auto& [kind, entities] : lists) {
                    const BusySlots all = GetBusySlotsAt(kind, time, dayID, ignore);
                    for (const int32_t id : *entities) {
                        std::vector<int32_t> held;
                        int32_t count = 0;
                        const bool free = GetAvailability(kind, time, dayID, id, held, count, ignore);
                        ASSERT_EQ(all.IsFree(id), free) << id;
                        ASSERT_EQ(all.Count(id), count) << id;
                        // Drops placeholder item 0 before comparing with Slots(id); a free answer
                        // has an empty list, so nothing is dropped.
                        const std::vector<int32_t> listed(held.begin() + (held.empty() ? 0 : 1), held.end());
                        ASSERT_EQ(all.Slots(id), listed) << id;
                        busyAnswers += free ? 0 : 1;
                        clashes += count > 1 ? 1 : 0;
                    }
                }
        }
    // The school is busy enough for the comparison to mean something.
    EXPECT_GT(busyAnswers, 20);
    // At least one entity is held by two or more slots at once.
    EXPECT_GT(clashes, 0);
}
