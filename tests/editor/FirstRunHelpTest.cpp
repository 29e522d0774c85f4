// The getting-started help that the user asks for on the first run stays
// usable while the New Project wizard that follows is open.
#include "ShellFixture.h"

#include "editor/Main.h"
#include "platform/HelpWindow.h"
#include "platform/MsgBox.h"
#include "support/Dialogs.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

TEST_F(ShellTest, TheTutorialTakesClicksWhileTheNewProjectWizardIsOpen)
{
    SetShowTips(QStringLiteral("0"));
    TestDialogs::ScriptedBoxes boxes({MsgBox::vbYes});
    int tabAfterClick = -1;
    WhenModal(QStringLiteral("frmScr_Project_Welcome"), [&](QWidget* step) {
        HelpWindow* help = HelpWindow::Current();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        auto* tabs = help->findChild<QTabWidget*>(QStringLiteral("tabHelp"));
        ASSERT_NE(tabs, nullptr);
        QTabBar* bar = tabs->tabBar();
        // Through the window system, which holds back input from windows a modal one blocks.
        const QPoint index = bar->mapTo(help, bar->tabRect(1).center());
        QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {}, index);
        tabAfterClick = tabs->currentIndex();
        step->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    ModMain::Main();
    EXPECT_EQ(tabAfterClick, 1);
    delete HelpWindow::Current();
}
