// Test entry for widget tests: the program's application object on the
// offscreen platform, settings kept in a temporary folder, the build's
// program folder, and no real message box or file dialog: one a test did
// not script fails the test instead of waiting for a click.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/FatalError.h"
#include "platform/FileDialogSeam.h"
#include "platform/MsgBox.h"
#include "platform/core/AppPath.h"
#include "platform/core/Settings.h"
#include "support/Dialogs.h"
#include "support/TestScreen.h"

namespace {

// Points the offscreen platform at a screen of the size a test file asked
// for, described in a file in `folder`.
void UseRequestedScreen(const QTemporaryDir& folder)
{
    const QSize size = TestScreen::Requested();
    if (size.isEmpty() || qgetenv("QT_QPA_PLATFORM") != "offscreen") return;
    const QString path = folder.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(QStringLiteral(R"({"screens": [{"name": "Test", "x": 0, "y": 0, "width": %1, "height": %2,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(size.width())
                   .arg(size.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir screen;
    UseRequestedScreen(screen);
    PeriodixApplication app(argc, argv);
    QTemporaryDir settings;
    Settings::SetStorageFolder(settings.path());
    AppPath::SetProgramFolder(QStringLiteral(PERIODIX_TEST_PROGRAM_DIR));
    TestDialogs::InstallUnscriptedHandlers();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
