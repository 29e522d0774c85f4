/*
 * Start-up runs the splash, shows the main window, stores the set-aside LastDB path again, then
 * offers the tip of the day and, on a first run only, the first-run help.
 */
#include "editor/Main.h"

#include "editor/frmMain.h"
#include "editor/frmSplash.h"
#include "platform/core/Settings.h"
#include "store/Common.h"

#include <utility>

namespace ModMain {

namespace LastProject {
namespace {

QString& setAside()
{
    static QString path;
    return path;
}

} // namespace

QString SetAside()
{
    setAside() = Settings::Get(Settings::Setting::LastDB);
    if (!setAside().isEmpty()) Settings::Save(Settings::Setting::LastDB, QString());
    return setAside();
}

void NameAgain()
{
    if (setAside().isEmpty()) return;
    // std::exchange empties the stored path, so a second call does nothing.
    Settings::Save(Settings::Setting::LastDB, std::exchange(setAside(), QString()));
}

} // namespace LastProject

void Main()
{
    {
        // Scoped so the splash dialog is destroyed before the main window is shown.
        frmSplash splash;
        splash.exec();
    }
    frmMain::Instance().show();
    LastProject::NameAgain();

    if (Common::ToLong(Settings::Get(Settings::Setting::ShowTipsAtStartup)) != 0)
        frmMain::Instance().mnuHelpTipOfTheDay_Click();

    if (Common::ToBool(Settings::Get(Settings::Setting::FirstRun))) {
        Settings::Save(Settings::Setting::FirstRun, QStringLiteral("False"));
        frmMain::Instance().FirstRun();
    }
}

} // namespace ModMain
