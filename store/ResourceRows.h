#pragma once

#include "store/EntityKind.h"

#include <QString>

#include <cstdint>
#include <unordered_set>
#include <vector>

// The rows of the tutor, subject, room and class lists beside the grid.
namespace ResourceRows {

struct Row {
    int32_t id = 0;
    QString name;
    bool operator==(const Row&) const = default;
};

// Every entity of the kind by name, but the reserved row 1. Kept between
// calls while the kind's table is unchanged.
std::vector<Row> ListRows(ModMain::EntityKind kind);
// The same rows read from the file every time.
std::vector<Row> ReadListRows(ModMain::EntityKind kind);

// The entities of the kind assigned to the slot; none for slot 0.
std::unordered_set<int32_t> AssignedTo(ModMain::EntityKind kind, int32_t slotID);

} // namespace ResourceRows
