/*
 * Tests TimetableCatalog, which lists each timetable and then each class, tutor and room that has
 * none, as CatalogEntry values holding a name, a type, a created flag and an id. One test compares
 * it with TimetableCatalogOwnerByOwner, whose result it treats as the reference, on names that
 * sort differently by case, accent, NULL and code point. The last two tests write the Time12Hour
 * and TimeOnTop flags with WriteTimetableFormat and read them back with ReadTimetableFormat. Each
 * test starts from the StoreTest fixture: a fresh project, reset globals and a SchoolBuilder.
 */
#include "store/TimetableCatalog.h"
#include "StoreTest.h"
#include "store/TimetableFormat.h"

#include <algorithm>
#include <map>

using namespace ModMain;

using TimetableCatalogStore = StoreTest;

TEST_F(TimetableCatalogStore, CreatedByTypeThenOwnersWithoutTimetable)
{
    // Owners are added in an order opposite to their names (7B before 7A, Smith before Jones, Lab
    // before Hall), so the listed order has to come from the catalog, not the insert order.
    school.AddWeek(1, 1);
    const int32_t c7b = school.AddClass(QStringLiteral("7B"));
    const int32_t c7a = school.AddClass(QStringLiteral("7A"));
    const int32_t smith = school.AddTutor(QStringLiteral("Smith"));
    const int32_t jones = school.AddTutor(QStringLiteral("Jones"));
    const int32_t lab = school.AddRoom(QStringLiteral("Lab"));
    const int32_t hall = school.AddRoom(QStringLiteral("Hall"));
    const int32_t ttRoom = school.AddRoomTimetable(lab);
    const int32_t ttB = school.AddClassTimetable(c7b);
    const int32_t ttSmith = school.AddTutorTimetable(smith);
    // A type the wizard never makes still lists, with no owner name.
    SQLite().Execute(QStringLiteral("INSERT INTO Timetable (Type, ClassID, RoomID, TutorID, SubjectID) "
                                    "VALUES ('Other', 1, 1, 1, 1)"));
    const int32_t ttOther = SQLite().GetInsertID();

    // Created entries come first, grouped by type in the order Class, Other, Room, Tutor, and
    // carry the timetable's id. Owners without a timetable follow as classes, tutors, then rooms,
    // and carry the owner's own id. The 'Other' timetable points at the reserved rows, so it has
    // no owner name.
    const std::vector<CatalogEntry> expected{
        {QStringLiteral("7B"), QStringLiteral("Class"), true, ttB},
        {QString(), QStringLiteral("Other"), true, ttOther},
        {QStringLiteral("Lab"), QStringLiteral("Room"), true, ttRoom},
        {QStringLiteral("Smith"), QStringLiteral("Tutor"), true, ttSmith},
        {QStringLiteral("7A"), QStringLiteral("Class"), false, c7a},
        {QStringLiteral("Jones"), QStringLiteral("Tutor"), false, jones},
        {QStringLiteral("Hall"), QStringLiteral("Room"), false, hall},
    };
    EXPECT_EQ(TimetableCatalog(), expected);
}

TEST_F(TimetableCatalogStore, OwnerNamedByAnyTimetableIsNeverNotCreated)
{
    // A hand-made timetable that names both a class and a tutor.
    const int32_t tutor = school.AddTutor(QStringLiteral("Smith"));
    const int32_t cls = school.AddClass(QStringLiteral("7A"));
    // The timetable's type is Tutor, but its ClassID still names 7A.
    SQLite().Execute(QStringLiteral("INSERT INTO Timetable (Type, ClassID, RoomID, TutorID, SubjectID) "
                                    "VALUES ('Tutor', ?, 1, ?, 1)"),
                     {cls, tutor});
    // Neither 7A nor Smith may be listed as not created, and the reserved rows are never listed.
    for (const CatalogEntry& e : TimetableCatalog()) EXPECT_TRUE(e.created) << e.name.toStdString();
}

// Names and types whose order the engine's sort decides: case, accents, NULL
// and empty, duplicates, and a character beyond U+FFFF beside one just below
// it, which UTF-16 units alone would put the other way round.
TEST_F(TimetableCatalogStore, FastFormListsAsTheOwnerByOwnerReference)
{
    const auto insert = [](const QString& sql, const QVariantList& values = {}) {
        SQLite().Execute(sql, values);
        // Returns the id of the row just inserted.
        return SQLite().GetInsertID();
    };
    // The type is a QVariant so that one timetable can store a NULL type.
    const auto timetable = [&](const QVariant& type, int32_t cls, int32_t room, int32_t tutor, int32_t subject) {
        return insert(QStringLiteral("INSERT INTO Timetable (Type, ClassID, RoomID, TutorID, SubjectID) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {type, cls, room, tutor, subject});
    };
    // Indexes used below: 0 "smith", 1 "Smith", 4 the accented Zoe, 6 the U+1F600 name, 7 the
    // U+E000 name, 8 a second "Smith", 9 a null name; 10 and 11 are digit strings.
    const QStringList names{QStringLiteral("smith"),
                            QStringLiteral("Smith"),
                            QStringLiteral("\u00C9mile"),
                            QStringLiteral("Emile"),
                            QStringLiteral("Zo\u00EB"),
                            QStringLiteral("Zoe"),
                            QString::fromUcs4(U"\U0001F600 Smiley"),
                            QStringLiteral("\uE000 Private"),
                            QStringLiteral("Smith"),
                            QString(),
                            QStringLiteral("10"),
                            QStringLiteral("9")};
    std::map<QString, std::vector<int32_t>> ids;
    for (const char* kind : {"Tutor", "Room", "Class"})
        for (const QString& name : names) {
            // A null QString becomes an empty QVariant, so the column stores NULL rather than
            // empty text.
            const QVariant value = name.isNull() ? QVariant() : QVariant(name);
            // ids[kind][i] is the id of names[i] in that kind's table.
            ids[QLatin1String(kind)].push_back(
                insert(QStringLiteral("INSERT INTO %1 (name) VALUES (?)").arg(QLatin1String(kind)), {value}));
        }
    // A tutor with empty text as its name, beside the NULL-named one.
    insert(QStringLiteral("INSERT INTO Tutor (name) VALUES ('')"));
    const int32_t subject = school.AddSubject(QStringLiteral("Maths"));
    // Created in an order that the types then regroup.
    timetable(QStringLiteral("Tutor"), 1, 1, ids["Tutor"][4], 1);
    timetable(QStringLiteral("Class"), ids["Class"][7], 1, 1, 1);
    timetable(QVariant(), 1, 1, 1, 1);
    timetable(QStringLiteral("Subject"), 1, 1, 1, subject);
    // A lower-case type, which the catalog has to treat as a type of its own.
    timetable(QStringLiteral("class"), ids["Class"][6], 1, 1, 1);
    // Its type is Tutor, yet it names class "smith" (index 0) and tutor "Smith" (index 1), so both
    // count as owners that have a timetable.
    timetable(QStringLiteral("Tutor"), ids["Class"][0], 1, ids["Tutor"][1], 1); // names a class too
    // Index 9 is the room whose name is NULL.
    timetable(QStringLiteral("Room"), 1, ids["Room"][9], 1, 1);
    timetable(QStringLiteral("\u00C9tage"), 1, 1, 1, 1);
    timetable(QStringLiteral("Tutor"), 1, 1, ids["Tutor"][0], 1);

    const std::vector<CatalogEntry> reference = TimetableCatalogOwnerByOwner();
    EXPECT_EQ(TimetableCatalog(), reference);
    // The comparison means something: the engine put the character beyond
    // U+FFFF after the one below it, and owners named by a timetable are not listed.
    const auto at = [&](const QString& name, const QString& type) {
        return std::find_if(reference.begin(), reference.end(),
                            [&](const CatalogEntry& e) { return !e.created && e.name == name && e.type == type; });
    };
    // In UTF-16, U+1F600 begins with the unit 0xD83D, which is below 0xE000; by code point U+E000
    // comes first, and the reference must agree.
    EXPECT_LT(at(names[7], QStringLiteral("Tutor")), at(names[6], QStringLiteral("Tutor")));
    EXPECT_EQ(at(QStringLiteral("smith"), QStringLiteral("Tutor")), reference.end());
    // Class "smith" is named only by the Tutor-typed timetable, yet it still counts as created.
    EXPECT_EQ(at(names[0], QStringLiteral("Class")), reference.end());
}

TEST_F(TimetableCatalogStore, EmptyProjectListsNothing)
{
    // A new project holds only the reserved rows, and none of them is listed.
    EXPECT_TRUE(TimetableCatalog().empty());
}

using TimetableFormatStore = StoreTest;

TEST_F(TimetableFormatStore, EachCombinationStoredAndReadBack)
{
    school.AddWeek(1, 1);
    const int32_t id = school.AddClassTimetable(school.AddClass(QStringLiteral("7A")));
    for (const bool twelve : {true, false})
        for (const bool onTop : {true, false}) {
            // Each pass rewrites both flags of the same timetable.
            WriteTimetableFormat(id, {twelve, onTop});
            EXPECT_EQ(ReadTimetableFormat(id), (TimetableFormat{twelve, onTop}));
            // The flags are stored as the text True or False, and exactly one row matches, so the
            // write set both flags of that one timetable.
            EXPECT_EQ(countRows(QStringLiteral("SELECT COUNT(*) AS n FROM Timetable WHERE Time12Hour = ? AND "
                                               "TimeOnTop = ?"),
                                {twelve ? "True" : "False", onTop ? "True" : "False"}),
                      1);
        }
}

TEST_F(TimetableFormatStore, NullReadsFalseAndMissingRowReadsNothing)
{
    SQLite().Execute(QStringLiteral("INSERT INTO Timetable (Type, TimeOnTop, Time12Hour) VALUES ('Class', NULL, '')"));
    const int32_t id = SQLite().GetInsertID();
    // A NULL TimeOnTop and an empty Time12Hour both read as false.
    EXPECT_EQ(ReadTimetableFormat(id), (TimetableFormat{false, false}));
    // No timetable has this id, so nothing is read.
    EXPECT_EQ(ReadTimetableFormat(id + 1), std::nullopt);
}
