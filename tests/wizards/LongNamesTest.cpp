// A step window keeps its designed size whatever the length of the names it
// lists: a long class name shows elided in the owner step, whole in its drop-down.
#include "StepScript.h"

#include "fixture/School.h"
#include "fixture/TestProject.h"
#include "store/ModMain.h"
#include "wizards/frmScr_CreateTT_Who.h"

#include <QAbstractItemView>
#include <QComboBox>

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
