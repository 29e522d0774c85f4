#include "store/clsSQLite.h"

#include "platform/core/AppError.h"
#include "store/DiskSpace.h"
#include "store/ProjectCheck.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <cctype>
#include <memory>

namespace {

constexpr int kBusyTimeoutMs = 5000;

QString errorText(sqlite3* db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

void bindAll(sqlite3_stmt* stmt, const QVariantList& params)
{
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
        const int n = i + 1;
        if (v.isNull() || !v.isValid()) {
            sqlite3_bind_null(stmt, n);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::UInt
                   || v.typeId() == QMetaType::Short) {
            sqlite3_bind_int64(stmt, n, v.toLongLong());
        } else if (v.typeId() == QMetaType::Double) {
            sqlite3_bind_double(stmt, n, v.toDouble());
        } else {
            // NUL characters would cut a name short in every reader.
            QString text = v.toString();
            text.remove(QChar(0));
            const QByteArray utf8 = text.toUtf8();
            sqlite3_bind_text(stmt, n, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
    }
}

// Whether anything but blanks, semicolons and comments follows the first statement.
bool hasMoreStatements(sqlite3* db, const char* tail)
{
    while (tail && *tail) {
        sqlite3_stmt* next = nullptr;
        const char* after = nullptr;
        if (sqlite3_prepare_v2(db, tail, -1, &next, &after) != SQLITE_OK) return true;
        if (next) {
            sqlite3_finalize(next);
            return true;
        }
        if (after == tail) break;
        tail = after;
    }
    return false;
}

QString statementText(sqlite3_stmt* stmt, const QString& fallback)
{
    char* expanded = stmt ? sqlite3_expanded_sql(stmt) : nullptr;
    if (!expanded) return fallback;
    QString text = QString::fromUtf8(expanded);
    sqlite3_free(expanded);
    return text;
}

std::vector<QVariant> columnNames(sqlite3_stmt* stmt)
{
    const int columns = sqlite3_column_count(stmt);
    std::vector<QVariant> names;
    names.reserve(size_t(columns));
    for (int c = 0; c < columns; ++c) names.emplace_back(QString::fromUtf8(sqlite3_column_name(stmt, c)));
    return names;
}

QVariant columnValue(sqlite3_stmt* stmt, int c)
{
    if (sqlite3_column_type(stmt, c) == SQLITE_NULL) return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt, c));
}

// Leaves a kept statement ready for its next run, whether this one ended
// normally or by an error: reset, which also ends its read of the file so a
// later COMMIT is not refused. Every run binds all its values anew.
class ResetAfterUse {
public:
    explicit ResetAfterUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ResetAfterUse(const ResetAfterUse&) = delete;
    ResetAfterUse& operator=(const ResetAfterUse&) = delete;
    ~ResetAfterUse() { sqlite3_reset(stmt_); }

private:
    sqlite3_stmt* stmt_;
};

// Table names as SQL compares them.
std::string lowerName(std::string_view name)
{
    std::string lower(name);
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Why a file whose write probe failed with `code` cannot be written: its disk
// has no room (the engine says so, or next to nothing is free), or else the
// file or its folder refuses writes.
Refusal unwritable(const QString& path, int code)
{
    if ((code & 0xff) == SQLITE_FULL || DiskSpace::IsFull(QFileInfo(path).absolutePath())) return Refusal::DiskFull;
    return Refusal::ReadOnly;
}

[[noreturn]] void raise425(const QString& sql, const QString& message)
{
    throw AppError(425, QStringLiteral("clsSQLite ") + sql,
                   QStringLiteral("Error in SQL '") + sql + QStringLiteral("'. Error '") + message
                       + QStringLiteral("'"))
        .At(QStringLiteral("clsSQLite"), QStringLiteral("Execute"));
}

} // namespace

void clsSQLite::StatementFinalizer::operator()(sqlite3_stmt* s) const
{
    sqlite3_finalize(s);
}

void clsSQLite::Closer::operator()(sqlite3* db) const
{
    sqlite3_close_v2(db);
}

QString clsSQLite::GetAGS_SQLiteVersion() const
{
    return QStringLiteral("Periodix SQLite layer 1.0");
}

QString clsSQLite::GetSQLiteVersion() const
{
    return QString::fromUtf8(sqlite3_libversion());
}

QString clsSQLite::GetLibraryEncoding() const
{
    return QStringLiteral("UTF-8");
}

bool clsSQLite::FileExist(const QString& sFileName)
{
    const QFileInfo info(sFileName);
    // A name starting with a dot is an ordinary file here, not a hidden one to refuse.
    return !sFileName.isEmpty() && info.exists() && info.isFile();
}

bool clsSQLite::DBOpen(const QString& File_Name, int32_t /*Mode*/)
{
    strErrMsg.clear();
    openFault_ = {};
    kept_.clear();
    DB_Handle.reset();
    forgetChanges();
    DB_Filename.clear();
    if (!FileExist(File_Name)) {
        openFault_ = {Refusal::Missing, {}};
        return false;
    }
    // The engine gets the path the working files were checked for: a ".."
    // would make it resolve a longer path on the way than it can take.
    const QString clean = QFileInfo(File_Name).canonicalFilePath();
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(clean.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    DB_Handle.reset(raw);
    if (rc != SQLITE_OK) return refuse({Refusal::NotProject, {}});
    // Another process holding the file briefly makes a statement wait, not fail.
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    if (sqlite3_db_readonly(raw, "main") == 1) return refuse({Refusal::ReadOnly, {}});
    if (ProjectFault fault = ProjectCheck::Check(raw)) return refuse(fault);
    if (const int code = writeProbe(); code != SQLITE_OK) return refuse({unwritable(File_Name, code), {}});
    DB_Filename = File_Name;
    keepPagesInMemory();
    watchChanges();
    return true;
}

// Leaves the connection closed, keeping why and the engine's message.
bool clsSQLite::refuse(const ProjectFault& fault)
{
    openFault_ = fault;
    if (strErrMsg.isEmpty())
        strErrMsg = DB_Handle ? errorText(DB_Handle.get()) : QStringLiteral("unable to open database file");
    DB_Handle.reset();
    return false;
}

// With a project known: keeps it a single file (no write-ahead log) and
// proves that a write can be made, journal included, so a file in a folder
// that takes no journal is refused now rather than failing at its first
// edit. Gives the engine's code for the failed write.
int clsSQLite::writeProbe()
{
    sqlite3* db = DB_Handle.get();
    const char* probe = "PRAGMA journal_mode=DELETE; BEGIN IMMEDIATE; "
                        "CREATE TABLE periodix_write_probe(x); ROLLBACK;";
    const int code = sqlite3_exec(db, probe, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return code;
    strErrMsg = errorText(db);
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
    return code;
}

// A school's pages stay in the engine's cache between statements: a cell
// pick reads every busy slot at that time, and the engine's default cache
// (2 MB) holds only a part of a large project.
void clsSQLite::keepPagesInMemory()
{
    sqlite3_exec(DB_Handle.get(), "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
}

void clsSQLite::DBClose()
{
    if (!DB_Handle) return;
    kept_.clear(); // a statement left unfinalised would keep the file open
    DB_Handle.reset();
    DB_Filename.clear();
    forgetChanges();
}

void clsSQLite::Watch(ChangeWatcher* watcher)
{
    watcher_ = watcher;
    forgetChanges();
}

// Every row change is counted for its table and told to the watcher, and a
// rollback (asked for, or the engine's own after a failed statement) makes
// it forget.
void clsSQLite::watchChanges()
{
    sqlite3* db = DB_Handle.get();
    sqlite3_update_hook(
        db,
        [](void* self, int, const char*, const char* table, sqlite3_int64 rowid) {
            static_cast<clsSQLite*>(self)->rowChanged(table, rowid);
        },
        this);
    sqlite3_rollback_hook(
        db, [](void* self) { static_cast<clsSQLite*>(self)->forgetChanges(); }, this);
    totalSeen_ = totalChanges();
    versionSeen_ = dataVersion();
    told_ = 0;
}

void clsSQLite::rowChanged(const char* table, int64_t rowid)
{
    ++told_;
    ++changesTo_[lowerName(table)];
    if (watcher_) watcher_->RowChanged(table, rowid);
}

void clsSQLite::forgetChanges()
{
    ++epoch_;
    if (watcher_) watcher_->Forget();
}

int64_t clsSQLite::ChangeEpoch()
{
    if (!DB_Handle) return epoch_;
    const int64_t total = totalChanges();
    const int64_t version = dataVersion();
    if (total != totalSeen_ + told_ || version != versionSeen_) forgetChanges();
    totalSeen_ = total;
    versionSeen_ = version;
    told_ = 0;
    return epoch_;
}

int64_t clsSQLite::ChangesTo(std::string_view table) const
{
    const auto found = changesTo_.find(lowerName(table));
    return found == changesTo_.end() ? 0 : found->second;
}

// Rows inserted, updated or deleted on this connection since it opened, a
// DELETE of a whole table included (which no hook is told of).
int64_t clsSQLite::totalChanges() const
{
    return sqlite3_total_changes64(DB_Handle.get());
}

// Moves when another connection commits a change to the file.
int64_t clsSQLite::dataVersion()
{
    return Execute(QStringLiteral("PRAGMA data_version;")).Long(QStringLiteral("data_version"));
}

clsSQLiteRecordset clsSQLite::Execute(const QString& SQL, const QVariantList& params)
{
    strErrMsg.clear();
    ++statementCount_;
    clsSQLiteRecordset result;
    sqlite3_stmt* stmt = statementFor(SQL);
    if (!stmt) return result; // blanks or a comment only
    const ResetAfterUse reset(stmt);
    bindParameters(stmt, SQL, params);

    clsSQLiteRecordset::Table table = readRows(stmt, SQL);
    result.RecordCount(int32_t(table.size() - 1));
    result.TA(std::move(table));
    result.RecordIndex(0);
    return result;
}

// The kept statement for the text, compiled and kept at its first use.
sqlite3_stmt* clsSQLite::statementFor(const QString& SQL)
{
    if (const auto found = kept_.find(SQL); found != kept_.end()) {
        found->second.lastUse = statementCount_;
        return found->second.statement.get();
    }
    Statement stmt = prepareOne(SQL);
    sqlite3_stmt* raw = stmt.get();
    if (raw) keep(SQL, std::move(stmt));
    return raw;
}

// Makes room by dropping the statement unused longest.
void clsSQLite::keep(const QString& SQL, Statement statement)
{
    if (kept_.size() >= kKeptStatements)
        kept_.erase(std::ranges::min_element(kept_, {}, [](const auto& entry) { return entry.second.lastUse; }));
    kept_.emplace(SQL, Kept{std::move(statement), statementCount_});
}

// Compiles the statement, refusing a text that holds more than one.
clsSQLite::Statement clsSQLite::prepareOne(const QString& SQL)
{
    sqlite3* db = DB_Handle.get();
    if (!db) fail(SQL, QStringLiteral("no project is open"));
    const QByteArray utf8 = SQL.toUtf8();
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &raw, &tail) != SQLITE_OK)
        fail(SQL, errorText(db));
    Statement stmt(raw);
    if (hasMoreStatements(db, tail)) fail(SQL, QStringLiteral("only one statement may be run at a time"));
    return stmt;
}

void clsSQLite::bindParameters(sqlite3_stmt* stmt, const QString& SQL, const QVariantList& params)
{
    if (params.size() != sqlite3_bind_parameter_count(stmt))
        fail(SQL, QStringLiteral("wrong number of values for the statement"));
    bindAll(stmt, params);
}

// Steps through the whole result: row 0 the column names, then each row's
// values as texts (an SQL NULL as a null value). The names are read after
// the first step, where the engine recompiles a statement whose tables
// changed since it was kept.
clsSQLiteRecordset::Table clsSQLite::readRows(sqlite3_stmt* stmt, const QString& SQL)
{
    int rc = sqlite3_step(stmt);
    clsSQLiteRecordset::Table table;
    table.push_back(columnNames(stmt));
    const int columns = sqlite3_column_count(stmt);
    for (; rc == SQLITE_ROW; rc = sqlite3_step(stmt)) {
        std::vector<QVariant> row;
        row.reserve(size_t(columns));
        for (int c = 0; c < columns; ++c) row.push_back(columnValue(stmt, c));
        table.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) fail(statementText(stmt, SQL), errorText(DB_Handle.get()));
    return table;
}

void clsSQLite::fail(const QString& sql, const QString& message)
{
    strErrMsg = message;
    raise425(sql, message);
}

int32_t clsSQLite::GetInsertID() const
{
    return DB_Handle ? int32_t(sqlite3_last_insert_rowid(DB_Handle.get())) : 0;
}

clsSQLite::Transaction::Transaction(clsSQLite& db) : db_(db)
{
    db_.Execute(QStringLiteral("BEGIN;"));
}

clsSQLite::Transaction::~Transaction()
{
    // Never throws: the engine may have rolled back already after a failed
    // statement, and a destructor may run while an error unwinds.
    if (open_ && db_.DB_Handle && !sqlite3_get_autocommit(db_.DB_Handle.get()))
        sqlite3_exec(db_.DB_Handle.get(), "ROLLBACK;", nullptr, nullptr, nullptr);
}

void clsSQLite::Transaction::Commit()
{
    db_.Execute(QStringLiteral("COMMIT;"));
    open_ = false;
}
