#include "store/Project.h"

#include "store/DiskSpace.h"
#include "store/ModMain.h"
#include "store/ProjectLock.h"

#include <QFileInfo>

namespace Project {
namespace {

// The mark of the open (or reserved) project.
ProjectLock& held()
{
    static ProjectLock lock;
    return lock;
}

bool reservedFor(const QString& path)
{
    const ProjectLock& lock = held();
    return lock.Status() == ProjectLock::State::Held
        && lock.ProjectPath() == ProjectLock::CanonicalPath(path);
}

} // namespace

OpenResult Reserve(const QString& path)
{
    Close();
    // Refused before anything is made: no lock, no journal, no copy.
    if (ProjectFault fault = ProjectCheck::RoomForWorkingFiles(ProjectLock::CanonicalPath(path))) return {fault};
    ProjectLock lock(path);
    // On a full disk a stale lock cannot be replaced nor a new one written:
    // the disk, not another program, keeps the project shut.
    if (lock.Status() != ProjectLock::State::Held && DiskSpace::IsFull(QFileInfo(path).absolutePath()))
        return {{Refusal::DiskFull, {}}};
    if (lock.Status() == ProjectLock::State::InUse) return {ProjectLock::InUseFault(path)};
    // A lock file that cannot be made (a read-only folder) leaves the file
    // unmarked: whether it can be written is for the file itself to show.
    held() = std::move(lock);
    return {};
}

OpenResult Open(const QString& path)
{
    auto& db = ModMain::SQLite();
    if (!reservedFor(path)) {
        if (!clsSQLite::FileExist(path)) {
            Close();
            return {{Refusal::Missing, {}}};
        }
        if (const OpenResult reserved = Reserve(path); !reserved) return reserved;
    }
    db.DBClose();
    if (db.DBOpen(path, 0)) return {};
    held() = ProjectLock();
    return {db.OpenFault()};
}

QString RefusalMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("Unable to open project file ") + path + QStringLiteral(".\r\n") + reason
        + QStringLiteral("\r\n0");
}

void Close()
{
    ModMain::SQLite().DBClose();
    held() = ProjectLock();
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
