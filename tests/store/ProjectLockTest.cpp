// One program per project: an open project is marked in use, and another
// program's mark refuses it.
#include "store/ProjectLock.h"
#include "fixture/DamagedProject.h"
#include "fixture/TestProject.h"
#include "store/ModMain.h"
#include "store/Project.h"
#include "store/ProjectLockFile.h"
#include "support/OtherProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A project file on disk, closed.
struct ClosedProject {
    ClosedProject() { project.Close(); }
    TestProject project;
    const QString& Path() const { return project.Path(); }
};

// Writes `bytes` into the project's lock file, last written `age` seconds ago.
void writeLock(const QString& projectPath, const QByteArray& bytes, int age)
{
    OtherProgram::LeaveFile(ProjectLock::LockFileName(projectPath), bytes, age);
}

constexpr int kLongAgo = 60;

QString lockFileOf(const QString& projectPath)
{
    return QDir::toNativeSeparators(ProjectLock::LockFileName(projectPath));
}

} // namespace

TEST(ProjectLock, AProjectOpenInAnotherProgramIsRefusedAndLeftAsItWas)
{
    ClosedProject p;
    OtherProgram other(p.Path());
    const QByteArray before = DamagedProject::Bytes(p.Path());
    const Project::OpenResult opened = Project::Open(p.Path());
    EXPECT_FALSE(opened);
    EXPECT_EQ(opened.fault.refusal, Refusal::InUse);
    // The reason names the lock file and its holder, so a user can tell a
    // second program here from a lock another computer left.
    EXPECT_EQ(opened.Reason(),
              QStringLiteral("The project is in use: another Periodix program has it open. Its lock file \"")
                  + lockFileOf(p.Path()) + QStringLiteral("\" is held by process ") + QString::number(other.Pid())
                  + QStringLiteral(" on computer ") + QSysInfo::machineHostName() + u'.');
    EXPECT_FALSE(Project::IsOpen());
    EXPECT_EQ(DamagedProject::Bytes(p.Path()), before);

    // Once the other program has let go, the project opens and is ours.
    other.Exit();
    ASSERT_TRUE(Project::Open(p.Path()));
    EXPECT_FALSE(OtherProgram::CouldTakeLock(p.Path()));
    Project::Close();
    EXPECT_TRUE(OtherProgram::CouldTakeLock(p.Path()));
}

TEST(ProjectLock, ALockLeftByAProgramThatNoLongerRunsIsTakenOver)
{
    ClosedProject p;
    OtherProgram crashed(p.Path());
    crashed.Kill();
    ASSERT_TRUE(QFile::exists(ProjectLock::LockFileName(p.Path())));
    EXPECT_TRUE(Project::Open(p.Path()));
    EXPECT_FALSE(OtherProgram::CouldTakeLock(p.Path()));
    Project::Close();
    EXPECT_FALSE(QFile::exists(ProjectLock::LockFileName(p.Path())));
}

TEST(ProjectLock, OnlyTheOpenProjectIsMarked)
{
    ClosedProject a, b;
    ASSERT_TRUE(Project::Open(a.Path()));
    // Opening another gives up the first.
    ASSERT_TRUE(Project::Open(b.Path()));
    EXPECT_TRUE(OtherProgram::CouldTakeLock(a.Path()));
    EXPECT_FALSE(OtherProgram::CouldTakeLock(b.Path()));
    // A refused file keeps no mark; the project open before was closed for it.
    QFile::resize(a.Path(), 100);
    EXPECT_FALSE(Project::Open(a.Path()));
    EXPECT_FALSE(QFile::exists(ProjectLock::LockFileName(a.Path())));
    EXPECT_FALSE(Project::IsOpen());
    EXPECT_TRUE(OtherProgram::CouldTakeLock(b.Path()));
}

TEST(ProjectLock, OneFileNamedTwoWaysHasOneMark)
{
    ClosedProject p;
    const QString other = p.project.Folder() + QStringLiteral("/../") + QFileInfo(p.project.Folder()).fileName()
        + QStringLiteral("/Test School.prdx");
    ASSERT_TRUE(QFile::link(p.Path(), p.project.Folder() + QStringLiteral("/link.prdx")));
    EXPECT_EQ(ProjectLock::LockFileName(other), ProjectLock::LockFileName(p.Path()));
    EXPECT_EQ(ProjectLock::LockFileName(p.project.Folder() + QStringLiteral("/link.prdx")),
              ProjectLock::LockFileName(p.Path()));
}

// What a crash while the lock was written, or a copy tool, leaves: a lock
// file that names no holder. Once it is no longer being written it holds
// nobody, and the project opens.
TEST(ProjectLock, ALockThatNamesNoHolderIsTakenOverOnceNoLongerWritten)
{
    for (const QByteArray& left : {QByteArray(), QByteArray("\x01\x7fgarbled\nnot a lock\n")}) {
        ClosedProject p;
        writeLock(p.Path(), left, kLongAgo);
        EXPECT_TRUE(Project::Open(p.Path())) << left.toStdString();
        EXPECT_FALSE(OtherProgram::CouldTakeLock(p.Path())) << left.toStdString();
        Project::Close();
        EXPECT_FALSE(QFile::exists(ProjectLock::LockFileName(p.Path()))) << left.toStdString();
    }
}

// Locks that are not taken over: one being written this moment, one that a
// running program holds though its text was spoilt, one that names a
// program on another computer (whether that runs cannot be seen from here).
TEST(ProjectLock, ALockThatMayStillBeHeldKeepsTheProjectShut)
{
    struct Case {
        const char* name;
        QByteArray text;
        int age;
        bool heldByARunningProgram;
        QString holder; // how the reason ends after the lock file's name
    };
    const Case cases[] = {
        {"being written", "garbled", 0, false, {}},
        {"garbled under a running holder", "garbled", kLongAgo, true, {}},
        {"from another computer", "4242\nperiodix\nlab-pc-7\n", kLongAgo, false,
         QStringLiteral(" is held by process 4242 on computer lab-pc-7.")},
    };
    for (const Case& c : cases) {
        ClosedProject p;
        std::optional<OtherProgram> running;
        if (c.heldByARunningProgram) running.emplace(p.Path());
        writeLock(p.Path(), c.text, c.age);
        const QString lockFile = ProjectLock::LockFileName(p.Path());
        const QByteArray lockBefore = DamagedProject::Bytes(lockFile);

        const Project::OpenResult opened = Project::Open(p.Path());
        EXPECT_EQ(opened.fault.refusal, Refusal::InUse) << c.name;
        EXPECT_FALSE(Project::IsOpen()) << c.name;
        const QString named = u'"' + QDir::toNativeSeparators(lockFile) + u'"';
        EXPECT_EQ(opened.Reason(), QStringLiteral("The project is in use: another Periodix program has it open. ")
                                       + (c.holder.isEmpty() ? QStringLiteral("Its lock file is ") + named + u'.'
                                                             : QStringLiteral("Its lock file ") + named + c.holder))
            << c.name;
        EXPECT_EQ(DamagedProject::Bytes(lockFile), lockBefore) << c.name;
    }
}

// A path is shown as it stands whatever it holds: a "%1" in a folder's name
// is no place for the process number to go.
TEST(ProjectLock, TheInUseReasonShowsAPathHoldingPercentSignsAsItStands)
{
    for (const QString& folder : {QStringLiteral("Year 10%1 plans"), QStringLiteral("Staff %2 share 100%")}) {
        ClosedProject p;
        const QString dir = p.project.Folder() + u'/' + folder;
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + QStringLiteral("/School.prdx");
        ASSERT_TRUE(QFile::copy(p.Path(), path));
        writeLock(path, "4242\nperiodix\nlab-pc-7\n", kLongAgo);

        const Project::OpenResult opened = Project::Open(path);
        EXPECT_EQ(opened.fault.refusal, Refusal::InUse) << folder.toStdString();
        EXPECT_EQ(opened.Reason(), QStringLiteral("The project is in use: another Periodix program has it open. "
                                                  "Its lock file \"")
                                       + lockFileOf(path)
                                       + QStringLiteral("\" is held by process 4242 on computer lab-pc-7."))
            << folder.toStdString();
        EXPECT_TRUE(lockFileOf(path).contains(folder)) << folder.toStdString();
    }
}

namespace {

QString takeOverFileOf(const QString& projectPath)
{
    return ProjectLock::TakeOverFileName(ProjectLock::LockFileName(projectPath));
}

// A lock file's text naming process `pid` of program `program` on this computer.
QByteArray namingHere(qint64 pid, const QString& program, const QByteArray& bootId = QSysInfo::bootUniqueId())
{
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n'
        + QSysInfo::machineUniqueId() + '\n' + bootId + '\n';
}

} // namespace

// A take-over file is removed only when a program that ended left it: never
// one that a running program holds or may still be writing, nor one of
// another computer, whose programs cannot be seen from here.
TEST(ProjectLock, OnlyATakeOverFileThatAProgramThatEndedLeftIsRemoved)
{
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const qint64 selfPid = QCoreApplication::applicationPid();
    struct Case {
        const char* name;
        QByteArray text;
        int age;
        bool removed;
    };
    const Case cases[] = {
        {"naming nobody, made long ago", {}, 60, true},
        {"garbled, made long ago", "\x01\x7fgarbled\n", 60, true},
        {"naming nobody, made moments ago", {}, 0, false},
        {"naming a running process", namingHere(selfPid, self), 60, false},
        {"naming a process id another program now has", namingHere(selfPid, QStringLiteral("periodix")), 0, true},
        {"naming a process from before the computer started", namingHere(selfPid, self, "0000-boot"), 0, true},
        {"naming a process of another computer", "4242\nperiodix\nlab-pc-7\n", 60, false},
    };
    for (const Case& c : cases) {
        ClosedProject p;
        const QString file = takeOverFileOf(p.Path());
        OtherProgram::LeaveFile(file, c.text, c.age);
        EXPECT_EQ(ProjectLockFile::RemoveLeftTakeOverFile(file), c.removed) << c.name;
        EXPECT_EQ(QFile::exists(file), !c.removed) << c.name;
        if (!c.removed) {
            EXPECT_EQ(DamagedProject::Bytes(file), c.text) << c.name;
        }
    }

    // Whatever it names, one a running program holds stays: its maker is not done.
    ClosedProject p;
    OtherProgram taker(takeOverFileOf(p.Path()), OtherProgram::Holds::File);
    ASSERT_TRUE(ProjectLockFile::Read(takeOverFileOf(p.Path())).pid == taker.Pid());
    OtherProgram::LeaveFile(takeOverFileOf(p.Path()), {}, 60);
    EXPECT_FALSE(ProjectLockFile::RemoveLeftTakeOverFile(takeOverFileOf(p.Path())));
    EXPECT_TRUE(QFile::exists(takeOverFileOf(p.Path())));
}

// A lock whose holder ended, while another program may still be taking it
// over: the project stays shut, saying who takes it over and what to do.
TEST(ProjectLock, ALeftLockThatAnotherProgramTakesOverKeepsTheProjectShutSayingWho)
{
    ClosedProject p;
    OtherProgram crashed(p.Path());
    crashed.Kill();
    const QString lockFile = lockFileOf(p.Path());
    const QString takeOverFile = QDir::toNativeSeparators(takeOverFileOf(p.Path()));
    const QString left = QStringLiteral("The project's lock file \"") + lockFile
        + QStringLiteral("\" was left by a program that is no longer running, and ");
    {
        OtherProgram taker(takeOverFileOf(p.Path()), OtherProgram::Holds::File);
        const Project::OpenResult opened = Project::Open(p.Path());
        EXPECT_EQ(opened.fault.refusal, Refusal::LockLeft);
        EXPECT_EQ(opened.Reason(),
                  left
                      + QStringLiteral("another program is taking it over this moment: its take-over "
                                       "file \"")
                      + takeOverFile + QStringLiteral("\" is held by process ") + QString::number(taker.Pid())
                      + QStringLiteral(" on computer ") + QSysInfo::machineHostName()
                      + QStringLiteral(". Try again in a moment."));
    }
    OtherProgram::LeaveFile(takeOverFileOf(p.Path()), "4242\nperiodix\nlab-pc-7\n", 0);
    const Project::OpenResult opened = Project::Open(p.Path());
    EXPECT_EQ(opened.fault.refusal, Refusal::LockLeft);
    EXPECT_EQ(opened.Reason(),
              left
                  + QStringLiteral("process 4242 on computer lab-pc-7 began to take it over: its "
                                   "take-over file is \"")
                  + takeOverFile + QStringLiteral("\". Once that program is no longer running, remove both files."));
    EXPECT_TRUE(QFile::exists(ProjectLock::LockFileName(p.Path())));
    EXPECT_TRUE(QFile::exists(takeOverFileOf(p.Path())));
}
