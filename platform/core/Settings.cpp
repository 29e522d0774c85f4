/*
 * Maps each Setting to a fixed row of application, section, key and default, and reads or writes
 * it through QSettings in INI format. Each call opens its own QSettings for the named application.
 * Where SetStorageFolder gave a folder, each application's file is "<appName>.ini" in that folder;
 * otherwise Qt's per-user location is used.
 */
#include "platform/core/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace Settings {
namespace {

QString& storageFolder()
{
    static QString folder;
    return folder;
}

std::unique_ptr<QSettings> open(const QString& appName)
{
    // In the per-user form AppKey is the organisation and appName the application.
    if (storageFolder().isEmpty())
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, AppKey, appName);
    return std::make_unique<QSettings>(QDir(storageFolder()).filePath(appName + QStringLiteral(".ini")),
                                       QSettings::IniFormat);
}

QString path(const QString& section, const QString& key)
{
    // Section and key join as a QSettings group path; "Config" and "LastDB" give "Config/LastDB".
    return section + QLatin1Char('/') + key;
}

using App = SettingPlace::Application;

// The one table of settings, in the order of the enumeration.
constexpr SettingPlace kSettings[] = {
    {App::Program, "Config", "LastDB", ""},
    {App::Program, "Config", "FirstRun", "True"},
    {App::Program, "Config", "AllowClashes", "False"},
    {App::Executable, "Options", "Show Tips at Startup", "1"},
    {App::Executable, "Options", "Current Tip", "1"},
    {App::Program, "Config", "WebsiteURL", "https://www.korvane.com/periodix"},
    {App::Program, "Config", "SupportURL", "https://www.korvane.com/periodix/support"},
};

QString applicationOf(const SettingPlace& place)
{
    // Program rows are stored under AppKey, Executable rows under the executable's base name.
    return place.application == App::Program ? AppKey : ExeName();
}

} // namespace

const SettingPlace& PlaceOf(Setting setting)
{
    // Indexes by the enumerator's value, so the table must keep the enumeration's order and count.
    // CurrentTip, the fifth enumerator, reads row 4.
    return kSettings[size_t(setting)];
}

QString Get(Setting setting)
{
    const SettingPlace& place = PlaceOf(setting);
    return GetSetting(applicationOf(place), QLatin1String(place.section), QLatin1String(place.key),
                      QString::fromUtf8(place.defaultValue));
}

void Save(Setting setting, const QString& value)
{
    const SettingPlace& place = PlaceOf(setting);
    SaveSetting(applicationOf(place), QLatin1String(place.section), QLatin1String(place.key), value);
}

QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& defaultValue)
{
    return open(appName)->value(path(section, key), defaultValue).toString();
}

void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value)
{
    auto s = open(appName);
    s->setValue(path(section, key), value);
    // Writes the value to storage at once rather than leaving it pending.
    s->sync();
}

void SetStorageFolder(const QString& folder)
{
    storageFolder() = folder;
}

QString ExeName()
{
    const QString path = QCoreApplication::applicationFilePath();
    // Falls back to a fixed name when Qt reports no executable path.
    return path.isEmpty() ? QStringLiteral("periodix") : QFileInfo(path).completeBaseName();
}

} // namespace Settings
