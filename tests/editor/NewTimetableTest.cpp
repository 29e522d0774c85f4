// File, New Timetable and the toolbar's New button: the Create Timetable
// wizard for a free choice of class, and the new timetable shown at once.
#include "DisplayFixture.h"

#include "store/CreateTimetable.h"
#include "support/Dialogs.h"
#include "wizards/StepScript.h"
#include "wizards/frmScr_CreateTT_Who.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

namespace {

using NewTimetable = DisplayTest;

TEST_F(NewTimetable, NewButtonCreatesANamedClassTimetableAndShowsIt)
{
    const int32_t other = school.AddClassTimetable(school.AddClass(QStringLiteral("8B")));
    window().LoadTimetable(other);
    // Left over from an earlier run: New starts from a class of the user's choice.
    ModMain::WizardType = QStringLiteral("Tutor");
    ModMain::WizardWhoID = 5;
    const auto typeNewClass = On<frmScr_CreateTT_Who>([](frmScr_CreateTT_Who& s) {
        EXPECT_EQ(s.cboWho->currentText(), "8B - Already created");
        s.txtWho->setText(QStringLiteral("7A"));
        s.cmdNext->click();
    });
    StepScript steps({Next(), Next(), typeNewClass, Next()});
    window().ToolBar_ButtonClick(QStringLiteral("New"));

    const auto choices = ModMain::ClassChoices();
    ASSERT_EQ(choices.front().name, "7A");
    const int32_t created = ModMain::FindTimetableOf(QStringLiteral("Class"), choices.front().id);
    ASSERT_NE(created, 0);
    EXPECT_EQ(ModMain::TimetableID, created);
    EXPECT_EQ(window().windowTitle(), "Periodix - Class 7A");
    EXPECT_EQ(grid().TextMatrix(1, 0), "Monday");
    EXPECT_EQ(grid().TextMatrix(0, 1), "8:00 - 9:00");
    EXPECT_EQ(window().ToolBarTimetableMenu()->actions().size(), 2);
}

} // namespace
