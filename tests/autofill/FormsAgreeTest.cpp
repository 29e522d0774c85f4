#include "AutoFillTest.h"
#include "fixture/BigSchool.h"

#include <QFile>

#include <set>

using namespace AutoFill;

// A busy school in which a new 5 x 8 class timetable is filled with ten
// subjects of four periods each, every tutor and room a candidate. Each fill
// runs on its own copy of the same file, so the forms start alike.
class FormsAgree : public AutoFillTest {
protected:
    void SetUp() override
    {
        BigSchoolOptions options;
        options.tutors = 40;
        options.rooms = 20;
        options.classes = 21;
        options.subjects = 10;
        options.classTimetables = 20;
        options.tutorTimetables = 5;
        options.roomTimetables = 5;
        big = BuildBigSchool(options);
        timetable = big.school.AddClassTimetable(big.classes.back());
        project.Close();
    }

    struct Outcome {
        QStringList rows;
        int64_t statements = 0;
        int32_t closedFilled = 0;
        int32_t untaught = 0;
        Shortfall shortfall; // of the last fill
        int32_t withoutTutor = 0; // lessons in the timetable without a tutor
        int64_t moved = 0; // lessons the fills moved after the walk
    };

    // `fills` fills one after another, each subject asked for `periods` periods.
    Outcome FillCopy(Form form, int32_t set, uint32_t seed, size_t tutorCount, size_t roomCount, int fills = 1,
                     int32_t periods = 4)
    {
        const QString copy = project.Folder() + QStringLiteral("/copy %1.prdx").arg(++copies_);
        EXPECT_TRUE(QFile::copy(project.Path(), copy));
        EXPECT_TRUE(ModMain::SQLite().DBOpen(copy));
        const int32_t method = AddMethod(set, set, set);
        std::vector<SubjectRequest> subjects;
        for (const int32_t s : big.subjects) subjects.push_back({s, periods});
        const Request request = Ask(timetable, subjects, {big.tutors.begin(), big.tutors.begin() + long(tutorCount)},
                                    {big.rooms.begin(), big.rooms.begin() + long(roomCount)}, method);
        RandomSource random(seed);
        const int64_t before = ModMain::SQLite().StatementCount();
        const int64_t lessonsBefore = Assignments("SubjectSlot", timetable);
        const int64_t subjectRowsChangedBefore = ModMain::SQLite().ChangesTo("SubjectSlot");
        Shortfall shortfall;
        for (int n = 0; n < fills; ++n) shortfall = DoAutoFill(request, random, {}, form);
        Outcome outcome;
        outcome.rows = Rows(timetable);
        outcome.statements = ModMain::SQLite().StatementCount() - before;
        outcome.closedFilled = ClosedCellsWithASubject();
        outcome.untaught = LessonsByATutorWhoDoesNotTeachThem();
        outcome.shortfall = shortfall;
        outcome.withoutTutor = LessonsWithoutATutor();
        // A move deletes the lesson's subject row and writes it anew.
        const int64_t lessonsWritten = Assignments("SubjectSlot", timetable) - lessonsBefore;
        outcome.moved = (ModMain::SQLite().ChangesTo("SubjectSlot") - subjectRowsChangedBefore - lessonsWritten) / 2;
        ModMain::SQLite().DBClose();
        return outcome;
    }

    // The target partly filled by hand, with a lunch line, special cells and
    // a tutor-only cell; the first 30 tutors teach one of seven subjects
    // each, so three subjects have no teacher.
    void PrepareTarget()
    {
        ASSERT_TRUE(ModMain::SQLite().DBOpen(project.Path()));
        MakeLunchLine("TimeTitle", big.school.TimeTitleID(timetable, 5));
        big.school.AddSlot(timetable, 2, 2, 4);
        big.school.AddSlot(timetable, 3, 3, 2);
        big.school.Assign(timetable, 1, 1, {.tutors = {big.tutors[0]}});
        big.school.Assign(timetable, 1, 2, {.tutors = {big.tutors[1]}, .subjects = {big.subjects[0]}});
        big.school.Assign(timetable, 4, 7, {.subjects = {big.subjects[1]}});
        for (size_t n = 0; n < 30; ++n) Teaches(big.tutors[n], big.subjects[n % 7]);
        lastTutorRowByHand = Count(QStringLiteral("SELECT MAX(ID) AS n FROM TutorSlot"));
        project.Close();
    }

    static int32_t ClosedCellsWithASubject()
    {
        return Count(QStringLiteral("SELECT COUNT(*) AS n FROM SubjectSlot, Slot, TimeTitle "
                                    "WHERE SubjectSlot.SlotID = Slot.ID AND Slot.TimeTitleID = TimeTitle.ID "
                                    "AND (Slot.SpecialID <> 1 OR TimeTitle.SpecialID = 3)"));
    }
    // Tutors the fill placed on lessons whose subject they do not teach
    // although some tutor does.
    int32_t LessonsByATutorWhoDoesNotTeachThem() const
    {
        return Count(QStringLiteral("SELECT COUNT(*) AS n FROM SubjectSlot, TutorSlot, Slot "
                                    "WHERE SubjectSlot.SlotID = Slot.ID AND TutorSlot.SlotID = Slot.ID "
                                    "AND Slot.TimetableID = ? AND TutorSlot.ID > ? "
                                    "AND SubjectSlot.SubjectID IN (SELECT SubjectID FROM SubjectsTaughtByTutor) "
                                    "AND NOT EXISTS (SELECT 1 FROM SubjectsTaughtByTutor t "
                                    "WHERE t.TutorID = TutorSlot.TutorID AND t.SubjectID = SubjectSlot.SubjectID)"),
                     {timetable, lastTutorRowByHand});
    }

    int32_t LessonsWithoutATutor() const
    {
        return Count(QStringLiteral("SELECT COUNT(*) AS n FROM SubjectSlot, Slot WHERE SubjectSlot.SlotID = Slot.ID "
                                    "AND Slot.TimetableID = ? "
                                    "AND NOT EXISTS (SELECT 1 FROM TutorSlot WHERE TutorSlot.SlotID = Slot.ID)"),
                     {timetable});
    }

    // Candidates busy elsewhere at some cell of the timetable: without them
    // the busy test would decide nothing.
    int32_t BusyCandidateCells()
    {
        return Count(QStringLiteral("SELECT COUNT(*) AS n FROM Slot, TutorSlot, DayTitle, TimeTitle "
                                    "WHERE Slot.ID = TutorSlot.SlotID AND Slot.DayTitleID = DayTitle.ID "
                                    "AND Slot.TimeTitleID = TimeTitle.ID AND Slot.TimetableID <> ?"),
                     {timetable});
    }

    BigSchool big;
    int32_t timetable = 0;
    int copies_ = 0;
    int32_t lastTutorRowByHand = 0;
};

TEST_F(FormsAgree, SameSeedAndProjectGiveTheSameRows)
{
    struct Case {
        int32_t set;
        uint32_t seed;
    } cases[] = {{5, 1}, {0, 2}, {10, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.set << ", seed " << c.seed);
        const Outcome cached = FillCopy(Form::Cached, c.set, c.seed, big.tutors.size(), big.rooms.size());
        const Outcome statements = FillCopy(Form::StatementByStatement, c.set, c.seed, big.tutors.size(),
                                            big.rooms.size());
        EXPECT_EQ(cached.rows, statements.rows);
        EXPECT_EQ(cached.rows.filter(QRegularExpression(QStringLiteral("^SubjectSlot "))).size(), 40);
        EXPECT_GT(cached.rows.filter(QRegularExpression(QStringLiteral("^TutorSlot "))).size(), 30);
        EXPECT_LT(cached.statements * 10, statements.statements);
    }
    ASSERT_TRUE(ModMain::SQLite().DBOpen(project.Path()));
    EXPECT_GT(BusyCandidateCells(), 500);
}

// Fewer periods asked than free cells, then a second fill of the rest.
TEST_F(FormsAgree, PartlyFilledTargetWithClosedCellsAndTeachersGivesTheSameRowsOverTwoFills)
{
    PrepareTarget();
    for (const uint32_t seed : {4u, 5u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const Outcome cached = FillCopy(Form::Cached, 5, seed, big.tutors.size(), big.rooms.size(), 2, 2);
        const Outcome statements = FillCopy(Form::StatementByStatement, 5, seed, big.tutors.size(), big.rooms.size(), 2,
                                            2);
        EXPECT_EQ(cached.rows, statements.rows);
        // 40 cells: 2 hold a subject, 5 on the lunch line and 2 special; 20 filled, then the 11 left.
        EXPECT_EQ(cached.rows.filter(QRegularExpression(QStringLiteral("^SubjectSlot "))).size(), 2 + 31);
        EXPECT_EQ(cached.closedFilled, 0);
        EXPECT_EQ(cached.untaught, 0);
    }
}

// Three tutors and two rooms, often busy elsewhere, for 20 periods in 40
// cells: lessons the walk leaves without a tutor or a room move to cells it
// left empty, in both forms alike.
TEST_F(FormsAgree, LessonsMovedAfterTheWalkGiveTheSameRows)
{
    for (const uint32_t seed : {6u, 7u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const Outcome cached = FillCopy(Form::Cached, 5, seed, 3, 2, 1, 2);
        const Outcome statements = FillCopy(Form::StatementByStatement, 5, seed, 3, 2, 1, 2);
        EXPECT_EQ(cached.rows, statements.rows);
        EXPECT_EQ(cached.shortfall, statements.shortfall);
        EXPECT_EQ(cached.moved, statements.moved);
        EXPECT_GT(cached.moved, 0);
        EXPECT_EQ(cached.rows.filter(QRegularExpression(QStringLiteral("^SubjectSlot "))).size(), 20);
        EXPECT_EQ(cached.shortfall.LessonsWithoutTutor, cached.withoutTutor);
    }
}

// Beside one insert per row written (the timetable starts empty), a cached
// fill runs the same few statements whatever the number of candidates.
TEST_F(FormsAgree, CachedFillAsksOncePerFillHoweverManyCandidates)
{
    const Outcome few = FillCopy(Form::Cached, 5, 9, 3, 2);
    const Outcome all = FillCopy(Form::Cached, 5, 9, big.tutors.size(), big.rooms.size());
    EXPECT_LT(few.rows.size(), all.rows.size()) << "with three tutors some cells find none free";
    EXPECT_EQ(few.statements - few.rows.size(), all.statements - all.rows.size());
    EXPECT_LE(all.statements, 200);
}
