#pragma once

#include "wizards/WizardStep.h"

// The last step of the Create Timetable wizard: Finish creates the timetable.
class frmScr_CreateTT_Complete : public WizardStep {
    Q_OBJECT
public:
    explicit frmScr_CreateTT_Complete(QWidget* parent = nullptr);
};
