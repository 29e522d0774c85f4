// Test entry for widget-free tests: a QCoreApplication for the program's
// folder and settings, and settings kept in a temporary folder.
#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/core/AppPath.h"
#include "platform/core/Settings.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir settings;
    Settings::SetStorageFolder(settings.path());
    AppPath::SetProgramFolder(QStringLiteral(PERIODIX_TEST_PROGRAM_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
