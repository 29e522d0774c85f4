#include "store/ProjectSchema.h"

#include "platform/core/AppError.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace ProjectSchema {
namespace {

// Lets unique_ptr close the in-memory database on the throw path as well as on return.
struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

QString textOf(const unsigned char* text)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

// SQLite matches names regardless of the case of ASCII letters, and only of those.
char16_t asciiLower(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'A' && u <= u'Z' ? char16_t(u - u'A' + u'a') : u;
}

// Shorter prefixes sort first ("Day" before "days"), and "Pos" and "pos" are each not less than
// the other, so the set holds only the first one emplaced.
bool lessAsSql(const QString& a, const QString& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](QChar x, QChar y) { return asciiLower(x) < asciiLower(y); });
}

// The engine's own tables (sqlite_sequence and the like) belong to no schema.
constexpr const char* kColumnsOfTables = "SELECT m.name, p.name FROM sqlite_master AS m, pragma_table_info(m.name) AS p "
                                         "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite!_%' ESCAPE '!'";

} // namespace

bool CaseBlindLess::operator()(const Column& a, const Column& b) const
{
    if (lessAsSql(a.first, b.first)) return true;
    if (lessAsSql(b.first, a.first)) return false;
    return lessAsSql(a.second, b.second);
}

FileColumns Read(sqlite3* db)
{
    FileColumns result;
    sqlite3_stmt* raw = nullptr;
    result.code = sqlite3_prepare_v2(db, kColumnsOfTables, -1, &raw, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, &sqlite3_finalize);
    if (result.code == SQLITE_OK) {
        while ((result.code = sqlite3_step(raw)) == SQLITE_ROW)
            result.columns.emplace(textOf(sqlite3_column_text(raw, 0)), textOf(sqlite3_column_text(raw, 1)));
        // A step result other than SQLITE_DONE ends the loop with the rows read so far kept and
        // the code left non-OK.
        if (result.code == SQLITE_DONE) result.code = SQLITE_OK;
    }
    if (result.code != SQLITE_OK) result.error = QString::fromUtf8(sqlite3_errmsg(db));
    return result;
}

const Columns& Expected()
{
    static const Columns expected = [] {
        sqlite3* raw = nullptr;
        sqlite3_open(":memory:", &raw);
        const std::unique_ptr<sqlite3, Closer> db(raw);
        FileColumns schema;
        // When the script fails, schema.code stays 0, so the empty-columns test is what catches
        // it, and sqlite3_errmsg still reports the script's error.
        if (sqlite3_exec(raw, SchemaSql(), nullptr, nullptr, nullptr) == SQLITE_OK) schema = Read(raw);
        if (schema.code != SQLITE_OK || schema.columns.empty())
            throw AppError(1, QStringLiteral("ProjectSchema"),
                           QStringLiteral("The built-in project schema cannot be read: ")
                               + QString::fromUtf8(sqlite3_errmsg(raw)));
        return schema.columns;
    }();
    return expected;
}

} // namespace ProjectSchema
