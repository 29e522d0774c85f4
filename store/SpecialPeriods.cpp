/*
 * Marks cells by clearing or creating their slots and writing the code into each slot.
 * ToggleLunchLine also flips the period title's code between normal and lunch and marks its cells
 * to match. Each public entry runs in one transaction.
 */
#include "store/SpecialPeriods.h"

#include "store/EntityKind.h"
#include "store/ModMain.h"
#include "store/Slots.h"

namespace ModMain {
namespace {

constexpr EntityKind kClearOrder[] = {EntityKind::Tutor, EntityKind::Class, EntityKind::Subject, EntityKind::Room};

void clearSlot(int32_t SlotID)
{
    for (const EntityKind kind : kClearOrder)
        SQLite().Execute(QStringLiteral("DELETE FROM %1 WHERE SlotID = ?").arg(QLatin1String(TablesOf(kind).table)),
                         {SlotID});
}

// A title line is no cell: it has no slot and gets none.
bool isBodyCell(const SpecialCell& cell)
{
    return cell.DayTitleID != 0 && cell.TimeTitleID != 0;
}

void markCell(int32_t TimetableID, SpecialCell& cell, int32_t SpecialID)
{
    if (!isBodyCell(cell)) return;
    // A slot made here is written back into the cell, so the caller learns its id.
    if (cell.SlotID != 0)
        clearSlot(cell.SlotID);
    else
        cell.SlotID = CreateSlotForTitles(TimetableID, cell.DayTitleID, cell.TimeTitleID);
    SQLite().Execute(QStringLiteral("UPDATE slot SET specialID = ? WHERE ID = ?"), {SpecialID, cell.SlotID});
}

void markCells(int32_t TimetableID, std::vector<SpecialCell>& cells, int32_t SpecialID)
{
    for (SpecialCell& cell : cells) markCell(TimetableID, cell, SpecialID);
}

} // namespace

void MarkCellsSpecial(int32_t TimetableID, std::vector<SpecialCell>& cells, int32_t SpecialID)
{
    clsSQLite::Transaction t(SQLite());
    markCells(TimetableID, cells, SpecialID);
    t.Commit();
}

std::optional<int32_t> PeriodSpecialID(int32_t TimeTitleID)
{
    const auto rs = SQLite().Execute(QStringLiteral("SELECT SpecialID FROM TimeTitle WHERE id = ?"), {TimeTitleID});
    if (rs.Eof()) return std::nullopt;
    return rs.Long(QStringLiteral("SpecialID"));
}

std::optional<int32_t> ToggleLunchLine(int32_t TimetableID, int32_t TimeTitleID, std::vector<SpecialCell>& cells)
{
    const auto current = PeriodSpecialID(TimeTitleID);
    // A missing title gives none, which differs from both codes, so the call returns here before
    // the dereference below. Code 2 (unavailable) also returns none.
    if (current != SpecialNormal && current != SpecialLunch) return std::nullopt;
    const int32_t next = *current == SpecialNormal ? SpecialLunch : SpecialNormal;
    clsSQLite::Transaction t(SQLite());
    // The title's code and its cells' codes change together or not at all.
    SQLite().Execute(QStringLiteral("UPDATE TimeTitle SET SpecialID = ? WHERE id = ?"), {next, TimeTitleID});
    markCells(TimetableID, cells, next);
    t.Commit();
    return next;
}

} // namespace ModMain
