// Stored line sizes beyond any a line can have: shown and kept at the
// largest size, never hidden at 0.
#include "DisplayFixture.h"

#include "store/TimetableLayout.h"

TEST_F(DisplayTest, AnOutOfRangeStoredSizeIsShownAndKeptAtTheLargest)
{
    const int32_t a = school.AddClassTimetable(school.AddClass(QStringLiteral("A")));
    const int32_t b = school.AddClassTimetable(school.AddClass(QStringLiteral("B")));
    const int32_t day = school.DayTitleID(a, 1);
    ModMain::SQLite().Execute(QStringLiteral("UPDATE DayTitle SET Height = 1e300 WHERE ID = ?"), {day});

    window().LoadTimetable(a);
    EXPECT_EQ(grid().RowHeight(1), TimetableLayout::LargestLineSize);
    EXPECT_GT(grid().rowHeight(1), 0);
    window().LoadTimetable(b); // leaving a stores its sizes
    EXPECT_EQ(Number(QStringLiteral("SELECT Height AS n FROM DayTitle WHERE ID = ?"), {day}),
              TimetableLayout::LargestLineSize);
}
