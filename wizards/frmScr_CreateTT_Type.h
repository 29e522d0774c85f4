#pragma once

#include "wizards/WizardStep.h"

class QComboBox;

// The type of the new timetable. Only "Class" is offered; a type preset by
// the caller that is not on the list leaves the list without a choice, and
// Next then refuses until one is made. Changing the type drops the preset
// owner.
class frmScr_CreateTT_Type : public WizardStep {
    Q_OBJECT
public:
    explicit frmScr_CreateTT_Type(QWidget* parent = nullptr);

    void cmdNext_Click() override;

    QComboBox* cboType = nullptr;
};
