#pragma once

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Another program with a project open, as a second Periodix would have it:
// a child process that holds the project's lock until it ends.
class OtherProgram {
public:
    // What it holds: the project's lock, or a lock on exactly the file named
    // (the take-over file Qt makes beside a lock while it takes it over).
    enum class Holds { ProjectLock, File };

    explicit OtherProgram(const QString& path, Holds holds = Holds::ProjectLock)
    {
        const QStringList arguments = holds == Holds::File ? QStringList{QStringLiteral("--file"), path}
                                                           : QStringList{path};
        process_.start(QStringLiteral(PERIODIX_LOCK_HOLDER), arguments);
        if (process_.waitForStarted(10000) && process_.waitForReadyRead(10000))
            answer_ = QString::fromLatin1(process_.readLine()).trimmed();
        EXPECT_EQ(answer_, QStringLiteral("locked")) << "the other program did not take the lock";
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    ~OtherProgram() { Exit(); }

    // "locked" when it took the lock, "refused" when it found it held.
    const QString& Answer() const { return answer_; }
    qint64 Pid() const { return process_.processId(); }

    // Ends in order: the lock is given up.
    void Exit()
    {
        if (process_.state() == QProcess::NotRunning) return;
        process_.closeWriteChannel();
        process_.waitForFinished(10000);
    }

    // Ends at once, as a crash does: its lock file stays behind.
    void Kill()
    {
        process_.kill();
        process_.waitForFinished(10000);
    }

    // A file as another program left it: `bytes`, last written `age` seconds ago.
    static void LeaveFile(const QString& path, const QByteArray& bytes, int age)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.flush();
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime));
    }

    // Whether another program could take the project's lock now.
    static bool CouldTakeLock(const QString& projectPath)
    {
        QProcess probe;
        probe.start(QStringLiteral(PERIODIX_LOCK_HOLDER), {projectPath});
        QString answer;
        if (probe.waitForStarted(10000) && probe.waitForReadyRead(10000))
            answer = QString::fromLatin1(probe.readLine()).trimmed();
        probe.closeWriteChannel();
        probe.waitForFinished(10000);
        return answer == QLatin1String("locked");
    }

private:
    QProcess process_;
    QString answer_;
};
