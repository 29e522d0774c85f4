#pragma once

#include "wizards/WizardStep.h"

class QComboBox;

// Auto Fill step 6: the fill method. The method of the last run since the
// program started is chosen again; Next is refused while none is chosen.
class frmScr_AutoFill_Method : public WizardStep {
    Q_OBJECT
public:
    explicit frmScr_AutoFill_Method(QWidget* parent = nullptr);

    QComboBox* cboMethod = nullptr;

    void cmdNext_Click() override;

private:
    void Form_Load();
};
