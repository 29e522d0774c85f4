#pragma once

#include <QString>

// Per-user settings, addressed as application, section and key.
namespace Settings {

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value);

// Keeps every application's settings as "<appName>.ini" in this folder
// instead of the user's configuration folder; tests point it at a
// temporary folder. An empty folder restores the default.
void SetStorageFolder(const QString& folder);

// The application key of the program's own settings, and the name of its
// executable, under which the tip of the day keeps its options.
inline const QString AppKey = QStringLiteral("Periodix");
QString ExeName();

} // namespace Settings
