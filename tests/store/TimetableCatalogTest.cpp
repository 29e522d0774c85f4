#include "store/TimetableCatalog.h"
#include "StoreTest.h"
#include "store/TimetableFormat.h"

using namespace ModMain;

using TimetableCatalogStore = StoreTest;

TEST_F(TimetableCatalogStore, CreatedByTypeThenOwnersWithoutTimetable)
{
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
    SQLite().Execute(QStringLiteral("INSERT INTO Timetable (Type, ClassID, RoomID, TutorID, SubjectID) "
                                    "VALUES ('Tutor', ?, 1, ?, 1)"),
                     {cls, tutor});
    for (const CatalogEntry& e : TimetableCatalog()) EXPECT_TRUE(e.created) << e.name.toStdString();
}

TEST_F(TimetableCatalogStore, EmptyProjectListsNothing)
{
    EXPECT_TRUE(TimetableCatalog().empty());
}

using TimetableFormatStore = StoreTest;

TEST_F(TimetableFormatStore, EachCombinationStoredAndReadBack)
{
    school.AddWeek(1, 1);
    const int32_t id = school.AddClassTimetable(school.AddClass(QStringLiteral("7A")));
    for (const bool twelve : {true, false})
        for (const bool onTop : {true, false}) {
            WriteTimetableFormat(id, {twelve, onTop});
            EXPECT_EQ(ReadTimetableFormat(id), (TimetableFormat{twelve, onTop}));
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
    EXPECT_EQ(ReadTimetableFormat(id), (TimetableFormat{false, false}));
    EXPECT_EQ(ReadTimetableFormat(id + 1), std::nullopt);
}
