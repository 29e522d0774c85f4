#pragma once

#include <QString>

// The open project file, on the program's one connection.
namespace Project {

// Opens the project file; false (and no project open) when it is refused.
bool Open(const QString& path);
void Close();
bool IsOpen();
// The open project's path; "" when none is open.
QString FileName();
// The folder of the open project, where the file dialogs start; "" when none is open.
QString Folder();

} // namespace Project
