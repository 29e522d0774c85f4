#pragma once

#include <QString>

#include <vector>

class QComboBox;
class QLabel;
class NameEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Controls that the wizard steps lay out alike.
namespace StepControls {

// A single-selection, unsorted list whose entries keep its width
// (NameLists::FitToWidth).
QListWidget* List(const QString& name, QWidget* parent);
// The selected entry's position; -1 when none is selected.
int SelectedRow(const QListWidget& list);
// A drop-down list of names that keeps its designed width, made for names
// of `shownLength` characters, whatever the names (NameLists::NewCombo).
QComboBox* NameList(const QString& name, QWidget* parent, int shownLength = 24);
// A label above a control, whose mnemonic (if any) moves the focus to it.
QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent);
// A button that never becomes the default by taking the focus.
QPushButton* Button(const QString& name, const QString& caption, QWidget* parent);
// The "Custom..." button of the days and hours steps.
QPushButton* CustomButton(QWidget* parent);
// A box for a text that goes to the project (NameEdit).
NameEdit* LineEdit(const QString& name, QWidget* parent);

// Removes the selected entry; false when none is selected.
bool RemoveSelected(QListWidget& list);
// The texts of a list's entries, in list order.
std::vector<QString> Entries(const QListWidget& list);

// The custom template sub-screens: a title box, a field with its Add
// button, and the list built so far with its Remove button.
struct TemplateEditor {
    QWidget* title;
    QString addCaption;
    QWidget* addField;
    QPushButton* add;
    QString listCaption;
    QListWidget* list;
    QPushButton* remove;
};
void LayOutTemplateEditor(QVBoxLayout& body, const TemplateEditor& editor);
// Enter presses Add instead of Next.
void MakeAddDefault(QPushButton& next, QPushButton& add);

} // namespace StepControls
