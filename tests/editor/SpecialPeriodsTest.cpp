// The Period commands and the lunch line: marking cells empties them and
// colours them; the lists then show the grid's current cell.
#include "DisplayFixture.h"

#include "editor/ResourceLists.h"
#include "support/Dialogs.h"

#include <QAction>

namespace {

const QColor kSpecial(224, 244, 250);
const QColor kWhite(255, 255, 255);

} // namespace

// Class 7A, 2 days by 3 periods; Smith teaches Monday periods 1 and 2.
class SpecialPeriodsTest : public DisplayTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        TestDialogs::InstallUnscriptedHandlers();
        smith = school.AddTutor(QStringLiteral("Smith"));
        maths = school.AddSubject(QStringLiteral("Maths"));
        shown = school.AddClassTimetable(school.AddClass(QStringLiteral("7A")));
        SetTimeOnTop(shown, GetParam());
        for (int period : {1, 2}) school.Assign(shown, 1, period, {.tutors = {smith}, .subjects = {maths}});
        window().LoadTimetable(shown);
    }

    // (row, col) of a day and period by the grid's orientation.
    static QPoint at(int day, int period)
    {
        return ModMain::Timetable_TimeOnTop ? QPoint(period, day) : QPoint(day, period);
    }
    static void setCursor(int day, int period)
    {
        grid().SetRow(at(day, period).y());
        grid().SetCol(at(day, period).x());
    }
    int32_t codeAt(int day, int period) const
    {
        return Number(QStringLiteral("SELECT SpecialID AS n FROM Slot WHERE ID = ?"),
                      {school.FindSlot(shown, day, period)});
    }
    static bool smithTicked()
    {
        const FlexGrid& list = *window().gTutor;
        return list.CellCheckedAt(RowOf(list, QStringLiteral("Smith")), ResourceLists::SelCol) == FlexGrid::Checked;
    }
    static QString periodTitle(int period)
    {
        const QPoint p = at(0, period);
        return grid().TextMatrix(p.y(), p.x());
    }

    int32_t smith = 0, maths = 0, shown = 0;
};

TEST_P(SpecialPeriodsTest, OneCellIsMarkedWithoutAQuestion)
{
    setCursor(1, 1);
    Action(QStringLiteral("mnuPeriodBreak"))->trigger();
    EXPECT_EQ(codeAt(1, 1), 4);
    EXPECT_EQ(SchoolBuilder::Contents(school.FindSlot(shown, 1, 1)), CellAssignment{});
    EXPECT_EQ(grid().TextMatrix(at(1, 1).y(), at(1, 1).x()), QString());
    EXPECT_EQ(grid().CellBackColorAt(at(1, 1).y(), at(1, 1).x()), kSpecial);
    EXPECT_FALSE(smithTicked());

    // Clear from the toolbar: a normal empty cell that keeps its slot.
    const int32_t slot = school.FindSlot(shown, 1, 1);
    window().ToolBar_ButtonClick(QStringLiteral("Blank"));
    EXPECT_EQ(school.FindSlot(shown, 1, 1), slot);
    EXPECT_EQ(codeAt(1, 1), 1);
    EXPECT_EQ(grid().CellBackColorAt(at(1, 1).y(), at(1, 1).x()), kWhite);
}

TEST_P(SpecialPeriodsTest, ABlockIsMarkedOnlyAfterYesWhicheverWayItWasDragged)
{
    const struct {
        int answer;
        bool marked;
    } answers[] = {{MsgBox::vbNo, false}, {MsgBox::vbCancel, false}, {MsgBox::vbYes, true}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.answer);
        // Dragged from Tuesday period 2 up and left to Monday period 1.
        setCursor(2, 2);
        grid().SetRowSel(at(1, 1).y());
        grid().SetColSel(at(1, 1).x());
        TestDialogs::ScriptedBoxes boxes({a.answer});
        Action(QStringLiteral("mnuPeriodUnavailable"))->trigger();
        ASSERT_EQ(boxes.prompts, QStringList{QStringLiteral("Make selected periods unavailable?")});
        EXPECT_EQ(boxes.codes[0], MsgBox::vbQuestion | MsgBox::vbYesNoCancel);
        for (int day : {1, 2})
            for (int period : {1, 2})
                EXPECT_EQ(school.FindSlot(shown, day, period) != 0 && codeAt(day, period) == 2, a.marked);
        EXPECT_EQ(smithTicked(), !a.marked);
    }
    // The block stays selected with its top left cell current; period 3 was outside it.
    EXPECT_EQ(grid().Row(), 1);
    EXPECT_EQ(grid().Col(), 1);
    EXPECT_EQ(grid().RowSel(), 2);
    EXPECT_EQ(grid().ColSel(), 2);
    EXPECT_EQ(school.FindSlot(shown, 1, 3), 0);
}

TEST_P(SpecialPeriodsTest, LunchLineTogglesAndTheCursorStays)
{
    const QString times = periodTitle(2);
    setCursor(2, 2); // toggled from Tuesday's cell ...
    Action(QStringLiteral("mnuFormatDefineLunchColumn"))->trigger();

    EXPECT_EQ(periodTitle(2), QStringLiteral("Lunch"));
    for (int day : {1, 2}) EXPECT_EQ(codeAt(day, 2), 3);
    EXPECT_EQ(SchoolBuilder::Contents(school.FindSlot(shown, 1, 2)), CellAssignment{});
    EXPECT_EQ(grid().Row(), at(2, 2).y());
    EXPECT_EQ(grid().Col(), at(2, 2).x());

    // ... and back from Monday's, where the lists then show that cell.
    setCursor(1, 2);
    Action(QStringLiteral("mnuFormatDefineLunchColumn"))->trigger();
    EXPECT_EQ(periodTitle(2), times);
    for (int day : {1, 2}) EXPECT_EQ(codeAt(day, 2), 1);
    EXPECT_EQ(SchoolBuilder::Contents(school.FindSlot(shown, 1, 1)),
              (CellAssignment{.tutors = {smith}, .subjects = {maths}}));
    EXPECT_EQ(grid().Row(), at(1, 2).y());
    EXPECT_EQ(grid().Col(), at(1, 2).x());
    EXPECT_FALSE(smithTicked());
    setCursor(1, 1);
    window().g_Click();
    EXPECT_TRUE(smithTicked());
}

TEST_P(SpecialPeriodsTest, ListsShowTheCursorCellAfterMarking)
{
    // Jones teaches 7B on Monday at periods 1 and 3, not at period 2.
    const int32_t jones = school.AddTutor(QStringLiteral("Jones"));
    const int32_t other = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
    for (int period : {1, 3}) school.Assign(other, 1, period, {.tutors = {jones}});
    window().RefreshResources();
    const auto jonesStatus = [] {
        const FlexGrid& list = *window().gTutor;
        return list.TextMatrix(RowOf(list, QStringLiteral("Jones")), ResourceLists::StatusCol);
    };

    // A block from Monday period 1 to period 2: the lists show period 1, where the cursor is.
    setCursor(1, 1);
    grid().SetRowSel(at(1, 2).y());
    grid().SetColSel(at(1, 2).x());
    TestDialogs::ScriptedBoxes boxes({MsgBox::vbYes});
    Action(QStringLiteral("mnuPeriodLunch"))->trigger();
    EXPECT_EQ(boxes.prompts, QStringList{QStringLiteral("Make selected periods for lunch?")});
    EXPECT_EQ(jonesStatus(), QStringLiteral("Busy"));

    // The lunch line of period 3, toggled from Monday: the lists show Monday period 3.
    setCursor(1, 3);
    Action(QStringLiteral("mnuFormatDefineLunchColumn"))->trigger();
    EXPECT_EQ(grid().Row(), at(1, 3).y());
    EXPECT_EQ(grid().Col(), at(1, 3).x());
    EXPECT_EQ(jonesStatus(), QStringLiteral("Busy"));
    setCursor(1, 2);
    window().g_Click();
    EXPECT_EQ(jonesStatus(), QStringLiteral("Avail"));
}

INSTANTIATE_TEST_SUITE_P(Orientations, SpecialPeriodsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "TimeOnTop" : "DaysOnTop"; });
