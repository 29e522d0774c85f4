#pragma once

#include "store/ProjectCheck.h"
#include "store/clsSQLiteRecordset.h"

#include <QString>
#include <QVariantList>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

// The connection to one project file. Statements run one at a time and
// return their whole result; a statement the engine rejects raises error 425.
class clsSQLite {
public:
    clsSQLite() = default;
    clsSQLite(const clsSQLite&) = delete;
    clsSQLite& operator=(const clsSQLite&) = delete;

    QString GetAGS_SQLiteVersion() const;
    QString GetSQLiteVersion() const;
    QString GetLibraryEncoding() const;

    static bool FileExist(const QString& sFileName);

    // Opens an existing project file. Refuses (false, connection closed) a
    // missing file, one the engine cannot open, one that is not an SQLite 3
    // database holding every table and column of a project, one that SQLite
    // finds unsound, and one that cannot be written (read-only, or on a full
    // disk); a refused file is left as it was.
    bool DBOpen(const QString& File_Name, int32_t Mode = 0);
    // Why the last DBOpen refused its file.
    const ProjectFault& OpenFault() const { return openFault_; }
    QString GetDBFilename() const { return DB_Filename; }
    void DBClose();
    bool IsDBOpen() const { return DB_Handle != nullptr; }
    QString GetErrorString() const { return strErrMsg; }

    // Runs exactly one statement. Values in `params` are bound to its "?"
    // placeholders in order, so text from a user or a file never changes
    // what the statement does. The compiled statement is kept, keyed by its
    // text, and run again the next time the same text comes.
    clsSQLiteRecordset Execute(const QString& SQL, const QVariantList& params = {});

    int32_t GetInsertID() const;

    // Statements run on this connection so far (for measuring).
    int64_t StatementCount() const { return statementCount_; }

    // Told of every row this connection inserts, updates or deletes, and
    // told to forget all it was told when that no longer holds: a project
    // opened or closed, a change rolled back. A cache of what was read
    // follows the file by it.
    class ChangeWatcher {
    public:
        virtual ~ChangeWatcher() = default;
        virtual void RowChanged(std::string_view table, int64_t rowid) = 0;
        virtual void Forget() = 0;
    };
    // One watcher at a time; nullptr stops watching.
    void Watch(ChangeWatcher* watcher);
    // Moves, and makes the watcher forget, whenever the file may have
    // changed in a way no row was told of: a project opened or closed, a
    // rollback, a whole table emptied at once, another program's commit.
    int64_t ChangeEpoch();

    // Rows of the table this connection has changed since it was made. A
    // read kept with these counts of its tables and the epoch holds while
    // they stand.
    int64_t ChangesTo(std::string_view table) const;

    // One write of several rows: begun on construction, rolled back on
    // destruction unless Commit() ran, so an early return or an exception
    // never leaves half of it in the file.
    class Transaction {
    public:
        explicit Transaction(clsSQLite& db);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();
        void Commit();

    private:
        clsSQLite& db_;
        bool open_ = true;
    };

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* s) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    bool refuse(const ProjectFault& fault);
    // Compiled statements by their text, each with the call that last used it.
    struct Kept {
        Statement statement;
        int64_t lastUse = 0;
    };
    static constexpr size_t kKeptStatements = 128;

    int writeProbe();
    void watchChanges();
    void rowChanged(const char* table, int64_t rowid);
    void forgetChanges();
    int64_t totalChanges() const;
    int64_t dataVersion();
    void keepPagesInMemory();
    sqlite3_stmt* statementFor(const QString& SQL);
    void keep(const QString& SQL, Statement statement);
    Statement prepareOne(const QString& SQL);
    void bindParameters(sqlite3_stmt* stmt, const QString& SQL, const QVariantList& params);
    clsSQLiteRecordset::Table readRows(sqlite3_stmt* stmt, const QString& SQL);
    // Records the engine's message and raises error 425 for the statement.
    [[noreturn]] void fail(const QString& sql, const QString& message);

    std::unique_ptr<sqlite3, Closer> DB_Handle;
    // Declared after the handle, so they are finalised before it closes.
    std::unordered_map<QString, Kept> kept_;
    QString strErrMsg;
    QString DB_Filename;
    ProjectFault openFault_;
    int64_t statementCount_ = 0;
    ChangeWatcher* watcher_ = nullptr;
    std::unordered_map<std::string, int64_t> changesTo_; // by table, in lower case
    int64_t epoch_ = 0;
    int64_t told_ = 0; // rows told of since the last look for untold changes
    int64_t totalSeen_ = 0;
    int64_t versionSeen_ = 0;
};
