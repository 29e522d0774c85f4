#include "store/CrossReference.h"
#include "StoreTest.h"

#include <type_traits>

using namespace ModMain;

// The two timetables cannot be passed as plain ids, nor the wrong way round.
static_assert(!std::is_convertible_v<int32_t, TargetTimetable>);
static_assert(!std::is_convertible_v<int32_t, ShownTimetable>);
static_assert(!std::is_invocable_v<decltype(&DeleteCrossReferenceSlot2), int32_t, TargetTimetable, ShownTimetable,
                                   int32_t, int32_t, const QString&, const QString&>);
static_assert(!std::is_invocable_v<decltype(&CreateCrossReferenceSlot), int32_t, ShownTimetable, int32_t, int32_t,
                                   const QString&, const QString&, TargetTimetable>);

// The shown timetable is class A's; its cell (day 2, period 1) holds tutor T,
// room R and subject M. Class B has a timetable of its own.
class CrossReference : public StoreTest {
protected:
    void SetUp() override
    {
        school.AddWeek(2, 2);
        classA = school.AddClass(QStringLiteral("A"));
        classB = school.AddClass(QStringLiteral("B"));
        tutor = school.AddTutor(QStringLiteral("T"));
        room = school.AddRoom(QStringLiteral("R"));
        subject = school.AddSubject(QStringLiteral("M"));
        shown = school.AddClassTimetable(classA);
        target = school.AddClassTimetable(classB);
        source = school.Assign(shown, 2, 1, {.tutors = {tutor}, .subjects = {subject}, .rooms = {room}});
        time = school.ProjectTimeID(1);
        day = school.ProjectDayID(2);
    }

    void enterOwner(int32_t into, const QString& type = QStringLiteral("Class"))
    {
        CreateCrossReferenceTimetable(source, TargetTimetable(into), time, day, type, QStringLiteral("Class"),
                                      ShownTimetable(shown));
    }
    void copyCell(int32_t into, const QString& selected = QStringLiteral("Class"))
    {
        CreateCrossReferenceSlot(source, TargetTimetable(into), time, day, QStringLiteral("Class"), selected,
                                 ShownTimetable(shown));
    }
    void removeFrom(int32_t from, const QString& selected = QStringLiteral("Class"))
    {
        DeleteCrossReferenceSlot2(source, ShownTimetable(shown), TargetTimetable(from), time, day,
                                  QStringLiteral("Class"), selected);
    }
    int32_t slotCount() const { return countRows(QStringLiteral("SELECT COUNT(*) AS n FROM Slot")); }

    int32_t classA = 0, classB = 0, tutor = 0, room = 0, subject = 0;
    int32_t shown = 0, target = 0, source = 0, time = 0, day = 0;
};

TEST_F(CrossReference, TickingAClassMirrorsTheOwnerAndThenTheCell)
{
    enterOwner(target);
    const int32_t mirrored = school.FindSlot(target, 2, 1);
    ASSERT_NE(mirrored, 0);
    EXPECT_EQ(SchoolBuilder::Contents(mirrored), CellAssignment{.classes = {classA}});

    // A class in the cell is not copied into a class timetable: its owner stands for the kind.
    const int32_t classC = school.AddClass(QStringLiteral("C"));
    school.AssignToSlot(source, {.classes = {classC}});
    copyCell(target);
    const CellAssignment expected{.tutors = {tutor}, .subjects = {subject}, .rooms = {room}, .classes = {classA}};
    EXPECT_EQ(SchoolBuilder::Contents(mirrored), expected);

    // Again: nothing is added; and the source slot is as it was.
    enterOwner(target);
    copyCell(target);
    EXPECT_EQ(SchoolBuilder::Contents(mirrored), expected);
    EXPECT_EQ(slotCount(), 2);
    EXPECT_EQ(SchoolBuilder::Contents(source),
              (CellAssignment{.tutors = {tutor}, .subjects = {subject}, .rooms = {room}, .classes = {classC}}));
}

TEST_F(CrossReference, UntickingRemovesTheCellAndTheOwnerButKeepsTheSlot)
{
    enterOwner(target);
    copyCell(target);
    const int32_t mirrored = school.FindSlot(target, 2, 1);
    // Assigned in the target directly: another tutor stays, the cell's own tutor goes too.
    const int32_t other = school.AddTutor(QStringLiteral("U"));
    school.AssignToSlot(mirrored, {.tutors = {other, tutor}});

    removeFrom(target);
    EXPECT_EQ(SchoolBuilder::Contents(mirrored), CellAssignment{.tutors = {other}});
    EXPECT_EQ(school.FindSlot(target, 2, 1), mirrored);
    EXPECT_EQ(SchoolBuilder::Contents(source),
              (CellAssignment{.tutors = {tutor}, .subjects = {subject}, .rooms = {room}}));
}

TEST_F(CrossReference, NothingToMirrorMakesNoSlotAndNoTargetChangesNothing)
{
    const int32_t emptySource = school.SlotAt(shown, 1, 2);
    CreateCrossReferenceSlot(emptySource, TargetTimetable(target), school.ProjectTimeID(2), school.ProjectDayID(1),
                             QStringLiteral("Class"), QStringLiteral("Class"), ShownTimetable(shown));
    CreateCrossReferenceSlot(source, TargetTimetable(-1), time, day, QStringLiteral("Class"), QStringLiteral("Class"),
                             ShownTimetable(shown));
    CreateCrossReferenceTimetable(source, TargetTimetable(target), time, day, QStringLiteral("Class"),
                                  QStringLiteral("Class"), ShownTimetable(-1));
    removeFrom(target); // the target has no slot at that time
    EXPECT_EQ(slotCount(), 2);
    EXPECT_EQ(school.FindSlot(target, 2, 1), 0);
}

TEST_F(CrossReference, TheShownTimetableIsNeverItsOwnTarget)
{
    const CellAssignment before = SchoolBuilder::Contents(source);
    enterOwner(shown);
    copyCell(shown);
    removeFrom(shown);
    EXPECT_EQ(SchoolBuilder::Contents(source), before);
    EXPECT_EQ(slotCount(), 1);
}

TEST_F(CrossReference, OwnerKindFollowsTheShownTimetableType)
{
    // A tutor's timetable is shown: ticking class B enters the tutor into B's timetable.
    const int32_t owner = school.AddTutor(QStringLiteral("Owner"));
    const int32_t tutorTimetable = school.AddTutorTimetable(owner);
    const CellAssignment held{.subjects = {subject}, .rooms = {room}, .classes = {classB}};
    const int32_t cell = school.Assign(tutorTimetable, 2, 1, held);
    CreateCrossReferenceTimetable(cell, TargetTimetable(target), time, day, QStringLiteral("Tutor"),
                                  QStringLiteral("Class"), ShownTimetable(tutorTimetable));
    const int32_t mirrored = school.FindSlot(target, 2, 1);
    EXPECT_EQ(SchoolBuilder::Contents(mirrored), CellAssignment{.tutors = {owner}});

    // Unticking B removes the owner from B's timetable, not from the tutor's.
    DeleteCrossReferenceSlot2(cell, ShownTimetable(tutorTimetable), TargetTimetable(target), time, day,
                              QStringLiteral("Tutor"), QStringLiteral("Class"));
    EXPECT_EQ(SchoolBuilder::Contents(mirrored), CellAssignment{});
    EXPECT_EQ(SchoolBuilder::Contents(cell), held);

    // A type that names no owner kind enters nothing.
    CreateCrossReferenceTimetable(cell, TargetTimetable(target), time, day, QStringLiteral("Subject"),
                                  QStringLiteral("Class"), ShownTimetable(tutorTimetable));
    EXPECT_EQ(SchoolBuilder::Contents(mirrored), CellAssignment{});
}

TEST_F(CrossReference, CopyIntoATutorTimetableLeavesOutTutors)
{
    const int32_t tutorTimetable = school.AddTutorTimetable(tutor);
    copyCell(tutorTimetable, QStringLiteral("Tutor"));
    const int32_t mirrored = school.FindSlot(tutorTimetable, 2, 1);
    EXPECT_EQ(SchoolBuilder::Contents(mirrored), (CellAssignment{.subjects = {subject}, .rooms = {room}}));
    // Unticking the tutor: subjects always go, the tutor kind is left alone, the owner class A goes.
    school.AssignToSlot(mirrored, {.tutors = {tutor}, .classes = {classA}});
    DeleteCrossReferenceSlot2(source, ShownTimetable(shown), TargetTimetable(tutorTimetable), time, day,
                              QStringLiteral("Class"), QStringLiteral("Tutor"));
    EXPECT_EQ(SchoolBuilder::Contents(mirrored), CellAssignment{.tutors = {tutor}});
}
