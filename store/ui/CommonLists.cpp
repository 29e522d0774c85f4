/*
 * List helpers built on plain Qt widgets, where every lookup is a linear search from the first
 * entry. Each public function pairs a search, by exact text or by item data compared as a double,
 * with a read or a selection. Item data is stored under ItemDataRole as an int, so AddItem,
 * ItemData and the data searches all agree on its value.
 */
#include "store/ui/CommonLists.h"

#include "platform/FlexGrid.h"

#include <optional>

namespace Common {
namespace {

// A value's number, when it is one (a number or its decimal text).
std::optional<double> numberOf(const QVariant& v)
{
    // A null or invalid value is not a number; text is trimmed first, so " 12 " gives 12 while
    // "12a" gives none.
    if (!v.isValid() || v.isNull()) return std::nullopt;
    bool ok = false;
    const double d = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    if (!ok) return std::nullopt;
    return d;
}

// The first entry of `c` whose item data equals `s`, or -1.
int findData(const QComboBox& c, double s)
{
    // Comparing as double lets a number read from text, such as 7.0, match item data 7.
    for (int i = 0; i < c.count(); ++i)
        if (double(ItemData(c, i)) == s) return i;
    return -1;
}

int findData(const QListWidget& c, double s)
{
    for (int i = 0; i < c.count(); ++i)
        if (double(ItemData(c, i)) == s) return i;
    return -1;
}

int findText(const QComboBox& c, const QString& s)
{
    for (int i = 0; i < c.count(); ++i)
        if (c.itemText(i) == s) return i;
    return -1;
}

int findText(const QListWidget& c, const QString& s)
{
    for (int i = 0; i < c.count(); ++i)
        if (c.item(i)->text() == s) return i;
    return -1;
}

} // namespace

int AddItem(QComboBox& c, const QString& text, int32_t itemData)
{
    c.addItem(text, QVariant(itemData));
    // addItem appends, so the new entry is always the last index.
    return c.count() - 1;
}

int AddItem(QListWidget& c, const QString& text, int32_t itemData, bool checkBox)
{
    auto* item = new QListWidgetItem(text);
    item->setData(ItemDataRole, QVariant(itemData));
    // Only entries added here get a check state, which is how SelectListBox_ItemData later tells a
    // list with check boxes.
    if (checkBox) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    c.addItem(item);
    return c.count() - 1;
}

int32_t ItemData(const QComboBox& c, int i)
{
    return c.itemData(i, ItemDataRole).toInt();
}

int32_t ItemData(const QListWidget& c, int i)
{
    const QListWidgetItem* item = c.item(i);
    // An index out of range gives 0, the same as an entry with no item data.
    return item ? item->data(ItemDataRole).toInt() : 0;
}

int32_t GetFlexGrid_List(const FlexGrid& c, int32_t Col, const QString& s)
{
    // The search starts at 1 so the title row is skipped, and the result is the grid's own row
    // number.
    for (int r = 1; r < c.Rows(); ++r)
        if (c.TextMatrix(r, Col) == s) return r;
    return -1;
}

int32_t GetComboItemData_List(const QComboBox& c, const QString& s)
{
    const int i = findText(c, s);
    // No matching text gives -1, which a caller cannot tell apart from an entry whose item data is
    // -1.
    return i < 0 ? -1 : ItemData(c, i);
}

int32_t GetComboItemData_List(const QListWidget& c, const QString& s)
{
    const int i = findText(c, s);
    return i < 0 ? -1 : ItemData(c, i);
}

void SelectListBox_ItemData(QListWidget& c, const QVariant& s)
{
    const std::optional<double> n = numberOf(s);
    if (!n) return;
    const int i = findData(c, *n);
    if (i < 0) return;
    QListWidgetItem* item = c.item(i);
    // An entry that has a check state is ticked. Otherwise, in a single-selection list, the
    // current row moves, which drops the old selection. In any other mode, the entry is added to
    // the selection.
    if (item->data(Qt::CheckStateRole).isValid())
        item->setCheckState(Qt::Checked);
    else if (c.selectionMode() == QAbstractItemView::SingleSelection)
        c.setCurrentRow(i);
    else
        item->setSelected(true);
}

void SelectCombo(QComboBox& c, const QString& s)
{
    const int i = findText(c, s);
    if (i >= 0) c.setCurrentIndex(i);
}

void SelectCombo_ItemData(QComboBox& c, int32_t s)
{
    // Every int32 converts to double exactly, so this matches the int item data without rounding.
    const int i = findData(c, double(s));
    if (i >= 0) c.setCurrentIndex(i);
}

void SelectCombo_ItemData(QListWidget& c, int32_t s)
{
    const int i = findData(c, double(s));
    if (i >= 0) c.setCurrentRow(i);
}

QString GetComboText_ItemData(const QComboBox& c, int32_t s)
{
    const int i = findData(c, double(s));
    return i < 0 ? QString() : c.itemText(i);
}

QString GetComboText_ItemData(const QListWidget& c, int32_t s)
{
    const int i = findData(c, double(s));
    return i < 0 ? QString() : c.item(i)->text();
}

} // namespace Common
