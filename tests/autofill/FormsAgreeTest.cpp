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
    };

    Outcome FillCopy(Form form, int32_t set, uint32_t seed, size_t tutorCount, size_t roomCount)
    {
        const QString copy = project.Folder() + QStringLiteral("/copy %1.prdx").arg(++copies_);
        EXPECT_TRUE(QFile::copy(project.Path(), copy));
        EXPECT_TRUE(ModMain::SQLite().DBOpen(copy));
        const int32_t method = AddMethod(set, set, set);
        std::vector<SubjectRequest> subjects;
        for (const int32_t s : big.subjects) subjects.push_back({s, 4});
        const Request request = Ask(timetable, subjects, {big.tutors.begin(), big.tutors.begin() + long(tutorCount)},
                                    {big.rooms.begin(), big.rooms.begin() + long(roomCount)}, method);
        RandomSource random(seed);
        const int64_t before = ModMain::SQLite().StatementCount();
        DoAutoFill(request, random, {}, form);
        Outcome outcome{Rows(timetable), ModMain::SQLite().StatementCount() - before};
        ModMain::SQLite().DBClose();
        return outcome;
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
