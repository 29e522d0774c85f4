/*
 * Tests the store functions that create a timetable for a class, room or tutor and list class
 * choices, run on the StoreTest fixture's project through its school builder. Rows flattens any
 * query into one text line per row, so whole rows compare at once. kLook names the look columns a
 * new timetable copies from its Style row. The checks cover that copied look, the owner column
 * chosen by type, day and period titles copied from the project's own in position order, and that
 * nothing is written when the type or style is unknown.
 */
#include "store/CreateTimetable.h"
#include "StoreTest.h"
#include "store/Common.h"

#include <QStringList>

using namespace ModMain;

using CreateTimetableStore = StoreTest;

namespace {

// Every column of the statement's rows, one text per row, columns joined by "|".
QStringList Rows(const QString& sql, const QVariantList& values = {})
{
    auto rs = SQLite().Execute(sql, values);
    QStringList rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList cells;
        // Cells are read by position through FieldAt and passed through Common::Nz, so the select
        // list's order is the order within each line.
        for (int c = 0; c < rs.ColumnCount(); ++c) cells << Common::Nz(rs.FieldAt(c));
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The fourteen look columns named alike in Style and Timetable, listed once so selects on both
// tables return comparable rows.
const QString kLook = QStringLiteral(
    "TitleFont, TitleFontSize, TitleForeground, ColHeadFont, ColHeadFontSize, ColHeadForeground, RowHeadFont, "
    "RowHeadFontSize, RowHeadForeground, PeriodFont, PeriodFontSize, PeriodForeground, UnavailableBackground, "
    "UnavailableForeground");

// A style whose fonts hold quotes, as a user may name them.
int32_t AddQuotedStyle()
{
    // Quotes are doubled inside the SQL literals, so the stored fonts are O'Brien Sans and It's,
    // while "Q" Serif keeps its double quotes.
    SQLite().Execute(QStringLiteral("INSERT INTO Style (name, %1) VALUES ('Quoted', 'O''Brien Sans', 11, 255, "
                                    "'It''s', 12, 65280, 'Mono', 9, 1, '\"Q\" Serif', 8, 2, 3, 4)")
                         .arg(kLook));
    return SQLite().GetInsertID();
}

} // namespace

TEST_F(CreateTimetableStore, TimetableRowTakesOwnerAndStyleLook)
{
    const int32_t style = AddQuotedStyle();
    const int32_t cls = school.AddClass(QStringLiteral("7A"));
    const int32_t id = CreateTimetable(QStringLiteral("Class"), cls, style);
    ASSERT_GT(id, 0);

    // Type Class with the class id in ClassID and 1 in the other owner columns, alongside the
    // fixed True and Title values.
    EXPECT_EQ(Rows(QStringLiteral("SELECT Type, TimeOnTop, Title, ClassID, RoomID, TutorID, SubjectID, Time12Hour "
                                  "FROM Timetable WHERE ID = ?"),
                   {id}),
              QStringList{QStringLiteral("Class|True|Title|%1|1|1|1|True").arg(cls)});
    EXPECT_EQ(Rows(QStringLiteral("SELECT %1 FROM Timetable WHERE ID = ?").arg(kLook), {id}),
              Rows(QStringLiteral("SELECT %1 FROM Style WHERE ID = ?").arg(kLook), {style}));
    // Creating the timetable creates no slots.
    EXPECT_EQ(countRows(QStringLiteral("SELECT COUNT(*) AS n FROM Slot")), 0);
}

TEST_F(CreateTimetableStore, OwnerGoesIntoTheColumnOfItsType)
{
    const struct {
        const char* type;
        const char* expected; // ClassID|RoomID|TutorID
    } cases[] = {{"Class", "9|1|1"}, {"Room", "1|9|1"}, {"Tutor", "1|1|9"}};
    for (const auto& c : cases) {
        const int32_t id = CreateTimetable(QLatin1String(c.type), 9, 1);
        EXPECT_EQ(Rows(QStringLiteral("SELECT ClassID, RoomID, TutorID FROM Timetable WHERE ID = ?"), {id}),
                  QStringList{QLatin1String(c.expected)})
            << c.type;
    }
}

TEST_F(CreateTimetableStore, TitlesAreCopiesOfTheProjectsInPositionOrder)
{
    // Entered out of order, with an apostrophe and a start time's trailing blank.
    for (const auto& [dow, pos] : {std::pair{"Wed", 3}, {"Mon", 1}, {"Tue's", 2}})
        SQLite().Execute(QStringLiteral("INSERT INTO ProjectDayTitle (DOW, Height, Width, SpecialID, Pos) "
                                        "VALUES (?, 600, 600, 1, ?)"),
                         {QLatin1String(dow), pos});
    for (const auto& [start, pos] : {std::pair{"9:00:00 AM ", 2}, {"8:00:00 AM ", 1}})
        SQLite().Execute(QStringLiteral("INSERT INTO ProjectTimeTitle (StartTime, Duration, Width, Height, "
                                        "SpecialID, Pos) VALUES (?, '50', 100, 100, 3, ?)"),
                         {QLatin1String(start), pos});
    const int32_t first = CreateTimetable(QStringLiteral("Class"), school.AddClass(QStringLiteral("7A")), 1);
    const int32_t second = CreateTimetable(QStringLiteral("Class"), school.AddClass(QStringLiteral("7B")), 1);

    const QString days = QStringLiteral(
        "SELECT p.ID, d.DOW, d.Height, d.Width, d.SpecialID, d.Pos FROM DayTitle d, ProjectDayTitle p "
        "WHERE d.ProjectDayTitleID = p.ID AND d.DOW = p.DOW AND d.Pos = p.Pos AND d.TimetableID = ? ORDER BY d.ID");
    const QStringList firstDays = Rows(days, {first});
    ASSERT_EQ(firstDays.size(), 3);
    // Height 600 is copied as 1200 while width stays 600; rows come in Pos order Mon, Tue's, Wed
    // though Wed was inserted first.
    EXPECT_TRUE(firstDays[0].contains(QStringLiteral("|Mon|1200|600|1|1")));
    EXPECT_TRUE(firstDays[1].contains(QStringLiteral("|Tue's|1200|600|1|2")));
    EXPECT_TRUE(firstDays[2].contains(QStringLiteral("|Wed|1200|600|1|3")));
    EXPECT_EQ(Rows(days, {second}), firstDays) << "copies of a project day share its id";

    const QString times = QStringLiteral(
        "SELECT t.StartTime, t.Duration, t.Width, t.Height, t.SpecialID, t.Pos FROM TimeTitle t, ProjectTimeTitle p "
        "WHERE t.ProjectTimeTitleID = p.ID AND t.StartTime = p.StartTime AND t.TimetableID = ? ORDER BY t.ID");
    // Width and height 100 become 1600 and 1200, SpecialID 3 becomes 1, and each start time keeps
    // its trailing blank.
    EXPECT_EQ(
        Rows(times, {first}),
        (QStringList{QStringLiteral("8:00:00 AM |50|1600|1200|1|1"), QStringLiteral("9:00:00 AM |50|1600|1200|1|2")}));
}

TEST_F(CreateTimetableStore, NothingIsWrittenWithoutStyleOrOwnerType)
{
    school.AddWeek(2, 2);
    const struct {
        const char* type;
        int32_t style;
    } cases[] = {{"Class", 999}, {"", 1}, {"Subject", 1}, {"class", 1}};
    for (const auto& c : cases) EXPECT_EQ(CreateTimetable(QLatin1String(c.type), 5, c.style), 0) << c.type;
    // Checked after every case, despite the week added above.
    for (const char* table : {"Timetable", "DayTitle", "TimeTitle"})
        EXPECT_EQ(countRows(QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(QLatin1String(table))), 0) << table;
}

TEST_F(CreateTimetableStore, ProjectWithoutDaysOrPeriodsGivesNoTitles)
{
    // With no project days or periods the timetable row is still created, only without titles.
    const int32_t id = CreateTimetable(QStringLiteral("Class"), school.AddClass(QStringLiteral("7A")), 1);
    EXPECT_GT(id, 0);
    EXPECT_EQ(countRows(QStringLiteral("SELECT COUNT(*) AS n FROM DayTitle")), 0);
    EXPECT_EQ(countRows(QStringLiteral("SELECT COUNT(*) AS n FROM TimeTitle")), 0);
}

TEST_F(CreateTimetableStore, ClassChoicesSortedAndMarkedByClassTimetables)
{
    const int32_t b = school.AddClass(QStringLiteral("8B"));
    const int32_t a = school.AddClass(QStringLiteral("7A"));
    const int32_t c = school.AddClass(QStringLiteral("9C"));
    school.AddClassTimetable(b);
    // A tutor timetable whose owner has the number of class 9C marks nothing.
    school.AddTutorTimetable(c);
    const std::vector<ClassChoice> expected{
        {a, QStringLiteral("7A"), false}, {b, QStringLiteral("8B"), true}, {c, QStringLiteral("9C"), false}};
    // Sorted by name although the classes were added 8B, 7A, 9C; only 8B is marked, being the only
    // class with a class timetable.
    EXPECT_EQ(ClassChoices(), expected);
    EXPECT_EQ(FindTimetableOf(QStringLiteral("Class"), c), 0);
    EXPECT_NE(FindTimetableOf(QStringLiteral("Tutor"), c), 0);
    EXPECT_NE(FindTimetableOf(QStringLiteral("Class"), b), 0);
    // An empty type finds no timetable, even for a class that has one.
    EXPECT_EQ(FindTimetableOf(QString(), b), 0);
}

TEST_F(CreateTimetableStore, SubjectsBeyondTheReservedRowCount)
{
    // A fresh project counts as having no subjects until one is added.
    EXPECT_FALSE(ProjectHasSubjects());
    school.AddSubject(QStringLiteral("Maths"));
    EXPECT_TRUE(ProjectHasSubjects());
}
