// The lists kept between timetables shown (the lists beside the grid and the
// View button's list) against a fresh read, after each way their tables
// change: through the program, by a rollback, by another program's commit,
// and by another project opened.
#include "StoreTest.h"
#include "store/ResourceRows.h"
#include "store/TimetableText.h"

#include <sqlite3.h>

#include <functional>

using namespace ModMain;

namespace {

// One way of changing the tables the kept lists are read from; make gets the open project's file
// path, which only the other-program case uses.
struct ListChange {
    const char* name;
    std::function<void(const QString& path)> make;
};

// GoogleTest finds this for the parameter type, so a failing case is printed by its name.
void PrintTo(const ListChange& change, std::ostream* out)
{
    *out << change.name;
}

void sql(const QString& statement)
{
    // Runs through the program's own connection, unlike the case that opens a second one.
    SQLite().Execute(statement);
}

const ListChange kListChanges[] = {
    {"TutorRenamed", [](const QString&) { sql(QStringLiteral("UPDATE Tutor SET name = 'Zed' WHERE name = 'Adams'")); }},
    {"RoomAdded", [](const QString&) { sql(QStringLiteral("INSERT INTO Room (name) VALUES ('Annex')")); }},
    {"ClassDeleted", [](const QString&) { sql(QStringLiteral("DELETE FROM Class WHERE name = '7B'")); }},
    {"TimetableDeleted",
     [](const QString&) { sql(QStringLiteral("DELETE FROM Timetable WHERE id = (SELECT MAX(id) FROM Timetable)")); }},
    {"RenameRolledBack",
     [](const QString&) {
         // The transaction is never committed here; the case counts on the rename being undone
         // when it leaves scope, after the reads below have kept it.
         clsSQLite::Transaction undone(SQLite());
         sql(QStringLiteral("UPDATE Class SET name = 'Gone' WHERE name = '7A'"));
         // Read while the rename stands, so the kept lists hold it.
         ResourceRows::ListRows(EntityKind::Class);
         AllTimetableNames();
     }},
    {"WholeTableEmptied", [](const QString&) { sql(QStringLiteral("DELETE FROM Subject")); }},
    {"AnotherProgramRenamed",
     [](const QString& path) {
         // A second connection writes the file itself, so the program's connection learns of the
         // rename only from the file; a failed ASSERT returns from this lambda only.
         sqlite3* other = nullptr;
         ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
         EXPECT_EQ(
             sqlite3_exec(other, "UPDATE Tutor SET name = 'Young' WHERE name = 'Brown'", nullptr, nullptr, nullptr),
             SQLITE_OK);
         sqlite3_close(other);
     }},
};

} // namespace

class KeptReadTest : public StoreTest, public ::testing::WithParamInterface<ListChange> {
protected:
    void SetUp() override
    {
        // Every list gets rows: three tutors, two classes and a room with timetables, and a
        // subject, so each change above finds the name it targets.
        for (const char* name : {"Adams", "Brown", "Clarke"})
            school.AddTutorTimetable(school.AddTutor(QLatin1String(name)));
        school.AddSubject(QStringLiteral("Maths"));
        school.AddRoomTimetable(school.AddRoom(QStringLiteral("Lab")));
        for (const char* name : {"7A", "7B"}) school.AddClassTimetable(school.AddClass(QLatin1String(name)));
    }

    // Compares every kind's kept list and the kept timetable names with a fresh read of the file;
    // when labels any failure.
    static void expectFresh(const char* when)
    {
        for (const EntityKind kind : AllEntityKinds)
            EXPECT_EQ(ResourceRows::ListRows(kind), ResourceRows::ReadListRows(kind))
                << when << " " << TypeName(kind).toStdString();
        EXPECT_EQ(AllTimetableNames(), ReadAllTimetableNames()) << when;
    }
};

TEST_P(KeptReadTest, KeptListsAgreeWithTheFileAfterTheChange)
{
    // Reading first fills the kept lists, so the change must reach lists already held.
    expectFresh("before");
    GetParam().make(project.Path());
    expectFresh("after");
}

TEST_F(KeptReadTest, AnotherProjectOpenedIsReadAfresh)
{
    expectFresh("first project");
    // A second project is opened while the first one's lists are kept; the single tutor counted
    // below is Other alone.
    TestProject other;
    SchoolBuilder otherSchool;
    otherSchool.AddTutorTimetable(otherSchool.AddTutor(QStringLiteral("Other")));
    expectFresh("second project");
    EXPECT_EQ(ResourceRows::ListRows(EntityKind::Tutor).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Changes, KeptReadTest, ::testing::ValuesIn(kListChanges),
                         [](const auto& info) { return std::string(info.param.name); });
