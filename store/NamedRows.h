#pragma once

#include <QString>
#include <QVariantList>

#include <cstdint>
#include <vector>

// An entry of a pick list: a row's id and the name it is listed under.
struct NamedRow {
    int32_t id = 0;
    QString name;

    bool operator==(const NamedRow&) const = default;
};

namespace ModMain {

// Runs a statement whose select list names "id" and "name" and returns its
// rows in order.
std::vector<NamedRow> ReadNamedRows(const QString& sql, const QVariantList& params = {});

} // namespace ModMain
