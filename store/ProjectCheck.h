#pragma once

#include <QString>

struct sqlite3;

// Why a file is not taken as a project.
enum class Refusal {
    None,
    Missing, // no such file
    Empty, // a file of no bytes (a copy that failed, a full disk)
    ReadOnly, // the file, or its folder, cannot be written
    NotProject, // not an SQLite database, or one without the project's tables
    OldFormat, // a project of the old format (an SQLite 2 database), which this version does not open
    Damaged, // parts of the project are missing, or SQLite finds the file unsound
    InUse, // another program has the project open
    LockLeft, // a lock left by a program that ended, which another program's take-over keeps
    DiskFull, // the disk holding the project has no room for the writes an open makes
    NameTooLong, // the working files beside the project (journal, lock) would have names the system refuses
    PathTooLong, // ... or paths the system or SQLite refuses
};

struct ProjectFault {
    Refusal refusal = Refusal::None;
    QString detail; // what the file lacks, or who holds it, for the user, when known

    explicit operator bool() const { return refusal != Refusal::None; }
};

namespace ProjectCheck {

// Checks the database just opened on `db`, reading only, so a file it
// refuses stays as it was: it is not a project of the old format, SQLite
// names result columns as their select lists write them, the file holds
// every table and column of the project schema, and SQLite's integrity
// check finds its pages, records and indexes sound.
ProjectFault Check(sqlite3* db);

// A project refused as in use, naming its lock file and, when the lock file
// tells them (`pid` above 0), the process and computer that hold it.
ProjectFault InUse(const QString& lockFile, qint64 pid = 0, const QString& computer = {});

// How far another program got in taking over a lock whose holder ended, as
// the take-over file beside the lock tells.
enum class TakeOver {
    None, // there is no take-over file
    Running, // a running program of this computer is taking it over
    Starting, // the file was made moments ago and names no program yet
    Elsewhere, // a program of another computer began it
    Left, // a program that ended left the file, and it could not be removed
};
struct TakeOverFile {
    QString file;
    TakeOver state = TakeOver::None;
    qint64 pid = 0; // the process it names, when it names one
    QString computer;
};
// A project whose lock a program that ended left, and that could not be
// taken over: says so, what keeps it, and which files to remove when the
// user must.
ProjectFault LockLeft(const QString& lockFile, const TakeOverFile& takeOver);

// Whether the working files made beside the project at `canonicalPath` can
// be named there: SQLite's "-journal", ProjectLock's ".lock", and the
// ".lock.rmlock" Qt makes while it takes over a lock left by a program that
// ended. Their names within the folder's name limit, their paths within the
// system's path limit and the project's (with "-journal") within SQLite's,
// counted in bytes as the file system names them. SQLite must be given the
// same path, not one whose ".." or links make it longer on the way.
ProjectFault RoomForWorkingFiles(const QString& canonicalPath);

// The line a refusal message adds to say why the file was refused.
QString Reason(const ProjectFault& fault);

} // namespace ProjectCheck
