#pragma once

#include "store/ProjectCheck.h"

#include <QString>

// The open project file, on the program's one connection. An open project
// is marked in use by this program (ProjectLock) until it closes.
namespace Project {

// Opens the project file: refused (no project open) when it is missing,
// read-only, not a project, damaged, in use by another program, on a full
// disk, or named so long that its working files cannot be named beside it.
struct OpenResult {
    ProjectFault fault;

    explicit operator bool() const { return !fault; }
    // The line that says why the file was refused.
    QString Reason() const { return ProjectCheck::Reason(fault); }
};
OpenResult Open(const QString& path);

// The message for a file that Open refused: "Unable to open project file "
// and the path, then the reason on a line of its own, then 0 (the number of
// the error, since the open reports failure through its result).
QString RefusalMessage(const QString& path, const QString& reason);

// Marks `path` as in use by this program before it is written, so New
// Project never replaces a project another program has open; the next Open
// of that path keeps the mark. Closes the open project first. Refused only
// when the project's working files could not be named beside it
// (Refusal::NameTooLong, PathTooLong), when another program has the project
// open (Refusal::InUse), or when no mark can be made for want of room on
// the disk (Refusal::DiskFull).
OpenResult Reserve(const QString& path);

// Closes the open project and gives up the mark.
void Close();
bool IsOpen();
// The open project's path; "" when none is open.
QString FileName();
// The folder of the open project, where the file dialogs start; "" when none is open.
QString Folder();

} // namespace Project
