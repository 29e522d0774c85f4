// Timetable Format: the shown timetable's orientation and clock, read into
// the dialog, stored by OK and shown by the grid at once; Cancel stores nothing.
#include "DisplayFixture.h"

#include "editor/frmFormatTimeTable.h"
#include "store/TimetableFormat.h"

#include <QComboBox>
#include <QPushButton>

namespace {

class FormatTimeTable : public DisplayTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        // The project week has three periods, so this one is the fourth. In 12-hour format it
        // reads 1:30 - 2:15 rather than 13:30 - 14:15.
        school.AddPeriod(QTime(13, 30), 45); // an afternoon period shows the clock
        tt = school.AddClassTimetable(school.AddClass(QStringLiteral("7A")));
        window().LoadTimetable(tt);
    }

    static void RunDialog(const std::function<void(frmFormatTimeTable&)>& act)
    {
        bool ran = false;
        // The hook is registered before the menu click because the dialog runs modally inside the
        // click. `ran` proves the menu really opened it.
        WhenModal(QStringLiteral("frmFormatTimeTable"), [&](QWidget* w) {
            ran = true;
            act(*qobject_cast<frmFormatTimeTable*>(w));
        });
        window().mnuFormatFormat_Click();
        EXPECT_TRUE(ran);
    }

    // The afternoon period's title, wherever the orientation puts it.
    static QString AfternoonTitle()
    {
        // The period titles lie in row 0 when time is on top and in column 0 otherwise. Index 4 is
        // the fourth period after the header cell.
        return ModMain::Timetable_TimeOnTop ? grid().TextMatrix(0, 4) : grid().TextMatrix(4, 0);
    }

    int32_t tt = 0;
};

TEST_F(FormatTimeTable, EachSettingIsStoredAndTheGridFollows)
{
    // Axis index 0 means time on top and 1 means days on top; clock index 0 means 12-hour. Each
    // case changes exactly one list from the case before it.
    const struct {
        int axis, clock;
        bool timeOnTop, twelve;
        const char* title;
    } cases[] = {{1, 1, false, false, "13:30 - 14:15"},
                 {0, 1, true, false, "13:30 - 14:15"},
                 {0, 0, true, true, "1:30 - 2:15"},
                 {1, 0, false, true, "1:30 - 2:15"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.axis) + "/" + std::to_string(c.clock));
        RunDialog([&c](frmFormatTimeTable& d) {
            d.cboAxis->setCurrentIndex(c.axis);
            d.cboTimeFormat->setCurrentIndex(c.clock);
            d.cmdOk->click();
        });
        EXPECT_EQ(ModMain::ReadTimetableFormat(tt), (ModMain::TimetableFormat{c.twelve, c.timeOnTop}));
        EXPECT_EQ(ModMain::Timetable_TimeOnTop, c.timeOnTop);
        EXPECT_EQ(AfternoonTitle(), QLatin1String(c.title));
        // Monday, the first day, sits on the axis opposite the times.
        EXPECT_EQ(c.timeOnTop ? grid().TextMatrix(1, 0) : grid().TextMatrix(0, 1), "Monday");
        // Opened again, the dialog shows what was stored.
        frmFormatTimeTable again(window());
        // The fresh dialog reads the stored format when it is constructed.
        EXPECT_EQ(again.cboAxis->currentIndex(), c.axis);
        EXPECT_EQ(again.cboTimeFormat->currentIndex(), c.clock);
    }
}

TEST_F(FormatTimeTable, CancelStoresNothing)
{
    const auto before = ModMain::ReadTimetableFormat(tt);
    RunDialog([](frmFormatTimeTable& d) {
        // `1 - index` flips each list between 0 and 1, so Cancel discards a real change.
        d.cboAxis->setCurrentIndex(1 - d.cboAxis->currentIndex());
        d.cboTimeFormat->setCurrentIndex(1 - d.cboTimeFormat->currentIndex());
        d.cmdCancel->click();
    });
    EXPECT_EQ(ModMain::ReadTimetableFormat(tt), before);
    EXPECT_EQ(ModMain::Timetable_TimeOnTop, before->timeOnTop);
}

TEST_F(FormatTimeTable, UnknownTimetableLeavesBothListsWithoutChoiceAndStoresFalse)
{
    // No timetable has this ID, so the dialog finds no format to show.
    ModMain::TimetableID = tt + 100;
    frmFormatTimeTable d(window());
    EXPECT_EQ(d.cboAxis->currentIndex(), -1);
    EXPECT_EQ(d.cboTimeFormat->currentIndex(), -1);
    ModMain::TimetableID = tt;
    frmFormatTimeTable shown(window());
    shown.cboAxis->setCurrentIndex(-1);
    shown.cboTimeFormat->setCurrentIndex(-1);
    // With no choice in either list, OK stores false for both: not 12-hour and not time on top.
    shown.cmdOk_Click();
    EXPECT_EQ(ModMain::ReadTimetableFormat(tt), (ModMain::TimetableFormat{false, false}));
}

} // namespace
