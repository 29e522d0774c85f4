#pragma once

#include "wizards/WizardStep.h"

// Step 1 of the New Project wizard: the welcome.
class frmScr_Project_Welcome : public WizardStep {
    Q_OBJECT
public:
    explicit frmScr_Project_Welcome(QWidget* parent = nullptr);
};
