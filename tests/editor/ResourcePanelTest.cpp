// What a resource panel reports of the presses on its list: whoever assigns
// entries to cells builds on these signals.
#include "DisplayFixture.h"

#include "editor/ResourceLists.h"
#include "editor/ResourcePanel.h"

#include <QSignalSpy>

using ModMain::EntityKind;

namespace {

class PanelPresses : public DisplayTest, public ::testing::WithParamInterface<EntityKind> {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        for (const char* name : {"Ann", "Bob"}) {
            school.AddTutor(QLatin1String(name));
            school.AddSubject(QLatin1String(name));
            school.AddRoom(QLatin1String(name));
            school.AddClass(QLatin1String(name));
        }
        // A subject timetable does not exist: a room timetable shows the other three lists.
        const int32_t tt = GetParam() == EntityKind::Room ? school.AddTutorTimetable(school.AddTutor("Owner"))
                                                          : school.AddRoomTimetable(school.AddRoom("Owner"));
        window().LoadTimetable(tt);
        ShowWindow();
    }

    static void Press(FlexGrid& list, int row, int col, Qt::MouseButton button)
    {
        list.ShowCell(row, col);
        const QRect cell = list.visualRect(list.model()->index(row, col));
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(list.viewport(), button, {}, cell.center());
    }
};

} // namespace

TEST_P(PanelPresses, ReportTickPressesAndRightPressesByRow)
{
    ResourcePanel& panel = window().Panel(GetParam());
    FlexGrid& list = *panel.List();
    ASSERT_GE(list.Rows(), 3);
    QSignalSpy ticks(&panel, &ResourcePanel::TickPressed);
    QSignalSpy rights(&panel, &ResourcePanel::RightPressed);
    QSignalSpy presses(&panel, &ResourcePanel::Pressed);

    const int bob = RowOf(list, QStringLiteral("Bob"));
    Press(list, bob, ResourceLists::SelCol, Qt::LeftButton);
    ASSERT_EQ(ticks.count(), 1);
    EXPECT_EQ(ticks.at(0).at(0).toInt(), bob);
    EXPECT_EQ(panel.EntityAt(bob),
              Number(QStringLiteral("SELECT ID AS n FROM %1 WHERE name = 'Bob'").arg(ModMain::TypeName(GetParam()))));
    // The box shows what the project holds after the press: Bob is in the cell now.
    EXPECT_EQ(list.CellCheckedAt(bob, ResourceLists::SelCol), FlexGrid::Checked);

    Press(list, RowOf(list, QStringLiteral("Ann")), ResourceLists::NameCol, Qt::LeftButton);
    EXPECT_EQ(ticks.count(), 1); // a press beside the tick box asks nothing

    Press(list, bob, ResourceLists::NameCol, Qt::RightButton);
    ASSERT_EQ(rights.count(), 1);
    EXPECT_EQ(rights.at(0).at(0).toInt(), bob);
    EXPECT_EQ(ticks.count(), 1);

    ASSERT_EQ(presses.count(), 3); // every press, with the grid's button codes
    EXPECT_EQ(presses.at(0).at(0).toInt(), 1);
    EXPECT_EQ(presses.at(2).at(0).toInt(), 2);
}

INSTANTIATE_TEST_SUITE_P(EveryList, PanelPresses,
                         ::testing::Values(EntityKind::Tutor, EntityKind::Subject, EntityKind::Room, EntityKind::Class),
                         [](const auto& info) { return ModMain::TypeName(info.param).toStdString(); });
