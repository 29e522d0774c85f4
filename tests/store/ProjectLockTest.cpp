// One program per project: an open project is marked in use, and another
// program's mark refuses it.
#include "fixture/DamagedProject.h"
#include "fixture/TestProject.h"
#include "store/ModMain.h"
#include "store/Project.h"
#include "store/ProjectLock.h"
#include "support/OtherProgram.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// A project file on disk, closed.
struct ClosedProject {
    ClosedProject() { project.Close(); }
    TestProject project;
    const QString& Path() const { return project.Path(); }
};

} // namespace

TEST(ProjectLock, AProjectOpenInAnotherProgramIsRefusedAndLeftAsItWas)
{
    ClosedProject p;
    OtherProgram other(p.Path());
    const QByteArray before = DamagedProject::Bytes(p.Path());
    const Project::OpenResult opened = Project::Open(p.Path());
    EXPECT_FALSE(opened);
    EXPECT_EQ(opened.fault.refusal, Refusal::InUse);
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
