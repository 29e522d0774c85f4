#pragma once

#include "wizards/WizardStep.h"

// Auto Fill step 7: Finish ends the wizard, and the fill starts.
class frmScr_AutoFill_Complete : public WizardStep {
    Q_OBJECT
public:
    explicit frmScr_AutoFill_Complete(QWidget* parent = nullptr);
};
