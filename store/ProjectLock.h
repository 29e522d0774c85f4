#pragma once

#include "store/ProjectCheck.h"

#include <QString>

#include <memory>

class QLockFile;

// Marks a project file as in use by this program, with a lock file beside
// it ("School.PRDX.lock") that holds this process's id and computer.
// Another program that finds the lock refuses the project; a lock left by a
// program that no longer runs on this computer is taken over, and so is one
// that names no holder (empty or garbled) once it is no longer being
// written. A take-over file ("School.PRDX.lock.rmlock") that a program left
// while it took over a lock is removed first. Released when the object goes.
class ProjectLock {
public:
    enum class State {
        None, // no project named
        Held, // this program holds the lock
        InUse, // another running program holds it
        CannotWrite, // the lock file cannot be made (a read-only folder)
    };

    ProjectLock();
    // Tries once, without waiting, to take the lock of the project at `projectPath`.
    explicit ProjectLock(const QString& projectPath);
    ProjectLock(ProjectLock&&) noexcept;
    ProjectLock& operator=(ProjectLock&&) noexcept;
    ~ProjectLock();

    State Status() const { return state_; }
    // The canonical path of the project it marks ("" when none).
    const QString& ProjectPath() const { return projectPath_; }

    // The lock file's name for a project file.
    static QString LockFileName(const QString& projectPath);
    // The take-over file beside a lock file, which Qt makes while it takes
    // over a lock whose holder ended, so only one program does at a time.
    static QString TakeOverFileName(const QString& lockFile);
    // The refusal of a project whose lock could not be taken: its lock file
    // and, as that file tells, the process and computer holding it; or, for
    // a lock whose holder ended, what the take-over file beside it tells.
    static ProjectFault InUseFault(const QString& projectPath);
    // One path for one file, whichever way it is named (a link, ".."), also
    // for a file still to be made.
    static QString CanonicalPath(const QString& path);

private:
    bool take();

    std::unique_ptr<QLockFile> file_;
    QString projectPath_;
    State state_ = State::None;
};
