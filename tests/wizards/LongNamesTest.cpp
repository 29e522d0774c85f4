// A step window keeps its designed size whatever the length of the names it
// lists: a long class name shows elided in the owner step, whole in its drop-down.
#include "StepScript.h"

#include "fixture/School.h"
#include "fixture/TestProject.h"
#include "store/ModMain.h"
#include "support/ShownTip.h"
#include "wizards/StepControls.h"
#include "wizards/frmScr_CreateTT_Who.h"
#include "wizards/frmScr_Project_CustomDOW.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

namespace {

// The owner step's width with the project's classes as they stand.
int OwnerStepWidth(StubMainWindow& main)
{
    frmScr_CreateTT_Who step(main.Window());
    step.show();
    const int width = step.width();
    step.close();
    return width;
}

} // namespace

TEST(LongNames, TheOwnerStepKeepsItsSizeAndItsListShowsTheNameWholeInTheDropDown)
{
    ModMain::ResetGlobals();
    TestProject project;
    SchoolBuilder school;
    StubMainWindow main;
    school.AddClass(QStringLiteral("7A"));
    const int designed = OwnerStepWidth(main);

    const QString longName = QStringLiteral("Advanced Mathematics and Further Sciences ").repeated(2).trimmed(); // wider than the list, narrower than the screen;
    school.AddClass(longName);
    EXPECT_EQ(OwnerStepWidth(main), designed);

    frmScr_CreateTT_Who step(main.Window());
    step.show();
    QComboBox& list = *step.cboWho;
    const int entry = list.findText(longName);
    ASSERT_NE(entry, -1); // the entry keeps the whole name
    list.setCurrentIndex(entry);
    EXPECT_LT(list.width(), list.fontMetrics().horizontalAdvance(longName));
    list.showPopup();
    EXPECT_GE(list.view()->width(), list.fontMetrics().horizontalAdvance(longName));
    list.hidePopup();
    ModMain::ResetGlobals();
}

// New Project's own days: a day too long for the list shows shortened,
// whole in its tip, and is kept whole.
TEST(LongNames, TheOwnDaysListShortensALongDayWithItsTip)
{
    frmScr_Project_CustomDOW step;
    step.show();
    const QString longDay = QStringLiteral("MondayInTheFirstWeekOfTerm").repeated(8);
    for (const QString& day : {QStringLiteral("Monday"), longDay}) {
        step.txtAdd->setText(day);
        step.cmdAdd_Click();
    }
    QListWidget& list = *step.lstDOW;
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    EXPECT_LE(list.visualItemRect(list.item(1)).right(), list.viewport()->width());
    EXPECT_FALSE(HoverTip(*list.viewport(), list.visualItemRect(list.item(0)).center()).shown);
    EXPECT_EQ(HoverTip(*list.viewport(), list.visualItemRect(list.item(1)).center()).lines.join(QString()), longDay);
    EXPECT_EQ(StepControls::Entries(list), (std::vector<QString>{QStringLiteral("Monday"), longDay}));
}
