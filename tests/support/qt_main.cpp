// Test entry for widget tests: the program's application object on the
// offscreen platform, settings kept in a temporary folder, the build's
// program folder, and no real message box or file dialog: one a test did
// not script fails the test instead of waiting for a click.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/FatalError.h"
#include "platform/FileDialogSeam.h"
#include "platform/MsgBox.h"
#include "platform/core/AppPath.h"
#include "platform/core/Settings.h"
#include "support/Dialogs.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    PeriodixApplication app(argc, argv);
    QTemporaryDir settings;
    Settings::SetStorageFolder(settings.path());
    AppPath::SetProgramFolder(QStringLiteral(PERIODIX_TEST_PROGRAM_DIR));
    TestDialogs::InstallUnscriptedHandlers();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
