// The connection keeps the statements it has compiled and runs them again;
// what a caller sees must stay as if each were compiled afresh.
#include "fixture/TestProject.h"
#include "platform/core/AppError.h"
#include "store/ModMain.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using ModMain::SQLite;

namespace {

// Both nameOfTutor and the held-result check run this same SQL text, so every lookup goes through
// the one statement the connection keeps compiled.
const QString kNameOfTutor = QStringLiteral("SELECT name FROM Tutor WHERE id = ?");

// Returns the id the connection reports for the insert just made; the tests pass that id back as
// the bound value of later lookups.
int32_t addTutor(const QString& name)
{
    SQLite().Execute(QStringLiteral("INSERT INTO Tutor (name) VALUES (?)"), {name});
    return SQLite().GetInsertID();
}

QString nameOfTutor(int32_t id)
{
    const auto rs = SQLite().Execute(kNameOfTutor, {id});
    return rs.Eof() ? QStringLiteral("<none>") : rs.Text(QStringLiteral("name"));
}

// The files this process holds open under the path (Linux).
int openHandlesOf(const QString& path)
{
    // Canonicalised so it can be compared with the targets of the /proc/self/fd links, which name
    // the resolved file.
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    // Each entry is a link to whatever one descriptor refers to; QDir::System lets entries that
    // are not regular files be listed, and these never match the target.
    for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == target) ++count;
    return count;
}

} // namespace

// One compiled statement runs with three different bound ids, so a binding or a row left over from
// the previous run would show up as a wrong name.
TEST(StatementCache, AStatementRunAgainTakesItsNewValues)
{
    TestProject p;
    const int32_t smith = addTutor(QStringLiteral("Smith"));
    const int32_t jones = addTutor(QStringLiteral("Jones"));
    EXPECT_EQ(nameOfTutor(smith), QStringLiteral("Smith"));
    EXPECT_EQ(nameOfTutor(jones), QStringLiteral("Jones"));
    // No tutor has id 9999, so the reused statement must return no row rather than the row it
    // found last time.
    EXPECT_EQ(nameOfTutor(9999), QStringLiteral("<none>"));
    // A result already held keeps its rows while the statement runs again.
    const auto first = SQLite().Execute(kNameOfTutor, {smith});
    // The result of this run is dropped; the earlier result must still read its own row.
    SQLite().Execute(kNameOfTutor, {jones});
    EXPECT_EQ(first.Text(QStringLiteral("name")), QStringLiteral("Smith"));
}

TEST(StatementCache, AStatementFailingInATransactionLeavesItUsable)
{
    TestProject p;
    // The UNIQUE constraint is what makes the second insert of "a" fail.
    SQLite().Execute(QStringLiteral("CREATE TABLE Unique1 (v TEXT UNIQUE)"));
    const QString insert = QStringLiteral("INSERT INTO Unique1 (v) VALUES (?)");
    SQLite().Execute(insert, {QStringLiteral("a")});
    {
        clsSQLite::Transaction t(SQLite());
        SQLite().Execute(insert, {QStringLiteral("b")});
        // The duplicate "a" breaks UNIQUE, and the connection reports it as AppError.
        EXPECT_THROW(SQLite().Execute(insert, {QStringLiteral("a")}), AppError);
    } // rolled back
    const auto rs = SQLite().Execute(QStringLiteral("SELECT COUNT(*) AS n FROM Unique1"));
    // Only the "a" inserted before the transaction remains: t left scope without Commit, so the
    // "b" was undone too.
    EXPECT_EQ(rs.Long(QStringLiteral("n")), 1);
    // The failed statement and the transaction's own run again and commit.
    clsSQLite::Transaction t(SQLite());
    SQLite().Execute(insert, {QStringLiteral("c")});
    t.Commit();
    const auto after = SQLite().Execute(QStringLiteral("SELECT COUNT(*) AS n FROM Unique1"));
    // The count is 2: the first "a" plus the committed "c".
    EXPECT_EQ(after.Long(QStringLiteral("n")), 2);
}

TEST(StatementCache, ASchemaChangeBetweenTwoRunsIsSeen)
{
    TestProject p;
    const QString select = QStringLiteral("SELECT * FROM Changing");
    SQLite().Execute(QStringLiteral("CREATE TABLE Changing (a TEXT)"));
    SQLite().Execute(QStringLiteral("INSERT INTO Changing (a) VALUES ('one')"));
    EXPECT_EQ(SQLite().Execute(select).ColumnCount(), 1);

    SQLite().Execute(QStringLiteral("DROP TABLE Changing"));
    SQLite().Execute(QStringLiteral("CREATE TABLE Changing (b TEXT, c TEXT)"));
    SQLite().Execute(QStringLiteral("INSERT INTO Changing (b, c) VALUES ('two', 'three')"));
    const auto rs = SQLite().Execute(select);
    // The same SQL text must now see the two-column table; ASSERT stops the test before "c" is
    // read from a result with stale columns.
    ASSERT_EQ(rs.ColumnCount(), 2);
    EXPECT_EQ(rs.Text(QStringLiteral("c")), QStringLiteral("three"));

    SQLite().Execute(QStringLiteral("DROP TABLE Changing"));
    // With the table gone, the same text must fail rather than run a statement compiled against
    // the old table.
    EXPECT_THROW(SQLite().Execute(select), AppError);
}

TEST(StatementCache, CloseLeavesNoStatementOfTheOldProject)
{
    TestProject first;
    const int32_t id = addTutor(QStringLiteral("Smith"));
    EXPECT_EQ(nameOfTutor(id), QStringLiteral("Smith"));
    // After DBClose, no kept statement may still hold the file open.
    SQLite().DBClose();
    EXPECT_EQ(openHandlesOf(first.Path()), 0); // nothing keeps the closed file open

    TestProject second;
    // The second project starts from the same template, so its first tutor is expected to get the
    // id the first project's tutor had; the lookup must then read the new file.
    EXPECT_EQ(addTutor(QStringLiteral("Jones")), id);
    EXPECT_EQ(nameOfTutor(id), QStringLiteral("Jones"));
}
