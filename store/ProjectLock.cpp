#include "store/ProjectLock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

ProjectLock::ProjectLock() = default;
ProjectLock::ProjectLock(ProjectLock&&) noexcept = default;
ProjectLock& ProjectLock::operator=(ProjectLock&&) noexcept = default;
ProjectLock::~ProjectLock() = default;

ProjectLock::ProjectLock(const QString& projectPath)
    : file_(std::make_unique<QLockFile>(LockFileName(projectPath))), projectPath_(CanonicalPath(projectPath))
{
    // A project stays open for hours: only a holder that no longer runs
    // makes a lock stale, never its age.
    file_->setStaleLockTime(0);
    if (file_->tryLock(0)) {
        state_ = State::Held;
        return;
    }
    state_ = file_->error() == QLockFile::LockFailedError ? State::InUse : State::CannotWrite;
    file_.reset();
}

QString ProjectLock::LockFileName(const QString& projectPath)
{
    return CanonicalPath(projectPath) + QStringLiteral(".lock");
}

QString ProjectLock::CanonicalPath(const QString& path)
{
    const QFileInfo info(path);
    if (const QString resolved = info.canonicalFilePath(); !resolved.isEmpty()) return resolved;
    // A file still to be made: its folder resolved, its own name as given.
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + u'/' + info.fileName();
}
