// A timetable read for print: headings, title column and cell texts in both
// orientations, and the grouped reading against the one-slot-at-a-time form.
#include "store/PrintData.h"
#include "StoreTest.h"
#include "fixture/BigSchool.h"
#include "store/TimetableText.h"

using namespace PrintData;

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString Lines(const char* a, const char* b, const char* c)
{
    return QLatin1String(a) + CRLF + QLatin1String(b) + CRLF + QLatin1String(c);
}

// A class timetable of two days by three periods from noon, its second
// period a lunch period; cells (Monday, 1), (Tuesday, 3) and a lunch-marked
// slot on (Monday, 2) hold assignments.
class PrintSheet : public StoreTest {
protected:
    void SetUp() override
    {
        school.AddWeek(2, 3, QTime(12, 0));
        timetable = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
        ModMain::SQLite().Execute(QStringLiteral("UPDATE TimeTitle SET SpecialID = 3 WHERE ID = ?"),
                                  {school.TimeTitleID(timetable, 2)});
        const int32_t smith = school.AddTutor(QStringLiteral("Smith"));
        school.Assign(timetable, 1, 1, {.tutors = {smith}, .subjects = {school.AddSubject(QStringLiteral("Maths"))}});
        school.Assign(timetable, 2, 3, {.rooms = {school.AddRoom(QStringLiteral("Hall"))}});
        const int32_t lunch = school.AddSlot(timetable, 1, 2, 3);
        school.AssignToSlot(lunch, {.tutors = {smith}});
    }
    int32_t timetable = 0;
};

TEST_F(PrintSheet, RowsAndColumnsInEitherOrientation)
{
    const QString empty = CRLF + CRLF;
    struct Case {
        bool timeOnTop;
        std::vector<QStringList> rows;
    };
    const Case cases[] = {
        {true,
         {{"", "12:00 - 13:00", "Lunch", "14:00 - 15:00"},
          {"Monday", Lines("Smith", "Maths", ""), Lines("Smith", "", ""), empty},
          {"Tuesday", empty, empty, Lines("", "", "Hall")}}},
        {false,
         {{"", "Monday", "Tuesday"},
          {"12:00 - 13:00", Lines("Smith", "Maths", ""), empty},
          {"Lunch", Lines("Smith", "", ""), empty},
          {"14:00 - 15:00", empty, Lines("", "", "Hall")}}},
    };
    for (const Case& c : cases) {
        const Sheet sheet = ReadSheet(timetable, QStringLiteral("Class"), c.timeOnTop);
        EXPECT_EQ(sheet.name, QStringLiteral("Class 7B"));
        EXPECT_EQ(sheet.columns, int32_t(c.rows.front().size()) - 1);
        EXPECT_EQ(sheet.rows, c.rows) << "time on top " << c.timeOnTop;
    }
}

TEST_F(PrintSheet, PeriodTitlesFollowTheShownTimetablesClock)
{
    for (const bool twelveHour : {true, false}) {
        ModMain::Timetable_Time12Hour = twelveHour;
        const Sheet sheet = ReadSheet(timetable, QStringLiteral("Class"), true);
        EXPECT_EQ(sheet.rows[0][3], twelveHour ? QStringLiteral("2:00 - 3:00") : QStringLiteral("14:00 - 15:00"));
    }
}

TEST_F(PrintSheet, NamesWithSeparatorsStayInTheirCell)
{
    const int32_t odd = school.AddTutor(QStringLiteral("Lee | Park; Jr"));
    const int32_t other = school.AddClass(QStringLiteral("8|A;"));
    const int32_t tt = school.AddClassTimetable(other);
    school.Assign(tt, 2, 2, {.tutors = {odd}, .subjects = {school.AddSubject(QStringLiteral("A;B|C"))}});
    const Sheet sheet = ReadSheet(tt, QStringLiteral("Class"), false);
    EXPECT_EQ(sheet.name, QStringLiteral("Class 8|A;"));
    ASSERT_EQ(sheet.rows.size(), 4u);
    for (const QStringList& row : sheet.rows) EXPECT_EQ(row.size(), 3);
    EXPECT_EQ(sheet.rows[2][2], Lines("Lee | Park; Jr", "A;B|C", ""));
}

TEST_F(PrintSheet, TimetableRowsAndIds)
{
    const int32_t second = school.AddClassTimetable(school.AddClass(QStringLiteral("8A")));
    ModMain::SQLite().Execute(QStringLiteral("UPDATE Timetable SET TimeOnTop = 'True', Type = 'Tutor' WHERE ID = ?"),
                              {second});
    EXPECT_EQ(TimetableIDs(), (std::vector<int32_t>{timetable, second}));
    const auto row = ReadTimetableRow(second);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->type, QStringLiteral("Tutor"));
    EXPECT_TRUE(row->timeOnTop);
    EXPECT_FALSE(ReadTimetableRow(second + 100));
}

TEST_F(PrintSheet, MissingTimetableGivesAnEmptyGrid)
{
    const Sheet sheet = ReadSheet(timetable + 100, QStringLiteral("Class"), true);
    EXPECT_EQ(sheet.name, QString());
    EXPECT_EQ(sheet.columns, 0);
    EXPECT_EQ(sheet.rows, (std::vector<QStringList>{{QString()}}));
}

// The grouped reading gives what asking slot by slot gives, on a school
// whose cells also hold several names of a kind and empty or doubled slots.
TEST(PrintSheetSpeedUp, AgreesWithSlotBySlot)
{
    ModMain::ResetGlobals();
    TestProject project;
    BigSchool big = BuildBigSchool({.classTimetables = 6, .tutorTimetables = 4, .roomTimetables = 3, .filled = 0.7});
    SchoolBuilder& s = big.school;
    const int32_t first = big.timetables.front();
    s.Assign(first, 1, 1, {.tutors = {big.tutors[9], big.tutors[2]}, .subjects = {big.subjects[5], big.subjects[1]}});
    s.AddSlot(first, 2, 2);
    s.AssignToSlot(s.AddSlot(first, 3, 3), {.rooms = {big.rooms[4], big.rooms[0]}});
    int several = 0;
    for (const int32_t tt : big.timetables)
        for (const char* type : {"Class", "Tutor", "Room", "Subject"})
            for (const bool onTop : {true, false}) {
                const Sheet fast = ReadSheet(tt, QLatin1String(type), onTop);
                EXPECT_EQ(fast.rows, ReadSheetSlotBySlot(tt, QLatin1String(type), onTop).rows) << tt << type;
                for (const QStringList& row : fast.rows)
                    several += int(row.join(QString()).count(QStringLiteral(", ")));
            }
    EXPECT_GT(several, 0); // the comparison saw cells with several names
}

} // namespace
