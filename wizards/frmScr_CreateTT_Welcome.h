#pragma once

#include "wizards/WizardStep.h"

// Step 1 of the Create Timetable wizard: the welcome.
class frmScr_CreateTT_Welcome : public WizardStep {
    Q_OBJECT
public:
    explicit frmScr_CreateTT_Welcome(QWidget* parent = nullptr);
};
