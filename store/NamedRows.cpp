/*
 * Turns the rows of any query selecting id and name into NamedRow entries, in the order the query
 * returns them.
 */
#include "store/NamedRows.h"

#include "store/ModMain.h"

namespace ModMain {

std::vector<NamedRow> ReadNamedRows(const QString& sql, const QVariantList& params)
{
    auto rs = SQLite().Execute(sql, params);
    std::vector<NamedRow> rows;
    for (; !rs.Eof(); rs.MoveNext()) rows.push_back({rs.Long(QStringLiteral("id")), rs.Text(QStringLiteral("name"))});
    return rows;
}

} // namespace ModMain
