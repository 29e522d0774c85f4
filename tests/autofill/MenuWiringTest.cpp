/*
 * Opens a saved project through File, Open Project, then triggers two auto-fill commands and the
 * Define Fill Methods command in turn. For each one it checks that the named modal window appears
 * with the main window as its parent. A modal hook records the window and clicks its Cancel button
 * so that trigger returns. The final check reads the auto-fill cancel flag that these closes leave
 * behind.
 */
#include "editor/ShellFixture.h"
#include "support/Dialogs.h"

#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Tools, Auto Fill, its toolbar button and Tools, Define Fill Methods open
// their windows over the main window.
TEST_F(ShellTest, ToolsCommandsOpenTheAutoFillWindows)
{
    frmMain& w = frmMain::Instance();
    TestProject project;
    AddClassTimetables({QStringLiteral("7B")});
    SchoolBuilder().AddSubject(QStringLiteral("Maths"));
    project.Close();
    {
        // The scripted file list answers the open dialog with the saved project's path. The scope
        // ends the script before any command runs.
        TestDialogs::ScriptedFiles files({project.Path()});
        w.mnuFileOpenProject_Click();
    }
    struct Case {
        QAction* command;
        QString window;
        const char* closeButton;
    };
    const Case cases[] = {
        {Action(QStringLiteral("mnuToolsAutoFill")), QStringLiteral("frmScr_AutoFill_Welcome"), "cmdCancel"},
        {w.ToolBarButton(QStringLiteral("AutoFill")), QStringLiteral("frmScr_AutoFill_Welcome"), "cmdCancel"},
        {Action(QStringLiteral("mnuToolsDefineFillMethods")), QStringLiteral("frmDefineFillMethods"), "cmdCancel"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.command, nullptr);
        QWidget* parent = nullptr;
        bool shown = false;
        // The hook must be armed before trigger, because the modal window blocks until something
        // inside it closes it.
        WhenModal(c.window, [&](QWidget* modal) {
            shown = true;
            parent = modal->parentWidget();
            modal->findChild<QPushButton*>(QString::fromLatin1(c.closeButton))->click();
        });
        c.command->trigger();
        EXPECT_TRUE(shown) << c.window.toStdString();
        EXPECT_EQ(parent, &w);
    }
    // Closing the welcome window with Cancel leaves the auto-fill cancel flag set.
    EXPECT_TRUE(ModMain::AutoFill_Cancel);
}

} // namespace
