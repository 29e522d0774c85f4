// The table of settings: each is kept under its stored names, reads as its
// default while never stored, and never disturbs another.
#include "platform/core/Settings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using Settings::Setting;

namespace {

// One setting's stored place and default. When underExecutable is set, the executable's name is
// the application key instead of AppKey. section and key are the stored names, and defaultValue is
// what Get returns while nothing is stored.
struct Stored {
    Setting setting;
    bool underExecutable;
    const char* section;
    const char* key;
    const char* defaultValue;
};

// The names other copies of the program and earlier versions have stored.
const Stored kStored[] = {
    {Setting::LastDB, false, "Config", "LastDB", ""},
    {Setting::FirstRun, false, "Config", "FirstRun", "True"},
    {Setting::AllowClashes, false, "Config", "AllowClashes", "False"},
    {Setting::ShowTipsAtStartup, true, "Options", "Show Tips at Startup", "1"},
    {Setting::CurrentTip, true, "Options", "Current Tip", "1"},
    {Setting::WebsiteURL, false, "Config", "WebsiteURL", "https://www.korvane.com/periodix"},
    {Setting::SupportURL, false, "Config", "SupportURL", "https://www.korvane.com/periodix/support"},
};

class SettingsTable : public ::testing::Test {
protected:
    // Each test stores into a fresh temporary folder, so values from another test or run are never
    // read.
    void SetUp() override { Settings::SetStorageFolder(folder.path()); }
    void TearDown() override { Settings::SetStorageFolder(QString()); }

    static QString Raw(const Stored& s)
    {
        const QString app = s.underExecutable ? Settings::ExeName() : Settings::AppKey;
        return Settings::GetSetting(app, QLatin1String(s.section), QLatin1String(s.key), QStringLiteral("<none>"));
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(SettingsTable, EachSettingReadsItsDefaultThenWhatWasSavedUnderItsOwnNames)
{
    // Runs before any Save, so each setting must read as its default.
    for (const Stored& s : kStored) EXPECT_EQ(Settings::Get(s.setting), QString::fromUtf8(s.defaultValue)) << s.key;

    for (const Stored& s : kStored) {
        const QString value = QStringLiteral("value of ") + QLatin1String(s.key);
        Settings::Save(s.setting, value);
        // Save must write under the row's own section and key.
        EXPECT_EQ(Raw(s), value) << s.key;
    }
    // Each kept apart from the others.
    for (const Stored& s : kStored)
        EXPECT_EQ(Settings::Get(s.setting), QStringLiteral("value of ") + QLatin1String(s.key));
}

// Values written with the low-level SaveSetting under each row's names must come back through Get.
TEST_F(SettingsTable, AValueStoredByHandIsReadBack)
{
    for (const Stored& s : kStored) {
        const QString app = s.underExecutable ? Settings::ExeName() : Settings::AppKey;
        Settings::SaveSetting(app, QLatin1String(s.section), QLatin1String(s.key), QStringLiteral("by hand"));
        EXPECT_EQ(Settings::Get(s.setting), QStringLiteral("by hand")) << s.key;
    }
}
