/*
 * Shapes dialogs: one helper sets the title-bar flags, and the other builds a button box whose
 * Cancel rejects and whose OK only runs the given callback.
 */
#include "platform/DialogFrame.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace DialogFrame {

void CloseButtonOnly(QWidget& dialog)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

OkCancel AddOkCancel(QDialog& dialog, std::function<void()> onOk)
{
    auto* box = new QDialogButtonBox(&dialog);
    QPushButton* ok = box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    QPushButton* cancel = box->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    // OK does not accept the dialog by itself; onOk must call accept() for the dialog to close.
    QObject::connect(ok, &QPushButton::clicked, &dialog, std::move(onOk));
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return {box, ok, cancel};
}

} // namespace DialogFrame
