#include "store/ProjectLock.h"

#include "store/ProjectLockFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

// A lock file is written in one go when it is made; one that still names no
// holder this long after its last write was left so (a crash while it was
// written, a copy tool) and holds nobody.
constexpr qint64 kWritingMs = 5000;

// How far another program got in taking over a lock whose holder ended, as
// the take-over file beside it tells.
ProjectCheck::TakeOver takeOverState(const ProjectLockFile::Info& takeOver)
{
    using ProjectCheck::TakeOver;
    using ProjectLockFile::Holder;
    if (!takeOver.written.isValid()) return TakeOver::None;
    switch (takeOver.HolderState()) {
    case Holder::Running: return TakeOver::Running;
    case Holder::Elsewhere: return TakeOver::Elsewhere;
    case Holder::Nobody:
        if (!takeOver.WrittenLongerAgoThan(ProjectLockFile::kTakeOverWritingMs)) return TakeOver::Starting;
        break;
    case Holder::Ended: break;
    }
    return TakeOver::Left;
}

// Why a lock whose holder ended was not taken over.
ProjectFault leftLockFault(const QString& lockFile)
{
    const QString file = ProjectLock::TakeOverFileName(lockFile);
    const ProjectLockFile::Info takeOver = ProjectLockFile::Read(file);
    return ProjectCheck::LockLeft(lockFile, {file, takeOverState(takeOver), takeOver.pid, takeOver.computer});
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

// Takes the lock now, or takes over one whose holder ended or that names no
// holder. Removing such a lock fails while a program keeps it open, so a
// lock taken meanwhile by another program stays its own.
bool ProjectLock::take()
{
    if (file_->tryLock(0)) return true;
    if (file_->error() != QLockFile::LockFailedError) return false;
    // Qt takes over a lock whose holder ended through a take-over file,
    // which only a second one can take over in turn, and a long project
    // name leaves no room for that: a crash during a take-over would keep
    // the project shut for good. A take-over file its maker left goes here.
    if (ProjectLockFile::RemoveLeftTakeOverFile(TakeOverFileName(file_->fileName())) && file_->tryLock(0)) return true;
    if (file_->error() != QLockFile::LockFailedError) return false;
    const ProjectLockFile::Info lock = ProjectLockFile::Read(file_->fileName());
    if (lock.pid != 0 || !lock.WrittenLongerAgoThan(kWritingMs)) return false;
    return file_->removeStaleLockFile() && file_->tryLock(0);
}

ProjectFault ProjectLock::InUseFault(const QString& projectPath)
{
    const QString lockFile = LockFileName(projectPath);
    const ProjectLockFile::Info lock = ProjectLockFile::Read(lockFile);
    if (lock.HolderState() == ProjectLockFile::Holder::Ended) return leftLockFault(lockFile);
    return ProjectCheck::InUse(lockFile, lock.pid, lock.computer);
}

QString ProjectLock::LockFileName(const QString& projectPath)
{
    return CanonicalPath(projectPath) + QStringLiteral(".lock");
}

QString ProjectLock::TakeOverFileName(const QString& lockFile)
{
    return lockFile + QStringLiteral(".rmlock");
}

QString ProjectLock::CanonicalPath(const QString& path)
{
    const QFileInfo info(path);
    if (const QString resolved = info.canonicalFilePath(); !resolved.isEmpty()) return resolved;
    // A file still to be made: its folder resolved, its own name as given.
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + u'/' + info.fileName();
}
