/*
 * Tests the store calls for tutors, subjects, rooms and classes, each against the fresh project
 * the fixture builds. The calls covered are adding, listing, renaming, saving a tutor with the
 * subjects he teaches, deleting, and counting tutor load. Each test writes through the store or
 * SchoolBuilder, then reads back through ReadEntity, ListEntities, SubjectsTaughtBy, TutorCapacity
 * or a direct SQL count. The failure tests call FailOn before the store call, so one statement
 * inside it aborts. They then expect AppError and check that the earlier state is intact.
 */
#include "ResourcesFixture.h"

#include "platform/core/AppError.h"
#include "store/CapacityReport.h"

using namespace ModMain;

TEST_F(ResourcesTest, AwkwardNamesAreStoredAndListedExactly)
{
    // Every kind must hand back each awkward name unchanged: quotes, an ampersand, accented and
    // non-Latin letters, an SQL-like string and a blank name.
    for (const EntityKind kind : AllEntityKinds) {
        for (const QString& name : kAwkwardNames) {
            const int32_t id = AddEntity(kind, name);
            EXPECT_EQ(NameOf(kind, id), name) << TypeName(kind).toStdString();
        }
        EXPECT_EQ(Names(kind).size(), kAwkwardNames.size()) << "the reserved row is never listed";
    }
    // A tutor made by AddEntity gets its name as its display name too.
    EXPECT_EQ(ReadEntity(EntityKind::Tutor, AddEntity(EntityKind::Tutor, QStringLiteral("Lee")))->displayName,
              QStringLiteral("Lee"));
}

TEST_F(ResourcesTest, ListsAreInNameOrder)
{
    for (const EntityKind kind : AllEntityKinds) {
        const int32_t b = AddEntity(kind, QStringLiteral("Beta"));
        const int32_t a = AddEntity(kind, QStringLiteral("Alpha"));
        const int32_t c = AddEntity(kind, QStringLiteral("Charlie"));
        // The ids were handed out in the order Beta, Alpha, Charlie, but the list must come back
        // sorted by name with each id still paired to its name.
        const std::vector<EntityEntry> expected{
            {a, QStringLiteral("Alpha")}, {b, QStringLiteral("Beta")}, {c, QStringLiteral("Charlie")}};
        EXPECT_EQ(ListEntities(kind), expected) << TypeName(kind).toStdString();
    }
}

TEST_F(ResourcesTest, RenameChangesOnlyThatEntity)
{
    for (const EntityKind kind : AllEntityKinds) {
        const int32_t keep = AddEntity(kind, QStringLiteral("Keep"));
        const int32_t id = AddEntity(kind, QStringLiteral("Old"));
        RenameEntity(kind, id, QStringLiteral("Children's Choir"));
        EXPECT_EQ(NameOf(kind, id), QStringLiteral("Children's Choir"));
        EXPECT_EQ(NameOf(kind, keep), QStringLiteral("Keep"));
        RenameEntity(kind, 9999, QStringLiteral("Nobody")); // gone: nothing changes, nothing is made
        // Exactly these two names remain, so renaming a missing id neither adds a row nor touches
        // another one.
        EXPECT_EQ(Names(kind), (QStringList{QStringLiteral("Children's Choir"), QStringLiteral("Keep")}));
    }
    // An id with no row reads back as an empty optional rather than throwing.
    EXPECT_FALSE(ReadEntity(EntityKind::Room, 9999).has_value());
}

TEST_F(ResourcesTest, SavingATutorReplacesTheSubjectsHeTeaches)
{
    const int32_t maths = school.AddSubject(QStringLiteral("Maths"));
    const int32_t art = school.AddSubject(QStringLiteral("Art"));
    const int32_t music = school.AddSubject(QStringLiteral("Music"));
    // An id of -1 makes SaveTutor add a new tutor and return its id; the test expects each new id
    // to be greater than the last.
    const int32_t other = SaveTutor(-1, QStringLiteral("Other"), QStringLiteral("O"), {maths});

    const int32_t id = SaveTutor(-1, QStringLiteral("Ann"), QStringLiteral("AO"), {maths, art});
    EXPECT_GT(id, other);
    EXPECT_EQ(ReadEntity(EntityKind::Tutor, id)->displayName, QStringLiteral("AO"));
    // The subject ids come back in the order they were given, maths before art.
    EXPECT_EQ(SubjectsTaughtBy(id), (std::vector<int32_t>{maths, art}));

    // Saving with an existing id returns that same id and replaces the subject set: {maths, art}
    // becomes {music}, and an empty list below clears it.
    EXPECT_EQ(SaveTutor(id, QStringLiteral("Ann B"), QStringLiteral("AB"), {music}), id);
    EXPECT_EQ(NameOf(EntityKind::Tutor, id), QStringLiteral("Ann B"));
    EXPECT_EQ(SubjectsTaughtBy(id), std::vector<int32_t>{music});
    SaveTutor(id, QStringLiteral("Ann B"), QStringLiteral("AB"), {});
    EXPECT_TRUE(SubjectsTaughtBy(id).empty());
    EXPECT_EQ(SubjectsTaughtBy(other), std::vector<int32_t>{maths});
}

TEST_F(ResourcesTest, AFailedTutorSaveLeavesNothingHalfWritten)
{
    const int32_t maths = school.AddSubject(QStringLiteral("Maths"));
    const int32_t id = SaveTutor(-1, QStringLiteral("Ann"), QStringLiteral("A"), {maths});
    // Every insert into SubjectsTaughtByTutor now aborts, so the subject step of any save fails
    // after the tutor row has been written.
    FailOn(QStringLiteral("INSERT"), QStringLiteral("SubjectsTaughtByTutor"));

    EXPECT_THROW(SaveTutor(-1, QStringLiteral("Bob"), QStringLiteral("B"), {maths}), AppError);
    // No Bob row remains, so the tutor insert made before the failing subject insert was undone
    // too.
    EXPECT_EQ(Names(EntityKind::Tutor), QStringList{QStringLiteral("Ann")});
    EXPECT_THROW(SaveTutor(id, QStringLiteral("Renamed"), QStringLiteral("R"), {maths}), AppError);
    // The update of an existing tutor is undone as well: the old name and the old subject row both
    // survive.
    EXPECT_EQ(NameOf(EntityKind::Tutor, id), QStringLiteral("Ann"));
    EXPECT_EQ(SubjectsTaughtBy(id), std::vector<int32_t>{maths});
}

TEST_F(ResourcesTest, DeleteRemovesTheEntityButNotItsAssignments)
{
    school.AddWeek(1, 2);
    const int32_t maths = school.AddSubject(QStringLiteral("Maths"));
    const int32_t ann = SaveTutor(-1, QStringLiteral("Ann"), QStringLiteral("A"), {maths});
    const int32_t bob = SaveTutor(-1, QStringLiteral("Bob"), QStringLiteral("B"), {maths});
    const int32_t room = school.AddRoom(QStringLiteral("Lab"));
    const int32_t cls = school.AddClass(QStringLiteral("7B"));
    const int32_t tt = school.AddClassTimetable(cls);
    // A single cell holds two tutors, a subject and a room, so each delete below removes an entity
    // still in use.
    const int32_t slot = school.Assign(tt, 1, 1, {.tutors = {ann, bob}, .subjects = {maths}, .rooms = {room}});

    DeleteEntity(EntityKind::Tutor, ann);
    DeleteEntity(EntityKind::Subject, maths);
    DeleteEntity(EntityKind::Room, room);
    DeleteEntity(EntityKind::Class, cls);
    // Only Bob is left among tutors, and every other kind is empty.
    for (const EntityKind kind : AllEntityKinds) EXPECT_EQ(Names(kind).size(), kind == EntityKind::Tutor ? 1 : 0);
    EXPECT_TRUE(SubjectsTaughtBy(ann).empty());
    // Ann's subject row went with her.
    EXPECT_EQ(SubjectsTaughtBy(bob), std::vector<int32_t>{maths}) << "another tutor's rows stay";
    const CellAssignment expected{.tutors = {ann, bob}, .subjects = {maths}, .rooms = {room}};
    // The cell still holds the ids of the deleted tutor, subject and room, so a delete never
    // rewrites assignments.
    EXPECT_EQ(SchoolBuilder::Contents(slot), expected);
    // The deleted class's timetable row is also kept.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) AS n FROM Timetable WHERE ID = ?"), {tt}), 1);
}

TEST_F(ResourcesTest, AFailedTutorDeleteKeepsTheSubjectsHeTeaches)
{
    const int32_t maths = school.AddSubject(QStringLiteral("Maths"));
    const int32_t ann = SaveTutor(-1, QStringLiteral("Ann"), QStringLiteral("A"), {maths});
    // Every delete from Tutor now aborts.
    FailOn(QStringLiteral("DELETE"), QStringLiteral("Tutor"));

    EXPECT_THROW(DeleteEntity(EntityKind::Tutor, ann), AppError);
    // The subject rows must survive a tutor delete that fails, whatever order the delete's steps
    // run in.
    EXPECT_EQ(SubjectsTaughtBy(ann), std::vector<int32_t>{maths});
    EXPECT_EQ(NameOf(EntityKind::Tutor, ann), QStringLiteral("Ann"));
}

// A new entity never takes over the lessons of a deleted one.
TEST_F(ResourcesTest, IdsOfDeletedEntitiesAreNeverGivenAgain)
{
    for (const EntityKind kind : AllEntityKinds) {
        const int32_t first = AddEntity(kind, QStringLiteral("First"));
        DeleteEntity(kind, first);
        // Even right after a delete, the next id of each kind is larger than the freed one.
        EXPECT_GT(AddEntity(kind, QStringLiteral("Second")), first) << TypeName(kind).toStdString();
    }
}

// Worked counts: Zed is in classA 1/1 and 2/3, classB 1/2 and the extra slot on classB 2/2, giving
// 4. Amy is in classA 1/1 and the same cell of her own timetable, giving 2. Max has none, giving
// 0.
TEST_F(ResourcesTest, CapacityCountsEveryAssignmentOfEachTutor)
{
    school.AddWeek(2, 3);
    const int32_t zed = school.AddTutor(QStringLiteral("Zed"));
    const int32_t amy = school.AddTutor(QStringLiteral("Amy"));
    school.AddTutor(QStringLiteral("Max"));
    const int32_t gone = school.AddTutor(QStringLiteral("Gone"));
    const int32_t classA = school.AddClassTimetable(school.AddClass(QStringLiteral("7A")));
    const int32_t classB = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
    const int32_t amysOwn = school.AddTutorTimetable(amy);
    school.Assign(classA, 1, 1, {.tutors = {zed, amy}});
    school.Assign(classA, 2, 3, {.tutors = {zed}});
    school.Assign(classB, 1, 2, {.tutors = {zed, gone}});
    school.Assign(amysOwn, 1, 1, {.tutors = {amy}}); // the same period mirrored: counted again
    school.AssignToSlot(school.AddSlot(classB, 2, 2), {.tutors = {zed}}); // a second slot on a cell
    // Gone is deleted after being assigned, so his cell keeps his id yet he is left out of the
    // report.
    DeleteEntity(EntityKind::Tutor, gone);

    const std::vector<TutorLoad> expected{
        {QStringLiteral("Amy"), 2}, {QStringLiteral("Max"), 0}, {QStringLiteral("Zed"), 4}};
    // The rows come back in name order, and a tutor with no periods still gets a row with 0.
    EXPECT_EQ(TutorCapacity(), expected);
}

TEST_F(ResourcesTest, CapacityOfAProjectWithoutTutorsIsEmpty)
{
    // With no tutors the result is an empty vector, not a row of zeros.
    EXPECT_TRUE(TutorCapacity().empty());
}
