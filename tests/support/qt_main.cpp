// Test entry for widget tests: an offscreen QApplication, settings kept in a
// temporary folder, and the build's program folder.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/core/AppPath.h"
#include "platform/core/Settings.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    Settings::SetStorageFolder(settings.path());
    AppPath::SetProgramFolder(QStringLiteral(PERIODIX_TEST_PROGRAM_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
