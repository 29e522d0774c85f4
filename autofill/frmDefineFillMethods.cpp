/*
 * Lists the stored fill methods by name and lets the user add, edit or remove one. Add and Edit
 * hand the method to frmAutoFillMethod through ModMain::glDialogID, with -1 for a new method, and
 * run that dialog modally. They then refill the list from ModMain::ListFillMethods and select a
 * method by its id. Remove asks for a Yes before calling ModMain::DeleteFillMethod. Each handler
 * that changes a method ends with RefreshList, so the list is read again from the store rather
 * than patched in place.
 */
#include "autofill/frmDefineFillMethods.h"

#include "autofill/frmAutoFillMethod.h"
#include "platform/DialogFrame.h"
#include "platform/MsgBox.h"
#include "platform/NameLists.h"
#include "store/FillMethods.h"
#include "store/ModMain.h"
#include "store/ui/CommonLists.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmDefineFillMethods::frmDefineFillMethods(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDefineFillMethods"));
    setWindowTitle(QStringLiteral("Fill Methods"));
    DialogFrame::CloseButtonOnly(*this);

    auto* instructions = new QLabel(
        QStringLiteral("Instructions - configure the methods that can be used in the Auto Fill."), this);
    instructions->setWordWrap(true);
    lstItems = new QListWidget(this);
    lstItems->setObjectName(QStringLiteral("lstItems"));
    NameLists::FitToWidth(*lstItems);

    auto* body = new QHBoxLayout;
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(new QLabel(QStringLiteral("Fill Methods:"), this));
    listColumn->addWidget(lstItems, 1);
    body->addLayout(listColumn, 1);
    body->addWidget(buildButtons());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(instructions);
    layout->addLayout(body, 1);
    resize(460, 300);
    // The list is filled before the dialog is shown; -1 asks for no method by id, so the first
    // method, if there is one, becomes current.
    RefreshList(-1);
}

QWidget* frmDefineFillMethods::buildButtons()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    // Auto-default is turned off so that a button does not become the dialog's default just
    // because it has focus.
    const auto add = [&](QPushButton*& button, const char* name, const QString& caption) {
        button = new QPushButton(caption, column);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        layout->addWidget(button);
    };
    layout->addSpacing(20);
    add(cmdAdd, "cmdAdd", QStringLiteral("&Add Method"));
    add(cmdEdit, "cmdEdit", QStringLiteral("&Edit Method"));
    add(cmdRemove, "cmdRemove", QStringLiteral("&Remove Method"));
    // The stretch pushes Close to the bottom of the column, apart from the three method buttons.
    layout->addStretch(1);
    add(cmdCancel, "cmdCancel", QStringLiteral("&Close"));

    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    // Close only rejects: every change has already been stored by its own handler.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    return column;
}

void frmDefineFillMethods::RefreshList(int32_t SelectID)
{
    lstItems->clear();
    for (const NamedRow& m : ModMain::ListFillMethods()) Common::AddItem(*lstItems, m.name, m.id);
    if (SelectID != -1) Common::SelectCombo_ItemData(*lstItems, SelectID);
    // This falls back to the first row when no row is current after the lookup, for example after
    // a delete or when the id was not found.
    if (lstItems->currentRow() < 0 && lstItems->count() > 0) lstItems->setCurrentRow(0);
}

std::optional<int32_t> frmDefineFillMethods::selectedMethod()
{
    // A row below zero means the list is empty or nothing is current, so no id can be read.
    if (lstItems->currentRow() < 0) {
        MsgBox::Show(QStringLiteral("No method has been selected. Please select a method to continue."),
                     MsgBox::vbCritical);
        return std::nullopt;
    }
    return Common::ItemData(*lstItems, lstItems->currentRow());
}

void frmDefineFillMethods::runMethodDialog()
{
    frmAutoFillMethod dialog(this);
    dialog.exec();
}

void frmDefineFillMethods::cmdAdd_Click()
{
    // -1 tells the method dialog there is no method to load; afterwards glDialogID is read back as
    // the id to select, and if it is still -1 the first row is taken.
    ModMain::glDialogID = -1;
    runMethodDialog();
    RefreshList(ModMain::glDialogID);
}

void frmDefineFillMethods::cmdEdit_Click()
{
    const auto id = selectedMethod();
    if (!id) return;
    // Editing reselects the id it started with, not whatever glDialogID holds after the dialog.
    ModMain::glDialogID = *id;
    runMethodDialog();
    RefreshList(*id);
}

void frmDefineFillMethods::cmdRemove_Click()
{
    const auto id = selectedMethod();
    if (!id) return;
    if (MsgBox::Show(QStringLiteral("Are you sure you want to delete the selected method?"),
                     MsgBox::vbYesNo + MsgBox::vbQuestion)
        != MsgBox::vbYes)
        return;
    // After a delete the selection is dropped and RefreshList falls back to the first remaining
    // method.
    ModMain::DeleteFillMethod(*id);
    RefreshList(-1);
}
