/*
 * Checks the functions that insert tutors, subjects, rooms, slots and slot assignments, by reading
 * the written rows back with plain SQL. Names containing apostrophes must be stored exactly as
 * given. A slot row must hold the values it was called with, and two equal calls must give two
 * separate slots. The four assignment creators share one signature, so one loop runs the same
 * duplicate rules against each of their tables.
 */
#include "store/Records.h"
#include "StoreTest.h"

using namespace ModMain;

using Records = StoreTest;

// Each name carries an apostrophe at the start, middle or end, so quoting in the insert is
// exercised at every position.
TEST_F(Records, EntitiesKeepNamesWithQuotes)
{
    const int32_t tutor = CreateTutorRecord(QStringLiteral("Pat O'Neil"), QStringLiteral("O'N"), {}, {});
    const int32_t subject = CreateSubjectRecord(QStringLiteral("Children's Art"), 0);
    const int32_t room = CreateRoomRecord(QStringLiteral("'Lab'"), 0);
    // The test only requires ids above 1 from each insert.
    EXPECT_GT(tutor, 1);
    EXPECT_GT(subject, 1);
    EXPECT_GT(room, 1);

    auto rs = SQLite().Execute(QStringLiteral("SELECT name, DisplayName, image, notes FROM Tutor WHERE id = ?"),
                               {tutor});
    EXPECT_EQ(rs.Text(QStringLiteral("name")), QStringLiteral("Pat O'Neil"));
    EXPECT_EQ(rs.Text(QStringLiteral("DisplayName")), QStringLiteral("O'N"));
    // The empty image argument must come back as an empty string, not as NULL.
    EXPECT_EQ(rs.Field(QStringLiteral("image")), QVariant(QString()));
    rs = SQLite().Execute(QStringLiteral("SELECT name, length FROM Subject WHERE id = ?"), {subject});
    EXPECT_EQ(rs.Text(QStringLiteral("name")), QStringLiteral("Children's Art"));
    // A length of 0 is read back as the text "0", showing it is stored and not left empty.
    EXPECT_EQ(rs.Text(QStringLiteral("length")), QStringLiteral("0"));
    rs = SQLite().Execute(QStringLiteral("SELECT name FROM Room WHERE id = ?"), {room});
    EXPECT_EQ(rs.Text(QStringLiteral("name")), QStringLiteral("'Lab'"));
}

TEST_F(Records, SlotRowHoldsItsCopiesAndIsNeverMerged)
{
    // Two identical calls must each insert a row: slots are never reused by value.
    const int32_t first = CreateSlotRecord(7, QTime(13, 30), 45, QStringLiteral("Tuesday"), 1, 11, 12);
    const int32_t second = CreateSlotRecord(7, QTime(13, 30), 45, QStringLiteral("Tuesday"), 1, 11, 12);
    EXPECT_NE(first, second);
    const auto rs = SQLite().Execute(QStringLiteral("SELECT TimetableID, StartTime, Duration, DOW, SpecialID, "
                                                    "DayTitleID, TimeTitleID FROM Slot WHERE ID = ?"),
                                     {first});
    // Each column is compared as text, so StartTime must be stored in the "1:30:00 PM" form and
    // the numbers must read back as plain digits.
    const std::pair<const char*, const char*> expected[] = {
        {"TimetableID", "7"}, {"StartTime", "1:30:00 PM"}, {"Duration", "45"},   {"DOW", "Tuesday"},
        {"SpecialID", "1"},   {"DayTitleID", "11"},        {"TimeTitleID", "12"}};
    for (const auto& [column, value] : expected)
        EXPECT_EQ(rs.Text(QLatin1String(column)), QLatin1String(value)) << column;
    EXPECT_EQ(countRows(QStringLiteral("SELECT COUNT(*) AS n FROM Slot")), 2);
}

TEST_F(Records, AssignmentsWithAndWithoutDuplicateCheck)
{
    using Create = int32_t (*)(int32_t, int32_t, bool);
    const std::pair<Create, const char*> kinds[] = {{CreateTutorSlotRecord, "TutorSlot"},
                                                    {CreateSubjectSlotRecord, "SubjectSlot"},
                                                    {CreateRoomSlotRecord, "RoomSlot"},
                                                    {CreateClassSlotRecord, "ClassSlot"}};
    for (const auto& [create, table] : kinds) {
        // Counts the rows for slot 5 only, so rows written for slot 6 don't affect the totals.
        const QString rows = QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE SlotID = ?").arg(QLatin1String(table));
        // Checked: one row, the same id both times.
        const int32_t once = create(5, 9, true);
        EXPECT_EQ(create(5, 9, true), once) << table;
        EXPECT_EQ(countRows(rows, {5}), 1) << table;
        // Unchecked: a second equal row.
        const int32_t twice = create(5, 9, false);
        EXPECT_NE(twice, once) << table;
        EXPECT_EQ(countRows(rows, {5}), 2) << table;
        // With equal rows already there, the check finds the oldest.
        EXPECT_EQ(create(5, 9, true), once) << table;
        // Another entity or slot is no duplicate.
        EXPECT_NE(create(5, 10, true), once) << table;
        EXPECT_NE(create(6, 9, true), once) << table;
        // Three rows for slot 5: the checked one, the unchecked copy and the one for entity 10;
        // the row for slot 6 is not counted.
        EXPECT_EQ(countRows(rows, {5}), 3) << table;
    }
}
