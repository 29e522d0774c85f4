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

    const QString showTips = Settings::GetSetting(Settings::ExeName(), QStringLiteral("Options"),
                                                  QStringLiteral("Show Tips at Startup"), QStringLiteral("1"));
    if (Common::ToLong(showTips) != 0) frmMain::Instance().mnuHelpTipOfTheDay_Click();

    const QString firstRun = Settings::GetSetting(Settings::AppKey, QStringLiteral("Config"),
                                                  QStringLiteral("FirstRun"), QStringLiteral("True"));
    if (Common::ToBool(firstRun)) {
        Settings::SaveSetting(Settings::AppKey, QStringLiteral("Config"), QStringLiteral("FirstRun"),
                              QStringLiteral("False"));
        frmMain::Instance().FirstRun();
    }
}

} // namespace ModMain
