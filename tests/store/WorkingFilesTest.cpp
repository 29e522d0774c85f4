// A project needs room beside it for its working files (SQLite's journal,
// the lock file, the file that takes over a lock left by a program that
// ended): a name or path that leaves none is refused as too long, before
// anything is made, and one that leaves room keeps working, also after a
// crash.
#include "fixture/DamagedProject.h"
#include "fixture/TestProject.h"
#include "store/ModMain.h"
#include "store/Project.h"
#include "store/ProjectLock.h"
#include "store/ProjectSetup.h"
#include "support/OtherProgram.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Measured on this system's file systems (a name of at most 255 bytes) and
// SQLite (a path of at most 512 bytes, its journal's included): the longest
// working file's name is Qt's ".lock.rmlock", made while a left lock is
// taken over, and SQLite counts the path of its "-journal".
constexpr int kLongestName = 255 - 12;
constexpr int kLongestPath = 512 - 8;

qsizetype bytes(const QString& path)
{
    return QFile::encodeName(path).size();
}

// A project file name of `size` bytes; `fill` may take two bytes, so a name
// counted in characters would pass where its bytes do not.
QString nameOf(qsizetype size, QChar fill = u'n')
{
    const QString suffix = QStringLiteral(".PRDX");
    const qsizetype fillBytes = bytes(QString(fill));
    return QString((size - suffix.size()) / fillBytes, fill) + suffix;
}

// A path of `size` bytes under `root`, its folders made.
QString pathOf(const QString& root, qsizetype size)
{
    QString folder = root;
    while (size - bytes(folder) - 1 > 200) folder += u'/' + QString(100, u'd');
    EXPECT_TRUE(QDir().mkpath(folder));
    return folder + u'/' + nameOf(size - bytes(folder) - 1);
}

QString copyOfBlank(const QString& path)
{
    EXPECT_TRUE(QFile::copy(TestProject::BlankDb(), path)) << path.toStdString();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// A short path to a file, whose ".." climb out of folders deeper than
// SQLite's path limit.
QString pathThroughDots(const QString& root)
{
    const QString deep = root + u'/' + QString(250, u'd') + u'/' + QString(250, u'd') + u'/' + QString(250, u'd');
    EXPECT_TRUE(QDir().mkpath(deep));
    return deep + QStringLiteral("/../../../") + nameOf(20);
}

// The project's lock as a program that ended left it: taken, then killed.
void leaveLock(const QString& path)
{
    OtherProgram crashed(path);
    crashed.Kill();
    ASSERT_TRUE(QFile::exists(path + QStringLiteral(".lock")));
}

QString takeOverFileOf(const QString& path)
{
    return path + QStringLiteral(".lock.rmlock");
}

// What a crash leaves beside a project.
enum class Left {
    Nothing,
    Lock, // the lock of a program that ended
    LockAndTakeOver, // ... and the take-over file of one that ended while it took that lock over
    LockAndEmptyTakeOver, // ... a take-over file that names nobody, made long ago
};

void leave(const QString& path, Left left)
{
    if (left == Left::Nothing) return;
    leaveLock(path);
    if (left == Left::LockAndTakeOver) {
        OtherProgram crashed(takeOverFileOf(path), OtherProgram::Holds::File);
        crashed.Kill();
        ASSERT_TRUE(QFile::exists(takeOverFileOf(path)));
    }
    if (left == Left::LockAndEmptyTakeOver) OtherProgram::LeaveFile(takeOverFileOf(path), {}, 60);
}

// What Qt itself makes of a lock left beside the file by a program that
// ended: whether it takes it over.
bool leftLockTakenOver(const QString& path)
{
    leaveLock(path);
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    const bool taken = lock.tryLock(0);
    lock.unlock();
    QFile::remove(path + QStringLiteral(".lock"));
    return taken;
}

// What the engine itself makes of the file: opened, and a write made, journal included.
bool engineWrites(const QString& path)
{
    sqlite3* raw = nullptr;
    const bool opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr)
        == SQLITE_OK;
    const bool wrote = opened
        && sqlite3_exec(raw, "BEGIN IMMEDIATE; CREATE TABLE probe(x); ROLLBACK;", nullptr, nullptr, nullptr)
            == SQLITE_OK;
    sqlite3_close_v2(raw);
    return wrote;
}

// Every file under `folder`, its subfolders' included.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden)) files << name;
    for (const QString& sub : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        files << filesUnder(folder + u'/' + sub);
    return files;
}

class WorkingFiles : public ::testing::Test {
protected:
    void SetUp() override { Project::Close(); }
    void TearDown() override { Project::Close(); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(WorkingFiles, ANameOrPathThatLeavesNoRoomIsRefusedAndOneThatDoesOpens)
{
    struct Case {
        const char* name;
        QString path;
        Refusal refusal;
        Left left = Left::Nothing; // by programs that ended without closing the project
    };
    const QString linked = copyOfBlank(dir.filePath(nameOf(250)));
    const QString link = dir.filePath(QStringLiteral("link.PRDX"));
    ASSERT_TRUE(QFile::link(linked, link));
    const Case cases[] = {
        {"the longest name that leaves room", dir.filePath(nameOf(kLongestName)), Refusal::None},
        {"the longest name, its lock left by a crash", dir.filePath(nameOf(kLongestName)), Refusal::None, Left::Lock},
        // Qt cannot name the file that would take over a take-over file
        // beside so long a name; one its maker left is removed instead.
        {"the longest name, its lock and take-over file left by crashes", dir.filePath(nameOf(kLongestName)),
         Refusal::None, Left::LockAndTakeOver},
        {"the longest name, its lock left and a take-over file naming nobody", dir.filePath(nameOf(kLongestName)),
         Refusal::None, Left::LockAndEmptyTakeOver},
        {"a short name, its lock and take-over file left by crashes", dir.filePath(nameOf(20)), Refusal::None,
         Left::LockAndTakeOver},
        // The journal has room beside it, but a lock left there could never be taken over.
        {"a name a byte longer, its lock left by a crash", dir.filePath(nameOf(kLongestName + 1)), Refusal::NameTooLong,
         Left::Lock},
        {"the longest name the journal has room for", dir.filePath(nameOf(255 - 8)), Refusal::NameTooLong},
        {"the longest name the system allows", dir.filePath(nameOf(255)), Refusal::NameTooLong},
        {"two-byte letters, the longest that leaves room", dir.filePath(nameOf(kLongestName, u'é')), Refusal::None},
        {"two-byte letters, fewer letters than bytes allowed", dir.filePath(nameOf(kLongestName + 2, u'é')),
         Refusal::NameTooLong},
        // SQLite makes the journal beside the file the link names.
        {"a short link to a long name", link, Refusal::NameTooLong},
        {"the longest path that leaves room", pathOf(dir.path() + QStringLiteral("/a"), kLongestPath), Refusal::None},
        {"a path a byte longer", pathOf(dir.path() + QStringLiteral("/b"), kLongestPath + 1), Refusal::PathTooLong},
        {"a path near the system's limit", pathOf(dir.path() + QStringLiteral("/c"), 4090), Refusal::PathTooLong},
        {"a short path through a long one and back", pathThroughDots(dir.path() + QStringLiteral("/e")), Refusal::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(bytes(c.path)) + " bytes");
        if (!QFile::exists(c.path)) copyOfBlank(c.path);
        leave(c.path, c.left);
        const QByteArray before = DamagedProject::Bytes(c.path);
        const QStringList filesBefore = filesUnder(dir.path());

        const Project::OpenResult opened = Project::Open(c.path);
        EXPECT_EQ(opened.fault.refusal, c.refusal) << opened.Reason().toStdString();
        EXPECT_EQ(Project::IsOpen(), c.refusal == Refusal::None);
        if (c.refusal == Refusal::None) {
            ModMain::SQLite().Execute(QStringLiteral("INSERT INTO Class (name) VALUES ('9C')"));
            EXPECT_FALSE(ModMain::SQLite().Execute(QStringLiteral("SELECT id FROM Class WHERE name = '9C'")).Eof());
            EXPECT_FALSE(QFile::exists(takeOverFileOf(c.path)));
            Project::Close();
            EXPECT_FALSE(QFile::exists(c.path + QStringLiteral(".lock")));
        } else {
            EXPECT_EQ(DamagedProject::Bytes(c.path), before);
            EXPECT_EQ(filesUnder(dir.path()), filesBefore); // no lock, no journal
            QFile::remove(c.path + QStringLiteral(".lock"));
            // The refusal is true: the engine cannot write it, or Qt cannot take over its lock after a crash.
            EXPECT_FALSE(engineWrites(c.path) && leftLockTakenOver(c.path));
        }
    }
}

// New Project reserves its file before it writes it: a name or path that
// leaves no room is refused with nothing made; a file not there is still
// missing to Open, whatever its name.
TEST_F(WorkingFiles, ARefusedReserveLeavesNothingBehind)
{
    const QString longName = dir.filePath(nameOf(kLongestName + 1));
    const QString deepPath = pathOf(dir.path() + QStringLiteral("/deep"), kLongestPath + 1);
    EXPECT_EQ(Project::Open(longName).fault.refusal, Refusal::Missing);

    TestProject open;
    EXPECT_EQ(Project::Reserve(longName).fault.refusal, Refusal::NameTooLong);
    EXPECT_EQ(Project::Reserve(deepPath).fault.refusal, Refusal::PathTooLong);
    EXPECT_FALSE(Project::IsOpen()); // the open project was closed for it, as for any file
    const ProjectSetup::CopyResult copied = ProjectSetup::CopyTemplate(deepPath);
    EXPECT_FALSE(copied.ok);
    EXPECT_EQ(copied.description,
              QStringLiteral("Cannot create ") + deepPath + QStringLiteral(".\r\n")
                  + ProjectCheck::Reason({Refusal::PathTooLong, {}}));
    EXPECT_EQ(filesUnder(dir.path()), QStringList());
}

// A take-over file made moments ago beside a lock whose holder ended may be
// another program's take-over under way: the project stays shut, saying so,
// with every file left as it was. Once the file is old enough to have been
// left by a crash, the project opens.
TEST_F(WorkingFiles, AFreshTakeOverFileBesideALeftLockKeepsTheProjectShutSayingWhy)
{
    for (const QString& path : {dir.filePath(nameOf(kLongestName)), dir.filePath(nameOf(20))}) {
        SCOPED_TRACE(std::to_string(bytes(path)) + " bytes");
        copyOfBlank(path);
        leaveLock(path);
        OtherProgram::LeaveFile(takeOverFileOf(path), {}, 0);
        const QByteArray lockBefore = DamagedProject::Bytes(path + QStringLiteral(".lock"));
        const QStringList filesBefore = filesUnder(dir.path());

        const Project::OpenResult opened = Project::Open(path);
        EXPECT_EQ(opened.fault.refusal, Refusal::LockLeft);
        const QString lockFile = ProjectLock::LockFileName(path);
        EXPECT_EQ(opened.Reason(),
                  QStringLiteral("The project's lock file \"") + lockFile
                      + QStringLiteral("\" was left by a program that is no longer running, "
                                       "and another program may be taking it over this moment: "
                                       "its take-over file \"")
                      + ProjectLock::TakeOverFileName(lockFile)
                      + QStringLiteral("\" was made seconds ago and names no program yet. Try again "
                                       "in half a minute."));
        EXPECT_FALSE(Project::IsOpen());
        EXPECT_EQ(filesUnder(dir.path()), filesBefore);
        EXPECT_EQ(DamagedProject::Bytes(path + QStringLiteral(".lock")), lockBefore);

        OtherProgram::LeaveFile(takeOverFileOf(path), {}, 31);
        EXPECT_TRUE(Project::Open(path));
        Project::Close();
        EXPECT_FALSE(QFile::exists(lockFile));
        EXPECT_FALSE(QFile::exists(ProjectLock::TakeOverFileName(lockFile)));
    }
}
