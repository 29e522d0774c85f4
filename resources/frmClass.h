#pragma once

#include "resources/EntityDialog.h"

// Adds or renames a class; the edit parameter is ModMain::giClassEditID.
class frmClass : public EntityDialog {
    Q_OBJECT
public:
    explicit frmClass(QWidget* parent = nullptr);
};
