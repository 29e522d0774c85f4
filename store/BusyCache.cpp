#include "store/BusyCache.h"

#include "store/Common.h"

#include <algorithm>
#include <limits>

namespace ModMain {
namespace {

size_t indexOf(EntityKind kind)
{
    return size_t(kind);
}

constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
constexpr int32_t kMost = std::numeric_limits<int32_t>::max();

// The assignments of every kind at one project day and period, each with its
// kind and row id: the rows ReadBusySlotsAt reads, by the same way through
// the titles. The slots there are found once for all four kinds.
QString cellRowsSql()
{
    QString sql = QStringLiteral(
        "WITH Cell(ID) AS MATERIALIZED (SELECT Slot.ID FROM TimeTitle CROSS JOIN DayTitle CROSS JOIN Slot "
        "WHERE TimeTitle.ProjectTimeTitleID = ? AND DayTitle.TimetableID = TimeTitle.TimetableID "
        "AND DayTitle.ProjectDayTitleID = ? AND Slot.TimetableID = TimeTitle.TimetableID "
        "AND Slot.DayTitleID = DayTitle.ID AND Slot.TimeTitleID = TimeTitle.ID) ");
    for (const EntityKind kind : AllEntityKinds) {
        const AssignmentTable& t = TablesOf(kind);
        if (kind != AllEntityKinds.front()) sql += QStringLiteral("UNION ALL ");
        sql += QStringLiteral("SELECT %3 AS Kind, %1.id AS RowID, %1.%2 AS EntityID, Cell.ID AS ID "
                              "FROM Cell CROSS JOIN %1 WHERE %1.SlotID = Cell.ID ")
                   .arg(QLatin1String(t.table), QLatin1String(t.column))
                   .arg(int(kind));
    }
    return sql + QStringLiteral(";");
}

// One assignment row with the project day and period its slot stands at,
// under the same conditions as cellRowsSql; no row when it is gone or its
// slot stands nowhere.
QString rowPlaceText(const AssignmentTable& t)
{
    return QStringLiteral("SELECT %1.%2 AS EntityID, Slot.ID AS ID, TimeTitle.ProjectTimeTitleID AS Period, "
                          "DayTitle.ProjectDayTitleID AS Day FROM %1, Slot, DayTitle, TimeTitle "
                          "WHERE %1.id = ? AND Slot.ID = %1.SlotID AND DayTitle.ID = Slot.DayTitleID "
                          "AND TimeTitle.ID = Slot.TimeTitleID AND DayTitle.TimetableID = Slot.TimetableID "
                          "AND TimeTitle.TimetableID = Slot.TimetableID;")
        .arg(QLatin1String(t.table), QLatin1String(t.column));
}

// The assignment rows of one slot.
QString slotRowsText(const AssignmentTable& t)
{
    return QStringLiteral("SELECT id FROM %1 WHERE SlotID = ?;").arg(QLatin1String(t.table));
}

// A statement's text for each kind, built once: a tick follows a few rows.
std::array<QString, 4> textsFor(QString (*text)(const AssignmentTable&))
{
    std::array<QString, 4> texts;
    for (const EntityKind kind : AllEntityKinds) texts[size_t(kind)] = text(TablesOf(kind));
    return texts;
}

const QString& rowPlaceSql(EntityKind kind)
{
    static const std::array<QString, 4> texts = textsFor(rowPlaceText);
    return texts[size_t(kind)];
}

const QString& slotRowsSql(EntityKind kind)
{
    static const std::array<QString, 4> texts = textsFor(slotRowsText);
    return texts[size_t(kind)];
}

} // namespace

BusyCache::BusyCache(clsSQLite& db) : db_(db)
{
    db_.Watch(this);
}

BusyCache::~BusyCache()
{
    db_.Watch(nullptr);
}

const BusySlots& BusyCache::At(EntityKind kind, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID)
{
    catchUp();
    const Key key{kind, ProjectTimeTitleID, ProjectDayTitleID};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        readCell(ProjectTimeTitleID, ProjectDayTitleID);
        found = entries_.find(key);
    }
    return found->second.busy;
}

// Every kind's answer at the project day and period, read at once: a cell
// pick asks for three of them.
void BusyCache::readCell(int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID)
{
    static const QString sql = cellRowsSql();
    std::array<Entry, kKinds> read;
    auto rs = db_.Execute(sql, {ProjectTimeTitleID, ProjectDayTitleID});
    for (; !rs.Eof(); rs.MoveNext())
        read[size_t(rs.Long(QStringLiteral("Kind")))].rows[Common::ToLong(rs.Field(QStringLiteral("RowID")))] = {
            rs.Long(QStringLiteral("EntityID")), rs.Long(QStringLiteral("ID"))};
    for (const EntityKind kind : AllEntityKinds) {
        Entry& entry = read[indexOf(kind)];
        entry.busy = summary(entry);
        entries_[Key{kind, ProjectTimeTitleID, ProjectDayTitleID}] = std::move(entry);
    }
}

void BusyCache::RowChanged(std::string_view table, int64_t rowid)
{
    if (forget_ || entries_.empty()) return;
    if (table == "DayTitle" || table == "TimeTitle" || ++pending_ > kMostFollowed) {
        forget_ = true;
    } else if (table == "Slot") {
        changedSlots_.push_back(rowid);
    } else {
        for (const EntityKind kind : AllEntityKinds)
            if (table == TablesOf(kind).table) changedRows_[indexOf(kind)].push_back(rowid);
    }
}

void BusyCache::Forget()
{
    forget_ = true;
}

// Brings the kept answers up to the file: the rows told of are reread, and
// anything else changed throws them all away.
void BusyCache::catchUp()
{
    db_.ChangeEpoch(); // makes this forget when something changed untold
    if (forget_) {
        entries_.clear();
    } else {
        followSlots();
        for (const EntityKind kind : AllEntityKinds) followRows(kind);
    }
    changedSlots_.clear();
    for (auto& rows : changedRows_) rows.clear();
    pending_ = 0;
    forget_ = false;
}

// A slot added, moved or removed takes its assignments with it: they are
// reread like changed rows.
void BusyCache::followSlots()
{
    for (const int64_t slot : changedSlots_)
        for (const EntityKind kind : AllEntityKinds) {
            if (!holdsKind(kind)) continue;
            auto rs = db_.Execute(slotRowsSql(kind), {qlonglong(slot)});
            for (; !rs.Eof(); rs.MoveNext())
                changedRows_[indexOf(kind)].push_back(Common::ToLong(rs.Field(QStringLiteral("id"))));
        }
}

// Each changed row leaves the answer it was in and joins the one it is in
// now; only the answers that changed are summed up again.
void BusyCache::followRows(EntityKind kind)
{
    std::vector<int64_t>& rows = changedRows_[indexOf(kind)];
    if (rows.empty() || !holdsKind(kind)) return;
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<Entry*> changed;
    const auto first = entries_.lower_bound(Key{kind, kLeast, kLeast});
    const auto last = entries_.upper_bound(Key{kind, kMost, kMost});
    for (auto it = first; it != last; ++it)
        for (const int64_t rowid : rows)
            if (it->second.rows.erase(rowid) > 0) changed.push_back(&it->second);
    for (const int64_t rowid : rows)
        if (Entry* entry = place(kind, rowid)) changed.push_back(entry);
    std::ranges::sort(changed);
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    for (Entry* entry : changed) entry->busy = summary(*entry);
}

// The kept answer the row now belongs to, with the row added; none when the
// row is gone or its answer is not kept.
BusyCache::Entry* BusyCache::place(EntityKind kind, int64_t rowid)
{
    auto rs = db_.Execute(rowPlaceSql(kind), {qlonglong(rowid)});
    if (rs.Eof()) return nullptr;
    const auto entry = entries_.find(Key{kind, rs.Long(QStringLiteral("Period")), rs.Long(QStringLiteral("Day"))});
    if (entry == entries_.end()) return nullptr;
    entry->second.rows[rowid] = {rs.Long(QStringLiteral("EntityID")), rs.Long(QStringLiteral("ID"))};
    return &entry->second;
}

bool BusyCache::holdsKind(EntityKind kind) const
{
    const auto first = entries_.lower_bound(Key{kind, kLeast, kLeast});
    return first != entries_.end() && std::get<0>(first->first) == kind;
}

// Each entity's slots, oldest first, as ReadBusySlotsAt orders them.
BusySlots BusyCache::summary(const Entry& entry)
{
    std::vector<std::pair<int32_t, int32_t>> held;
    held.reserve(entry.rows.size());
    for (const auto& [rowid, row] : entry.rows) held.emplace_back(row.entity, row.slot);
    std::ranges::sort(held);
    BusySlots busy;
    for (const auto& [entity, slot] : held) busy.Add(entity, slot);
    return busy;
}

} // namespace ModMain
