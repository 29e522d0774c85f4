/*
 * Opens the shared entity dialog for the Class kind, with its title and missing-name message, then
 * loads it.
 */
#include "resources/frmClass.h"

#include "store/ModMain.h"

frmClass::frmClass(QWidget* parent)
    : EntityDialog(parent, ModMain::EntityKind::Class, ModMain::giClassEditID,
                   {QStringLiteral("frmClass"), QStringLiteral("Class Details"),
                    QStringLiteral("A Class name has not been entered. Please enter a Class name to continue.")})
{
    Form_Load();
}
