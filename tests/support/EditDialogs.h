#pragma once
// Answering the tutor, subject, room and class edit dialogs from a test.

#include "resources/EntityDialog.h"
#include "support/Modal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

// Answers the edit dialog named `dialogName` that the next command opens:
// replaces its name with `name` and presses OK, or presses Cancel when
// `name` is null.
inline void AnswerEditDialog(const QString& dialogName, const QString& name)
{
    WhenModal(dialogName, [name](QWidget* modal) {
        auto* dialog = static_cast<EntityDialog*>(modal);
        if (name.isNull()) {
            QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
            return;
        }
        dialog->txtName->selectAll();
        dialog->txtName->insert(name);
        QTest::mouseClick(dialog->cmdOk, Qt::LeftButton);
    });
}
