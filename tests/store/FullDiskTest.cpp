// On a full disk an open fails at its first write: the lock file or the
// journal. The reason given is then the disk, not the lock or the file.
// A full disk cannot be made here, so the disk's free room is set through
// its seam and the write is made to fail another way.
#include "fixture/DamagedProject.h"
#include "fixture/TestProject.h"
#include "store/DiskSpace.h"
#include "store/Project.h"
#include "store/ProjectLock.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {

// Writes past `bytes` into any file fail while it lives, as on a disk with
// no room left (with a plain error, not the signal that would end the test).
class WritesCappedAt {
public:
    explicit WritesCappedAt(rlim_t bytes) : oldAction_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit capped = old_;
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    WritesCappedAt(const WritesCappedAt&) = delete;
    WritesCappedAt& operator=(const WritesCappedAt&) = delete;
    ~WritesCappedAt()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldAction_);
    }

private:
    rlimit old_{};
    void (*oldAction_)(int);
};

// Room for a lock file, none for the journal's first page.
constexpr rlim_t kRoomForALockOnly = 1024;

class FullDisk : public ::testing::Test {
protected:
    FullDisk() { project.Close(); }
    ~FullDisk() override
    {
        DiskSpace::SetFreeBytes({});
        Project::Close();
    }

    // The disk's free room as the program will read it; records the folders asked about.
    void setFreeBytes(qint64 bytes)
    {
        DiskSpace::SetFreeBytes([this, bytes](const QString& folder) {
            asked << folder;
            return bytes;
        });
    }

    TestProject project;
    QStringList asked;
};

constexpr qint64 kPlentyFree = qint64(10) << 30;
constexpr qint64 kUnknown = -1;

} // namespace

TEST_F(FullDisk, AWriteThatFailsWhileTheDiskIsFullIsRefusedForTheDisk)
{
    // Each write fails while the disk has room too, and then keeps its own
    // reason: a lock that cannot be replaced (a folder stands in its
    // place), a journal that cannot be written.
    const QString lockFile = ProjectLock::LockFileName(project.Path());
    const auto openWithLockBlocked = [&] {
        QDir().mkdir(lockFile);
        const Project::OpenResult opened = Project::Open(project.Path());
        QDir().rmdir(lockFile);
        return opened;
    };
    const auto openWithJournalBlocked = [&] {
        const WritesCappedAt cap(kRoomForALockOnly);
        return Project::Open(project.Path());
    };
    struct Case {
        const char* name;
        std::function<Project::OpenResult()> open;
        Refusal withRoom;
    };
    const Case cases[] = {
        {"the lock cannot be replaced", openWithLockBlocked, Refusal::InUse},
        {"the journal cannot be written", openWithJournalBlocked, Refusal::ReadOnly},
    };
    struct Free {
        qint64 bytes;
        bool full;
    };
    const QByteArray before = DamagedProject::Bytes(project.Path());
    for (const Case& c : cases) {
        for (const Free free : {Free{0, true}, Free{DiskSpace::kRoomForAnOpen - 1, true},
                                Free{DiskSpace::kRoomForAnOpen, false}, Free{kUnknown, false}}) {
            setFreeBytes(free.bytes);
            const Project::OpenResult opened = c.open();
            EXPECT_FALSE(Project::IsOpen()) << c.name << ' ' << free.bytes;
            EXPECT_EQ(opened.fault.refusal, free.full ? Refusal::DiskFull : c.withRoom) << c.name << ' ' << free.bytes;
        }
        EXPECT_EQ(asked.last(), QFileInfo(project.Path()).absolutePath()) << c.name;
    }
    EXPECT_EQ(ProjectCheck::Reason({Refusal::DiskFull, {}}), QStringLiteral("The disk holding the project is full."));
    EXPECT_EQ(DamagedProject::Bytes(project.Path()), before);
}

// The disk is asked only when a write failed: one that still takes the
// writes an open makes opens, whatever its free room.
TEST_F(FullDisk, ADiskThatTakesTheWritesOpensTheProject)
{
    setFreeBytes(0);
    EXPECT_TRUE(Project::Open(project.Path()));
    EXPECT_TRUE(asked.isEmpty());
    setFreeBytes(kPlentyFree);
}
