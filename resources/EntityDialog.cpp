/*
 * Builds a form with a name field and OK and Cancel, loads an existing entity's name by its id,
 * and on OK either refuses an empty name or writes the entity and closes accepted. editID_ refers
 * to the caller's variable, so a new entity's id reaches the caller through it. Subclasses add
 * rows to fields and may replace the load and the save.
 */
#include "resources/EntityDialog.h"

#include "platform/DialogFrame.h"
#include "platform/MsgBox.h"
#include "store/Resources.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

EntityDialog::EntityDialog(QWidget* parent, ModMain::EntityKind kind, int32_t& editID, const Texts& texts)
    : QDialog(parent), kind_(kind), editID_(editID), emptyNameMessage_(texts.emptyNameMessage)
{
    setObjectName(texts.objectName);
    setWindowTitle(texts.caption);
    DialogFrame::CloseButtonOnly(*this);

    txtName = new NameEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setMinimumWidth(260);
    fields = new QFormLayout;
    fields->setRowWrapPolicy(QFormLayout::WrapLongRows);
    fields->addRow(QStringLiteral("Name:"), txtName);

    // OK closes only when the name is accepted, so it is not wired to accept().
    const auto buttons = DialogFrame::AddOkCancel(*this, [this] { cmdOk_Click(); });
    cmdOk = buttons.ok;
    cmdCancel = buttons.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons.box);
}

void EntityDialog::Form_Load()
{
    // An entity that can no longer be read leaves the field empty.
    if (!isNew())
        if (const auto names = ModMain::ReadEntity(kind_, editID_)) txtName->SetName(names->name);
    selectWholeName();
}

void EntityDialog::selectWholeName()
{
    txtName->setSelection(0, int(txtName->text().size()));
}

void EntityDialog::cmdOk_Click()
{
    // The dialog stays open with focus back on the name, so nothing is written.
    if (txtName->Name().isEmpty()) {
        MsgBox::Show(emptyNameMessage_, MsgBox::vbCritical | MsgBox::vbOKOnly);
        txtName->setFocus();
        return;
    }
    // Saving before accept means the edit parameter already holds a new id when the dialog's exec
    // returns.
    save();
    accept();
}

void EntityDialog::save()
{
    if (isNew())
        editID_ = ModMain::AddEntity(kind_, txtName->Name());
    else
        ModMain::RenameEntity(kind_, editID_, txtName->Name());
}
