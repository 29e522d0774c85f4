// The timetable grid: built in both orientations with its titles, cells and
// line sizes; sizes saved when the timetable is left; the cursor kept by
// index; Same Size Columns and Rows.
#include "DisplayFixture.h"

#include "editor/CellDrawing.h"
#include "support/Dialogs.h"

#include <QAbstractItemDelegate>
#include <QStyleOptionViewItem>

namespace {

const QColor kSpecialBack(224, 244, 250);
const QColor kPlainBack(255, 255, 255);

} // namespace

class GridOrientation : public DisplayTest, public ::testing::WithParamInterface<bool> {};

// Class 7B: period 2 is lunch, period 3 a break (no title); day 1 period 1
// holds a tutor, subject and room; day 2 period 1 is unavailable although it
// still holds a subject.
TEST_P(GridOrientation, ShowsTitlesCellsAndSizes)
{
    const bool timeOnTop = GetParam();
    const int32_t tt = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
    SetTimeOnTop(tt, timeOnTop);
    ModMain::SQLite().Execute(QStringLiteral("UPDATE TimeTitle SET SpecialID = 3 WHERE ID = ?"),
                              {school.TimeTitleID(tt, 2)});
    ModMain::SQLite().Execute(QStringLiteral("UPDATE TimeTitle SET SpecialID = 4 WHERE ID = ?"),
                              {school.TimeTitleID(tt, 3)});
    const int32_t maths = school.AddSubject(QStringLiteral("Maths"));
    const int32_t taught = school.Assign(tt, 1, 1,
                                         {.tutors = {school.AddTutor(QStringLiteral("O'Brien & Co"))},
                                          .subjects = {maths},
                                          .rooms = {school.AddRoom(QStringLiteral("R1"))}});
    const int32_t closed = school.AddSlot(tt, 2, 1, 2);
    school.AssignToSlot(closed, {.subjects = {maths}});

    window().LoadTimetable(tt);
    FlexGrid& g = grid();

    // (day, period) to (row, col) by orientation.
    const auto at = [&](int day, int period) { return timeOnTop ? QPoint(period, day) : QPoint(day, period); };
    const auto text = [&](QPoint p) { return g.TextMatrix(p.y(), p.x()); };
    const auto title = [&](int day, int period) { return text(at(day, period)); };

    EXPECT_EQ(timeOnTop ? g.Rows() : g.Cols(), 3);
    EXPECT_EQ(timeOnTop ? g.Cols() : g.Rows(), 4);
    EXPECT_EQ(title(0, 0), QString());
    EXPECT_EQ(title(1, 0), QStringLiteral("Monday"));
    EXPECT_EQ(title(2, 0), QStringLiteral("Tuesday"));
    EXPECT_EQ(title(0, 1), QStringLiteral("8:00 - 9:00"));
    EXPECT_EQ(title(0, 2), QStringLiteral("Lunch"));
    EXPECT_EQ(title(0, 3), QString());

    const QPoint filled = at(1, 1), special = at(2, 1), empty = at(1, 3);
    EXPECT_EQ(text(filled), QStringLiteral("O'Brien & Co\nMaths\nR1"));
    EXPECT_EQ(g.CellDataAt(filled.y(), filled.x()).toInt(), taught);
    EXPECT_EQ(g.CellBackColorAt(filled.y(), filled.x()), kPlainBack);
    EXPECT_EQ(text(special), QString());
    EXPECT_EQ(g.CellDataAt(special.y(), special.x()).toInt(), closed);
    EXPECT_EQ(g.CellBackColorAt(special.y(), special.x()), kSpecialBack);
    EXPECT_EQ(text(empty), QString());
    EXPECT_FALSE(g.CellDataAt(empty.y(), empty.x()).isValid());

    // Line data: the title ids by the grid convention.
    for (int day = 1; day <= 2; ++day)
        EXPECT_EQ((timeOnTop ? g.RowData(day) : g.ColData(day)).toInt(), school.DayTitleID(tt, day));
    for (int period = 1; period <= 3; ++period)
        EXPECT_EQ((timeOnTop ? g.ColData(period) : g.RowData(period)).toInt(), school.TimeTitleID(tt, period));

    // Title row 500 whatever is stored, the title column at least that; each
    // line its own stored size for this orientation.
    EXPECT_EQ(g.RowHeight(0), 500);
    EXPECT_GE(g.ColWidth(0), 500);
    if (timeOnTop) {
        EXPECT_EQ(g.RowHeight(1), 1200); // DayTitle.Height
        EXPECT_EQ(g.ColWidth(1), 1600); // TimeTitle.Width
    } else {
        EXPECT_GE(g.ColWidth(1), 600); // DayTitle.Width, or what "Monday" needs
        EXPECT_EQ(g.RowHeight(1), 1200); // TimeTitle.Height
    }
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Periodix - Class 7B"));
}

INSTANTIATE_TEST_SUITE_P(Both, GridOrientation, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "TimeOnTop" : "DaysOnTop"; });

TEST_F(DisplayTest, RedrawingACellReadsItsCodeAfresh)
{
    const int32_t tt = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
    const int32_t slot = school.Assign(tt, 1, 2, {.subjects = {school.AddSubject(QStringLiteral("Art"))}});
    window().LoadTimetable(tt);
    FlexGrid& g = grid();

    // A cell without slot is drawn as an empty normal cell.
    g.SetRow(2);
    g.SetCol(3);
    ModMain::RefreshSelectedCell(g);
    EXPECT_EQ(g.CellData().toInt(), 0);
    EXPECT_EQ(g.Text(), QStringLiteral("\n\n"));
    EXPECT_EQ(g.CellBackColorAt(2, 3), kPlainBack);

    // Marked lunch in the project: the redraw shows it without text.
    ModMain::SQLite().Execute(QStringLiteral("UPDATE Slot SET SpecialID = 3 WHERE ID = ?"), {slot});
    g.SetRow(1);
    g.SetCol(2);
    ModMain::RefreshSelectedCell(g);
    EXPECT_EQ(g.Text(), QString());
    EXPECT_EQ(g.CellBackColorAt(1, 2), kSpecialBack);

    // A title cell draws nothing.
    g.SetRow(0);
    ModMain::RefreshSelectedCell(g);
    EXPECT_EQ(g.TextMatrix(0, 2), QStringLiteral("9:00 - 10:00"));
    EXPECT_FALSE(g.CellDataAt(0, 2).isValid());
}

// Sizes written by the grid: each orientation its own, the title lines never,
// unchanged sizes unchanged.
TEST_F(DisplayTest, SizesAreSavedWhenTheTimetableIsLeftAndAtExit)
{
    const int32_t a = school.AddClassTimetable(school.AddClass(QStringLiteral("A")));
    const int32_t b = school.AddClassTimetable(school.AddClass(QStringLiteral("B")));
    const auto size = [](const QString& table, const QString& column, int32_t id) {
        return Number(QStringLiteral("SELECT %1 AS n FROM %2 WHERE ID = ?").arg(column, table), {id});
    };

    window().LoadTimetable(a);
    grid().SetColWidth(2, 2000); // period 2
    grid().SetRowHeight(1, 900); // day 1
    window().LoadTimetable(b);
    EXPECT_EQ(size(QStringLiteral("TimeTitle"), QStringLiteral("Width"), school.TimeTitleID(a, 2)), 2000);
    EXPECT_EQ(size(QStringLiteral("TimeTitle"), QStringLiteral("Width"), school.TimeTitleID(a, 1)), 1600);
    EXPECT_EQ(size(QStringLiteral("DayTitle"), QStringLiteral("Height"), school.DayTitleID(a, 1)), 900);
    EXPECT_EQ(size(QStringLiteral("DayTitle"), QStringLiteral("Width"), school.DayTitleID(a, 1)), 600);
    EXPECT_EQ(size(QStringLiteral("TimeTitle"), QStringLiteral("Height"), school.TimeTitleID(a, 2)), 1200);

    // Turned round, A keeps the other orientation's sizes apart.
    SetTimeOnTop(a, false);
    window().LoadTimetable(a);
    EXPECT_GE(grid().ColWidth(1), 600);
    EXPECT_EQ(grid().RowHeight(2), 1200);
    grid().SetColWidth(1, 700);
    window().close(); // exit saves too
    QApplication::processEvents();
    Reopen();
    EXPECT_EQ(size(QStringLiteral("DayTitle"), QStringLiteral("Width"), school.DayTitleID(a, 1)), 700);
    EXPECT_EQ(size(QStringLiteral("DayTitle"), QStringLiteral("Height"), school.DayTitleID(a, 1)), 900);
    EXPECT_EQ(size(QStringLiteral("TimeTitle"), QStringLiteral("Width"), school.TimeTitleID(a, 2)), 2000);
}

// A timetable without periods after one with six: no line of the first may
// stay, or leaving it would write into the first timetable's titles.
TEST_F(DisplayTest, ATimetableWithoutPeriodsLeavesNoOldLineBehind)
{
    const int32_t full = school.AddClassTimetable(school.AddClass(QStringLiteral("Full")));
    const int32_t bare = school.AddClassTimetable(school.AddClass(QStringLiteral("Bare")));
    ModMain::SQLite().Execute(QStringLiteral("DELETE FROM TimeTitle WHERE TimetableID = ?"), {bare});

    window().LoadTimetable(full);
    grid().SetRow(2);
    grid().SetCol(3);
    window().LoadTimetable(bare);
    EXPECT_EQ(grid().Rows(), 3);
    EXPECT_EQ(grid().Cols(), 1);
    EXPECT_EQ(grid().Row(), -1);
    EXPECT_EQ(ModMain::TimetableID, bare);

    grid().SetRowHeight(1, 300);
    window().LoadTimetable(full);
    EXPECT_EQ(
        Number(QStringLiteral("SELECT COUNT(*) AS n FROM TimeTitle WHERE TimetableID = ? AND Width = 1600"), {full}),
        3);
    EXPECT_EQ(Number(QStringLiteral("SELECT Height AS n FROM DayTitle WHERE ID = ?"), {school.DayTitleID(bare, 1)}),
              300);
    EXPECT_EQ(Number(QStringLiteral("SELECT Height AS n FROM DayTitle WHERE ID = ?"), {school.DayTitleID(full, 1)}),
              1200);
}

namespace {

struct CursorCase {
    const char* name;
    int row, col; // before the load, on a 5-day by 6-period grid
    int periods; // of the timetable loaded next (days as rows: 5 days)
    int days;
    int wantRow, wantCol;
};

class CursorByIndex : public DisplayTest, public ::testing::WithParamInterface<CursorCase> {
protected:
    CursorByIndex()
    {
        days_ = 5;
        periods_ = 6;
    }
};

} // namespace

TEST_P(CursorByIndex, IsPutBackWhereTheNewGridHasIt)
{
    const CursorCase& c = GetParam();
    const int32_t from = school.AddClassTimetable(school.AddClass(QStringLiteral("From")));
    const int32_t to = school.AddClassTimetable(school.AddClass(QStringLiteral("To")));
    ModMain::SQLite().Execute(QStringLiteral("DELETE FROM TimeTitle WHERE TimetableID = ? AND Pos > ?"),
                              {to, c.periods});
    ModMain::SQLite().Execute(QStringLiteral("DELETE FROM DayTitle WHERE TimetableID = ? AND Pos > ?"), {to, c.days});

    window().LoadTimetable(from);
    grid().SetRow(c.row);
    grid().SetCol(c.col);
    window().LoadTimetable(to);
    EXPECT_EQ(grid().Row(), c.wantRow);
    EXPECT_EQ(grid().Col(), c.wantCol);
}

INSTANTIATE_TEST_SUITE_P(Loads, CursorByIndex,
                         ::testing::Values(CursorCase{"SameCellWhenItExists", 3, 4, 6, 5, 3, 4},
                                           CursorCase{"RowOneWhenTooFewRows", 3, 4, 6, 2, 1, 4},
                                           CursorCase{"ColumnOneWhenTooFewColumns", 3, 4, 3, 5, 3, 1},
                                           CursorCase{"TitleCellGoesToTheFirstCell", 0, 4, 6, 5, 1, 1},
                                           CursorCase{"NoCellGoesToTheFirstCell", -1, -1, 6, 5, 1, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DisplayTest, AnUnknownTimetableChangesNothing)
{
    const int32_t tt = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
    window().LoadTimetable(999);
    EXPECT_EQ(ModMain::TimetableID, 0);
    EXPECT_FALSE(window().C1Elastic1->isVisibleTo(&window()));

    window().LoadTimetable(tt);
    window().LoadTimetable(999);
    EXPECT_EQ(ModMain::TimetableID, tt);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Periodix - Class 7B"));
    EXPECT_EQ(grid().Rows(), 3);
}

TEST_F(DisplayTest, TheViewButtonsListShowsTheChosenTimetable)
{
    const std::vector<int32_t> ids = AddClassTimetables({QStringLiteral("A"), QStringLiteral("B")});
    window().LoadTimetable(ids[0]);
    window().ToolBar_ButtonMenuClick(2);
    EXPECT_EQ(ModMain::TimetableID, ids[1]);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Periodix - Class B"));
}

TEST_F(DisplayTest, SameSizeColumnsSavesWhateverTheAnswer)
{
    const int32_t tt = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
    window().LoadTimetable(tt);
    FlexGrid& g = grid();
    const int titleWidth = g.ColWidth(0);
    g.SetColWidth(3, 2500);
    {
        TestDialogs::ScriptedBoxes boxes({MsgBox::vbNo});
        window().mnuFormatSameSizeColumns_Click();
        EXPECT_EQ(boxes.prompts, QStringList{QStringLiteral("Set all columns to the same width?")});
        EXPECT_EQ(boxes.codes, std::vector<int>{MsgBox::vbQuestion | MsgBox::vbYesNoCancel});
    }
    EXPECT_EQ(g.ColWidth(1), 1600);
    EXPECT_EQ(Number(QStringLiteral("SELECT Width AS n FROM TimeTitle WHERE ID = ?"), {school.TimeTitleID(tt, 3)}),
              2500);

    g.SetRow(1);
    g.SetCol(3);
    {
        TestDialogs::ScriptedBoxes boxes({MsgBox::vbYes});
        window().mnuFormatSameSizeColumns_Click();
    }
    for (int c = 1; c < g.Cols(); ++c) EXPECT_EQ(g.ColWidth(c), 2500);
    EXPECT_EQ(g.ColWidth(0), titleWidth);
    EXPECT_EQ(
        Number(QStringLiteral("SELECT COUNT(*) AS n FROM TimeTitle WHERE TimetableID = ? AND Width = 2500"), {tt}), 3);
}

TEST_F(DisplayTest, SameSizeRowsWritesNothingUntilTheNextSave)
{
    const int32_t tt = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
    window().LoadTimetable(tt);
    FlexGrid& g = grid();
    g.SetRowHeight(2, 800);
    g.SetRow(2);
    g.SetCol(1);
    {
        TestDialogs::ScriptedBoxes boxes({MsgBox::vbYes});
        window().mnuFormatSameSizeRows_Click();
        EXPECT_EQ(boxes.prompts, QStringList{QStringLiteral("Set all rows to the same height?")});
    }
    EXPECT_EQ(g.RowHeight(1), 800);
    EXPECT_EQ(g.RowHeight(0), 500);
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) AS n FROM DayTitle WHERE TimetableID = ? AND Height = 800"), {tt}),
              0);
    window().SaveTimetable();
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) AS n FROM DayTitle WHERE TimetableID = ? AND Height = 800"), {tt}),
              2);
}

// A timetable without periods has no current cell to take a size from.
TEST_F(DisplayTest, SameSizeDoesNothingWithoutACurrentCell)
{
    const int32_t tt = school.AddClassTimetable(school.AddClass(QStringLiteral("Bare")));
    ModMain::SQLite().Execute(QStringLiteral("DELETE FROM TimeTitle WHERE TimetableID = ?"), {tt});
    window().LoadTimetable(tt);
    FlexGrid& g = grid();
    ASSERT_EQ(g.Row(), -1);
    std::vector<int> heights;
    for (int r = 0; r < g.Rows(); ++r) heights.push_back(g.RowHeight(r));

    TestDialogs::ScriptedBoxes boxes; // no question may be asked
    window().mnuFormatSameSizeRows_Click();
    window().mnuFormatSameSizeColumns_Click();
    EXPECT_TRUE(boxes.prompts.isEmpty());
    for (int r = 0; r < g.Rows(); ++r) EXPECT_EQ(g.RowHeight(r), heights[size_t(r)]) << r;
    EXPECT_EQ(
        Number(QStringLiteral("SELECT COUNT(*) AS n FROM DayTitle WHERE TimetableID = ? AND Height = 1200"), {tt}),
        school.Days());
}

// Day titles down the side are read whole: the title column is 500 twips, or
// wider when a title needs more.
TEST_F(DisplayTest, TheTitleColumnFitsItsLongestTitle)
{
    const struct {
        QStringList days;
        bool widened;
    } cases[] = {{{QStringLiteral("M"), QStringLiteral("T")}, false},
                 {{QStringLiteral("Tuesday"), QStringLiteral("Thursday")}, true},
                 {{QStringLiteral("Mon"), QStringLiteral("Wednesday (week B)")}, true}};
    ShowWindow(); // a grid not yet laid out has no room for its titles
    for (const auto& c : cases) {
        const int32_t tt = school.AddClassTimetable(school.AddClass(c.days.join(QLatin1Char(' '))));
        for (int day = 1; day <= 2; ++day)
            ModMain::SQLite().Execute(QStringLiteral("UPDATE DayTitle SET DOW = ? WHERE ID = ?"),
                                      {c.days[day - 1], school.DayTitleID(tt, day)});
        window().LoadTimetable(tt); // days down the side
        FlexGrid& g = grid();
        EXPECT_EQ(g.ColWidth(0) > 500, c.widened) << c.days.join(QLatin1Char(',')).toStdString();
        EXPECT_GE(g.ColWidth(0), 500);
        // As wide as the view asks to show the title unshortened.
        QStyleOptionViewItem option;
        option.initFrom(&g);
        for (int r = 1; r < g.Rows(); ++r)
            EXPECT_GE(g.columnWidth(0), g.itemDelegate()->sizeHint(option, g.model()->index(r, 0)).width())
                << g.TextMatrix(r, 0).toStdString();
    }
}

// Titles across the top are read whole too: a day column keeps its stored
// width when its title fits, and is widened when it does not.
TEST_F(DisplayTest, DaysAcrossTheTopShowTheirTitlesWhole)
{
    const struct {
        QString day;
        bool widened;
    } cases[] = {{QStringLiteral("M"), false}, {QStringLiteral("Wednesday"), true}};
    for (const auto& c : cases) {
        const int32_t tt = school.AddClassTimetable(school.AddClass(c.day));
        ModMain::SQLite().Execute(QStringLiteral("UPDATE DayTitle SET DOW = ? WHERE ID = ?"),
                                  {c.day, school.DayTitleID(tt, 1)});
        SetTimeOnTop(tt, false);
        window().LoadTimetable(tt);
        FlexGrid& g = grid();
        ASSERT_EQ(g.TextMatrix(0, 1), c.day);
        EXPECT_EQ(g.ColWidth(1) > 600, c.widened) << c.day.toStdString();
        QStyleOptionViewItem option;
        option.initFrom(&g);
        EXPECT_GE(g.columnWidth(1), g.itemDelegate()->sizeHint(option, g.model()->index(0, 1)).width());
    }
}

// A day column widened only so that "Wednesday" is read whole keeps its
// stored width; a line the user drags, or that Same Size sizes, stores its new size.
TEST_F(DisplayTest, AWidthTakenToShowATitleIsNotStored)
{
    const int32_t tt = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
    const int32_t other = school.AddClassTimetable(school.AddClass(QStringLiteral("7C")));
    ModMain::SQLite().Execute(QStringLiteral("UPDATE DayTitle SET DOW = 'Wednesday', Width = 600 WHERE ID = ?"),
                              {school.DayTitleID(tt, 1)});
    SetTimeOnTop(tt, false); // days across the top
    const auto storedWidth = [&](int day) {
        return Number(QStringLiteral("SELECT Width AS n FROM DayTitle WHERE ID = ?"), {school.DayTitleID(tt, day)});
    };
    ShowWindow();
    window().LoadTimetable(tt);
    FlexGrid& g = grid();
    const int shown = g.ColWidth(1);
    ASSERT_GT(shown, 600);
    window().LoadTimetable(other);
    window().LoadTimetable(tt);
    EXPECT_EQ(storedWidth(1), 600);
    EXPECT_EQ(g.ColWidth(1), shown);

    // The user drags day 2's border 20 pixels wider (a drag sets the view's width).
    const int before = g.ColWidth(2);
    g.setColumnWidth(2, g.columnWidth(2) + 20);
    ASSERT_EQ(g.ColWidth(2), before + 20 * FlexGrid::TwipsPerPixel);
    window().LoadTimetable(other);
    EXPECT_EQ(storedWidth(1), 600);
    EXPECT_EQ(storedWidth(2), before + 20 * FlexGrid::TwipsPerPixel);

    // Same Size from Wednesday's column gives every day its width, Wednesday's too.
    window().LoadTimetable(tt);
    g.SetRow(1);
    g.SetCol(1);
    {
        TestDialogs::ScriptedBoxes boxes({MsgBox::vbYes});
        window().mnuFormatSameSizeColumns_Click();
    }
    for (int day = 1; day <= school.Days(); ++day) EXPECT_EQ(storedWidth(day), shown) << day;
}
