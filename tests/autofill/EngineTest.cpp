/*
 * Runs the auto-fill engine DoAutoFill on a seeded class timetable and checks the Slot,
 * SubjectSlot, TutorSlot and RoomSlot rows it leaves, once for each Form, Cached and
 * StatementByStatement. SetUp builds a week of 5 days by 6 periods and two class timetables, where
 * 7C (other) serves only to make tutors and rooms busy. It also adds two subjects, three tutors,
 * two rooms and a method. Each Fill passes a RandomSource with a fixed seed and records every
 * progress report. WalkedSequence rebuilds the cell order the engine must follow from the same
 * seed, and SubjectsByCell reads the result back cell by cell for comparison.
 */
#include "AutoFillTest.h"
#include "autofill/Spacing.h"
#include "platform/core/AppError.h"
#include "store/AutoFillData.h"
#include "store/Common.h"

#include <set>

using namespace AutoFill;

// A class timetable of 5 days by 6 periods, with three tutors, two rooms and
// two subjects, filled in the form the test is run with.
class EngineTest : public AutoFillTest, public ::testing::WithParamInterface<Form> {
protected:
    void SetUp() override
    {
        school.AddWeek(5, 6);
        timetable = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
        other = school.AddClassTimetable(school.AddClass(QStringLiteral("7C")));
        maths = school.AddSubject(QStringLiteral("Maths"));
        english = school.AddSubject(QStringLiteral("English"));
        for (const char* name : {"Adams", "Brown", "Clark"}) tutors.push_back(school.AddTutor(QLatin1String(name)));
        for (const char* name : {"R1", "R2"}) rooms.push_back(school.AddRoom(QLatin1String(name)));
        method = AddMethod(5, 5, 5);
    }

    void Fill(std::vector<SubjectRequest> subjects, uint32_t seed = 1)
    {
        // Asks with every fixture tutor and room, in the order they were created, and with the
        // fixture's method.
        Fill(Ask(timetable, std::move(subjects), tutors, rooms, method), seed);
    }
    Shortfall Fill(const Request& request, uint32_t seed = 1)
    {
        // A fixed seed makes the fill repeatable, so a test can rebuild the same walk with
        // WalkedSequence or search for a seed whose walk has a wanted shape.
        RandomSource random(seed);
        Hooks hooks;
        hooks.progress = [this](int32_t value, int32_t maximum) { progress.emplace_back(value, maximum); };
        // The hooks receive (value, maximum) pairs; GetParam picks the form, so every test checks
        // both forms against the same expectations.
        return DoAutoFill(request, random, hooks, GetParam());
    }

    // The sequence the walk takes for an empty 5 x 6 timetable: what the same
    // generator gives, spaced as the fill spaces it (method setting 5).
    static std::vector<int32_t> WalkedSequence(const std::vector<SubjectRequest>& subjects, uint32_t seed)
    {
        RandomSource random(seed);
        // The sequence is 1-based: index 0 is not a cell, so sequence[n] is the subject of cell n
        // counted day by day, or 0 where the walk leaves the cell empty. For example, day 2 period
        // 4 is index (2 - 1) * 6 + 4 = 10.
        auto sequence = BuildSequence(subjects, 30);
        Common::RandomizeArray(sequence, random, 1);
        for (int pass = 0; pass < 10; ++pass) SpacingPassByScan(sequence, 5);
        return sequence;
    }

    // The subject of each cell day by day (0 when it has none).
    std::vector<int32_t> SubjectsByCell() const
    {
        std::vector<int32_t> subjects;
        // Only the first subject of a cell is kept, so a cell holding two subjects reads as its
        // first one.
        for (const CellAssignment& c : Cells(timetable)) subjects.push_back(c.subjects.empty() ? 0 : c.subjects[0]);
        return subjects;
    }

    int32_t timetable = 0, other = 0, maths = 0, english = 0, method = 0;
    std::vector<int32_t> tutors, rooms;
    std::vector<std::pair<int32_t, int32_t>> progress;
};

TEST_P(EngineTest, SeededFillPlacesEachPeriodOnceInWalkOrderOfTheSpacedSequence)
{
    // Seed 42 with 4 Maths and 3 English periods: the cells must equal the walked sequence from
    // index 1 on. The fill makes 7 lessons on 7 new slots, each with one tutor and one room, and
    // writes no ClassSlot row.
    Fill({{maths, 4}, {english, 3}}, 42);

    const auto sequence = WalkedSequence({{maths, 4}, {english, 3}}, 42);
    EXPECT_EQ(SubjectsByCell(), std::vector<int32_t>(sequence.begin() + 1, sequence.end()));

    EXPECT_EQ(Assignments("SubjectSlot", timetable), 7);
    EXPECT_EQ(Slots(timetable), 7) << "no slot for a cell left empty";
    for (const CellAssignment& c : Cells(timetable))
        if (!c.subjects.empty()) {
            EXPECT_EQ(c.tutors.size(), 1u);
            EXPECT_EQ(c.rooms.size(), 1u);
        }
    EXPECT_EQ(Assignments("ClassSlot", timetable), 0);

    // Twelve progress reports are expected, with values 0 through 11, each with maximum 11.
    std::vector<std::pair<int32_t, int32_t>> expected;
    for (int32_t v = 0; v <= 11; ++v) expected.emplace_back(v, 11);
    EXPECT_EQ(progress, expected);
}

TEST_P(EngineTest, FillsFreeCellsOnTheirSlotsAndSkipsCellsWithASubject)
{
    // Cell (1,1) already has English and is skipped. Cell (1,2) has only Clark, so it counts as
    // free and its slot is reused.
    const int32_t taken = school.Assign(timetable, 1, 1, {.subjects = {english}});
    const int32_t tutorOnly = school.Assign(timetable, 1, 2, {.tutors = {tutors[2]}});
    // 29 Maths periods for the 29 free cells fill every one, so all 30 cells end with a slot and a
    // subject.
    Fill({{maths, 29}});

    EXPECT_EQ(SchoolBuilder::Contents(taken), (CellAssignment{.subjects = {english}}));
    const CellAssignment kept = SchoolBuilder::Contents(tutorOnly);
    EXPECT_EQ(kept.subjects, std::vector<int32_t>{maths});
    // The reused slot gains one chosen tutor beside Clark, and Clark is not added a second time.
    EXPECT_EQ(kept.tutors.size(), 2u);
    EXPECT_EQ(std::count(kept.tutors.begin(), kept.tutors.end(), tutors[2]), 1) << "what the slot held stays";
    EXPECT_EQ(Slots(timetable), 30) << "one slot per cell";
    EXPECT_EQ(Assignments("SubjectSlot", timetable), 30);
    // All 30 slots of the timetable end with SpecialID 1.
    EXPECT_EQ(
        Count(QStringLiteral("SELECT COUNT(*) AS n FROM Slot WHERE TimetableID = ? AND SpecialID = 1"), {timetable}),
        30);
}

// Lunch, break and unavailable cells, and the cells of a lunch line (a
// period or a day), get no lesson and take no period of the request.
TEST_P(EngineTest, LunchBreakAndUnavailableCellsStayEmpty)
{
    school.Assign(timetable, 1, 1, {.subjects = {english}});
    // The day 1 and day 2 slots in period 3 get special values 3 and 4 through AddSlot. The day 3
    // slot has a tutor and is set to special 2 below.
    const std::vector<int32_t> specialSlots = {school.AddSlot(timetable, 1, 3, 3), school.AddSlot(timetable, 2, 3, 4),
                                               school.Assign(timetable, 3, 3, {.tutors = {tutors[0]}})};
    ModMain::SQLite().Execute(QStringLiteral("UPDATE Slot SET SpecialID = 2 WHERE ID = ?"), {specialSlots[2]});
    MakeLunchLine("TimeTitle", school.TimeTitleID(timetable, 6));
    MakeLunchLine("DayTitle", school.DayTitleID(timetable, 5));
    // 30 cells: 1 taken, 3 special, 6 on day 5 and 4 more on period 6.
    EXPECT_EQ(AutoFillData::FreePeriods(timetable), 16);

    // 29 periods are asked, but only the 16 free cells take one, which leaves FreePeriods at 0.
    Fill({{maths, 29}});
    const auto subjects = SubjectsByCell();
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 6; ++p) {
            // The closed cells are all of day 5, all of period 6, and period 3 on days 1 to 3. For
            // example, day 2 period 3 stays empty, day 4 period 3 gets Maths and day 1 period 1
            // keeps English.
            const bool closed = d == 5 || p == 6 || (p == 3 && d <= 3);
            const int32_t subject = subjects[size_t((d - 1) * 6 + p - 1)];
            const int32_t expected = closed ? 0 : d == 1 && p == 1 ? english : maths;
            EXPECT_EQ(subject, expected) << "day " << d << ", period " << p;
        }
    // None of the three special slots gains a subject.
    for (const int32_t slot : specialSlots) EXPECT_TRUE(SchoolBuilder::Contents(slot).subjects.empty());
    EXPECT_EQ(AutoFillData::FreePeriods(timetable), 0);
}

// A subject's tutor is one of the chosen tutors who teach it, even when
// another chosen tutor is free and scores higher; a subject nobody chosen
// teaches may have any chosen tutor.
TEST_P(EngineTest, ASubjectGetsATutorWhoTeachesIt)
{
    const int32_t art = school.AddSubject(QStringLiteral("Art"));
    Teaches(tutors[0], maths);
    Teaches(tutors[1], english);
    Teaches(tutors[1], maths);
    // Adams and Brown are busy in 7C for all of day 1, so on that day Maths and English have no
    // free teacher.
    for (int p = 1; p <= 6; ++p) school.Assign(other, 1, p, {.tutors = {tutors[0], tutors[1]}});
    // Clark is listed first and teaches nothing, so only Art may get him; 30 periods fill all 30
    // cells.
    Fill(Ask(timetable, {{maths, 10}, {english, 10}, {art, 10}}, {tutors[2], tutors[0], tutors[1]}, rooms, method));

    const auto cells = Cells(timetable);
    std::set<int32_t> artTutors;
    for (size_t n = 0; n < cells.size(); ++n) {
        const CellAssignment& c = cells[n];
        ASSERT_EQ(c.subjects.size(), 1u) << n;
        const std::vector<int32_t> none;
        // Cells 0 to 5 are day 1. There, Maths and English must go without a tutor rather than
        // take Clark, who is free.
        if (n < 6 && c.subjects[0] != art) {
            EXPECT_EQ(c.tutors, none) << "both teachers busy on day 1, cell " << n;
        } else if (c.subjects[0] == english) {
            EXPECT_EQ(c.tutors, std::vector<int32_t>{tutors[1]}) << n;
        } else if (c.subjects[0] == maths) {
            ASSERT_EQ(c.tutors.size(), 1u) << n;
            EXPECT_NE(c.tutors[0], tutors[2]) << "Clark does not teach Maths, cell " << n;
        } else {
            ASSERT_EQ(c.tutors.size(), 1u) << n;
            artTutors.insert(c.tutors[0]);
        }
    }
    EXPECT_TRUE(artTutors.contains(tutors[2])) << "nobody teaches Art: every chosen tutor is a candidate";
}

TEST_P(EngineTest, ACellWithTwoSubjectsLeavesTheLastFreeCellEmpty)
{
    // Cell (2,2) holds two subjects, which is 2 SubjectSlot rows, so 29 cells are free for 28
    // periods. The rows total 2 + 28 = 30, and exactly one cell, the last, stays empty.
    school.Assign(timetable, 2, 2, {.subjects = {maths, english}});
    Fill({{maths, 28}});
    const auto subjects = SubjectsByCell();
    EXPECT_EQ(subjects.back(), 0);
    EXPECT_EQ(std::count(subjects.begin(), subjects.end(), 0), 1);
    EXPECT_EQ(Assignments("SubjectSlot", timetable), 30);
}

TEST_P(EngineTest, WithoutCandidatesOfAKindCellsGetSubjectsWithoutThem)
{
    struct Case {
        bool withTutors, withRooms;
    } cases[] = {{false, true}, {true, false}, {false, false}};
    for (const Case& c : cases) {
        // Slots and their rows are wiped before each case, so every run starts from an empty
        // timetable.
        ModMain::SQLite().Execute(QStringLiteral("DELETE FROM Slot"));
        ModMain::SQLite().Execute(QStringLiteral("DELETE FROM SubjectSlot"));
        ModMain::SQLite().Execute(QStringLiteral("DELETE FROM TutorSlot"));
        ModMain::SQLite().Execute(QStringLiteral("DELETE FROM RoomSlot"));
        Fill(Ask(timetable, {{maths, 5}}, c.withTutors ? tutors : std::vector<int32_t>{},
                 c.withRooms ? rooms : std::vector<int32_t>{}, method));
        EXPECT_EQ(Assignments("SubjectSlot", timetable), 5);
        // Without tutors or rooms the 5 lessons are still written, just with no TutorSlot or
        // RoomSlot row.
        EXPECT_EQ(Assignments("TutorSlot", timetable), c.withTutors ? 5 : 0);
        EXPECT_EQ(Assignments("RoomSlot", timetable), c.withRooms ? 5 : 0);
    }
}

TEST_P(EngineTest, ATutorBusyElsewhereIsNeverPlacedAtThatTime)
{
    // Adams is busy in 7C for all of day 1. On day 2, periods 1 to 3, Adams, Brown and room R1 are
    // all taken there.
    for (int p = 1; p <= 6; ++p) school.Assign(other, 1, p, {.tutors = {tutors[0]}});
    for (int p = 1; p <= 3; ++p) school.Assign(other, 2, p, {.tutors = {tutors[0], tutors[1]}, .rooms = {rooms[0]}});
    Fill(Ask(timetable, {{maths, 30}}, {tutors[0], tutors[1]}, {rooms[0]}, method));

    const auto cells = Cells(timetable);
    // Day 1 cells get Brown, the only free tutor. Day 2 periods 1 to 3 (cells 6 to 8) get Maths
    // with neither a tutor nor a room.
    for (int p = 0; p < 6; ++p) EXPECT_EQ(cells[size_t(p)].tutors, std::vector<int32_t>{tutors[1]}) << p;
    for (int p = 6; p < 9; ++p) {
        EXPECT_TRUE(cells[size_t(p)].tutors.empty()) << "every candidate busy";
        EXPECT_TRUE(cells[size_t(p)].rooms.empty());
        EXPECT_EQ(cells[size_t(p)].subjects, std::vector<int32_t>{maths});
    }
    // 30 cells minus those three gives 27 TutorSlot rows.
    EXPECT_EQ(Assignments("TutorSlot", timetable), 27);
}

// Adams, the only teacher of Maths, is busy on days 1 to 4. Six Maths
// lessons fill 6 of 30 cells: those the walk puts on days 1 to 4 move to the
// cells it left empty on day 5, and the cells they leave hold again just
// what they held before (a slot with a tutor but no subject, an empty slot,
// or no slot).
TEST_P(EngineTest, LessonsWhoseTeacherIsBusyMoveToEmptyCellsWhereHeIsFree)
{
    Teaches(tutors[0], maths);
    // Adams's 24 busy cells on days 1 to 4 write 24 TutorSlot rows in 7C, which the count at the
    // end includes.
    for (int d = 1; d <= 4; ++d)
        for (int p = 1; p <= 6; ++p) school.Assign(other, d, p, {.tutors = {tutors[0]}});
    const int32_t tutorOnly = school.Assign(timetable, 1, 2, {.tutors = {tutors[1]}});
    // tutorOnly is cell (1,2), walk index 2, and emptySlot is cell (2,4), walk index (2 - 1) * 6 +
    // 4 = 10. The seed search below tries seeds from 1 until the walk puts Maths at both indexes.
    const int32_t emptySlot = school.AddSlot(timetable, 2, 4);
    // A seed whose walk puts lessons into both of those cells and more on days 1 to 4.
    uint32_t seed = 1;
    while (WalkedSequence({{maths, 6}}, seed)[2] == 0 || WalkedSequence({{maths, 6}}, seed)[10] == 0) ++seed;

    const Shortfall shortfall = Fill(Ask(timetable, {{maths, 6}}, tutors, rooms, method), seed);

    // Every lesson found a tutor and a room, so the Shortfall is empty.
    EXPECT_EQ(shortfall, Shortfall{});
    const auto cells = Cells(timetable);
    for (size_t n = 24; n < 30; ++n) {
        EXPECT_EQ(cells[n].subjects, std::vector<int32_t>{maths}) << "day 5, cell " << n;
        EXPECT_EQ(cells[n].tutors, std::vector<int32_t>{tutors[0]}) << n;
        EXPECT_EQ(cells[n].rooms.size(), 1u) << n;
    }
    EXPECT_EQ(SchoolBuilder::Contents(tutorOnly), (CellAssignment{.tutors = {tutors[1]}}));
    EXPECT_EQ(SchoolBuilder::Contents(emptySlot), CellAssignment{});
    // The remaining slots are tutorOnly, emptySlot and six new ones on day 5. The row counts below
    // span every timetable.
    EXPECT_EQ(Slots(timetable), 2 + 6) << "the slots the fill made on days 1 to 4 are gone";
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) AS n FROM SubjectSlot")), 6);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) AS n FROM RoomSlot")), 6);
    // The TutorSlot total is 24 Adams rows in 7C, plus Brown on tutorOnly, plus Adams on the 6
    // day-5 lessons.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) AS n FROM TutorSlot")), 24 + 1 + 6);
}

// Adams teaches only Maths and Brown only English; each is busy in another
// class wherever the other is free. A lesson the walk leaves without its
// teacher may find its cell only once a later lesson has moved out of it, so
// the lessons are taken again until none moves: at the end no lesson lacks
// its teacher while an empty cell has him and a room free, and the count
// says how many lack one.
TEST_P(EngineTest, NoLessonLacksItsTeacherWhileAnEmptyCellHasHimFree)
{
    Teaches(tutors[0], maths);
    Teaches(tutors[1], english);
    // Adams is busy on days 1 and 2 and on day 3 periods 1 to 3, which is 15 cells. In 7C Brown
    // takes each of the other 15, so each teacher is free exactly where the other is busy.
    const auto adamsBusy = [](int d, int p) { return d <= 2 || (d == 3 && p <= 3); };
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 6; ++p) school.Assign(other, d, p, {.tutors = {tutors[adamsBusy(d, p) ? 0 : 1]}});
    // Maps a cell index to a day and period. For example, cell 14 is day 3 period 3, where Adams
    // is busy, so English's teacher is free there and Maths's is not.
    const auto teacherFree = [&](int32_t subject, size_t cell) {
        const bool adams = adamsBusy(int(cell / 6) + 1, int(cell % 6) + 1);
        return subject == maths ? !adams : adams;
    };

    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        // 26 lessons in 30 cells leave 4 empty cells that a lesson without its teacher could move
        // to.
        const auto fill = Ask(timetable, {{maths, 13}, {english, 13}}, {tutors[0], tutors[1]}, rooms, method);
        const Shortfall shortfall = Fill(fill, seed);

        const auto cells = Cells(timetable);
        int32_t withoutTutor = 0;
        for (const CellAssignment& lesson : cells) {
            if (lesson.subjects.empty() || !lesson.tutors.empty()) continue;
            ++withoutTutor;
            int32_t emptyWithTeacher = 0;
            for (size_t n = 0; n < cells.size(); ++n)
                emptyWithTeacher += cells[n].subjects.empty() && teacherFree(lesson.subjects[0], n) ? 1 : 0;
            EXPECT_EQ(emptyWithTeacher, 0) << "empty cells where a lesson without a tutor has its teacher free";
        }
        // The shortfall must count exactly the lessons found without a tutor, and with two rooms
        // no lesson is short of a room.
        EXPECT_EQ(shortfall.LessonsWithoutTutor, withoutTutor);
        EXPECT_EQ(shortfall.LessonsWithoutRoom, 0);
        EXPECT_EQ(Assignments("SubjectSlot", timetable), 26);
        EXPECT_EQ(Assignments("RoomSlot", timetable), 26);
        // The timetable's slots and their orphaned rows are deleted, so the next seed starts empty
        // while 7C's rows remain.
        ModMain::SQLite().Execute(QStringLiteral("DELETE FROM Slot WHERE TimetableID = ?"), {timetable});
        for (const char* table : {"SubjectSlot", "TutorSlot", "RoomSlot"})
            ModMain::SQLite().Execute(
                QStringLiteral("DELETE FROM %1 WHERE SlotID NOT IN (SELECT ID FROM Slot)").arg(QLatin1String(table)));
    }
}

TEST_P(EngineTest, OfEqualCandidatesTheFirstListedIsChosen)
{
    // Nobody teaches Maths here, so every listed tutor is a candidate, and the first listed, Clark
    // and R2, must win over Adams and R1.
    Fill(Ask(timetable, {{maths, 1}}, {tutors[2], tutors[0]}, {rooms[1], rooms[0]}, method));
    const auto cells = Cells(timetable);
    const CellAssignment first = *std::find_if(cells.begin(), cells.end(), [](auto& c) { return !c.subjects.empty(); });
    EXPECT_EQ(first.tutors, std::vector<int32_t>{tutors[2]});
    EXPECT_EQ(first.rooms, std::vector<int32_t>{rooms[1]});
}

TEST_P(EngineTest, WithoutTheFillMethodNothingChanges)
{
    school.Assign(timetable, 1, 1, {.tutors = {tutors[0]}});
    const QStringList before = Rows(timetable);
    // Per the test's name, no fill method is given, so the fill must change no row and report no
    // progress.
    Fill(Ask(timetable, {{maths, 10}}, tutors, rooms, 9999));
    EXPECT_EQ(Rows(timetable), before);
    EXPECT_TRUE(progress.empty());
}

TEST_P(EngineTest, ARowAlreadyOnTheSlotIsNotAddedAgain)
{
    // The slot already has Adams and R1, the only candidates, so filling it adds Maths without
    // repeating them. That gives 30 rows of each, one per cell.
    const int32_t slot = school.Assign(timetable, 1, 1, {.tutors = {tutors[0]}, .rooms = {rooms[0]}});
    Fill(Ask(timetable, {{maths, 30}}, {tutors[0]}, {rooms[0]}, method));
    EXPECT_EQ(SchoolBuilder::Contents(slot),
              (CellAssignment{.tutors = {tutors[0]}, .subjects = {maths}, .rooms = {rooms[0]}}));
    EXPECT_EQ(Assignments("TutorSlot", timetable), 30);
    EXPECT_EQ(Assignments("RoomSlot", timetable), 30);
}

TEST_P(EngineTest, WithNoFreeCellNothingIsWrittenWhateverIsAsked)
{
    // Every cell holds English, so no cell is free.
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 6; ++p) school.Assign(timetable, d, p, {.subjects = {english}});
    const QStringList before = Rows(timetable);
    Fill({{maths, 10}});
    EXPECT_EQ(Rows(timetable), before);
}

TEST_P(EngineTest, PeriodsAskedBeyondTheFreeCellsAreLeftOut)
{
    // 50 periods over 30 free cells: Maths, listed first, gets all 20, and English gets the 10
    // cells left.
    Fill({{maths, 20}, {english, 30}});
    const auto subjects = SubjectsByCell();
    EXPECT_EQ(std::count(subjects.begin(), subjects.end(), maths), 20);
    EXPECT_EQ(std::count(subjects.begin(), subjects.end(), english), 10);
}

TEST_P(EngineTest, AFillThatFailsPartWayLeavesNothing)
{
    school.Assign(timetable, 1, 1, {.tutors = {tutors[0]}});
    const QStringList before = Rows(timetable);
    // The trigger aborts the sixth SubjectSlot insert. The fill must then throw AppError and leave
    // every row as it was before, so its earlier writes do not remain.
    ModMain::SQLite().Execute(QStringLiteral("CREATE TRIGGER full BEFORE INSERT ON SubjectSlot "
                                             "WHEN (SELECT COUNT(*) FROM SubjectSlot) >= 5 "
                                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    EXPECT_THROW(Fill({{maths, 10}}), AppError);
    EXPECT_EQ(Rows(timetable), before);
}

// Each test runs once per form, with Cached or Statements added to its name.
INSTANTIATE_TEST_SUITE_P(BothForms, EngineTest, ::testing::Values(Form::Cached, Form::StatementByStatement),
                         [](const auto& info) {
                             return std::string(info.param == Form::Cached ? "Cached" : "Statements");
                         });
