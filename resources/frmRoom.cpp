/*
 * Gives EntityDialog the room kind, ModMain::giRoomEditID and the form's name, title and
 * empty-name message, then loads the form.
 */
#include "resources/frmRoom.h"

#include "store/ModMain.h"

frmRoom::frmRoom(QWidget* parent)
    : EntityDialog(parent, ModMain::EntityKind::Room, ModMain::giRoomEditID,
                   {QStringLiteral("frmRoom"), QStringLiteral("Room Details"),
                    QStringLiteral("A Room name has not been entered. Please enter a Room name to continue.")})
{
    Form_Load();
}
