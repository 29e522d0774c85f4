#pragma once

#include <QString>

// The program's folder: where the executable and the files it reads
// (blank.db, the help pages, the tips, the animation) stand.
namespace AppPath {

QString ProgramFolder();
QString File(const QString& name); // a file in the program's folder
void SetProgramFolder(const QString& folder); // tests; empty restores the default

} // namespace AppPath
