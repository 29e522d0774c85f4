#include "store/Project.h"

#include "store/ModMain.h"

#include <QFileInfo>

namespace Project {

bool Open(const QString& path)
{
    return ModMain::SQLite().DBOpen(path, 0);
}

void Close()
{
    ModMain::SQLite().DBClose();
}

bool IsOpen()
{
    return ModMain::SQLite().IsDBOpen();
}

QString FileName()
{
    return ModMain::SQLite().GetDBFilename();
}

QString Folder()
{
    return IsOpen() ? QFileInfo(FileName()).absolutePath() : QString();
}

} // namespace Project
