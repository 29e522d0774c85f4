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
    if (storageFolder().isEmpty())
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                           AppKey, appName);
    return std::make_unique<QSettings>(QDir(storageFolder()).filePath(appName + QStringLiteral(".ini")),
                                       QSettings::IniFormat);
}

QString path(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    return open(appName)->value(path(section, key), defaultValue).toString();
}

void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value)
{
    auto s = open(appName);
    s->setValue(path(section, key), value);
    s->sync();
}

void SetStorageFolder(const QString& folder)
{
    storageFolder() = folder;
}

QString ExeName()
{
    const QString path = QCoreApplication::applicationFilePath();
    return path.isEmpty() ? QStringLiteral("periodix") : QFileInfo(path).completeBaseName();
}

} // namespace Settings
