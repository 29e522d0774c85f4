#pragma once

#include "resources/EntityDialog.h"

// Adds or renames a subject; the edit parameter is ModMain::giSubjectEditID.
class frmSubject : public EntityDialog {
    Q_OBJECT
public:
    explicit frmSubject(QWidget* parent = nullptr);
};
