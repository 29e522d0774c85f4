#include "platform/FlexGrid.h"

#include "platform/core/AppError.h"

#include <algorithm>
#include <numeric>

namespace {

// Whether x sorts before y under a sort order's kind: 1 generic, 2 numeric,
// 3 text ignoring case, 4 text.
bool sortsBefore(const QString& x, const QString& y, int kind)
{
    bool xn = false, yn = false;
    const double dx = x.toDouble(&xn), dy = y.toDouble(&yn);
    switch (kind) {
    case 1: // generic: numbers as numbers, before texts
        if (xn && yn) return dx < dy;
        if (xn != yn) return xn;
        return x < y;
    case 2: // numeric: a text counts as 0
        return (xn ? dx : 0.0) < (yn ? dy : 0.0);
    case 3: return x.compare(y, Qt::CaseInsensitive) < 0;
    default: return x < y;
    }
}

// The keys' positions in sorted order; odd orders ascend, even ones descend, equal keys keep their order.
std::vector<int> sortedOrder(const std::vector<QString>& keys, int order)
{
    const int kind = (order + 1) / 2;
    const bool descending = order % 2 == 0;
    std::vector<int> perm(keys.size());
    std::iota(perm.begin(), perm.end(), 0);
    std::stable_sort(perm.begin(), perm.end(), [&](int a, int b) {
        return descending ? sortsBefore(keys[size_t(b)], keys[size_t(a)], kind)
                          : sortsBefore(keys[size_t(a)], keys[size_t(b)], kind);
    });
    return perm;
}

} // namespace

void FlexGrid::Sort(int c, int order)
{
    checkCol(c);
    if (order < 1 || order > 8)
        throw AppError(380, QStringLiteral("FlexGrid"), QStringLiteral("Invalid property value"));
    if (rowCount() - fixedRows_ < 2) return;
    std::vector<QString> keys;
    for (int r = fixedRows_; r < rowCount(); ++r) keys.push_back(TextMatrix(r, c));
    reorderBodyRows(sortedOrder(keys, order));
    sortCol_ = c;
    sortOrder_ = order;
    showSelection();
}

// Body row i takes the row that was at body row perm[i], with its items, data and height.
void FlexGrid::reorderBodyRows(const std::vector<int>& perm)
{
    const int first = fixedRows_;
    const int n = int(perm.size());
    const int cols = columnCount();
    std::vector<QTableWidgetItem*> items(size_t(n) * size_t(cols));
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < cols; ++k) items[size_t(i) * size_t(cols) + size_t(k)] = takeItem(first + i, k);
    const std::vector<QVariant> data(rowData_.begin() + first, rowData_.end());
    const std::vector<int> twips(rowTwips_.begin() + first, rowTwips_.end());
    std::vector<int> px(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) px[size_t(i)] = rowHeight(first + i);

    settingSize_ = true;
    for (int i = 0; i < n; ++i) {
        const auto from = size_t(perm[size_t(i)]);
        for (int k = 0; k < cols; ++k)
            if (QTableWidgetItem* it = items[from * size_t(cols) + size_t(k)]) setItem(first + i, k, it);
        rowData_[size_t(first + i)] = data[from];
        rowTwips_[size_t(first + i)] = twips[from];
        setRowHeight(first + i, px[from]);
    }
    settingSize_ = false;
}
