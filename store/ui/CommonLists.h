#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <QVariant>

#include <cstdint>

class FlexGrid;

// Finding and selecting entries of the list boxes, combo boxes and list
// grids a window hands over. A list box is a QListWidget, a combo box a
// QComboBox; each entry carries a 32-bit item data value (normally the row id
// of what it lists) under ItemDataRole. A list box "with check boxes" is one
// whose entries have a check state (AddItem with checkBox true).
//
// Every text comparison is exact (case-sensitive); every search runs from
// the first entry to the last and stops at the first match. Item data values
// compare as numbers. Nothing here keeps state.
namespace Common {

inline constexpr int ItemDataRole = Qt::UserRole;

// Appends an entry with its item data; the new entry's index is returned.
// A list box entry gets an unticked check box when checkBox is true.
int AddItem(QComboBox& c, const QString& text, int32_t itemData);
int AddItem(QListWidget& c, const QString& text, int32_t itemData, bool checkBox = false);
// The item data of entry i (0 when it has none).
int32_t ItemData(const QComboBox& c, int i);
int32_t ItemData(const QListWidget& c, int i);

// The first row from 1 to the last (row 0, the title row, is never looked
// at) whose text in column Col equals s; -1 when none does.
int32_t GetFlexGrid_List(const FlexGrid& c, int32_t Col, const QString& s);

// The item data of the first entry whose text equals s; -1 when none does.
int32_t GetComboItemData_List(const QComboBox& c, const QString& s);
int32_t GetComboItemData_List(const QListWidget& c, const QString& s);

// Selects the first entry whose item data equals s, a number or its decimal
// text (ticks it in a list with check boxes). The other entries keep their
// state; nothing happens when no entry matches or s is not a number.
void SelectListBox_ItemData(QListWidget& c, const QVariant& s);

// Makes the first entry whose text equals s the current entry; unchanged
// when none matches.
void SelectCombo(QComboBox& c, const QString& s);

// Makes the first entry whose item data equals s the current entry;
// unchanged when none matches.
void SelectCombo_ItemData(QComboBox& c, int32_t s);
void SelectCombo_ItemData(QListWidget& c, int32_t s);

// The text of the first entry whose item data equals s; "" when none does.
QString GetComboText_ItemData(const QComboBox& c, int32_t s);
QString GetComboText_ItemData(const QListWidget& c, int32_t s);

} // namespace Common
