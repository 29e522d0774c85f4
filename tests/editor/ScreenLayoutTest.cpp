// What the user sees of the grid and the lists: the ticked entries in view,
// a list area the user can widen, a timetable opening at its top-left corner.
#include "DisplayFixture.h"

#include "editor/ResourceLists.h"
#include "editor/ResourcePanel.h"

#include <QAction>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QScrollBar>
#include <QSplitter>

#include <functional>

using ModMain::EntityKind;

namespace {

class TickedInView : public DisplayTest, public ::testing::WithParamInterface<EntityKind> {};

bool rowInView(const FlexGrid& list, int row)
{
    const QRect cell = list.visualRect(list.model()->index(row, ResourceLists::NameCol));
    return cell.top() >= list.rowHeight(0) && cell.bottom() <= list.viewport()->height();
}

} // namespace

TEST_P(TickedInView, AfterACellPickTheFirstTickedEntryIsInView)
{
    const EntityKind kind = GetParam();
    std::vector<int32_t> ids;
    for (int i = 0; i < 60; ++i) {
        const QString name = QStringLiteral("E%1").arg(i, 2, 10, QLatin1Char('0'));
        switch (kind) {
        case EntityKind::Tutor: ids.push_back(school.AddTutor(name)); break;
        case EntityKind::Subject: ids.push_back(school.AddSubject(name)); break;
        case EntityKind::Room: ids.push_back(school.AddRoom(name)); break;
        case EntityKind::Class: ids.push_back(school.AddClass(name)); break;
        }
    }
    const int32_t tt = kind == EntityKind::Room ? school.AddTutorTimetable(school.AddTutor(QStringLiteral("Owner")))
                                                : school.AddRoomTimetable(school.AddRoom(QStringLiteral("Owner")));
    CellAssignment held;
    (kind == EntityKind::Tutor         ? held.tutors
         : kind == EntityKind::Subject ? held.subjects
         : kind == EntityKind::Room    ? held.rooms
                                       : held.classes) = {ids[55]};
    school.Assign(tt, 2, 2, held);
    window().LoadTimetable(tt);
    ShowWindow();

    FlexGrid& list = *window().Panel(kind).List();
    const int ticked = RowOf(list, QStringLiteral("E55"));
    ASSERT_GT(ticked, 0);
    ClickCell(grid(), 1, 1); // nothing ticked here: the list stays where it is
    EXPECT_FALSE(rowInView(list, ticked));
    ClickCell(grid(), 2, 2);
    EXPECT_EQ(list.CellCheckedAt(ticked, ResourceLists::SelCol), FlexGrid::Checked);
    EXPECT_TRUE(rowInView(list, ticked));
}

INSTANTIATE_TEST_SUITE_P(EveryList, TickedInView,
                         ::testing::Values(EntityKind::Tutor, EntityKind::Subject, EntityKind::Room, EntityKind::Class),
                         [](const auto& info) { return ModMain::TypeName(info.param).toStdString(); });

TEST_F(DisplayTest, WideningTheListAreaWidensThePanelsAndTheirNames)
{
    school.AddSubject(QStringLiteral("A subject with a very long name indeed"));
    window().LoadTimetable(school.AddClassTimetable(school.AddClass(QStringLiteral("7B"))));
    ShowWindow();
    auto* splitter = window().findChild<QSplitter*>(QStringLiteral("ListGridSplitter"));
    ASSERT_NE(splitter, nullptr);
    FlexGrid& names = *window().gSubject;
    const int designed = qRound(1300.0 / FlexGrid::TwipsPerPixel);
    EXPECT_GE(names.columnWidth(ResourceLists::NameCol), designed);
    const int before = window().c1Subjects->width();
    const int areaBefore = window().c1ListControls->width();

    splitter->setSizes({before + 200, window().width() - before - 200});
    emit splitter->splitterMoved(before + 200, 1); // as a drag of the divider reports it
    QCoreApplication::processEvents();
    EXPECT_GE(window().c1ListControls->width(), areaBefore + 190);
    EXPECT_GE(window().c1Subjects->width(), before + 190);
    for (QWidget* panel : {window().c1Tutors, window().c1Subjects, window().c1Rooms})
        EXPECT_LE(panel->geometry().right(), window().c1ListControls->width()) << panel->objectName().toStdString();
    // The name column takes what the other columns leave, its designed width at least.
    EXPECT_EQ(names.columnWidth(ResourceLists::NameCol),
              std::max(designed, names.viewport()->width() - names.columnWidth(ResourceLists::SelCol)));
    EXPECT_EQ(names.ColWidth(ResourceLists::NameCol), 1300);
}

namespace {

QSplitter& listSplitter()
{
    auto* splitter = frmMain::Instance().findChild<QSplitter*>(QStringLiteral("ListGridSplitter"));
    EXPECT_NE(splitter, nullptr);
    return *splitter;
}

bool namesShowWhole(const FlexGrid& list)
{
    return list.columnWidth(ResourceLists::NameCol) * FlexGrid::TwipsPerPixel
        >= list.FitColWidth(ResourceLists::NameCol);
}

} // namespace

// The list area grows for long names while the window has room, and gives
// the room back to the grid when the window shrinks again.
TEST_F(DisplayTest, TheListAreaFitsLongNamesWhileTheWindowHasRoom)
{
    school.AddTutor(QStringLiteral("Dr Wilhelmina Featherstonehaugh"));
    for (int i = 0; i < 30; ++i) school.AddRoom(QStringLiteral("R%1").arg(i)); // a vertical scroll bar
    window().LoadTimetable(school.AddClassTimetable(school.AddClass(QStringLiteral("7B"))));
    const int designed = qRound(3045.0 / FlexGrid::TwipsPerPixel);
    const struct {
        QSize size;
        bool roomForNames;
    } cases[] = {
        {{1600, 1000}, true}, // maximised
        {{646, 569}, false}, // the designed size: the area stays as designed
        {{1400, 900}, true},
    };
    ShowWindow();
    for (const auto& c : cases) {
        ResizeWindow(c.size);
        // The list area is fitted once the panels have taken the new size.
        const auto fitted = [&] {
            return namesShowWhole(*window().gTutor) == c.roomForNames
                && (c.roomForNames || window().c1ListControls->width() == designed);
        };
        EXPECT_TRUE(QTest::qWaitFor(fitted, 2000)) << c.size.width();
        const int area = window().c1ListControls->width();
        EXPECT_LE(area, std::max(designed, c.size.width() / 4)) << c.size.width();
        if (!c.roomForNames) {
            EXPECT_EQ(area, designed);
        }
        for (const FlexGrid* list : {window().gTutor, window().gSubject, window().gRoom})
            EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << list->objectName().toStdString();
    }
    EXPECT_TRUE(window().gRoom->verticalScrollBar()->isVisible());
}

TEST_F(DisplayTest, AListAreaTheUserDraggedKeepsItsWidth)
{
    school.AddTutor(QStringLiteral("Dr Wilhelmina Featherstonehaugh"));
    window().LoadTimetable(school.AddClassTimetable(school.AddClass(QStringLiteral("7B"))));
    window().resize(1400, 900);
    ShowWindow();
    QSplitter& splitter = listSplitter();
    const int dragged = qRound(3045.0 / FlexGrid::TwipsPerPixel) + 10;
    splitter.setSizes({dragged, splitter.width() - dragged});
    emit splitter.splitterMoved(dragged, 1);
    ResizeWindow({1500, 950});
    QCoreApplication::processEvents(); // the list area's fit, which must keep the dragged width
    EXPECT_EQ(window().c1ListControls->width(), dragged);
    EXPECT_FALSE(namesShowWhole(*window().gTutor));
}

TEST_F(DisplayTest, ATimetableOpensAtItsTopLeftCorner)
{
    school.AddWeek(0, 7); // ten periods in all with the fixture's week, wider than the window
    const int32_t first = school.AddClassTimetable(school.AddClass(QStringLiteral("A")));
    const int32_t second = school.AddClassTimetable(school.AddClass(QStringLiteral("B")));
    window().resize(500, 400);
    ShowWindow();
    window().LoadTimetable(first);
    FlexGrid& g = grid();
    g.setFocus();
    for (int i = 0; i < 12; ++i) QTest::keyClick(&g, Qt::Key_Right);
    ASSERT_GT(g.horizontalScrollBar()->value(), 0);

    window().LoadTimetable(second);
    EXPECT_EQ(g.Col(), g.Cols() - 1); // the cursor comes back where it was
    EXPECT_EQ(g.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(g.verticalScrollBar()->value(), 0);
}

// A rebuild of the shown timetable (the lunch line, resources changed in a
// dialog) leaves the view where the user had scrolled it.
TEST_F(DisplayTest, RebuildingTheShownTimetableKeepsTheViewScrolled)
{
    school.AddWeek(0, 7); // ten periods in all with the fixture's week, wider than the window
    const int32_t tt = school.AddClassTimetable(school.AddClass(QStringLiteral("A")));
    window().resize(500, 400);
    ShowWindow();
    window().LoadTimetable(tt);
    FlexGrid& g = grid();
    g.setFocus();
    for (int i = 0; i < 12; ++i) QTest::keyClick(&g, Qt::Key_Right);
    const int scrolled = g.horizontalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    const int col = g.Col();
    const auto toggleLunch = [] {
        frmMain::Instance().findChild<QAction*>(QStringLiteral("mnuFormatDefineLunchColumn"))->trigger();
    };

    const struct {
        const char* what;
        std::function<void()> rebuild;
        bool lunchTitle; // the rebuild really happened: the period's title follows the lunch line
    } cases[] = {
        {"lunch line on", toggleLunch, true},
        {"lunch line off", toggleLunch, false},
        {"resources changed", [] { frmMain::Instance().RefreshResources(); }, false},
    };
    for (const auto& c : cases) {
        c.rebuild();
        QCoreApplication::processEvents();
        EXPECT_EQ(g.Col(), col) << c.what;
        EXPECT_EQ(g.horizontalScrollBar()->value(), scrolled) << c.what;
        EXPECT_EQ(g.TextMatrix(0, col) == QStringLiteral("Lunch"), c.lunchTitle) << c.what;
    }
}

// On a screen smaller than the designed window (this program's is 800 x
// 600) the main window opens no larger than the screen's free room leaves
// beside a window manager's title bar, so its status bar shows.
TEST_F(DisplayTest, OnASmallScreenTheMainWindowLeavesRoomForItsTitleBar)
{
    window().LoadTimetable(school.AddClassTimetable(school.AddClass(QStringLiteral("7B"))));
    ShowWindow();
    const QRect area = window().screen()->availableGeometry();
    ASSERT_LT(area.height(), 8535 / 15 + 22 + 40) << "a screen that leaves the designed window room";
    const int titleBar = window().style()->pixelMetric(QStyle::PM_TitleBarHeight);
    EXPECT_LE(window().height() + titleBar, area.height());
    EXPECT_TRUE(area.contains(window().frameGeometry()));
    const QStatusBar& status = *window().statusBar();
    EXPECT_TRUE(status.isVisible());
    EXPECT_LE(status.mapTo(&window(), QPoint(0, status.height())).y(), window().height());
}
