#pragma once

#include "wizards/WizardStep.h"

// Step 5 of the New Project wizard: Finish ends the wizard.
class frmScr_Project_Complete : public WizardStep {
    Q_OBJECT
public:
    explicit frmScr_Project_Complete(QWidget* parent = nullptr);
};
