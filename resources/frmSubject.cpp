/*
 * Gives EntityDialog the subject kind, ModMain::giSubjectEditID and the form's name, title and
 * empty-name message, then loads the form.
 */
#include "resources/frmSubject.h"

#include "store/ModMain.h"

frmSubject::frmSubject(QWidget* parent)
    : EntityDialog(parent, ModMain::EntityKind::Subject, ModMain::giSubjectEditID,
                   {QStringLiteral("frmSubject"), QStringLiteral("Subject Details"),
                    QStringLiteral("A Subject name has not been entered. Please enter a Subject name to continue.")})
{
    Form_Load();
}
