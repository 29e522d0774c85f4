/*
 * Provides the widgets the Auto Fill steps share: a labelled drop-down, a multi-select list, and
 * fillers that give each entry its row id. It also converts between the request's global arrays,
 * which hold items 1..count with an unused item 0, and plain id lists. StoreSelected writes a
 * selection back in that array form so Items and Holds can read it again.
 */
#include "autofill/AutoFillLists.h"

#include "platform/NameLists.h"
#include "store/ui/CommonLists.h"
#include "wizards/StepControls.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

namespace AutoFillLists {

QComboBox* AddLabelledCombo(QBoxLayout& layout, QWidget* parent, const QString& name, const QString& label)
{
    QComboBox* combo = StepControls::NameList(name, parent);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(label, parent));
    // Stretch factor 1 gives the combo the row's spare width while the label keeps its natural
    // size.
    row->addWidget(combo, 1);
    layout.addLayout(row);
    return combo;
}

QListWidget* AddMultiSelectList(QBoxLayout& layout, QWidget* parent, const QString& name, const QString& label)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    NameLists::FitToWidth(*list);
    layout.addWidget(new QLabel(label, parent));
    // The list takes the layout's spare height; the label above it does not.
    layout.addWidget(list, 1);
    return list;
}

void Fill(QComboBox& c, const std::vector<NamedRow>& rows)
{
    for (const NamedRow& row : rows) Common::AddItem(c, row.name, row.id);
}

void Fill(QListWidget& c, const std::vector<NamedRow>& rows)
{
    for (const NamedRow& row : rows) Common::AddItem(c, row.name, row.id);
}

std::vector<int32_t> Items(const std::vector<int32_t>& items, int32_t count)
{
    std::vector<int32_t> result;
    // Bounded by both count and array size, so an overstated count cannot read past the end.
    for (int32_t n = 1; n <= count && size_t(n) < items.size(); ++n) result.push_back(items[size_t(n)]);
    return result;
}

bool Holds(const std::vector<int32_t>& items, int32_t count, int32_t id)
{
    // Checks only items 1..count, so the unused item 0 and entries past count never match.
    const std::vector<int32_t> held = Items(items, count);
    return std::find(held.begin(), held.end(), id) != held.end();
}

void StoreSelected(const QListWidget& list, std::vector<int32_t>& items, int32_t& count)
{
    // Discards the earlier selection, keeping only the unused item 0. With three entries selected
    // the array has size 4 and count becomes 3; with none selected, count becomes 0.
    items.assign(1, 0);
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->isSelected()) items.push_back(Common::ItemData(list, i));
    count = int32_t(items.size()) - 1;
}

} // namespace AutoFillLists
