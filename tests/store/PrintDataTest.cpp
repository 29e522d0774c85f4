// A timetable read for print: headings, title column and cell texts in both
// orientations, and the grouped reading against the one-slot-at-a-time form.
#include "store/PrintData.h"
#include "StoreTest.h"
#include "fixture/BigSchool.h"
#include "store/TimetableText.h"

using namespace PrintData;

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

QString Lines(const char* a, const char* b, const char* c)
{
    return QLatin1String(a) + kLineBreak + QLatin1String(b) + kLineBreak + QLatin1String(c);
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
    const QString empty = kLineBreak + kLineBreak;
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

TEST_F(PrintSheet, TimetableRows)
{
    const int32_t second = school.AddClassTimetable(school.AddClass(QStringLiteral("8A")));
    ModMain::SQLite().Execute(QStringLiteral("UPDATE Timetable SET TimeOnTop = 'True', Type = 'Tutor' WHERE ID = ?"),
                              {second});
    const auto row = ReadTimetableRow(second);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->type, QStringLiteral("Tutor"));
    EXPECT_TRUE(row->timeOnTop);
    EXPECT_FALSE(ReadTimetableRow(second + 100));
}

// An index on the table changes the order SQLite returns its rows in when
// a statement asks for none (here by room, as the schema's own indexes do
// for a statement they cover); all timetables still print in id order.
TEST_F(PrintSheet, AllTimetablesInIdOrderWhateverTheIndexes)
{
    const int32_t rooms = school.AddRoomTimetable(school.AddRoom(QStringLiteral("Hall")));
    const int32_t tutors = school.AddTutorTimetable(school.AddTutor(QStringLiteral("Smith")));
    const std::vector<int32_t> byID{timetable, rooms, tutors};
    ModMain::SQLite().Execute(QStringLiteral("CREATE INDEX ixPrintOrder ON Timetable (RoomID, Type, TimeOnTop)"));
    std::vector<int32_t> unordered;
    for (auto rs = ModMain::SQLite().Execute(QStringLiteral("SELECT id, Type, TimeOnTop FROM Timetable")); !rs.Eof();
         rs.MoveNext())
        unordered.push_back(rs.Long(QStringLiteral("id")));
    ASSERT_NE(unordered, byID) << "an index orders a plain statement";
    std::vector<int32_t> printed;
    for (const PrintedTimetable& t : ReadAllTimetables()) printed.push_back(t.id);
    EXPECT_EQ(printed, byID);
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

// All timetables read at once give what reading them one by one gives: on a
// school of both orientations and all three kinds, with cells holding
// several names that sort differently by case and accent, a doubled slot
// on a cell and a timetable whose owner is gone.
TEST(PrintAllTimetables, AgreeWithOneByOne)
{
    ModMain::ResetGlobals();
    TestProject project;
    BigSchool big = BuildBigSchool({.classTimetables = 6, .tutorTimetables = 4, .roomTimetables = 3, .filled = 0.7});
    SchoolBuilder& s = big.school;
    const int32_t first = big.timetables.front();
    const std::vector<int32_t> names = {s.AddTutor(QStringLiteral("adams")), s.AddTutor(QStringLiteral("\u00c1bel")),
                                         s.AddTutor(QStringLiteral("Zed")), s.AddTutor(QStringLiteral("Adams"))};
    s.AssignToSlot(s.AddSlot(first, 4, 4), {.tutors = names, .subjects = {big.subjects[5], big.subjects[1]}});
    s.AddSlot(first, 2, 2);
    s.AssignToSlot(s.AddSlot(first, 3, 3), {.rooms = {big.rooms[4], big.rooms[0]}});
    for (size_t n = 0; n < big.timetables.size(); ++n)
        ModMain::SQLite().Execute(QStringLiteral("UPDATE Timetable SET TimeOnTop = ? WHERE ID = ?"),
                                  {n % 2 ? QStringLiteral("True") : QStringLiteral("False"), big.timetables[n]});
    ModMain::SQLite().Execute(QStringLiteral("DELETE FROM Class WHERE ID = ?"), {big.classes[2]});
    const std::vector<PrintedTimetable> all = ReadAllTimetables();
    ASSERT_EQ(all.size(), big.timetables.size());
    int orientations[2] = {0, 0};
    for (size_t n = 0; n < all.size(); ++n) {
        const PrintedTimetable& t = all[n];
        EXPECT_EQ(t.id, big.timetables[n]);
        const auto row = ReadTimetableRow(t.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(t.row.type, row->type);
        EXPECT_EQ(t.row.timeOnTop, row->timeOnTop);
        ++orientations[row->timeOnTop];
        const Sheet one = ReadSheet(t.id, row->type, row->timeOnTop);
        EXPECT_EQ(t.sheet.name, one.name) << t.id;
        EXPECT_EQ(t.sheet.columns, one.columns) << t.id;
        EXPECT_EQ(t.sheet.rows, one.rows) << t.id;
    }
    EXPECT_EQ(all[2].sheet.name, QString()) << "its class is gone";
    EXPECT_GT(orientations[0], 0);
    EXPECT_GT(orientations[1], 0);
    EXPECT_TRUE(all[0].sheet.rows[4][4].startsWith(QStringLiteral("Adams, Zed, adams, \u00c1bel")))
        << all[0].sheet.rows[4][4].toStdString();
}

} // namespace
