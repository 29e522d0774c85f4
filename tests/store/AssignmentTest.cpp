#include "store/Assignment.h"
#include "StoreTest.h"
#include "fixture/BigSchool.h"
#include "store/EntityKind.h"

#include <QStringList>

#include <set>
#include <tuple>

using namespace ModMain;

namespace {

// Every assignment row and slot of the project, without row ids, sorted:
// what a round trip must leave as it found it.
QStringList projectRows()
{
    QStringList rows;
    for (const EntityKind kind : AllEntityKinds) {
        const AssignmentTable& t = TablesOf(kind);
        auto rs = SQLite().Execute(
            QStringLiteral("SELECT SlotID, %1 AS e FROM %2").arg(QLatin1String(t.column), QLatin1String(t.table)));
        for (; !rs.Eof(); rs.MoveNext())
            rows << QStringLiteral("%1 %2 %3")
                        .arg(QLatin1String(t.table))
                        .arg(rs.Long(QStringLiteral("SlotID")))
                        .arg(rs.Long(QStringLiteral("e")));
    }
    auto slotRows = SQLite().Execute(QStringLiteral("SELECT ID, TimetableID, SpecialID FROM Slot"));
    for (; !slotRows.Eof(); slotRows.MoveNext())
        rows << QStringLiteral("Slot %1 %2 %3")
                    .arg(slotRows.Long(QStringLiteral("ID")))
                    .arg(slotRows.Long(QStringLiteral("TimetableID")))
                    .arg(slotRows.Long(QStringLiteral("SpecialID")));
    rows.sort();
    return rows;
}

} // namespace

// Class 7A's timetable beside the own timetables of tutor Smith, room R1 and
// class 7B. The edited cell is day 1, period 2 of whichever timetable a test
// shows; every timetable already has its slot there.
class Assignment : public StoreTest, protected CellPeople {
protected:
    void SetUp() override
    {
        school.AddWeek(2, 3);
        AddPeople(school);
        class7a = school.AddClassTimetable(c7a);
        class7b = school.AddClassTimetable(c7b);
        smithTT = school.AddTutorTimetable(smith);
        roomTT = school.AddRoomTimetable(r1);
        for (const int32_t tt : {class7a, class7b, smithTT, roomTT}) school.SlotAt(tt, 1, 2);
    }

    EditedCell cellOf(int32_t timetable, const QString& type) const
    {
        return {timetable, type, school.FindSlot(timetable, 1, 2), school.ProjectTimeID(2), school.ProjectDayID(1)};
    }
    CellAssignment at(int32_t timetable) const { return SchoolBuilder::Contents(school.FindSlot(timetable, 1, 2)); }

    int32_t class7a = 0, class7b = 0, smithTT = 0, roomTT = 0;
};

TEST_F(Assignment, TickAndUntickLeaveTheProjectAsItWas)
{
    struct Case {
        const char* shownType;
        EntityKind kind;
        const char* what;
    };
    const Case cases[] = {
        {"Class", EntityKind::Tutor, "tutor on a class timetable"},
        {"Class", EntityKind::Subject, "subject on a class timetable"},
        {"Class", EntityKind::Room, "room on a class timetable"},
        {"Tutor", EntityKind::Class, "class on a tutor timetable"},
        {"Room", EntityKind::Class, "class on a room timetable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString type = QLatin1String(c.shownType);
        const int32_t shown = type == QStringLiteral("Class") ? class7a
            : type == QStringLiteral("Tutor")                 ? smithTT
                                                              : roomTT;
        // A cell with content of its own, so the mirroring has something to copy.
        school.AssignToSlot(school.FindSlot(shown, 1, 2), {.subjects = {maths}});
        const int32_t entity = c.kind == EntityKind::Tutor ? smith
            : c.kind == EntityKind::Subject                ? school.AddSubject(QStringLiteral("Art"))
            : c.kind == EntityKind::Room                   ? r1
                                                           : c7b;
        const QStringList before = projectRows();
        const EditedCell cell = cellOf(shown, type);

        EXPECT_TRUE(AssignToCell(cell, c.kind, entity));
        EXPECT_TRUE(IsAssigned(c.kind, cell.SlotID, entity));
        EXPECT_NE(projectRows(), before);
        EXPECT_TRUE(RemoveFromCell(cell, c.kind, entity));
        EXPECT_EQ(projectRows(), before);
    }
}

TEST_F(Assignment, TickingAClassEntersTheShownOwnerIntoTheClassTimetable)
{
    // Smith's timetable: the cell teaches Maths in R1; class 7B is ticked.
    school.AssignToSlot(school.FindSlot(smithTT, 1, 2), {.subjects = {maths}, .rooms = {r1}});
    ASSERT_TRUE(AssignToCell(cellOf(smithTT, QStringLiteral("Tutor")), EntityKind::Class, c7b));
    EXPECT_EQ(at(class7b), CellAssignment{.tutors = {smith}});

    // Unticking takes out of 7B's timetable what the cell holds and the owner.
    school.AssignToSlot(school.FindSlot(class7b, 1, 2), {.subjects = {maths}});
    ASSERT_TRUE(RemoveFromCell(cellOf(smithTT, QStringLiteral("Tutor")), EntityKind::Class, c7b));
    EXPECT_EQ(at(class7b), CellAssignment{});
    EXPECT_EQ(at(smithTT), (CellAssignment{.subjects = {maths}, .rooms = {r1}}));
}

TEST_F(Assignment, TickingAClassCopiesTheCellWhereATutorOfItMeetsAtThatTime)
{
    // Room R1's cell holds Smith. 7B's timetable has Smith at the same time;
    // 7A's has Smith only on another day, so it meets nothing.
    school.AssignToSlot(school.FindSlot(roomTT, 1, 2), {.tutors = {smith}, .subjects = {maths}});
    school.AssignToSlot(school.FindSlot(class7b, 1, 2), {.tutors = {smith}});
    school.Assign(class7a, 2, 2, {.tutors = {smith}});
    school.AssignToSlot(school.FindSlot(class7a, 1, 2), {.tutors = {jones}});

    const EditedCell cell = cellOf(roomTT, QStringLiteral("Room"));
    ASSERT_TRUE(AssignToCell(cell, EntityKind::Class, c7a));

    const std::vector<MeetingSlot> meeting = SlotsSharingATutor(cell);
    ASSERT_EQ(meeting.size(), 1u);
    EXPECT_EQ(meeting[0].id, class7b);
    EXPECT_EQ(meeting[0].type, QStringLiteral("Class"));
    EXPECT_EQ(meeting[0].TestSlotID, school.FindSlot(class7b, 1, 2));
    // 7B gets the cell's rows but not the ticked class (its own owner stands
    // for the kind), nor the room, which the cell holds only as its owner.
    EXPECT_EQ(at(class7b), (CellAssignment{.tutors = {smith}, .subjects = {maths}}));
    // 7A's own timetable gets the owner only; its other day is untouched.
    EXPECT_EQ(at(class7a), (CellAssignment{.tutors = {jones}, .rooms = {r1}}));
    EXPECT_EQ(SchoolBuilder::Contents(school.FindSlot(class7a, 2, 2)), CellAssignment{.tutors = {smith}});
}

TEST_F(Assignment, UntickingATutorEmptiesItsOwnTimetableAtThatTime)
{
    school.AssignToSlot(school.FindSlot(class7a, 1, 2), {.tutors = {smith}, .subjects = {maths}, .rooms = {r1}});
    school.AssignToSlot(school.FindSlot(smithTT, 1, 2), {.subjects = {maths}, .rooms = {r1}, .classes = {c7a}});
    school.Assign(smithTT, 2, 2, {.classes = {c7a}});

    ASSERT_TRUE(RemoveFromCell(cellOf(class7a, QStringLiteral("Class")), EntityKind::Tutor, smith));
    EXPECT_EQ(at(class7a), (CellAssignment{.subjects = {maths}, .rooms = {r1}}));
    EXPECT_EQ(at(smithTT), CellAssignment{});
    EXPECT_EQ(SchoolBuilder::Contents(school.FindSlot(smithTT, 2, 2)), CellAssignment{.classes = {c7a}});
}

TEST_F(Assignment, TheProjectNotTheScreenDecidesWhatIsWritten)
{
    // Smith is in the cell already: a second tick writes no "Smith, Smith".
    const EditedCell cell = cellOf(class7a, QStringLiteral("Class"));
    school.AssignToSlot(cell.SlotID, {.tutors = {smith}});
    EXPECT_FALSE(AssignToCell(cell, EntityKind::Tutor, smith));
    EXPECT_EQ(at(class7a), CellAssignment{.tutors = {smith}});

    // Jones is not: an untick removes nothing from Jones's own timetable.
    const int32_t jonesTT = school.AddTutorTimetable(jones);
    school.Assign(jonesTT, 1, 2, {.classes = {c7a}});
    const QStringList before = projectRows();
    EXPECT_FALSE(RemoveFromCell(cell, EntityKind::Tutor, jones));
    EXPECT_EQ(projectRows(), before);

    // A cell without slot takes nothing either way.
    EditedCell noSlot = cell;
    noSlot.SlotID = 0;
    EXPECT_FALSE(AssignToCell(noSlot, EntityKind::Tutor, jones));
    EXPECT_FALSE(RemoveFromCell(noSlot, EntityKind::Tutor, smith));
    EXPECT_EQ(projectRows(), before);
}

TEST_F(Assignment, OwnTimetableIsTheFirstOfTheEntitysType)
{
    EXPECT_EQ(OwnTimetableOf(EntityKind::Tutor, smith), smithTT);
    EXPECT_EQ(OwnTimetableOf(EntityKind::Class, c7b), class7b);
    EXPECT_EQ(OwnTimetableOf(EntityKind::Tutor, jones), std::nullopt);
    // A class timetable's reserved tutor column names no tutor's own timetable.
    EXPECT_EQ(OwnTimetableOf(EntityKind::Tutor, 1), std::nullopt);
    const int32_t second = school.AddTutorTimetable(smith);
    EXPECT_LT(smithTT, second);
    EXPECT_EQ(OwnTimetableOf(EntityKind::Tutor, smith), smithTT);
}

TEST_F(Assignment, DetailsNameEachBusySlotsTimetableInOrder)
{
    const int32_t a = school.FindSlot(class7b, 1, 2), b = school.FindSlot(smithTT, 1, 2);
    const int32_t gone = 999999;
    // Item 0 is unused; items past the count are not read.
    const std::vector<int32_t> busy{0, b, gone, a, b, a};
    EXPECT_EQ(TimetableNamesOfSlots(busy, 4),
              (QStringList{QStringLiteral("Tutor Smith"), QStringLiteral("Class 7B"), QStringLiteral("Tutor Smith")}));
    EXPECT_TRUE(TimetableNamesOfSlots(busy, 0).isEmpty());
}

// The one-statement search for timetables meeting a cell through a tutor
// against the step-by-step form, over every cell of a generated school whose
// tutors often meet (so the comparison has something to find).
TEST(AssignmentReference, SharedTutorSearchAgreesWithTheStepByStepForm)
{
    TestProject project;
    ResetGlobals();
    const BigSchoolOptions options{.tutors = 12,
                                   .rooms = 6,
                                   .classes = 8,
                                   .subjects = 5,
                                   .classTimetables = 8,
                                   .tutorTimetables = 4,
                                   .roomTimetables = 3,
                                   .days = 2,
                                   .periods = 3};
    BigSchool big = BuildBigSchool(options);
    const auto distinctSlots = [](const std::vector<MeetingSlot>& found) {
        std::set<std::tuple<int32_t, QString, int32_t>> distinct;
        for (const MeetingSlot& m : found) distinct.insert({m.id, m.type, m.TestSlotID});
        return distinct;
    };
    size_t meetings = 0;
    for (const int32_t tt : big.timetables)
        for (int day = 1; day <= options.days; ++day)
            for (int period = 1; period <= options.periods; ++period) {
                const int32_t slot = big.school.FindSlot(tt, day, period);
                if (slot == 0) continue;
                const EditedCell cell{tt, QStringLiteral("Class"), slot, big.school.ProjectTimeID(period),
                                      big.school.ProjectDayID(day)};
                const std::vector<MeetingSlot> fast = SlotsSharingATutor(cell);
                EXPECT_EQ(distinctSlots(fast), distinctSlots(SlotsSharingATutorStepByStep(cell)));
                EXPECT_EQ(distinctSlots(fast).size(), fast.size());
                meetings += fast.size();
            }
    EXPECT_GT(meetings, 10u);
}
