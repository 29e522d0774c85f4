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

// A table's name and one of its column names, spelt as declared.
using Column = std::pair<QString, QString>;
// SQL matches names without regard to case, and so does a set of columns.
struct CaseBlindLess {
    bool operator()(const Column& a, const Column& b) const;
};
using Columns = std::set<Column, CaseBlindLess>;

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
