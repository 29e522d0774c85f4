/*
 * Checks what a freshly made project holds and how queries behave on it. Tutor, Subject, Room and
 * Class each start with one reserved row whose id is 1, Style has row 1, DOWTemplate has at least
 * one row, and the timetable tables start empty. The other tests cover list queries that skip the
 * reserved rows, ordering by Pos, quoted names, the Time12Hour default, and that deleted ids are
 * not given out again. Each test opens its own TestProject, and the column helper reads one named
 * field from every row of a query.
 */
#include "fixture/TestProject.h"
#include "store/ModMain.h"

#include <gtest/gtest.h>

using ModMain::SQLite;

namespace {
QStringList column(const QString& sql, const QString& name)
{
    auto rs = SQLite().Execute(sql);
    QStringList out;
    // The loop walks from the first row until Eof, reading name as text; an empty result gives an
    // empty list.
    for (; !rs.Eof(); rs.MoveNext()) out << rs.Text(name);
    return out;
}
} // namespace

TEST(Template, HoldsTheReservedRowsStyleAndDaySets)
{
    TestProject p;
    for (const char* table : {"Tutor", "Subject", "Room", "Class"}) {
        auto rs = SQLite().Execute(QStringLiteral("SELECT id FROM %1").arg(QLatin1String(table)));
        // Exactly one row, and its id is 1: the reserved row.
        ASSERT_EQ(rs.RecordCount(), 1) << table;
        EXPECT_EQ(rs.Long(QStringLiteral("id")), 1) << table;
    }
    auto style = SQLite().Execute(
        QStringLiteral("SELECT TitleFontSize, TitleForeground, UnavailableBackground FROM Style WHERE ID = 1"));
    ASSERT_FALSE(style.Eof());
    bool ok = false;
    // The field is read as text and then parsed, so this passes whether the column holds a number
    // or numeric text; a failed parse leaves ok false.
    style.Field(QStringLiteral("TitleFontSize")).toString().toInt(&ok);
    EXPECT_TRUE(ok);
    // Parsed as a 64-bit integer; ok is reset by the parse, so this checks only this field.
    style.Field(QStringLiteral("UnavailableBackground")).toString().toLongLong(&ok);
    EXPECT_TRUE(ok);
    EXPECT_GE(column(QStringLiteral("SELECT id FROM DOWTemplate"), QStringLiteral("id")).size(), 1);
    // None of these tables may hold rows in a new project.
    for (const char* empty : {"Timetable", "TimeTitle", "DayTitle", "Slot", "TutorSlot", "SubjectSlot", "RoomSlot",
                              "ClassSlot", "ProjectTimeTitle", "ProjectDayTitle", "SubjectsTaughtByTutor"}) {
        auto rs = SQLite().Execute(QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(QLatin1String(empty)));
        EXPECT_EQ(rs.Long(QStringLiteral("n")), 0) << empty;
    }
}

TEST(Template, ListsHideReservedRows)
{
    TestProject p;
    SQLite().Execute(
        QStringLiteral("INSERT INTO Method (name,TutorSet,RoomSet,SubjectSet,ClassSet) VALUES ('Mine',1,2,3,4)"));
    const int32_t mine = SQLite().GetInsertID();
    // The list query below hides id 4, so a user's method must get a larger id to appear.
    EXPECT_GT(mine, 4); // a user's method never takes the hidden id 4
    // The ids come back as text from column, which is why they are compared with QString::number.
    const QStringList methods = column(QStringLiteral("SELECT id, name FROM method WHERE id<>4 ORDER BY name"),
                                       QStringLiteral("id"));
    EXPECT_FALSE(methods.contains(QStringLiteral("4")));
    EXPECT_TRUE(methods.contains(QString::number(mine)));
    EXPECT_TRUE(
        column(QStringLiteral("SELECT id FROM Tutor WHERE id <> 1 ORDER BY name"), QStringLiteral("id")).isEmpty());
}

TEST(Template, PosSortsAsNumberAndNamesKeepQuotes)
{
    TestProject p;
    // Inserted as 10, 9, 1, 2: a text sort would give D1, D10, D2, D9, but the expected D1, D2,
    // D9, D10 needs Pos compared as a number.
    for (int pos : {10, 9, 1, 2})
        SQLite().Execute(
            QStringLiteral("INSERT INTO ProjectDayTitle (DOW,Height,Width,SpecialID,Pos) VALUES ('D%1',600,600,1,%1)")
                .arg(pos));
    EXPECT_EQ(column(QStringLiteral("SELECT DOW FROM ProjectDayTitle ORDER BY Pos"), QStringLiteral("DOW")),
              (QStringList{"D1", "D2", "D9", "D10"}));
    // The doubled quote is SQL's escape, so the stored name holds a single quote.
    SQLite().Execute(
        QStringLiteral("INSERT INTO Tutor (name,DisplayName,image,notes) VALUES ('O''Brien','O''B','','')"));
    EXPECT_EQ(column(QStringLiteral("SELECT name FROM Tutor WHERE id <> 1"), QStringLiteral("name")),
              QStringList{QStringLiteral("O'Brien")});
}

TEST(Template, NewTimetableTakesTheTimeFormatDefault)
{
    TestProject p;
    // Time12Hour is not given, so the column's default fills it; only its text form, True or
    // False, is checked.
    SQLite().Execute(QStringLiteral("INSERT INTO Timetable (Type,TimeOnTop,Title,ClassID,RoomID,TutorID,SubjectID) "
                                    "VALUES ('Class','True','Title',1,1,1,1)"));
    auto rs = SQLite().Execute(QStringLiteral("SELECT Time12Hour FROM Timetable WHERE ID = ")
                               + QString::number(SQLite().GetInsertID()));
    const QString v = rs.Text(QStringLiteral("Time12Hour"));
    EXPECT_TRUE(v == QLatin1String("True") || v == QLatin1String("False")) << v.toStdString();
}

TEST(Template, DeletedIdsAreNeverReused)
{
    TestProject p;
    SQLite().Execute(QStringLiteral("INSERT INTO Tutor (name,DisplayName,image,notes) VALUES ('A','A','','')"));
    const int32_t first = SQLite().GetInsertID();
    SQLite().Execute(QStringLiteral("DELETE FROM Tutor WHERE id = ") + QString::number(first));
    SQLite().Execute(QStringLiteral("INSERT INTO Tutor (name,DisplayName,image,notes) VALUES ('B','B','','')"));
    // The second tutor must get an id above the deleted one, not reuse it.
    EXPECT_GT(SQLite().GetInsertID(), first);
}
