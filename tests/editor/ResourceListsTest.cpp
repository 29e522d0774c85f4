// The tutor, subject, room and class lists: refilled with every entity,
// ticked and marked for the grid's current cell, following the cursor.
#include "DisplayFixture.h"

#include "editor/ResourceLists.h"
#include "store/Common.h"

using ModMain::EntityKind;

namespace {

// Maps an entity kind to its list in the main window; Class breaks out of the switch to the final
// return, so every path returns a list.
FlexGrid& namedList(EntityKind kind)
{
    frmMain& w = frmMain::Instance();
    switch (kind) {
    case EntityKind::Tutor: return *w.gTutor;
    case EntityKind::Subject: return *w.gSubject;
    case EntityKind::Room: return *w.gRoom;
    case EntityKind::Class: break;
    }
    return *w.gClass;
}

// One instantiation of the status test: the kind's name, its kind, a function that adds an entity
// by name, and one that builds a cell holding only that id; Subject is not among them.
struct StatusKind {
    const char* name;
    EntityKind kind;
    int32_t (*add)(SchoolBuilder&, const QString&);
    CellAssignment (*holding)(int32_t);
};

// The lambdas capture nothing, so they convert to the plain function pointers StatusKind stores.
const StatusKind kStatusKinds[] = {
    {"Tutor", EntityKind::Tutor, [](SchoolBuilder& s, const QString& n) { return s.AddTutor(n); },
     [](int32_t id) { return CellAssignment{.tutors = {id}}; }},
    {"Room", EntityKind::Room, [](SchoolBuilder& s, const QString& n) { return s.AddRoom(n); },
     [](int32_t id) { return CellAssignment{.rooms = {id}}; }},
    {"Class", EntityKind::Class, [](SchoolBuilder& s, const QString& n) { return s.AddClass(n); },
     [](int32_t id) { return CellAssignment{.classes = {id}}; }},
};

class CellStatus : public DisplayTest, public ::testing::WithParamInterface<StatusKind> {};

} // namespace

// Three timetables meet at Monday, period 1; the shown one is "Here".
TEST_P(CellStatus, MarksEachEntityAtTheCellsProjectDayAndPeriod)
{
    const StatusKind& k = GetParam();
    const int32_t here = school.AddTutorTimetable(school.AddTutor(QStringLiteral("Owner")));
    const int32_t other1 = school.AddRoomTimetable(school.AddRoom(QStringLiteral("Other 1")));
    const int32_t other2 = school.AddRoomTimetable(school.AddRoom(QStringLiteral("Other 2")));
    const auto add = [&](const char* name) { return k.add(school, QString::fromLatin1(name)); };
    const int32_t free = add("e1 free"), hereOnly = add("e2 here only"), hereAndAway = add("e3 here and away"),
                  awayOnce = add("e4 away once"), awayTwice = add("e5 away twice"),
                  otherTime = add("e6 here at another time");
    // The layout at Monday, period 1: Here holds e2 and e3, Other 1 holds e3, e4 and e5, and Other
    // 2 holds e5; e6 is only in Here at period 2 and in Other 1 on day 2.
    for (int32_t id : {hereOnly, hereAndAway}) school.Assign(here, 1, 1, k.holding(id));
    for (int32_t id : {hereAndAway, awayOnce, awayTwice}) school.Assign(other1, 1, 1, k.holding(id));
    school.Assign(other2, 1, 1, k.holding(awayTwice));
    school.Assign(here, 1, 2, k.holding(otherTime));
    school.Assign(other1, 2, 1, k.holding(otherTime));
    (void)free;

    // Loading puts the cursor on row 1, column 1, the shared cell, with no click needed.
    window().LoadTimetable(here);
    ASSERT_EQ(grid().Row(), 1);
    ASSERT_EQ(grid().Col(), 1);
    FlexGrid& list = namedList(k.kind);
    const struct {
        const char* name;
        const char* status;
        bool ticked;
    } want[] = {
        {"e1 free", "Avail", false},     {"e2 here only", "-", true},       {"e3 here and away", "Clash", true},
        {"e4 away once", "Busy", false}, {"e5 away twice", "Clash", false}, {"e6 here at another time", "Avail", false},
    };
    // Traced through the layout: e1 is nowhere, so "Avail"; e2 is only here, so "-" and ticked; e3
    // is here and in Other 1, so "Clash" and ticked; e4 is in one other timetable, so "Busy"; e5
    // is in two, so "Clash" but not ticked; e6 is elsewhere at other times, so "Avail".
    for (const auto& w : want) {
        const int row = RowOf(list, QLatin1String(w.name));
        ASSERT_GT(row, 0) << w.name;
        EXPECT_EQ(list.TextMatrix(row, ResourceLists::StatusCol), QLatin1String(w.status)) << w.name;
        EXPECT_EQ(list.CellCheckedAt(row, ResourceLists::SelCol), w.ticked ? FlexGrid::Checked : FlexGrid::Unchecked)
            << w.name;
    }

    // A cell without slot ticks nothing and still tells who is busy there.
    grid().SetRow(2);
    // Row 2, column 1 is day 2, period 1: Here has no slot there, but Other 1 holds e6, so e6
    // turns "Busy" and e2 "Avail".
    grid().SetCol(1);
    window().g_Click();
    EXPECT_EQ(list.TextMatrix(RowOf(list, QStringLiteral("e6 here at another time")), ResourceLists::StatusCol),
              QStringLiteral("Busy"));
    EXPECT_EQ(list.TextMatrix(RowOf(list, QStringLiteral("e2 here only")), ResourceLists::StatusCol),
              QStringLiteral("Avail"));
    for (int r = 1; r < list.Rows(); ++r) EXPECT_EQ(list.CellCheckedAt(r, ResourceLists::SelCol), FlexGrid::Unchecked);
}

// The name generator makes the test names end in Tutor, Room and Class.
INSTANTIATE_TEST_SUITE_P(Kinds, CellStatus, ::testing::ValuesIn(kStatusKinds),
                         [](const auto& info) { return info.param.name; });

TEST_F(DisplayTest, ListsShowEveryEntityByNameWithTheirColumns)
{
    // The tutors are added out of order; the list must show them sorted by name.
    for (const char* name : {"Zed", "O'Hara & Sons", "Ann"}) school.AddTutor(QString::fromUtf8(name));
    school.AddSubject(QStringLiteral("Maths"));
    const int32_t tt = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
    window().LoadTimetable(tt);

    FlexGrid& tutors = *window().gTutor;
    // The count is the header plus 3 tutors.
    ASSERT_EQ(tutors.Rows(), 4); // the reserved tutor 1 is not listed
    EXPECT_EQ(tutors.TextMatrix(1, 2), QStringLiteral("Ann"));
    EXPECT_EQ(tutors.TextMatrix(2, 2), QStringLiteral("O'Hara & Sons"));
    EXPECT_EQ(tutors.TextMatrix(3, 2), QStringLiteral("Zed"));
    EXPECT_EQ(tutors.TextMatrix(0, 0), QStringLiteral("Status"));
    EXPECT_EQ(tutors.TextMatrix(0, 1), QStringLiteral("Sel"));
    EXPECT_EQ(tutors.TextMatrix(0, 2), QStringLiteral("Tutor"));
    // Column widths in the list's own units: status 700, tick 600, name 1300.
    EXPECT_EQ(tutors.ColWidth(0), 700);
    EXPECT_EQ(tutors.ColWidth(1), 600);
    EXPECT_EQ(tutors.ColWidth(2), 1300);
    EXPECT_EQ(tutors.TextMatrix(1, 1), QString());
    EXPECT_FALSE(tutors.ColHidden(0));

    FlexGrid& subjects = *window().gSubject;
    EXPECT_EQ(subjects.TextMatrix(0, 2), QStringLiteral("Subject"));
    // The subject list hides its status column but still fills it.
    EXPECT_TRUE(subjects.ColHidden(0));
    EXPECT_EQ(subjects.TextMatrix(1, 0), QStringLiteral("Avail"));

    // No rooms: only the header row, and no current row set by the refill.
    EXPECT_EQ(window().gRoom->Rows(), 1);
    // With no rooms, only the header row remains.
    EXPECT_EQ(window().gRoom->TextMatrix(0, 2), QStringLiteral("Room"));
}

TEST_F(DisplayTest, TicksFollowTheCursorByMouseAndKeyboard)
{
    const int32_t tt = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
    const int32_t ann = school.AddTutor(QStringLiteral("Ann"));
    const int32_t bob = school.AddTutor(QStringLiteral("Bob"));
    school.Assign(tt, 1, 1, {.tutors = {ann}});
    school.Assign(tt, 1, 2, {.tutors = {bob}});
    window().LoadTimetable(tt);
    ShowWindow();
    FlexGrid& tutors = *window().gTutor;
    const auto ticked = [&](const char* name) {
        return tutors.CellCheckedAt(RowOf(tutors, QLatin1String(name)), ResourceLists::SelCol) == FlexGrid::Checked;
    };
    EXPECT_TRUE(ticked("Ann"));
    EXPECT_FALSE(ticked("Bob"));

    ClickCell(grid(), 1, 2);
    EXPECT_FALSE(ticked("Ann"));
    EXPECT_TRUE(ticked("Bob"));

    // Left moves the cursor from column 2 back to column 1, and the ticks follow as they do with a
    // click.
    QTest::keyClick(&grid(), Qt::Key_Left);
    ASSERT_EQ(grid().Col(), 1);
    EXPECT_TRUE(ticked("Ann"));
    EXPECT_FALSE(ticked("Bob"));

    // A click in the tick box assigns Bob to the cell; the box shows the project.
    const int bobRow = RowOf(tutors, QStringLiteral("Bob"));
    // Ticking Bob in the list adds him to the current cell next to Ann.
    ClickCell(tutors, bobRow, ResourceLists::SelCol);
    EXPECT_TRUE(ticked("Bob"));
    EXPECT_EQ(SchoolBuilder::Contents(school.FindSlot(tt, 1, 1)), (CellAssignment{.tutors = {ann, bob}}));
}

TEST_F(DisplayTest, ARefillKeepsTheCurrentRowWhileItExists)
{
    for (const char* name : {"A", "B", "C"}) {
        school.AddTutor(QLatin1String(name));
        school.AddSubject(QLatin1String(name));
        school.AddRoom(QLatin1String(name));
        school.AddClass(QLatin1String(name));
    }
    window().LoadTimetable(school.AddTutorTimetable(school.AddTutor(QStringLiteral("D"))));
    // Row 2 exists in every list: each has A, B and C, and the tutor list also has D.
    for (EntityKind kind : ModMain::AllEntityKinds) namedList(kind).SetRow(2);
    window().RefreshTutorList(ModMain::TimetableID);
    window().RefreshSubjectList(ModMain::TimetableID);
    window().RefreshRoomList(ModMain::TimetableID);
    window().RefreshClassList(ModMain::TimetableID);
    for (EntityKind kind : ModMain::AllEntityKinds)
        EXPECT_EQ(namedList(kind).Row(), 2) << ModMain::TypeName(kind).toStdString();

    // The last row gone: back to row 1.
    for (EntityKind kind : ModMain::AllEntityKinds) {
        // The current row is put on the last entity, which is then deleted from its table, so the
        // refill no longer finds the current row.
        FlexGrid& list = namedList(kind);
        list.SetRow(list.Rows() - 1);
        const int32_t last = Common::ToLong(list.RowData(list.Rows() - 1));
        ModMain::SQLite().Execute(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(ModMain::TypeName(kind)), {last});
    }
    window().RefreshTutorList(ModMain::TimetableID);
    window().RefreshSubjectList(ModMain::TimetableID);
    window().RefreshRoomList(ModMain::TimetableID);
    window().RefreshClassList(ModMain::TimetableID);
    for (EntityKind kind : ModMain::AllEntityKinds)
        EXPECT_EQ(namedList(kind).Row(), 1) << ModMain::TypeName(kind).toStdString();
}

TEST_F(DisplayTest, DeselectingAListUnticksEveryRowAndKeepsTheMarks)
{
    const int32_t tt = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
    const int32_t ann = school.AddTutor(QStringLiteral("Ann"));
    const int32_t bob = school.AddTutor(QStringLiteral("Bob"));
    school.Assign(tt, 1, 1, {.tutors = {ann, bob}});
    window().LoadTimetable(tt);
    FlexGrid& tutors = *window().gTutor;
    tutors.SetRow(2);
    // Every row is unticked while the current row stays at 2; the status shows "-" for both rows,
    // since Ann and Bob are held only in this timetable's cell.
    ModMain::DeselectGridList(tutors);
    for (int r = 1; r < tutors.Rows(); ++r) {
        EXPECT_EQ(tutors.CellCheckedAt(r, ResourceLists::SelCol), FlexGrid::Unchecked);
        EXPECT_EQ(tutors.TextMatrix(r, ResourceLists::StatusCol), QStringLiteral("-"));
    }
    EXPECT_EQ(tutors.Row(), 2);
}
