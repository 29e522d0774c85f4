#pragma once

#include <QString>

// Per-user settings, addressed as application, section and key.
namespace Settings {

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value);

// Keeps every application's settings as "<appName>.ini" in this folder
// instead of the user's configuration folder; tests point it at a
// temporary folder. An empty folder restores the default.
void SetStorageFolder(const QString& folder);

// The application key of the program's own settings, and the name of its
// executable, under which the tip of the day keeps its options.
inline const QString AppKey = QStringLiteral("Periodix");
QString ExeName();

// Every setting the program keeps, each read and written through the table
// below by its name here.
enum class Setting {
    LastDB, // the project open at the last orderly exit
    FirstRun, // "True" until the first start has been offered the tutorial
    AllowClashes, // the clash question's remembered check box, "True" or "False"
    ShowTipsAtStartup, // "1": the tip of the day opens at start-up
    CurrentTip, // the number of the tip shown last
    WebsiteURL, // the maker's home page
    SupportURL, // the maker's support page
};

// Where a setting is kept and what it reads as while never stored.
struct SettingPlace {
    enum class Application { Program, Executable }; // under AppKey, or under ExeName()
    Application application;
    const char* section;
    const char* key;
    const char* defaultValue;
};
const SettingPlace& PlaceOf(Setting setting);

QString Get(Setting setting);
void Save(Setting setting, const QString& value);

} // namespace Settings
