/*
 * Resolves the program's files against the executable's folder, unless SetProgramFolder has stored
 * a nonempty folder, which every later call then uses.
 */
#include "platform/core/AppPath.h"

#include <QCoreApplication>
#include <QDir>

namespace AppPath {
namespace {
QString& overridden()
{
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder()
{
    return overridden().isEmpty() ? QCoreApplication::applicationDirPath() : overridden();
}

QString File(const QString& name)
{
    return QDir(ProgramFolder()).filePath(name);
}

void SetProgramFolder(const QString& folder)
{
    overridden() = folder;
}

} // namespace AppPath
