#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// A lock file as Qt's QLockFile writes it (the project's ".lock", and the
// ".lock.rmlock" Qt makes while it takes over a lock whose holder ended):
// the holder's process id, program name and computer name, then the
// machine's and the boot's ids, a line each. Read here to tell the user who
// holds a project, and to clear a take-over file a crash left behind.
namespace ProjectLockFile {

enum class Holder {
    Nobody, // the file names no process: empty, garbled, still being written, or gone
    Running, // a process on this computer that runs
    Ended, // a process on this computer that no longer runs
    Elsewhere, // a process on another computer: whether it runs cannot be seen from here
};

struct Info {
    qint64 pid = 0; // 0 when the file names no process
    QString program;
    QString computer;
    QByteArray machineId;
    QByteArray bootId;
    QDateTime written; // invalid when the file is gone

    Holder HolderState() const;
    // Whether it was last written more than `ms` ago, either way round: a
    // clock set wrong moves the time into the future.
    bool WrittenLongerAgoThan(qint64 ms) const;
};

Info Read(const QString& file);

// How long a take-over file may name nobody while its maker is still
// writing it: Qt's own stale time for the take-over file.
constexpr qint64 kTakeOverWritingMs = 30000;

// Removes the take-over file `file` when a program that ended left it: it
// names a process of this computer that no longer runs, or names nobody and
// was last written more than kTakeOverWritingMs ago. Never while a program
// holds it open, as its maker does until it is done. Whether it was removed.
bool RemoveLeftTakeOverFile(const QString& file);

} // namespace ProjectLockFile
