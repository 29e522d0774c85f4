#include "store/ProjectCheck.h"

#include "store/ProjectSchema.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string_view>

namespace ProjectCheck {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// At most this many missing columns are named in a refusal.
constexpr int kNamedMissing = 3;

// A failure of the engine while reading the file, as a refusal; the
// engine's own message stays with the connection.
ProjectFault engineFault(int code)
{
    switch (code & 0xff) {
    case SQLITE_NOTADB: return {Refusal::NotProject, {}};
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return {Refusal::InUse, {}};
    default: return {Refusal::Damaged, {}};
    }
}

Statement prepare(sqlite3* db, const char* sql, int& code)
{
    sqlite3_stmt* raw = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Statement(raw, &sqlite3_finalize);
}

// The program reads every result column by the name its select list writes.
ProjectFault checkColumnNaming(sqlite3* db)
{
    if (sqlite3_exec(db, "PRAGMA short_column_names=OFF; PRAGMA full_column_names=OFF;", nullptr, nullptr, nullptr)
        != SQLITE_OK)
        return engineFault(sqlite3_errcode(db));
    int code = SQLITE_OK;
    const Statement s = prepare(db, "SELECT sqlite_master.name FROM sqlite_master", code);
    if (code != SQLITE_OK) return engineFault(code);
    if (QString::fromUtf8(sqlite3_column_name(s.get(), 0)) != QLatin1String("sqlite_master.name"))
        return {Refusal::NotProject, {}};
    return {};
}

QString nameOf(const ProjectSchema::Column& column)
{
    return column.first + u'.' + column.second;
}

// Every table and column the program names must be there; a file that
// holds none of the project's tables is some other program's database.
ProjectFault checkColumns(sqlite3* db)
{
    const ProjectSchema::FileColumns file = ProjectSchema::Read(db);
    if (file.code != SQLITE_OK) return engineFault(file.code);
    QStringList missing;
    bool anyProjectTable = false;
    for (const ProjectSchema::Column& column : ProjectSchema::Expected()) {
        if (file.columns.contains(column)) {
            anyProjectTable = true;
            continue;
        }
        missing << nameOf(column);
    }
    if (missing.isEmpty()) return {};
    if (!anyProjectTable) return {Refusal::NotProject, {}};
    QStringList named = missing.mid(0, kNamedMissing);
    if (missing.size() > kNamedMissing) named << QStringLiteral("...");
    return {Refusal::Damaged, QStringLiteral("missing ") + named.join(QStringLiteral(", "))};
}

// SQLite's own check of the file's pages and records, and of every index
// against its table: an index that lists a row its table lacks passes the
// quick check but ends the first read that goes through it.
ProjectFault checkSound(sqlite3* db)
{
    int code = SQLITE_OK;
    const Statement s = prepare(db, "PRAGMA integrity_check(1)", code);
    if (code != SQLITE_OK) return engineFault(code);
    code = sqlite3_step(s.get());
    if (code != SQLITE_ROW) return engineFault(code);
    const QString verdict = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0)));
    if (verdict != QLatin1String("ok")) return {Refusal::Damaged, {}};
    return {};
}

// SQLite's journal beside a project; SQLite counts it in its path limit.
constexpr std::string_view kJournal = "-journal";

// What each working file adds to the project's name: the journal, the lock
// file, and the file that makes taking over a left lock a step only one
// program takes at a time.
constexpr std::string_view kWorkingSuffixes[] = {kJournal, ".lock", ".lock.rmlock"};

constexpr qsizetype kLongestSuffix = qsizetype(
    std::ranges::max(kWorkingSuffixes, {}, [](std::string_view suffix) { return suffix.size(); }).size());

// The longest file name in `folder`, in bytes.
qsizetype nameLimit(const QByteArray& folder)
{
    const long limit = pathconf(folder.constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : NAME_MAX;
}

// The longest path, in bytes, the system takes in `folder`.
qsizetype systemPathLimit(const QByteArray& folder)
{
    const long limit = pathconf(folder.constData(), _PC_PATH_MAX);
    return (limit > 0 ? limit : PATH_MAX) - 1; // without the closing NUL
}

// SQLite refuses a database whose path and "-journal" outgrow its path
// buffer, which is shorter than the system's.
bool sqliteTakes(qsizetype pathBytes)
{
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    return !vfs || pathBytes + qsizetype(kJournal.size()) <= vfs->mxPathname;
}

// The first line of a database of SQLite 2, the format of the old projects.
constexpr QByteArrayView kOldFormatHeader = "** This file contains an SQLite 2";

// SQLite takes a file of no bytes for a database without tables, and the
// old format by its first bytes for no database at all: both are told by
// the file itself.
ProjectFault checkFormat(sqlite3* db)
{
    QFile file(QString::fromUtf8(sqlite3_db_filename(db, "main")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    if (file.size() == 0) return {Refusal::Empty, {}};
    if (file.read(kOldFormatHeader.size()).startsWith(kOldFormatHeader)) return {Refusal::OldFormat, {}};
    return {};
}

// A file's path as the user sees it, in quotes; built by joining, so a "%1"
// in a path stays as it stands.
QString quoted(const QString& path)
{
    return u'"' + QDir::toNativeSeparators(path) + u'"';
}

QString processText(qint64 pid, const QString& computer)
{
    const QString process = QStringLiteral("process ") + QString::number(pid);
    return computer.isEmpty() ? process : process + QStringLiteral(" on computer ") + computer;
}

// What keeps a lock whose holder ended from being taken over, and what the
// user can do about it.
QString takeOverText(const TakeOverFile& takeOver)
{
    const QString file = quoted(takeOver.file);
    const QString holder = processText(takeOver.pid, takeOver.computer);
    switch (takeOver.state) {
    case TakeOver::None: return QStringLiteral("Periodix could not take it over. Remove that lock file.");
    case TakeOver::Running:
        return QStringLiteral("another program is taking it over this moment: its take-over file ") + file
            + QStringLiteral(" is held by ") + holder + QStringLiteral(". Try again in a moment.");
    case TakeOver::Starting:
        return QStringLiteral("another program may be taking it over this moment: its take-over file ") + file
            + QStringLiteral(" was made seconds ago and names no program yet. Try again in half a minute.");
    case TakeOver::Elsewhere:
        return holder + QStringLiteral(" began to take it over: its take-over file is ") + file
            + QStringLiteral(". Once that program is no longer running, remove both files.");
    case TakeOver::Left:
        return QStringLiteral("its take-over file ") + file
            + QStringLiteral(", left as well, could not be removed. Remove both files.");
    }
    return {};
}

} // namespace

ProjectFault Check(sqlite3* db)
{
    for (const auto check : {checkFormat, checkColumnNaming, checkColumns, checkSound})
        if (ProjectFault fault = check(db)) return fault;
    return {};
}

ProjectFault InUse(const QString& lockFile, qint64 pid, const QString& computer)
{
    if (pid <= 0) return {Refusal::InUse, QStringLiteral("Its lock file is ") + quoted(lockFile) + u'.'};
    return {Refusal::InUse,
            QStringLiteral("Its lock file ") + quoted(lockFile) + QStringLiteral(" is held by ")
                + processText(pid, computer) + u'.'};
}

ProjectFault LockLeft(const QString& lockFile, const TakeOverFile& takeOver)
{
    return {Refusal::LockLeft,
            QStringLiteral("The project's lock file ") + quoted(lockFile)
                + QStringLiteral(" was left by a program that is no longer running, and ") + takeOverText(takeOver)};
}

ProjectFault RoomForWorkingFiles(const QString& canonicalPath)
{
    const QFileInfo file(canonicalPath);
    const QByteArray folder = QFile::encodeName(file.path());
    if (QFile::encodeName(file.fileName()).size() + kLongestSuffix > nameLimit(folder))
        return {Refusal::NameTooLong, {}};
    const qsizetype pathBytes = QFile::encodeName(canonicalPath).size();
    if (pathBytes + kLongestSuffix > systemPathLimit(folder) || !sqliteTakes(pathBytes))
        return {Refusal::PathTooLong, {}};
    return {};
}

QString Reason(const ProjectFault& fault)
{
    switch (fault.refusal) {
    case Refusal::None: return {};
    case Refusal::Missing: return QStringLiteral("The file does not exist.");
    case Refusal::Empty: return QStringLiteral("The file is empty: it holds no project.");
    case Refusal::ReadOnly: return QStringLiteral("The file is read-only, or its folder cannot be written to.");
    case Refusal::NotProject:
        return QStringLiteral("The file is not a Periodix project: it may be another program's database.");
    case Refusal::OldFormat:
        return QStringLiteral("The file is a Periodix project of the old format, which this version does not open.");
    case Refusal::Damaged:
        return fault.detail.isEmpty() ? QStringLiteral("The project file is damaged.")
                                      : QStringLiteral("The project file is damaged (%1).").arg(fault.detail);
    case Refusal::InUse: {
        const QString reason = QStringLiteral("The project is in use: another Periodix program has it open.");
        return fault.detail.isEmpty() ? reason : reason + u' ' + fault.detail;
    }
    case Refusal::LockLeft:
        return fault.detail.isEmpty() ? QStringLiteral("The project's lock was left by a program that is no longer "
                                                       "running, and it cannot be taken over now.")
                                      : fault.detail;
    case Refusal::DiskFull: return QStringLiteral("The disk holding the project is full.");
    case Refusal::NameTooLong:
        return QStringLiteral("The file's name is too long: Periodix keeps working files beside a project, and their "
                              "names would be longer than the system allows. A shorter name will do.");
    case Refusal::PathTooLong:
        return QStringLiteral("The file's path is too long: Periodix keeps working files beside a project, and their "
                              "paths would be longer than the system allows. A shorter name, or a folder fewer "
                              "levels deep, will do.");
    }
    return {};
}

} // namespace ProjectCheck
