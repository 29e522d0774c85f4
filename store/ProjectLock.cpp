#include "store/ProjectLock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

// A lock file is written in one go when it is made; one that still names no
// holder this long after its last write was left so (a crash while it was
// written, a copy tool) and holds nobody.
constexpr qint64 kWritingMs = 5000;

struct Holder {
    qint64 pid = 0;
    QString computer;
    QString program;
};

// The holder a lock file names; pid 0 when it names none.
Holder holderOf(const QLockFile& file)
{
    Holder holder;
    if (!file.getLockInfo(&holder.pid, &holder.computer, &holder.program)) holder.pid = 0;
    return holder;
}

// Either way round: a clock set wrong moves the time into the future.
bool writtenLongAgo(const QString& lockFile)
{
    const QDateTime written = QFileInfo(lockFile).lastModified();
    return written.isValid() && qAbs(written.msecsTo(QDateTime::currentDateTime())) > kWritingMs;
}

} // namespace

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
    if (take()) {
        state_ = State::Held;
        return;
    }
    state_ = file_->error() == QLockFile::LockFailedError ? State::InUse : State::CannotWrite;
    file_.reset();
}

// Takes the lock now, or takes over one that names no holder. Removing such
// a lock fails while a program keeps it open, so a lock taken meanwhile by
// another program stays its own.
bool ProjectLock::take()
{
    if (file_->tryLock(0)) return true;
    if (file_->error() != QLockFile::LockFailedError) return false;
    if (holderOf(*file_).pid != 0 || !writtenLongAgo(file_->fileName())) return false;
    return file_->removeStaleLockFile() && file_->tryLock(0);
}

ProjectFault ProjectLock::InUseFault(const QString& projectPath)
{
    const QString lockFile = LockFileName(projectPath);
    const Holder holder = holderOf(QLockFile(lockFile));
    return ProjectCheck::InUse(lockFile, holder.pid, holder.computer);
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
