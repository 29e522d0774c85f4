/*
 * Lists each kind's entities either freshly read or through one KeptRead per kind. It finds a
 * slot's entities by joining the kind's assignment table with its entity table.
 */
#include "store/ResourceRows.h"

#include "store/KeptRead.h"
#include "store/ModMain.h"

#include <array>

namespace ResourceRows {
namespace {

// The kind's rows, read again when its table changes.
KeptRead<std::vector<Row>> keptList(ModMain::EntityKind kind)
{
    // Each kept read is keyed by the kind's type text, which also names its table, and rereads
    // through ReadListRows.
    return {{ModMain::TypeName(kind).toStdString()}, [kind] { return ReadListRows(kind); }};
}

} // namespace

std::vector<Row> ListRows(ModMain::EntityKind kind)
{
    using ModMain::EntityKind;
    // Built once on the first call and indexed by the kind's value, so entry i must be the kept
    // read of the kind whose value is i.
    static std::array kept{keptList(EntityKind::Tutor), keptList(EntityKind::Subject), keptList(EntityKind::Room),
                           keptList(EntityKind::Class)};
    return kept[size_t(kind)].Get();
}

std::vector<Row> ReadListRows(ModMain::EntityKind kind)
{
    std::vector<Row> rows;
    auto rs = ModMain::SQLite().Execute(
        QStringLiteral("SELECT id, name FROM %1 WHERE id<>1 ORDER BY name;").arg(ModMain::TypeName(kind)));
    for (; !rs.Eof(); rs.MoveNext()) rows.push_back({rs.Long(QStringLiteral("id")), rs.Text(QStringLiteral("name"))});
    return rows;
}

std::unordered_set<int32_t> AssignedTo(ModMain::EntityKind kind, int32_t slotID)
{
    std::unordered_set<int32_t> ids;
    if (slotID == 0) return ids;
    const ModMain::AssignmentTable& t = ModMain::TablesOf(kind);
    // The join keeps only assignment rows whose entity row still exists, so an entity deleted
    // after assignment drops out of the set.
    auto rs = ModMain::SQLite().Execute(
        QStringLiteral("SELECT %1.ID AS id FROM %1, %2 WHERE %1.ID = %2.%3 AND %2.SlotID = ?")
            .arg(QLatin1String(t.type), QLatin1String(t.table), QLatin1String(t.column)),
        {slotID});
    for (; !rs.Eof(); rs.MoveNext()) ids.insert(rs.Long(QStringLiteral("id")));
    return ids;
}

} // namespace ResourceRows
