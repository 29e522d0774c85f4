#include "editor/Main.h"

#include "editor/frmMain.h"
#include "editor/frmSplash.h"
#include "platform/core/Settings.h"
#include "store/Common.h"

namespace ModMain {

void Main()
{
    {
        frmSplash splash;
        splash.exec();
    }
    frmMain::Instance().show();

    if (Common::ToLong(Settings::Get(Settings::Setting::ShowTipsAtStartup)) != 0)
        frmMain::Instance().mnuHelpTipOfTheDay_Click();

    if (Common::ToBool(Settings::Get(Settings::Setting::FirstRun))) {
        Settings::Save(Settings::Setting::FirstRun, QStringLiteral("False"));
        frmMain::Instance().FirstRun();
    }
}

} // namespace ModMain
