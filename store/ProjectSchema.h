#pragma once

#include <QString>

#include <set>
#include <utility>

struct sqlite3;

// The tables and columns of a project file, as the schema script that
// builds blank.db declares them: the one list the open check compares a
// file with.
namespace ProjectSchema {

// The schema script, built into the program from store/schema.sql.
const char* SchemaSql();

// A table's name and one of its column names, both in lower case (SQL
// matches them without regard to case).
using Column = std::pair<QString, QString>;
using Columns = std::set<Column>;

// Every column of every table of the schema script.
const Columns& Expected();

// Every column of every table of the open database `db`.
struct FileColumns {
    Columns columns;
    int code = 0; // the engine's result code; SQLITE_OK (0) when they were read
    QString error; // the engine's message otherwise
};
FileColumns Read(sqlite3* db);

} // namespace ProjectSchema
