#include "fixture/DamagedProject.h"
#include "fixture/TestProject.h"
#include "platform/core/AppError.h"
#include "store/ModMain.h"
#include "store/Project.h"
#include "store/ProjectSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <thread>

using ModMain::SQLite;

namespace {

// Runs `f`, expecting error `number`; returns the error's description.
template <typename F>
AppError expectError(F&& f)
{
    // f runs inside the try so any AppError it throws is caught and returned by value; an
    // exception of any other type passes through to the test.
    try {
        f();
    } catch (const AppError& e) {
        return e;
    }
    // Reached only when f returned normally: ADD_FAILURE marks the test failed without leaving it,
    // and the AppError with number 0 and empty parts lets the caller's later checks still run.
    ADD_FAILURE() << "no error raised";
    return AppError(0, {}, {});
}

// Writes bytes to name inside dir and returns the full path; the QFile closes when it leaves
// scope, so the bytes are on disk before DBOpen reads them.
QString writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

} // namespace

TEST(Connection, EmptySelectIsAtEofAndStaysThere)
{
    TestProject p;
    // The project's Tutor table holds the one row with id 1 that other tests read, so id > 1
    // matches nothing.
    auto rs = SQLite().Execute(QStringLiteral("SELECT id, name FROM Tutor WHERE id > 1"));
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_TRUE(rs.Eof());
    rs.MoveFirst();
    EXPECT_TRUE(rs.Eof());
    // The column names are there even without rows.
    EXPECT_EQ(rs.ColumnCount(), 2);
}

TEST(Connection, InsertGivesNoRowsAndItsId)
{
    TestProject p;
    // An INSERT yields an empty recordset; the new row's id is fetched separately through
    // GetInsertID.
    auto rs = SQLite().Execute(QStringLiteral("INSERT INTO Class (name) VALUES ('7A')"));
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_TRUE(rs.Eof());
    const int32_t id = SQLite().GetInsertID();
    // Greater than 1 because the project already holds class 1, as ResultIsAnIndependentCopy
    // reads.
    EXPECT_GT(id, 1);
    auto check = SQLite().Execute(QStringLiteral("SELECT name FROM Class WHERE id = ") + QString::number(id));
    ASSERT_FALSE(check.Eof());
    EXPECT_EQ(check.Field(QStringLiteral("name")).toString(), QStringLiteral("7A"));
}

TEST(Connection, ColumnsAreNamedAsTheSelectListWritesThem)
{
    TestProject p;
    // Each column is keyed by its select-list text: a qualified column keeps its prefix (tutor.id)
    // and an alias replaces the name (n), so the name column is reachable under two different
    // keys.
    auto rs = SQLite().Execute(
        QStringLiteral("SELECT tutor.id, name AS n, DisplayName, tutor.name FROM tutor WHERE tutor.id = 1"));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Field(QStringLiteral("tutor.id")).toString(), QStringLiteral("1"));
    EXPECT_EQ(rs.Field(QStringLiteral("n")).toString(), rs.Field(QStringLiteral("tutor.name")).toString());
    EXPECT_NO_THROW(rs.Field(QStringLiteral("DisplayName")));
    // Names match exactly and case-sensitively.
    const AppError e = expectError([&] { rs.Field(QStringLiteral("ID")); });
    EXPECT_EQ(e.Number(), 381);
    EXPECT_EQ(e.Source(), QStringLiteral("clsSQLiteRecordset.Field"));
    EXPECT_EQ(e.Description(), QStringLiteral("Field ID not found"));
}

TEST(Connection, DuplicateColumnNamesGiveTheFirst)
{
    TestProject p;
    // Both columns are named x; Field returns the first in select order, giving 'a'.
    auto rs = SQLite().Execute(QStringLiteral("SELECT 'a' AS x, 'b' AS x"));
    EXPECT_EQ(rs.Field(QStringLiteral("x")).toString(), QStringLiteral("a"));
}

TEST(Connection, NullIsDistinctFromEmptyText)
{
    TestProject p;
    // Column a is SQL NULL and b an empty string: Field keeps them apart as a null and a non-null
    // QVariant, while Text gives an empty QString for NULL.
    auto rs = SQLite().Execute(QStringLiteral("SELECT NULL AS a, '' AS b, 12 AS c"));
    EXPECT_TRUE(rs.Field(QStringLiteral("a")).isNull());
    EXPECT_FALSE(rs.Field(QStringLiteral("b")).isNull());
    EXPECT_EQ(rs.Text(QStringLiteral("a")), QString());
    // Every value arrives as its text.
    EXPECT_EQ(rs.Field(QStringLiteral("c")).toString(), QStringLiteral("12"));
    // Long turns that text back into the number.
    EXPECT_EQ(rs.Long(QStringLiteral("c")), 12);
}

TEST(Connection, WalksRowsAndStopsAtTheEnd)
{
    TestProject p;
    // Template 1 holds five days in Pos order; the loop reads each row, then steps past the last.
    auto rs = SQLite().Execute(QStringLiteral("SELECT name FROM DOWTemplateItem WHERE DOWTemplateID = 1 ORDER BY Pos"));
    QStringList names;
    while (!rs.Eof()) {
        names << rs.Text(QStringLiteral("name"));
        rs.MoveNext();
    }
    EXPECT_EQ(names.size(), 5);
    // MoveNext past the end is allowed and keeps Eof; MoveFirst then rewinds to the first row,
    // Monday.
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    rs.MoveFirst();
    EXPECT_EQ(rs.Text(QStringLiteral("name")), QStringLiteral("Monday"));
}

TEST(Connection, ResultIsAnIndependentCopy)
{
    TestProject p;
    auto outer = SQLite().Execute(QStringLiteral("SELECT id FROM Class"));
    // outer still yields class 1 after every class is deleted, so its rows do not depend on the
    // table once Execute has returned.
    SQLite().Execute(QStringLiteral("DELETE FROM Class"));
    ASSERT_FALSE(outer.Eof());
    EXPECT_EQ(outer.Long(QStringLiteral("id")), 1);
}

TEST(Connection, SyntaxErrorRaises425QuotingStatementAndMessage)
{
    TestProject p;
    // The misspelt keyword makes the statement fail before any row is touched.
    const QString sql = QStringLiteral("SELEC id FROM Tutor");
    const AppError e = expectError([&] { SQLite().Execute(sql); });
    EXPECT_EQ(e.Number(), 425);
    // Source is "clsSQLite " followed by the statement; the description wraps the statement and
    // SQLite's own message in single quotes.
    EXPECT_EQ(e.Source(), QStringLiteral("clsSQLite ") + sql);
    EXPECT_TRUE(e.Description().startsWith(QStringLiteral("Error in SQL 'SELEC id FROM Tutor'. Error '")))
        << e.Description().toStdString();
    EXPECT_TRUE(e.Description().contains(QStringLiteral("syntax error")));
    EXPECT_TRUE(e.Description().endsWith(QLatin1Char('\'')));
}

TEST(Connection, RunsExactlyOneStatement)
{
    TestProject p;
    // The two statements are refused as a whole with 425; the DELETE never runs, so Tutor keeps
    // its one row.
    const AppError e = expectError([&] { SQLite().Execute(QStringLiteral("SELECT 1; DELETE FROM Tutor")); });
    EXPECT_EQ(e.Number(), 425);
    auto rs = SQLite().Execute(QStringLiteral("SELECT COUNT(*) AS n FROM Tutor"));
    EXPECT_EQ(rs.Long(QStringLiteral("n")), 1);
    // A closing semicolon is no second statement.
    EXPECT_NO_THROW(SQLite().Execute(QStringLiteral("BEGIN;")));
    EXPECT_NO_THROW(SQLite().Execute(QStringLiteral("COMMIT;")));
}

TEST(Connection, BoundTextCannotChangeTheStatement)
{
    TestProject p;
    // Text shaped to close a quoted literal and append a DELETE; bound as a value, it is stored
    // verbatim.
    const QString hostile = QStringLiteral("x'); DELETE FROM Tutor; --");
    SQLite().Execute(QStringLiteral("INSERT INTO Tutor (name, DisplayName, image, notes) VALUES (?, ?, '', '')"),
                     {hostile, QStringLiteral("O'Neil")});
    const int32_t id = SQLite().GetInsertID();
    auto rs = SQLite().Execute(QStringLiteral("SELECT name, DisplayName FROM Tutor WHERE id = ?"), {id});
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Text(QStringLiteral("name")), hostile);
    EXPECT_EQ(rs.Text(QStringLiteral("DisplayName")), QStringLiteral("O'Neil"));
    // NUL characters are stripped from stored text.
    SQLite().Execute(QStringLiteral("INSERT INTO Class (name) VALUES (?)"),
                     {QStringLiteral("7") + QChar(0) + QStringLiteral("B")});
    // GetInsertID is evaluated before this Execute runs, so it names the class just inserted.
    auto c = SQLite().Execute(QStringLiteral("SELECT name FROM Class WHERE id = ?"), {SQLite().GetInsertID()});
    EXPECT_EQ(c.Text(QStringLiteral("name")), QStringLiteral("7B"));
}

TEST(Connection, ErrorWithBoundValuesQuotesTheExpandedStatement)
{
    TestProject p;
    // The UNIQUE temp table makes the second identical insert fail while running, after its value
    // has been bound.
    SQLite().Execute(QStringLiteral("CREATE TEMP TABLE Once (x TEXT UNIQUE)"));
    SQLite().Execute(QStringLiteral("INSERT INTO Once (x) VALUES (?)"), {QStringLiteral("O'Brien")});
    const AppError e = expectError(
        [&] { SQLite().Execute(QStringLiteral("INSERT INTO Once (x) VALUES (?)"), {QStringLiteral("O'Brien")}); });
    EXPECT_EQ(e.Number(), 425);
    // The quoted statement has the bound value written in as an SQL literal with its apostrophe
    // doubled: O'Brien becomes 'O''Brien'.
    EXPECT_TRUE(e.Description().startsWith(QStringLiteral("Error in SQL 'INSERT INTO Once (x) VALUES ('O''Brien')'")))
        << e.Description().toStdString();
}

TEST(Connection, OpenRefusesWhatIsNotAProject)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray bytes;
        Refusal refusal;
    };
    // Each case is written raw with the refusal DBOpen must record: plain text, zero bytes, a
    // version 2.1 header padded with 1024 zero bytes, and only the start of that header, which is
    // told as NotProject rather than OldFormat.
    const Case cases[] = {
        {"text.prdx", "just some text, not a database\n", Refusal::NotProject},
        // What a failed copy or a full disk leaves: told as empty, not as another program's file.
        {"empty.prdx", "", Refusal::Empty},
        // The old projects' format: told as such, not as some other program's file.
        {"v2.prdx", QByteArray("** This file contains an SQLite 2.1 database **") + QByteArray(1024, '\0'),
         Refusal::OldFormat},
        {"short.prdx", "** This file", Refusal::NotProject},
    };
    for (const auto& c : cases) {
        const QString path = writeFile(dir, c.name, c.bytes);
        // For every case: DBOpen fails, OpenFault carries the expected Refusal, the bytes on disk
        // equal those written, and no file name is kept.
        EXPECT_FALSE(SQLite().DBOpen(path, 0)) << c.name;
        EXPECT_EQ(SQLite().OpenFault().refusal, c.refusal) << c.name;
        EXPECT_EQ(DamagedProject::Bytes(path), c.bytes) << c.name;
        EXPECT_FALSE(SQLite().IsDBOpen()) << c.name;
        EXPECT_EQ(SQLite().GetDBFilename(), QString()) << c.name;
    }
    // A missing file, and a folder.
    EXPECT_FALSE(SQLite().DBOpen(dir.filePath(QStringLiteral("missing.prdx")), 0));
    EXPECT_EQ(SQLite().OpenFault().refusal, Refusal::Missing);
    // A folder is refused too, though which refusal it gets is not checked.
    EXPECT_FALSE(SQLite().DBOpen(dir.path(), 0));
    EXPECT_FALSE(SQLite().IsDBOpen());
}

// Files that SQLite opens but that would fail a statement later: each is
// refused at open, with its reason, and left exactly as it was.
TEST(Connection, OpenRefusesADamagedProjectAndLeavesItAsItWas)
{
    // damage alters the closed project file in place; detail is the text OpenFault must carry,
    // empty where none is expected.
    struct Case {
        const char* name;
        std::function<void(const QString&)> damage;
        Refusal refusal;
        QString detail;
    };
    const Case cases[] = {
        {"dropped column",
         [](const QString& p) { DamagedProject::RunSql(p, "ALTER TABLE Tutor DROP COLUMN DisplayName"); },
         Refusal::Damaged, QStringLiteral("missing Tutor.DisplayName")},
        // Named as the schema spells them, in the order SQL's case-blind names sort.
        {"dropped table", [](const QString& p) { DamagedProject::RunSql(p, "DROP TABLE Method"); }, Refusal::Damaged,
         QStringLiteral("missing Method.ClassSet, Method.id, Method.name, ...")},
        {"damaged page", [](const QString& p) { DamagedProject::DamageFirstPageOf(p, "Class"); }, Refusal::Damaged,
         QString()},
        {"cut short",
         [](const QString& p) {
             QFile f(p);
             // Truncating to a third of its size drops the later pages while the header remains.
             f.resize(f.size() / 3);
         },
         Refusal::Damaged, QString()},
        {"another program's database",
         [](const QString& p) {
             // With the project removed, the path then holds a database whose only table is notes;
             // it must be refused as NotProject, not as Damaged.
             QFile::remove(p);
             DamagedProject::RunSql(p, "CREATE TABLE notes(x); INSERT INTO notes VALUES (1);");
         },
         Refusal::NotProject, QString()},
    };
    for (const Case& c : cases) {
        TestProject p;
        // The extra class gives the Class table a row before the file is damaged.
        SQLite().Execute(QStringLiteral("INSERT INTO Class (name) VALUES ('7A')"));
        // Closed so damage works on the file with no connection holding it.
        p.Close();
        c.damage(p.Path());
        // Taken after damage, so the later comparison shows that the refused open itself wrote
        // nothing.
        const QByteArray before = DamagedProject::Bytes(p.Path());
        EXPECT_FALSE(SQLite().DBOpen(p.Path(), 0)) << c.name;
        EXPECT_FALSE(SQLite().IsDBOpen()) << c.name;
        EXPECT_EQ(SQLite().OpenFault().refusal, c.refusal) << c.name;
        EXPECT_EQ(SQLite().OpenFault().detail, c.detail) << c.name;
        EXPECT_EQ(DamagedProject::Bytes(p.Path()), before) << c.name;
        // The folder must hold only the project file: no journal or other side file may be left by
        // the refused open.
        EXPECT_EQ(QDir(p.Folder()).entryList(QDir::Files), QStringList{QFileInfo(p.Path()).fileName()}) << c.name;
    }
}

namespace {

// Leaves TimeTitle's index listing a row the table no longer has, as a
// crash or a disk can: the index is moved onto another table while the row
// is deleted, then put back.
void leaveADeletedRowInTheIndex(const QString& path)
{
    // Two TimeTitle rows for timetable 1 put two entries into ixTimeTitleTimetable.
    DamagedProject::RunSql(path, "INSERT INTO TimeTitle (TimetableID, Pos) VALUES (1, 1), (1, 2)");
    // The index's schema entry is rewritten to belong to DayTitle, so TimeTitle no longer lists
    // it.
    DamagedProject::RunSql(path, "PRAGMA writable_schema=ON; UPDATE sqlite_master SET tbl_name = 'DayTitle', "
                                 "sql = 'CREATE INDEX ixTimeTitleTimetable ON DayTitle (TimetableID, Pos)' "
                                 "WHERE name = 'ixTimeTitleTimetable'");
    // Deleting Pos 2 therefore removes no entry from that index, leaving the entry for the deleted
    // row.
    DamagedProject::RunSql(path, "DELETE FROM TimeTitle WHERE Pos = 2");
    // Pointing the entry back at TimeTitle restores the schema text while the index still lists
    // the deleted row.
    DamagedProject::RunSql(path, "PRAGMA writable_schema=ON; UPDATE sqlite_master SET tbl_name = 'TimeTitle', "
                                 "sql = 'CREATE INDEX ixTimeTitleTimetable ON TimeTitle (TimetableID, Pos)' "
                                 "WHERE name = 'ixTimeTitleTimetable'");
}

// The first answer of a pragma, read through a connection of its own that only reads.
QString pragmaAnswer(const QString& path, const char* pragma)
{
    sqlite3* raw = nullptr;
    // Opened read-only so the check cannot change the file; the unique_ptr closes the handle on
    // every return path.
    sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    sqlite3_stmt* s = nullptr;
    QString answer;
    if (sqlite3_prepare_v2(raw, pragma, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        answer = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    // sqlite3_finalize does nothing with a null statement, so it runs whether or not prepare
    // succeeded.
    sqlite3_finalize(s);
    return answer;
}

} // namespace

// SQLite's quick check passes such a file; the first timetable read through
// the index would end the program.
TEST(Connection, AnIndexThatListsADeletedRowIsRefusedAndLeftAsItWas)
{
    TestProject p;
    p.Close();
    leaveADeletedRowInTheIndex(p.Path());
    // quick_check passing while integrity_check fails confirms the damage is the kind quick_check
    // does not look for: index entries with no row.
    ASSERT_EQ(pragmaAnswer(p.Path(), "PRAGMA quick_check"), QStringLiteral("ok"));
    ASSERT_NE(pragmaAnswer(p.Path(), "PRAGMA integrity_check"), QStringLiteral("ok"));
    const QByteArray before = DamagedProject::Bytes(p.Path());

    // Goes through Project::Open rather than DBOpen, so the refusal is seen as the reason text a
    // user is given, with no detail attached.
    const Project::OpenResult opened = Project::Open(p.Path());
    EXPECT_FALSE(Project::IsOpen());
    EXPECT_EQ(opened.Reason(), QStringLiteral("The project file is damaged."));
    EXPECT_EQ(DamagedProject::Bytes(p.Path()), before);
    EXPECT_EQ(QDir(p.Folder()).entryList(QDir::Files), QStringList{QFileInfo(p.Path()).fileName()});
}

TEST(Connection, RefusalReasonsTellTheCasesApart)
{
    QStringList reasons;
    // Each listed kind is turned into its reason with an empty detail; removeDuplicates returning
    // 0 shows no two share a text, and each filter below finds its phrase in exactly one reason.
    for (const Refusal r : {Refusal::Missing, Refusal::Empty, Refusal::ReadOnly, Refusal::NotProject,
                            Refusal::OldFormat, Refusal::Damaged, Refusal::InUse, Refusal::LockLeft, Refusal::DiskFull,
                            Refusal::NameTooLong, Refusal::PathTooLong})
        reasons << ProjectCheck::Reason({r, {}});
    EXPECT_EQ(reasons.removeDuplicates(), 0);
    EXPECT_TRUE(reasons.filter(QStringLiteral("read-only")).size() == 1);
    EXPECT_TRUE(reasons.filter(QStringLiteral("another program's database")).size() == 1);
    EXPECT_TRUE(reasons.filter(QStringLiteral("old format")).size() == 1);
    EXPECT_TRUE(reasons.filter(QStringLiteral("damaged")).size() == 1);
    EXPECT_TRUE(reasons.filter(QStringLiteral("another Periodix program has it open")).size() == 1);
    EXPECT_TRUE(reasons.filter(QStringLiteral("no longer running")).size() == 1);
    EXPECT_TRUE(reasons.filter(QStringLiteral("empty")).size() == 1);
    EXPECT_TRUE(reasons.filter(QStringLiteral("full")).size() == 1);
    EXPECT_TRUE(reasons.filter(QStringLiteral("name is too long")).size() == 1);
    EXPECT_TRUE(reasons.filter(QStringLiteral("path is too long")).size() == 1);
    // A detail goes in parentheses before the closing full stop.
    EXPECT_EQ(ProjectCheck::Reason({Refusal::Damaged, QStringLiteral("missing tutor.name")}),
              QStringLiteral("The project file is damaged (missing tutor.name)."));
}

// The columns the check asks for are those of the schema that builds blank.db.
TEST(Connection, TheCheckAsksForTheSchemasColumns)
{
    const ProjectSchema::Columns& expected = ProjectSchema::Expected();
    // Found whatever the case, as SQL finds it; kept as the schema spells it.
    const auto found = expected.find({QStringLiteral("timetable"), QStringLiteral("time12hour")});
    ASSERT_NE(found, expected.end());
    EXPECT_EQ(*found, ProjectSchema::Column(QStringLiteral("Timetable"), QStringLiteral("Time12Hour")));
    // blank.db is opened read-only, and its columns as Read finds them must equal Expected
    // exactly.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(TestProject::BlankDb().toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    const ProjectSchema::FileColumns blank = ProjectSchema::Read(raw);
    sqlite3_close(raw);
    EXPECT_EQ(blank.columns, expected);
}

TEST(Connection, OpenAndCloseAProject)
{
    TestProject p;
    EXPECT_TRUE(SQLite().IsDBOpen());
    EXPECT_EQ(SQLite().GetDBFilename(), p.Path());
    // Closing clears the filename as well as the open state.
    SQLite().DBClose();
    EXPECT_FALSE(SQLite().IsDBOpen());
    EXPECT_EQ(SQLite().GetDBFilename(), QString());
    SQLite().DBClose(); // closing a closed connection does nothing
    EXPECT_TRUE(SQLite().DBOpen(p.Path(), 0));
    // The project stays a single file: no write-ahead log beside it.
    SQLite().Execute(QStringLiteral("INSERT INTO Class (name) VALUES ('9C')"));
    EXPECT_FALSE(QFile::exists(p.Path() + QStringLiteral("-wal")));
}

namespace {

// The journal mode a database file's header records: 2 for write-ahead log.
int headerWriteVersion(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    // Byte 18 of an SQLite header is the file format write version, 1 for the legacy journal and 2
    // for WAL; -1 means the file could not be opened.
    return int(uchar(f.read(19).at(18)));
}

} // namespace

TEST(Connection, RefusingAForeignFileChangesNothingInIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("foreign.prdx"));
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
        // The foreign database is put in WAL mode, which its header records as 2.
        sqlite3_exec(raw, "PRAGMA journal_mode=WAL; CREATE TABLE notes(x); INSERT INTO notes VALUES (1);", nullptr,
                     nullptr, nullptr);
        sqlite3_close(raw);
    }
    ASSERT_EQ(headerWriteVersion(path), 2);
    EXPECT_FALSE(SQLite().DBOpen(path, 0));
    // Still 2 after the refusal: DBOpen did not change the journal mode of a file it refused.
    EXPECT_EQ(headerWriteVersion(path), 2);
}

TEST(Connection, AFailedOpenLeavesNoFileNamed)
{
    TestProject p;
    ASSERT_EQ(SQLite().GetDBFilename(), p.Path());
    // A failed open after a good one closes the connection and clears the earlier project's name
    // rather than keeping it.
    EXPECT_FALSE(SQLite().DBOpen(p.Path() + QStringLiteral(".missing"), 0));
    EXPECT_FALSE(SQLite().IsDBOpen());
    EXPECT_EQ(SQLite().GetDBFilename(), QString());
}

TEST(Connection, ANameStartingWithADotOpens)
{
    TestProject p;
    p.Close();
    QTemporaryDir dir;
    // A leading dot hides the file on Unix-like systems; it must open like any other name.
    const QString dotted = dir.filePath(QStringLiteral(".school.prdx"));
    ASSERT_TRUE(QFile::copy(p.Path(), dotted));
    EXPECT_TRUE(SQLite().DBOpen(dotted, 0));
    EXPECT_EQ(SQLite().GetDBFilename(), dotted);
    SQLite().DBClose();
}

TEST(Connection, AProjectWhoseJournalCannotBeWrittenIsRefusedAtOpen)
{
    // A folder standing where the journal must go stops every write, as an
    // unwritable folder does (and unlike permissions, it holds for root too).
    TestProject p;
    p.Close();
    ASSERT_TRUE(QDir().mkdir(p.Path() + QStringLiteral("-journal")));
    EXPECT_FALSE(SQLite().DBOpen(p.Path(), 0));
    EXPECT_FALSE(SQLite().IsDBOpen());
    // Once the folder is gone the same file opens, so the refusal came from the journal path
    // alone.
    ASSERT_TRUE(QDir().rmdir(p.Path() + QStringLiteral("-journal")));
    EXPECT_TRUE(SQLite().DBOpen(p.Path(), 0));
    SQLite().DBClose();
}

TEST(Connection, AStatementWaitsWhileAnotherProcessHoldsTheFile)
{
    TestProject p;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(p.Path().toUtf8().constData(), &other), SQLITE_OK);
    // BEGIN EXCLUSIVE on a second handle locks the file against the connection's writes.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    // The holder commits after 300 ms; Execute must wait out the lock instead of failing, and the
    // count below shows the insert landed once.
    std::thread holder([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    });
    EXPECT_NO_THROW(SQLite().Execute(QStringLiteral("INSERT INTO Class (name) VALUES ('9C')")));
    holder.join();
    sqlite3_close(other);
    EXPECT_EQ(
        SQLite().Execute(QStringLiteral("SELECT COUNT(*) AS n FROM Class WHERE name = '9C'")).Long(QStringLiteral("n")),
        1);
}

TEST(Connection, AFailedStatementIsReportedAsExecute)
{
    TestProject p;
    // The error names clsSQLite as module and clsSQLite.Execute as procedure.
    const AppError e = expectError([] { SQLite().Execute(QStringLiteral("SELEC 1")); });
    EXPECT_EQ(e.Module(), QStringLiteral("clsSQLite"));
    EXPECT_EQ(e.Procedure(), QStringLiteral("clsSQLite.Execute"));
}

TEST(Connection, ATransactionRollsBackUnlessCommitted)
{
    TestProject p;
    const auto count = [] {
        return SQLite().Execute(QStringLiteral("SELECT COUNT(*) AS n FROM Class")).Long(QStringLiteral("n"));
    };
    const int32_t before = count();
    try {
        // The second INSERT throws, so t leaves scope without Commit and the 9C insert is rolled
        // back.
        clsSQLite::Transaction t(SQLite());
        SQLite().Execute(QStringLiteral("INSERT INTO Class (name) VALUES ('9C')"));
        SQLite().Execute(QStringLiteral("INSERT INTO NoSuchTable VALUES (1)"));
        t.Commit();
    } catch (const AppError&) {
    }
    EXPECT_EQ(count(), before);
    {
        // Committed before leaving scope, so 9D stays and the count rises by one.
        clsSQLite::Transaction t(SQLite());
        SQLite().Execute(QStringLiteral("INSERT INTO Class (name) VALUES ('9D')"));
        t.Commit();
    }
    EXPECT_EQ(count(), before + 1);
}
