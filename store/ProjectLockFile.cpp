#include "store/ProjectLockFile.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ProjectLockFile {
namespace {

// A lock file holds a few short lines; anything past this is no lock's.
constexpr qint64 kLockFileBytes = 4096;

Info parseLockFile(const QByteArray& text, const QDateTime& written)
{
    Info info;
    info.written = written;
    const QList<QByteArray> lines = text.split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).toLongLong(&ok);
    if (!ok || pid <= 0) return info;
    info.pid = pid;
    info.program = QString::fromUtf8(lines.value(1));
    info.computer = QString::fromUtf8(lines.value(2));
    info.machineId = lines.value(3);
    info.bootId = lines.value(4);
    return info;
}

// The machine's id, where the file has it, outlives a change of the computer's name.
bool onThisComputer(const Info& info)
{
    if (!info.machineId.isEmpty()) return info.machineId == QSysInfo::machineUniqueId();
    return info.computer.isEmpty() || info.computer == QSysInfo::machineHostName();
}

bool writtenBeforeThisBoot(const Info& info)
{
    return !info.bootId.isEmpty() && info.bootId != QSysInfo::bootUniqueId();
}

// The program running as `pid`; "" when it cannot be seen (another user's process).
QString programOfProcess(qint64 pid)
{
    QString target = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    const QString deleted = QStringLiteral(" (deleted)"); // a program replaced while it runs
    if (target.endsWith(deleted)) target.chop(deleted.size());
    return QFileInfo(target).fileName();
}

// Whether the holder a file of this computer names still runs. A process id
// is given again once its process has ended: run by another program, it no
// longer names the holder. A process that cannot be seen is taken to run.
bool holderRuns(const Info& info)
{
    if (info.pid > std::numeric_limits<pid_t>::max()) return false;
    if (::kill(pid_t(info.pid), 0) == -1 && errno == ESRCH) return false;
    const QString program = programOfProcess(info.pid);
    return program.isEmpty() || program == QFileInfo(info.program).fileName();
}

// Closes a file descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }

private:
    int fd_;
};

// Whether `fd` is still the file `name` names, not one removed meanwhile
// and made again.
bool stillNamed(int fd, const QByteArray& name)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::stat(name.constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
}

Info readFrom(QFile& file)
{
    return parseLockFile(file.read(kLockFileBytes), file.fileTime(QFileDevice::FileModificationTime));
}

Info readOpenFile(int fd)
{
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) return {};
    return readFrom(file);
}

bool leftBehind(const Info& takeOver)
{
    switch (takeOver.HolderState()) {
    case Holder::Ended: return true;
    case Holder::Nobody: return takeOver.WrittenLongerAgoThan(kTakeOverWritingMs);
    case Holder::Running:
    case Holder::Elsewhere: return false;
    }
    return false;
}

} // namespace

Holder Info::HolderState() const
{
    if (pid <= 0) return Holder::Nobody;
    if (!onThisComputer(*this)) return Holder::Elsewhere;
    if (writtenBeforeThisBoot(*this) || !holderRuns(*this)) return Holder::Ended;
    return Holder::Running;
}

bool Info::WrittenLongerAgoThan(qint64 ms) const
{
    return written.isValid() && qAbs(written.msecsTo(QDateTime::currentDateTime())) > ms;
}

Info Read(const QString& file)
{
    QFile lock(file);
    if (!lock.open(QIODevice::ReadOnly)) return {};
    return readFrom(lock);
}

bool RemoveLeftTakeOverFile(const QString& file)
{
    const QByteArray name = QFile::encodeName(file);
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) return false;
    // Its maker holds this lock on it until done, as Qt does: a file in use
    // is never removed, and while this program holds it nobody else removes
    // the file, so the one judged below is the one removed.
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0 || !stillNamed(fd.Get(), name)) return false;
    if (!leftBehind(readOpenFile(fd.Get()))) return false;
    return ::unlink(name.constData()) == 0;
}

} // namespace ProjectLockFile
