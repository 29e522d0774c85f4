/*
 * Exercises the grid's line, cell and selection calls and its mouse and key handling on top of the
 * Qt view it is built on. The current cell and the far corner of the selection are read back
 * through Row, Col, RowSel and ColSel. Sizes are set and read in twips and checked against the
 * view's pixels. Bad values raise AppError 380 and lines outside the grid raise 381, which
 * errorNumber turns into a plain number. Pointer tests need a grid that is shown and exposed, so
 * they build a ShownGrid; the rest use an unshown FlexGrid.
 */
#include "platform/FlexGrid.h"
#include "platform/FlexGridDelegate.h"
#include "platform/core/AppError.h"
#include "support/ShownTip.h"

#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A shown grid of `rows` x `cols` with the usual title row.
struct ShownGrid {
    // Public so each test reaches the grid through s.g.
    FlexGrid g;
    ShownGrid(int rows, int cols)
    {
        g.SetRows(rows);
        g.SetCols(cols);
        g.resize(500, 400);
        g.show();
        // Waiting for exposure makes visualRect and indexAt give real positions before any
        // simulated press.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&g));
    }
    // Press point in viewport coordinates, which the mouse events below are sent to.
    QPoint centre(int r, int c) const { return g.visualRect(g.model()->index(r, c)).center(); }
};

// Runs f and returns the AppError number it throws, or 0 when it throws nothing; any other
// exception passes through to the test.
int errorNumber(const std::function<void()>& f)
{
    try {
        f();
    } catch (const AppError& e) {
        return int(e.Number());
    }
    return 0;
}

} // namespace

TEST(FlexGrid, StartsWithItsTitleRowAndNoCurrentCell)
{
    FlexGrid g;
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.Cols(), 1);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 0);
    // -1 in both means no current cell, the state that the key test later starts from.
    EXPECT_EQ(g.Row(), -1);
    EXPECT_EQ(g.Col(), -1);
    EXPECT_EQ(g.Text(), QString());
    // Reading the current cell with no current cell gives empty values, while writing it raises
    // 381 further down.
    EXPECT_FALSE(g.CellData().isValid());
    EXPECT_EQ(g.CellChecked(), 0);
}

TEST(FlexGrid, ClearEmptiesEveryCellButKeepsLinesAndTheirData)
{
    FlexGrid g;
    g.SetRows(3);
    g.SetCols(2);
    g.SetRowData(1, 7);
    g.SetColData(1, 9);
    g.SetColWidth(1, 1200);
    g.SetRow(1);
    g.SetCol(1);
    g.SetText(QStringLiteral("Maths"));
    g.SetCellData(42);
    g.SetCellBackColor(QColor(255, 0, 0));
    g.SetCellChecked(FlexGrid::Checked);
    g.SetTextMatrix(0, 0, QStringLiteral("Title"));

    // Clear empties the title row too (0,0), but keeps line counts, row and column data, and
    // widths set in twips.
    g.Clear();

    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.TextMatrix(1, 1), QString());
    EXPECT_EQ(g.TextMatrix(0, 0), QString());
    EXPECT_FALSE(g.CellDataAt(1, 1).isValid());
    EXPECT_FALSE(g.CellBackColorAt(1, 1).isValid());
    EXPECT_EQ(g.CellCheckedAt(1, 1), 0);
    EXPECT_EQ(g.RowData(1).toInt(), 7);
    EXPECT_EQ(g.ColData(1).toInt(), 9);
    EXPECT_EQ(g.ColWidth(1), 1200);
}

TEST(FlexGrid, RaisingTheCountsAddsEmptyLinesAtTheEnd)
{
    FlexGrid g;
    g.SetRows(2);
    g.SetCols(2);
    g.SetTextMatrix(1, 1, QStringLiteral("a"));
    g.SetRowData(1, 5);
    g.SetRows(4);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("a"));
    EXPECT_EQ(g.RowData(1).toInt(), 5);
    EXPECT_EQ(g.TextMatrix(3, 1), QString());
    EXPECT_FALSE(g.RowData(3).isValid());

    // Lines cut off and added again come back empty.
    g.SetRows(1);
    // Shrinking to one row and growing back drops the old row 1, so its text and data come back
    // empty, and the fixed title row survives.
    g.SetRows(2);
    EXPECT_EQ(g.TextMatrix(1, 1), QString());
    EXPECT_FALSE(g.RowData(1).isValid());
    EXPECT_EQ(g.FixedRows(), 1);
}

TEST(FlexGrid, ShrinkingMovesTheCurrentCellInside)
{
    FlexGrid g;
    g.SetRows(5);
    g.SetCols(3);
    g.SetRow(4);
    g.SetCol(2);
    g.SetRows(3);
    // Rows 0..2 remain, so the current row 4 is pulled to the last row, 2; in the same way one
    // column leaves only column 0.
    EXPECT_EQ(g.Row(), 2);
    g.SetCols(1);
    EXPECT_EQ(g.Col(), 0);
}

TEST(FlexGrid, WritingTheCurrentCellCollapsesTheSelection)
{
    FlexGrid g;
    g.SetRows(6);
    g.SetCols(6);
    g.SetRow(4);
    g.SetCol(3);
    g.SetRowSel(1); // far corner before the current cell
    g.SetColSel(5);
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(g.RowSel(), 1);
    EXPECT_EQ(g.ColSel(), 5);
    // The block spans rows 1..4 and columns 3..5, so 4 rows by 3 columns give 12 selected cells.
    EXPECT_EQ(g.selectionModel()->selectedIndexes().size(), 4 * 3);

    g.SetRow(2);
    // Setting Row moves the far corner to the new current cell (2,3), leaving one selected cell.
    EXPECT_EQ(g.RowSel(), 2);
    EXPECT_EQ(g.ColSel(), 3);
    EXPECT_EQ(g.selectionModel()->selectedIndexes().size(), 1);

    g.SetRowSel(5);
    g.SetCol(1);
    // Setting Col collapses the corner again even after SetRowSel(5), giving (2,1).
    EXPECT_EQ(g.RowSel(), 2);
    EXPECT_EQ(g.ColSel(), 1);

    // Row -1 clears the current row and leaves nothing selected.
    g.SetRow(-1); // no current row
    EXPECT_EQ(g.Row(), -1);
    EXPECT_TRUE(g.selectionModel()->selectedIndexes().isEmpty());
}

TEST(FlexGrid, TextAtACellDoesNotMoveTheCurrentCell)
{
    FlexGrid g;
    g.SetRows(3);
    g.SetCols(3);
    g.SetRow(1);
    g.SetCol(1);
    g.SetTextMatrix(2, 2, QStringLiteral("x"));
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
    g.SetText(QStringLiteral("here"));
    // SetText writes at the current cell (1,1), while SetTextMatrix writes elsewhere without
    // moving it.
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("here"));
    EXPECT_EQ(g.Text(), QStringLiteral("here"));
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("x"));
}

TEST(FlexGrid, DataValuesHoldAnyValueAndAreEmptyUntilWritten)
{
    FlexGrid g;
    g.SetRows(3);
    g.SetCols(3);
    g.SetRow(2);
    g.SetCol(2);
    EXPECT_FALSE(g.CellData().isValid());
    EXPECT_FALSE(g.RowData(2).isValid());
    EXPECT_FALSE(g.ColData(2).isValid());
    g.SetCellData(qint32(123456));
    g.SetRowData(2, QStringLiteral("text"));
    g.SetColData(2, 3.5);
    // Cell, row and column data are separate QVariants, each keeping its own type.
    EXPECT_EQ(g.CellData().toInt(), 123456);
    EXPECT_EQ(g.CellDataAt(2, 2).toInt(), 123456);
    EXPECT_EQ(g.RowData(2).toString(), QStringLiteral("text"));
    EXPECT_DOUBLE_EQ(g.ColData(2).toDouble(), 3.5);
    // The text is not the data.
    EXPECT_EQ(g.Text(), QString());
}

TEST(FlexGrid, SizesReadBackInTheTwipsTheyWereSetIn)
{
    FlexGrid g;
    g.SetRows(3);
    g.SetCols(3);
    g.SetRowHeight(1, 1001);
    g.SetColWidth(2, 1307);
    EXPECT_EQ(g.RowHeight(1), 1001);
    EXPECT_EQ(g.ColWidth(2), 1307);
    // At 15 twips a pixel, 1001 twips round to 67 pixels and 1307 to 87, yet the twips read back
    // exactly as set.
    EXPECT_EQ(g.rowHeight(1), 67);
    EXPECT_EQ(g.columnWidth(2), 87);
    // A line never sized reads its shown size.
    EXPECT_EQ(g.ColWidth(1), g.columnWidth(1) * FlexGrid::TwipsPerPixel);
    // A row never sized still reads a positive height from its shown size.
    EXPECT_GT(g.RowHeight(2), 0);
    // A hidden column keeps its width.
    g.SetColHidden(2, true);
    EXPECT_TRUE(g.ColHidden(2));
    // Hiding keeps the set width, so showing the column again restores 87 pixels.
    EXPECT_EQ(g.ColWidth(2), 1307);
    g.SetColHidden(2, false);
    EXPECT_FALSE(g.ColHidden(2));
    EXPECT_EQ(g.columnWidth(2), 87);
}

TEST(FlexGrid, AUserResizeReadsBackFromThePixels)
{
    ShownGrid s(4, 4);
    s.g.SetFixedCols(1);
    s.g.SetAllowUserResizing(FlexGrid::ResizeBoth);
    s.g.SetColWidth(1, 1000);
    s.g.SetRowHeight(1, 300);

    // Drag the right border of column 1 in the title row 20 pixels right.
    const QRect title = s.g.visualRect(s.g.model()->index(0, 1));
    // One pixel past the title cell's right edge lands on the column border, where a press starts
    // a resize.
    const QPoint border(title.right() + 1, title.center().y());
    QTest::mousePress(s.g.viewport(), Qt::LeftButton, {}, border);
    // The move carries the held left button so the grid treats it as a drag of the border.
    QMouseEvent move(QEvent::MouseMove, QPointF(border + QPoint(20, 0)),
                     s.g.viewport()->mapToGlobal(QPointF(border + QPoint(20, 0))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(s.g.viewport(), &move);
    QTest::mouseRelease(s.g.viewport(), Qt::LeftButton, {}, border + QPoint(20, 0));
    // 1000 twips show as 67 pixels, and the 20 pixel drag makes 87.
    EXPECT_EQ(s.g.columnWidth(1), 67 + 20);
    // After a user resize the width reads from the pixels, 87 * 15 = 1305 twips, not the 1000 once
    // set.
    EXPECT_EQ(s.g.ColWidth(1), (67 + 20) * FlexGrid::TwipsPerPixel);
    // The press on a border moved no current cell.
    EXPECT_EQ(s.g.Row(), -1);

    // Drag the bottom border of row 1 in the title column 10 pixels down.
    const QRect side = s.g.visualRect(s.g.model()->index(1, 0));
    // Grabbing the bottom border of row 1 in the title column resizes the row.
    const QPoint bottom(side.center().x(), side.bottom() + 1);
    QTest::mousePress(s.g.viewport(), Qt::LeftButton, {}, bottom);
    QMouseEvent down(QEvent::MouseMove, QPointF(bottom + QPoint(0, 10)),
                     s.g.viewport()->mapToGlobal(QPointF(bottom + QPoint(0, 10))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(s.g.viewport(), &down);
    QTest::mouseRelease(s.g.viewport(), Qt::LeftButton, {}, bottom + QPoint(0, 10));
    // The row set to 300 twips shows 20 pixels; after 10 more it reads back 30 * 15 = 450 twips.
    EXPECT_EQ(s.g.RowHeight(1), (20 + 10) * FlexGrid::TwipsPerPixel);

    // Other lines keep the twips they were set in.
    s.g.SetColWidth(2, 1001);
    s.g.SetColWidth(1, 1001);
    // Setting twips again replaces the dragged value, so 1001 reads back exactly, not rounded
    // through pixels.
    EXPECT_EQ(s.g.ColWidth(1), 1001);
    EXPECT_EQ(s.g.ColWidth(2), 1001);
}

TEST(FlexGrid, NoResizingUnlessAllowed)
{
    ShownGrid s(4, 4);
    s.g.SetColWidth(1, 1000);
    const QRect title = s.g.visualRect(s.g.model()->index(0, 1));
    const QPoint border(title.right() + 1, title.center().y());
    QTest::mousePress(s.g.viewport(), Qt::LeftButton, {}, border);
    QMouseEvent move(QEvent::MouseMove, QPointF(border + QPoint(20, 0)),
                     s.g.viewport()->mapToGlobal(QPointF(border + QPoint(20, 0))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(s.g.viewport(), &move);
    QTest::mouseRelease(s.g.viewport(), Qt::LeftButton, {}, border + QPoint(20, 0));
    // The same drag without SetAllowUserResizing leaves the set width untouched.
    EXPECT_EQ(s.g.ColWidth(1), 1000);
}

TEST(FlexGrid, ColumnAlignmentCodes)
{
    FlexGrid g;
    g.SetRows(3);
    g.SetCols(3);
    g.SetTextMatrix(1, 0, QStringLiteral("before"));
    // Code 1 is set before column 1 gets its code 4; the cell written earlier in column 0 still
    // takes its column's code.
    g.SetColAlignment(0, 1);
    g.SetColAlignment(1, 4);
    g.SetTextMatrix(2, 1, QStringLiteral("after"));
    auto align = [&](int r, int c) {
        return Qt::Alignment(g.model()->index(r, c).data(Qt::TextAlignmentRole).toInt());
    };
    // Code 1 shows left and vertically centred, code 4 centred both ways.
    EXPECT_EQ(align(1, 0), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(align(2, 1), Qt::Alignment(Qt::AlignCenter));
    EXPECT_EQ(g.ColAlignment(1), 4);
    // A column never given a code reads 9.
    EXPECT_EQ(g.ColAlignment(2), 9);

    // A cell's own alignment stays over its column's.
    g.SetRow(1);
    g.SetCol(1);
    g.SetCellAlignment(7);
    g.SetColAlignment(1, 1);
    // The cell's own code 7 survives the column changing to 1, while the other cell in the column
    // follows the column.
    EXPECT_EQ(g.CellAlignmentAt(1, 1), 7);
    EXPECT_EQ(g.CellAlignmentAt(2, 1), 1);
    // Code 7 shows right and vertically centred.
    EXPECT_EQ(align(1, 1), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(align(2, 1), Qt::AlignLeft | Qt::AlignVCenter);
    // A cell first written after the change takes the column's new alignment too.
    g.SetTextMatrix(0, 1, QStringLiteral("later"));
    EXPECT_EQ(align(0, 1), Qt::AlignLeft | Qt::AlignVCenter);
    // 10 is outside the codes accepted, so it raises 380 rather than 381.
    EXPECT_EQ(errorNumber([&] { g.SetColAlignment(1, 10); }), 380);
}

// Filling a list cell by cell leaves the current cell and the selection where they were.
TEST(FlexGrid, CheckStateAndAlignmentOfAnyCellKeepTheCurrentCell)
{
    FlexGrid g;
    g.SetRows(3);
    g.SetCols(2);
    g.SetRow(1);
    g.SetCol(0);
    // The At forms write any cell by row and column, so the current cell (1,0) and the view's
    // current index stay put.
    g.SetCellCheckedAt(2, 1, FlexGrid::Checked);
    g.SetCellAlignmentAt(2, 0, 7);
    EXPECT_EQ(g.CellCheckedAt(2, 1), FlexGrid::Checked);
    EXPECT_EQ(g.CellAlignmentAt(2, 0), 7);
    EXPECT_EQ(g.CellChecked(), 0);
    // CellChecked reads the current cell (1,0), which was never checked, hence 0.
    EXPECT_EQ(std::pair(g.Row(), g.Col()), std::pair(1, 0));
    EXPECT_EQ(g.selectionModel()->currentIndex(), g.model()->index(1, 0));
    // Row 3 lies past the last row of a 3-row grid, so it raises 381; a bad alignment code on a
    // real cell raises 380.
    EXPECT_EQ(errorNumber([&] { g.SetCellCheckedAt(3, 1, FlexGrid::Checked); }), 381);
    EXPECT_EQ(errorNumber([&] { g.SetCellAlignmentAt(2, 0, 10); }), 380);
}

TEST(FlexGrid, BackColourAndCheckStateOfTheCurrentCell)
{
    FlexGrid g;
    g.SetRows(3);
    g.SetCols(2);
    g.SetRow(1);
    g.SetCol(1);
    EXPECT_FALSE(g.CellBackColorAt(1, 1).isValid());
    g.SetCellBackColor(QColor(0x80, 0x80, 0xFF));
    EXPECT_EQ(g.CellBackColorAt(1, 1), QColor(0x80, 0x80, 0xFF));
    EXPECT_FALSE(g.CellBackColorAt(2, 1).isValid());

    EXPECT_EQ(g.CellChecked(), 0);
    g.SetCellChecked(FlexGrid::Checked);
    // Check state reads as a number: 0 none, 1 checked, 2 unchecked.
    EXPECT_EQ(g.CellChecked(), 1);
    g.SetCellChecked(FlexGrid::Unchecked);
    EXPECT_EQ(g.CellChecked(), 2);
    EXPECT_EQ(g.CellCheckedAt(1, 1), 2);
    EXPECT_EQ(g.CellCheckedAt(2, 1), 0);
    g.SetCellChecked(0);
    EXPECT_EQ(g.CellChecked(), 0);
    // 3 is not a check state, so it raises 380.
    EXPECT_EQ(errorNumber([&] { g.SetCellChecked(3); }), 380);
}

TEST(FlexGrid, LinesOutsideTheGridRaiseError381)
{
    FlexGrid g;
    g.SetRows(2);
    g.SetCols(2);
    // Only -1 is allowed below row 0, as the no-current-cell value, so -2 raises 381 like any line
    // past the end.
    EXPECT_EQ(errorNumber([&] { g.SetRow(2); }), 381);
    EXPECT_EQ(errorNumber([&] { g.SetCol(-2); }), 381);
    EXPECT_EQ(errorNumber([&] { (void)g.TextMatrix(0, 2); }), 381);
    EXPECT_EQ(errorNumber([&] { g.SetRowData(5, 1); }), 381);
    EXPECT_EQ(errorNumber([&] { (void)g.ColWidth(3); }), 381);
    // Writing the current cell needs one.
    EXPECT_EQ(errorNumber([&] { g.SetText(QStringLiteral("x")); }), 381);
    // A negative count is a bad value, 380, not a line outside the grid.
    EXPECT_EQ(errorNumber([&] { g.SetRows(-1); }), 380);
}

TEST(FlexGrid, APressMovesTheCurrentCellBeforeItIsReported)
{
    ShownGrid s(5, 3);
    QSignalSpy clicks(&s.g, &FlexGrid::Click);
    QSignalSpy moves(&s.g, &FlexGrid::RowColChange);
    // Sentinels that no real press produces, so a handler that never ran shows up as a mismatch.
    int seenRow = -9, seenCol = -9, seenButton = 0, seenShift = -1, seenCheck = -1, clicksBefore = -1;
    double seenX = -1, seenY = -1;
    QObject::connect(&s.g, &FlexGrid::MouseDown, &s.g, [&](int button, int shift, double x, double y) {
        seenRow = s.g.Row();
        seenCol = s.g.Col();
        seenButton = button;
        seenShift = shift;
        seenX = x;
        seenY = y;
        seenCheck = s.g.CellChecked();
        // Click's count taken inside MouseDown proves the press is reported before the click.
        clicksBefore = int(clicks.count());
    });
    s.g.SetRow(2);
    s.g.SetCol(1);
    s.g.SetCellChecked(FlexGrid::Unchecked);
    s.g.SetRow(1);
    s.g.SetCol(0);
    // Moves made from code raise neither Click nor RowColChange; only the user's press below does.
    EXPECT_EQ(clicks.count(), 0); // code fires no click
    EXPECT_EQ(moves.count(), 0);

    const QPoint p = s.centre(2, 1);
    QTest::mouseClick(s.g.viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(seenRow, 2);
    EXPECT_EQ(seenCol, 1);
    // The left button is 1 and no modifier is 0.
    EXPECT_EQ(seenButton, 1);
    EXPECT_EQ(seenShift, 0);
    // Coordinates arrive in twips, the pixel position times 15.
    EXPECT_DOUBLE_EQ(seenX, p.x() * 15.0);
    EXPECT_DOUBLE_EQ(seenY, p.y() * 15.0);
    // Checked state 2 was set on (2,1) before, so reading 2 inside the handler shows the current
    // cell had already moved there.
    EXPECT_EQ(seenCheck, 2);
    EXPECT_EQ(s.g.CellCheckedAt(2, 1), 2); // a press never toggles the box
    EXPECT_EQ(clicksBefore, 0); // the press is reported before the click
    EXPECT_EQ(clicks.count(), 1);
    // One press gives one cell move and one click, and the block collapses to the pressed cell.
    EXPECT_EQ(moves.count(), 1);
    EXPECT_EQ(s.g.RowSel(), 2);
    EXPECT_EQ(s.g.ColSel(), 1);

    // A right press moves the current cell too, and is no click.
    QTest::mouseClick(s.g.viewport(), Qt::RightButton, Qt::ControlModifier, s.centre(4, 2));
    // The right button is 2, and Control reads as shift value 2.
    EXPECT_EQ(seenRow, 4);
    EXPECT_EQ(seenCol, 2);
    EXPECT_EQ(seenButton, 2);
    EXPECT_EQ(seenShift, 2);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(FlexGrid, PressesOnTitlesOrBesideTheCellsAreNotReported)
{
    ShownGrid s(3, 3);
    s.g.SetFixedCols(1);
    QSignalSpy downs(&s.g, &FlexGrid::MouseDown);
    QSignalSpy clicks(&s.g, &FlexGrid::Click);
    s.g.SetRow(1);
    s.g.SetCol(1);
    // With one fixed column, the title row cell (0,2) and the title column cell (2,0) are both
    // fixed, so neither press is reported.
    QTest::mouseClick(s.g.viewport(), Qt::LeftButton, {}, s.centre(0, 2));
    QTest::mouseClick(s.g.viewport(), Qt::LeftButton, {}, s.centre(2, 0));
    // 500 by 400 pixels holds the three rows with room below, so this press hits no cell.
    QTest::mouseClick(s.g.viewport(), Qt::LeftButton, {}, QPoint(490, 390)); // below the last row
    EXPECT_EQ(downs.count(), 0);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(s.g.Row(), 1);
    EXPECT_EQ(s.g.Col(), 1);
}

TEST(FlexGrid, DoubleClickIsReportedOnceWithoutASecondPress)
{
    ShownGrid s(3, 2);
    QSignalSpy downs(&s.g, &FlexGrid::MouseDown);
    QSignalSpy clicks(&s.g, &FlexGrid::Click);
    QSignalSpy doubles(&s.g, &FlexGrid::DblClick);
    const QPointF p(s.centre(1, 1));
    const QPointF gp = s.g.viewport()->mapToGlobal(p);
    // The order a window system sends for a double click: the double-click event stands in for the
    // second press, so the grid must not report it as one.
    const QEvent::Type sequence[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                     QEvent::MouseButtonRelease};
    for (QEvent::Type type : sequence) {
        // Releases hold no buttons; press and double-click events hold the left one.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, p, gp, Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(s.g.viewport(), &e);
    }
    // One MouseDown and one Click for the whole sequence, plus one DblClick.
    EXPECT_EQ(downs.count(), 1);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_EQ(s.g.Row(), 1);
    EXPECT_EQ(s.g.Col(), 1);

    // Not on a title.
    const QPointF t(s.centre(0, 1));
    // A double click on the title row raises no DblClick, so the count stays at 1.
    QMouseEvent e(QEvent::MouseButtonDblClick, t, s.g.viewport()->mapToGlobal(t), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(s.g.viewport(), &e);
    EXPECT_EQ(doubles.count(), 1);
}

TEST(FlexGrid, ShiftPressAndDragExtendTheBlock)
{
    ShownGrid s(6, 4);
    s.g.SetFixedCols(1);
    QTest::mouseClick(s.g.viewport(), Qt::LeftButton, {}, s.centre(2, 2));
    // Shift keeps the current cell at (2,2) and moves only the far corner, to (4,1), even to the
    // left of it.
    QTest::mouseClick(s.g.viewport(), Qt::LeftButton, Qt::ShiftModifier, s.centre(4, 1));
    EXPECT_EQ(s.g.Row(), 2);
    EXPECT_EQ(s.g.Col(), 2);
    EXPECT_EQ(s.g.RowSel(), 4);
    EXPECT_EQ(s.g.ColSel(), 1);

    // A plain press starts a new block at (1,1), and the drag carries the far corner to (3,3).
    QTest::mousePress(s.g.viewport(), Qt::LeftButton, {}, s.centre(1, 1));
    const QPoint to = s.centre(3, 3);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), s.g.viewport()->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(s.g.viewport(), &move);
    QTest::mouseRelease(s.g.viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(s.g.Row(), 1);
    EXPECT_EQ(s.g.Col(), 1);
    EXPECT_EQ(s.g.RowSel(), 3);
    EXPECT_EQ(s.g.ColSel(), 3);
}

TEST(FlexGrid, KeysMoveTheCurrentCellWithinTheBody)
{
    ShownGrid s(4, 4);
    s.g.SetFixedCols(1);
    s.g.SetColHidden(2, true);
    QSignalSpy moves(&s.g, &FlexGrid::RowColChange);
    QSignalSpy clicks(&s.g, &FlexGrid::Click);
    s.g.setFocus();

    // With no current cell, Down picks the first body cell, below the title row and right of the
    // fixed column.
    QTest::keyClick(&s.g, Qt::Key_Down); // no current cell: the first body cell
    EXPECT_EQ(s.g.Row(), 1);
    EXPECT_EQ(s.g.Col(), 1);
    QTest::keyClick(&s.g, Qt::Key_Up); // never onto the title row
    EXPECT_EQ(s.g.Row(), 1);
    // Column 2 is hidden, so Right skips from 1 to 3; a second Right at the last column stays.
    QTest::keyClick(&s.g, Qt::Key_Right); // over the hidden column
    EXPECT_EQ(s.g.Col(), 3);
    QTest::keyClick(&s.g, Qt::Key_Right);
    EXPECT_EQ(s.g.Col(), 3);
    QTest::keyClick(&s.g, Qt::Key_Home);
    EXPECT_EQ(s.g.Col(), 1);
    // Control+End reaches the last row, 3.
    QTest::keyClick(&s.g, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(s.g.Row(), 3);
    // Shift+Up moves only the far corner to row 2 and leaves the current row at 3.
    QTest::keyClick(&s.g, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(s.g.Row(), 3);
    EXPECT_EQ(s.g.RowSel(), 2);
    // Down, Right, Home and Control+End moved the current cell; the moves that went nowhere and
    // the Shift move count nothing, giving 4, and keys raise no Click.
    EXPECT_EQ(moves.count(), 4);
    EXPECT_EQ(clicks.count(), 0);
}

TEST(FlexGrid, SortingCarriesRowsWithTheirData)
{
    FlexGrid g;
    g.SetRows(5);
    g.SetCols(2);
    const char* names[] = {"10", "9", "b", "A"};
    for (int i = 0; i < 4; ++i) {
        g.SetTextMatrix(i + 1, 0, QString::fromLatin1(names[i]));
        g.SetTextMatrix(i + 1, 1, QString::number(i));
        g.SetRowData(i + 1, 100 + i);
    }
    g.SetTextMatrix(0, 0, QStringLiteral("Title"));
    // Order 1 sorts the body rows only, leaving the title row alone; "9" comes before "10" as a
    // number, then "A" and "b".
    g.Sort(0, 1); // generic: numbers first, as numbers
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("Title"));
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("9"));
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("10"));
    EXPECT_EQ(g.TextMatrix(3, 0), QStringLiteral("A"));
    EXPECT_EQ(g.TextMatrix(4, 0), QStringLiteral("b"));
    // Each row's data and other cells travel with it: "9" came from the second row, so it carries
    // 101 and "1".
    EXPECT_EQ(g.RowData(1).toInt(), 101);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("1"));
    // Order 8 sorts text descending, so "b", written third with data 102, comes first.
    g.Sort(0, 8); // text, descending
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("b"));
    EXPECT_EQ(g.RowData(1).toInt(), 102);
}

TEST(FlexGrid, ATitleClickSortsWhenAllowed)
{
    ShownGrid s(4, 2);
    s.g.SetTextMatrix(1, 0, QStringLiteral("c"));
    s.g.SetTextMatrix(2, 0, QStringLiteral("a"));
    s.g.SetTextMatrix(3, 0, QStringLiteral("b"));
    QSignalSpy sorted(&s.g, &FlexGrid::AfterSort);
    // Without SetSortOnTitleClick a title click sorts nothing and raises no AfterSort.
    QTest::mouseClick(s.g.viewport(), Qt::LeftButton, {}, s.centre(0, 0));
    EXPECT_EQ(sorted.count(), 0);
    EXPECT_EQ(s.g.TextMatrix(1, 0), QStringLiteral("c"));

    s.g.SetSortOnTitleClick(true);
    QTest::mouseClick(s.g.viewport(), Qt::LeftButton, {}, s.centre(0, 0));
    ASSERT_EQ(sorted.count(), 1);
    // AfterSort carries the column, 0, and the order used, 1 for ascending.
    EXPECT_EQ(sorted.at(0).at(0).toInt(), 0);
    EXPECT_EQ(sorted.at(0).at(1).toInt(), 1);
    EXPECT_EQ(s.g.TextMatrix(1, 0), QStringLiteral("a"));
    QTest::mouseClick(s.g.viewport(), Qt::LeftButton, {}, s.centre(0, 0));
    // A second click on the same title sorts with order 2, reversing the rows so "c" leads again.
    EXPECT_EQ(sorted.at(1).at(1).toInt(), 2);
    EXPECT_EQ(s.g.TextMatrix(1, 0), QStringLiteral("c"));
}

TEST(FlexGrid, PaintsTitlesChecksAndColours)
{
    ShownGrid s(4, 3);
    s.g.SetFixedCols(1);
    s.g.SetTextMatrix(0, 1, QStringLiteral("Sel"));
    s.g.SetColAlignment(1, 4);
    s.g.SetRow(1);
    s.g.SetCol(1);
    s.g.SetCellChecked(FlexGrid::Checked);
    s.g.SetRow(2);
    s.g.SetCellChecked(FlexGrid::Unchecked);
    s.g.SetCol(2);
    s.g.SetCellBackColor(QColor(200, 255, 200));
    s.g.SetRow(3);
    s.g.SetCol(1);
    // The whole grid is grabbed, frame included, so points are mapped out of viewport coordinates
    // first.
    const QImage shot = s.g.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    auto at = [&](int r, int c, QPoint offset = {}) {
        return shot.pixelColor(s.g.viewport()->mapTo(&s.g, s.centre(r, c) + offset));
    };
    // The title column keeps the button colour even in the current row.
    EXPECT_EQ(at(3, 0), s.g.palette().button().color()); // a title cell, never highlighted
    EXPECT_EQ(at(2, 2, QPoint(-20, 0)), QColor(200, 255, 200)); // a coloured cell off the selection
}

TEST(FlexGrid, ACellTooSmallForItsTextShowsItAsATip)
{
    ShownGrid s(3, 3);
    // 500 twips make about 33 pixels, too narrow for "Wednesday afternoon", while 3000 twips, 200
    // pixels, fit "Art".
    s.g.SetColWidth(0, 500);
    s.g.SetColWidth(1, 3000);
    s.g.SetTextMatrix(1, 0, QStringLiteral("Wednesday afternoon"));
    s.g.SetTextMatrix(1, 1, QStringLiteral("Art"));
    const auto tipAt = [&](int r, int c) {
        return HoverTip(*s.g.viewport(), s.centre(r, c)).lines.join(QLatin1Char(' '));
    };
    // HoverTip reads the tip shown over a point; its lines are joined with blanks to compare with
    // the whole text.
    EXPECT_EQ(tipAt(1, 0), QStringLiteral("Wednesday afternoon"));
    EXPECT_EQ(tipAt(1, 1), QString()); // the text fits: no tip
    EXPECT_EQ(tipAt(2, 2), QString()); // an empty cell
}

// CR LF, LF and a lone CR each break a cell's line: "Ms\rBaker" is two lines, not "MsBaker".
TEST(FlexGrid, EveryLineBreakOfATextBreaksTheCell)
{
    ShownGrid s(2, 2);
    // Compares texts by the size the delegate asks for, so two texts with the same lines give the
    // same size.
    const auto sizeOf = [&](const QString& text) {
        s.g.SetTextMatrix(1, 1, text);
        QStyleOptionViewItem option;
        option.initFrom(&s.g);
        // The size hint lays the text out as the cell would draw it, so line breaks change the
        // height.
        return s.g.itemDelegate()->sizeHint(option, s.g.model()->index(1, 1));
    };
    const QSize twoLines = sizeOf(QStringLiteral("Ms\nBaker"));
    // Without a break the text is one wider line, so its size differs.
    EXPECT_NE(sizeOf(QStringLiteral("MsBaker")), twoLines);
    // A lone CR and CR LF each break the line once, as a plain LF does.
    EXPECT_EQ(sizeOf(QStringLiteral("Ms\rBaker")), twoLines);
    EXPECT_EQ(sizeOf(QStringLiteral("Ms\r\nBaker")), twoLines);
    // A tab is a blank, as in print, not a stop far to the right.
    EXPECT_EQ(sizeOf(QStringLiteral("Lab\t3\nHall")), sizeOf(QStringLiteral("Lab 3\nHall")));
}

// Only what a cell can show of a text is laid out: every character in view
// is kept, however long the text, and a text the cell shows whole stays whole.
TEST(FlexGrid, ACellLaysOutOnlyWhatItCanShow)
{
    // Plain metrics from a default font; ShownText needs no grid, only the text, the room and the
    // metrics.
    const QFontMetrics metrics{QFont()};
    // Room 120 pixels wide and exactly three lines high.
    const QSize room(120, 3 * metrics.lineSpacing());
    const QString letters = QStringLiteral("Abcdefghij").repeated(100000);
    const QString lines = QStringLiteral("Geography\n").repeated(100000);
    const struct {
        const char* what;
        QString text;
    } cases[] = {{"a word of a million letters", letters}, {"a hundred thousand lines", lines}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Texts of a million characters either way, to show the layout cost stays bounded.
        const QString shown = FlexGridDelegate::ShownText(c.text, room, metrics);
        // Far fewer characters come back than went in, whatever the shape of the input.
        EXPECT_LT(shown.size(), 10000);
        const QStringList shownLines = shown.split(QLatin1Char('\n'));
        const QStringList textLines = c.text.split(QLatin1Char('\n'));
        if (textLines.size() > 1) {
            // A text of many lines keeps one line more than fits, so the last shown line reaches
            // past the room.
            EXPECT_GT(shownLines.size() * metrics.lineSpacing(), room.height()) << "a line more than fits";
        }
        for (qsizetype i = 0; i < shownLines.size(); ++i) {
            const QString& line = shownLines[i];
            // U+2026 is the ellipsis that marks a cut line; only the part before it must match the
            // text.
            const qsizetype kept = line.contains(QChar(0x2026)) ? line.indexOf(QChar(0x2026)) : line.size();
            EXPECT_EQ(line.left(kept), textLines[i].left(kept));
            // The kept part of a line fills the width, or is the whole line when it is narrower,
            // within one pixel.
            EXPECT_GT(metrics.horizontalAdvance(line.left(kept)), std::min(room.width(), metrics.horizontalAdvance(textLines[i])) - 1);
        }
    }
    const QString whole = QStringLiteral("Ms Baker\nGeography");
    // A text that fits comes back unchanged.
    EXPECT_EQ(FlexGridDelegate::ShownText(whole, room, metrics), whole);
    // CR LF and a lone CR both come back as a single LF.
    for (const char* text : {"Ms\r\nBaker", "Ms\rBaker"})
        EXPECT_EQ(FlexGridDelegate::ShownText(QString::fromLatin1(text), room, metrics), QStringLiteral("Ms\nBaker"));
}
