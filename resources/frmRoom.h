#pragma once

#include "resources/EntityDialog.h"

// Adds or renames a room; the edit parameter is ModMain::giRoomEditID.
class frmRoom : public EntityDialog {
    Q_OBJECT
public:
    explicit frmRoom(QWidget* parent = nullptr);
};
