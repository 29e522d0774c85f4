#pragma once

#include "wizards/WizardStep.h"

// Auto Fill step 1: the welcome.
class frmScr_AutoFill_Welcome : public WizardStep {
    Q_OBJECT
public:
    explicit frmScr_AutoFill_Welcome(QWidget* parent = nullptr);
};
