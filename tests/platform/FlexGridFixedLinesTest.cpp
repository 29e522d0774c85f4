// The title lines stay in view while the body scrolls; the stretched column
// fills the view; the title column leaves room for the body.
#include "platform/FlexGrid.h"
#include "support/ShownTip.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A grid far larger than its view, with a title row and a title column.
class FixedLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.SetRows(40);
        g.SetCols(30);
        g.SetFixedCols(1);
        for (int c = 1; c < g.Cols(); ++c) g.SetTextMatrix(0, c, QStringLiteral("C%1").arg(c));
        for (int r = 1; r < g.Rows(); ++r) g.SetTextMatrix(r, 0, QStringLiteral("R%1").arg(r));
        g.resize(300, 200);
        g.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    }

    void ScrollToFarCorner()
    {
        g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
        g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
        ASSERT_GT(g.verticalScrollBar()->value(), 0);
        ASSERT_GT(g.horizontalScrollBar()->value(), 0);
    }

    QPoint Centre(int r, int c) const { return g.visualRect(g.model()->index(r, c)).center(); }
    int TitleHeight() const { return g.rowHeight(0); }
    int TitleWidth() const { return g.columnWidth(0); }

    FlexGrid g;
};

} // namespace

TEST_F(FixedLines, StayWhereTheyStandWhenTheBodyScrolls)
{
    ScrollToFarCorner();
    const QModelIndex title = g.indexAt(QPoint(TitleWidth() + 5, 3));
    EXPECT_EQ(title.row(), 0);
    EXPECT_GT(title.column(), 1); // a body column's title, scrolled with its column
    EXPECT_EQ(g.indexAt(QPoint(3, TitleHeight() + 5)).column(), 0);
    EXPECT_EQ(g.indexAt(QPoint(3, 3)), g.model()->index(0, 0));
    EXPECT_EQ(g.visualRect(g.model()->index(0, 0)).topLeft(), QPoint(0, 0));

    // Drawn there too: the title band shows the title colour, the body its own.
    const QImage shot = g.viewport()->grab().toImage();
    const QColor titleColour = g.palette().color(QPalette::Button);
    EXPECT_EQ(QColor(shot.pixel(TitleWidth() + 5, 2)), titleColour);
    EXPECT_EQ(QColor(shot.pixel(2, TitleHeight() + 5)), titleColour);
    EXPECT_NE(QColor(shot.pixel(TitleWidth() + 5, TitleHeight() + 5)), titleColour);
}

TEST_F(FixedLines, APressOnAScrolledTitleSelectsNothing)
{
    g.SetRow(1);
    g.SetCol(1);
    ScrollToFarCorner();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(TitleWidth() + 5, 3));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(3, TitleHeight() + 5));
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
}

TEST_F(FixedLines, TheUsersCellIsNeverLeftUnderTheTitles)
{
    g.setFocus();
    g.SetRow(1);
    g.SetCol(1);
    for (int i = 0; i < 30; ++i) QTest::keyClick(&g, Qt::Key_Down);
    for (int i = 0; i < 20; ++i) QTest::keyClick(&g, Qt::Key_Right);
    ASSERT_GT(g.verticalScrollBar()->value(), 0);
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(&g, Qt::Key_Up);
        QTest::keyClick(&g, Qt::Key_Left);
        const QRect cell = g.visualRect(g.model()->index(g.Row(), g.Col()));
        ASSERT_GE(cell.top(), TitleHeight()) << "row " << g.Row();
        ASSERT_GE(cell.left(), TitleWidth()) << "col " << g.Col();
    }
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
}

TEST_F(FixedLines, MovingTheCurrentCellFromCodeScrollsNothingUntilAsked)
{
    g.SetRow(g.Rows() - 1);
    g.SetCol(g.Cols() - 1);
    EXPECT_EQ(g.verticalScrollBar()->value(), 0);
    EXPECT_EQ(g.horizontalScrollBar()->value(), 0);
    g.ShowCell(g.Rows() - 1, g.Cols() - 1);
    EXPECT_GT(g.verticalScrollBar()->value(), 0);
    g.ShowTopLeft();
    EXPECT_EQ(g.verticalScrollBar()->value(), 0);
    EXPECT_EQ(g.horizontalScrollBar()->value(), 0);
}

TEST(FlexGridStretch, TheStretchedColumnTakesWhatIsLeftAndGivesWayDownToItsTitle)
{
    FlexGrid g;
    g.SetCols(3);
    g.SetRows(3);
    g.SetColWidth(0, 700);
    g.SetColWidth(1, 600);
    g.SetColWidth(2, 1300);
    g.SetStretchCol(2);
    g.SetTextMatrix(0, 2, QStringLiteral("Tutor"));
    g.SetTextMatrix(1, 2, QStringLiteral("A name far longer than the column as set"));
    g.resize(400, 200);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));

    const int own = qRound(1300.0 / FlexGrid::TwipsPerPixel);
    const int others = g.columnWidth(0) + g.columnWidth(1);
    const int frame = g.width() - g.viewport()->width();
    // The title's width, as the row of titles alone would need it.
    FlexGrid titleOnly;
    titleOnly.SetCols(3);
    titleOnly.SetTextMatrix(0, 2, QStringLiteral("Tutor"));
    const int title = titleOnly.FitColWidth(2) / FlexGrid::TwipsPerPixel;
    ASSERT_LT(title, own);

    const struct {
        int viewWidth; // of the view inside the grid's frame
        int expected;
    } cases[] = {
        {others + own + 80, own + 80}, // room to spare: the column takes it all
        {others + own, own}, // exactly the columns as set
        {others + own - 10, own - 10}, // a few pixels short: the column gives way, no scroll bar
        {others + title, title}, // down to its title
        {others + title - 20, title}, // and no further
        {others + own + 200, own + 200},
    };
    for (const auto& c : cases) {
        g.resize(c.viewWidth + frame, 200);
        QCoreApplication::processEvents();
        EXPECT_EQ(g.columnWidth(2), c.expected) << c.viewWidth;
        EXPECT_EQ(g.ColWidth(2), 1300) << c.viewWidth; // the width as set still reads back
    }
    g.resize(others + own - 10 + frame, 200);
    QCoreApplication::processEvents();
    EXPECT_FALSE(g.horizontalScrollBar()->isVisible());
    g.SetColHidden(0, true); // a hidden column leaves its room to the stretched one
    EXPECT_EQ(g.columnWidth(2), g.viewport()->width() - g.columnWidth(1));
}

// A title far wider than the view (a day named with 300 letters, fitted
// as a timetable fits its titles) leaves the body in view: the title column
// shows no wider than half the view, its title shortened, whole in its tip,
// and the first body cell can be picked; a wider view gives the title column
// more, up to its width as set.
TEST_F(FixedLines, ATitleColumnNeverHidesTheBody)
{
    const QString title = QStringLiteral("Wednesday").repeated(34).left(300);
    g.SetTextMatrix(1, 0, title);
    const int asSet = g.FitColWidth(0);
    g.SetColWidth(0, asSet);
    EXPECT_LE(TitleWidth(), g.viewport()->width() / 2);
    EXPECT_EQ(g.ColWidth(0), asSet);
    const QRect cell = g.visualRect(g.model()->index(1, 1));
    EXPECT_GE(cell.left(), TitleWidth());
    EXPECT_TRUE(g.viewport()->rect().contains(cell)) << "the first body cell in view";
    g.SetRow(2);
    g.SetCol(2);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(HoverTip(*g.viewport(), Centre(1, 0)).lines.join(QString()), title);

    g.resize(900, 200);
    EXPECT_TRUE(QTest::qWaitFor([this] { return g.viewport()->width() > 600; }, 2000)) << "the view resized";
    EXPECT_EQ(TitleWidth(), g.viewport()->width() / 2);
    g.SetColWidth(0, 600); // narrow enough for the view
    EXPECT_EQ(TitleWidth(), 40);
    g.setColumnWidth(0, 800); // the user drags it wider than half the view
    EXPECT_EQ(TitleWidth(), g.viewport()->width() / 2);
}
