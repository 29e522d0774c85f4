// The getting-started help that the user asks for on the first run stays
// usable while the New Project wizard that follows is open, and beside it.
#include "ShellFixture.h"

#include "editor/Main.h"
#include "platform/HelpWindow.h"
#include "platform/MsgBox.h"
#include "store/Project.h"
#include "support/Dialogs.h"

#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <vector>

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

namespace {

// The step window's buttons, in global coordinates: those shown.
std::vector<QRect> ShownButtons(const QWidget& step)
{
    std::vector<QRect> buttons;
    for (const char* name : {"cmdBack", "cmdNext", "cmdCancel"}) {
        const auto* b = step.findChild<QPushButton*>(QLatin1String(name));
        if (b && b->isVisible()) buttons.emplace_back(b->mapToGlobal(QPoint(0, 0)), b->size());
    }
    return buttons;
}

// Never over a button of the step; beside the step wherever one side of
// it has room for the help. True when it had room.
bool ExpectHelpBesideStep(const QWidget& step)
{
    const HelpWindow* help = HelpWindow::Current();
    EXPECT_NE(help, nullptr);
    if (!help) return false;
    const QRect frame = help->frameGeometry();
    const QRect area = step.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(frame)) << step.objectName().toStdString();
    const std::vector<QRect> buttons = ShownButtons(step);
    EXPECT_FALSE(buttons.empty());
    for (const QRect& b : buttons) EXPECT_FALSE(frame.intersects(b)) << step.objectName().toStdString();
    const QRect s = step.frameGeometry();
    const int narrowest = 320 + frame.width() - help->width();
    const bool room = std::max(s.left() - area.left(), area.right() - s.right()) >= narrowest;
    if (room) {
        EXPECT_TRUE(frame.right() < s.left() || frame.left() > s.right()) << step.objectName().toStdString();
        EXPECT_TRUE(frame.bottom() >= s.top() && frame.top() <= s.bottom()) << "level with the step";
    }
    return room;
}

// Set for the run of the program's own tests on a wide screen.
constexpr char kWideRun[] = "PERIODIX_WIDE_SCREEN_RUN";

} // namespace

// The help asked for on the first run: beside each step of the New Project
// wizard where the screen has room, and never over the step's buttons.
TEST_F(ShellTest, TheTutorialOpensBesideTheWizardClearOfItsButtons)
{
    SetShowTips(QStringLiteral("0"));
    TestDialogs::ScriptedBoxes boxes({MsgBox::vbYes});
    QTemporaryDir dir;
    TestDialogs::ScriptedFiles files({dir.filePath(QStringLiteral("school.PRDX"))});
    std::vector<bool> room;
    WhenModal(QStringLiteral("frmScr_Project_Welcome"), [&](QWidget* step) {
        room.push_back(ExpectHelpBesideStep(*step));
        step->findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
    });
    WhenModal(QStringLiteral("frmScr_Project_DOW"), [&](QWidget* step) {
        room.push_back(ExpectHelpBesideStep(*step));
        step->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    ModMain::Main();
    EXPECT_EQ(room.size(), 2u);
    if (qEnvironmentVariableIsSet(kWideRun)) {
        EXPECT_EQ(room, std::vector<bool>(room.size(), true));
    }
    delete HelpWindow::Current();
    Project::Close(); // before its folder goes
}

// The test above again, in a program of its own whose screen has room
// beside the wizard (the offscreen screen has none).
TEST(FirstRunHelp, OnAWideScreenTheTutorialLiesBesideTheWizard)
{
    if (qEnvironmentVariableIsSet(kWideRun)) GTEST_SKIP() << "this is the wide run";
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1280, "height": 1024}]})");
    config.close();
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config.fileName());
    env.insert(QLatin1String(kWideRun), QStringLiteral("1"));
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=ShellTest.TheTutorialOpensBesideTheWizardClearOfItsButtons")});
    ASSERT_TRUE(run.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(run.readAll());
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}
