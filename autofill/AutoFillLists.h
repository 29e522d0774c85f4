#pragma once

#include "store/NamedRows.h"

#include <QString>

#include <cstdint>
#include <vector>

class QBoxLayout;
class QComboBox;
class QListWidget;
class QWidget;

// What the Auto Fill steps share: their labelled lists, and the request's
// arrays, which hold items 1..count with an unused item 0.
namespace AutoFillLists {

// A label with a drop-down list of names beside it, added to `layout`.
QComboBox* AddLabelledCombo(QBoxLayout& layout, QWidget* parent, const QString& name, const QString& label);
// A label with a list of names below it in which any number of entries can
// be selected.
QListWidget* AddMultiSelectList(QBoxLayout& layout, QWidget* parent, const QString& name, const QString& label);

void Fill(QComboBox& c, const std::vector<NamedRow>& rows);
void Fill(QListWidget& c, const std::vector<NamedRow>& rows);

// Items 1..count of `items` (no more than it holds).
std::vector<int32_t> Items(const std::vector<int32_t>& items, int32_t count);
// Whether `id` is among items 1..count of `items`.
bool Holds(const std::vector<int32_t>& items, int32_t count, int32_t id);

// Stores the item data of every selected entry, in list order, as items
// 1..count.
void StoreSelected(const QListWidget& list, std::vector<int32_t>& items, int32_t& count);

} // namespace AutoFillLists
