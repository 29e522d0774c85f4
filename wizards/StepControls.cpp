/*
 * Builds the labels, buttons, lists and edit boxes that the wizard steps share, giving each its
 * object name. It also reads and edits single-selection lists and lays out the custom template
 * editor in a step's body.
 */
#include "wizards/StepControls.h"

#include "platform/NameEdit.h"
#include "platform/NameLists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace StepControls {

QComboBox* NameList(const QString& name, QWidget* parent, int shownLength)
{
    QComboBox* combo = NameLists::NewCombo(parent, shownLength);
    combo->setObjectName(name);
    return combo;
}

QListWidget* List(const QString& name, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSortingEnabled(false);
    NameLists::FitToWidth(*list);
    return list;
}

// currentItem can remain set when nothing is selected, so the item's own selected state decides;
// otherwise -1.
int SelectedRow(const QListWidget& list)
{
    const QListWidgetItem* item = list.currentItem();
    return item && item->isSelected() ? list.currentRow() : -1;
}

QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setBuddy(buddy);
    return label;
}

QPushButton* Button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setMinimumWidth(90);
    return button;
}

QPushButton* CustomButton(QWidget* parent)
{
    return Button(QStringLiteral("cmdCustom"), QStringLiteral("Custom..."), parent);
}

NameEdit* LineEdit(const QString& name, QWidget* parent)
{
    auto* edit = new NameEdit(parent);
    edit->setObjectName(name);
    return edit;
}

bool RemoveSelected(QListWidget& list)
{
    if (SelectedRow(list) < 0) return false;
    // takeItem hands the item back to the caller, so it is deleted here.
    delete list.takeItem(list.currentRow());
    return true;
}

std::vector<QString> Entries(const QListWidget& list)
{
    std::vector<QString> texts;
    for (int i = 0; i < list.count(); ++i) texts.push_back(list.item(i)->text());
    return texts;
}

// Row by row: the title caption over both columns, the title box, a gap, and the add caption. Then
// come the field with Add beside it, a gap, the list caption, and the list with Remove at its top.
// Row 7 and column 0 take the spare room, so the list grows down and the fields widen. The
// captions' parent is the list's parent, so the list must already have one.
void LayOutTemplateEditor(QVBoxLayout& body, const TemplateEditor& editor)
{
    QWidget* parent = editor.list->parentWidget();
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    grid->addWidget(Caption(QStringLiteral("Enter the title for this group:"), editor.title, parent), 0, 0, 1, 2);
    grid->addWidget(editor.title, 1, 0);
    grid->addItem(new QSpacerItem(1, 8), 2, 0);
    grid->addWidget(Caption(editor.addCaption, editor.addField, parent), 3, 0, 1, 2);
    grid->addWidget(editor.addField, 4, 0);
    grid->addWidget(editor.add, 4, 1);
    grid->addItem(new QSpacerItem(1, 8), 5, 0);
    grid->addWidget(Caption(editor.listCaption, editor.list, parent), 6, 0, 1, 2);
    grid->addWidget(editor.list, 7, 0);
    grid->addWidget(editor.remove, 7, 1, Qt::AlignTop);
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(0, 1);
    body.addLayout(grid, 1);
}

// Next gives up the default first, so only Add takes Enter.
void MakeAddDefault(QPushButton& next, QPushButton& add)
{
    next.setDefault(false);
    add.setDefault(true);
}

} // namespace StepControls
