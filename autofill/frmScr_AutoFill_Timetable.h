#pragma once

#include "wizards/WizardStep.h"

class QComboBox;

// Auto Fill step 2: the class timetable to fill. Shows the choice made
// before in this run, else the class timetable shown in the main window,
// else the first by class name.
class frmScr_AutoFill_Timetable : public WizardStep {
    Q_OBJECT
public:
    explicit frmScr_AutoFill_Timetable(QWidget* parent = nullptr);

    QComboBox* cboWho = nullptr;

    void cmdNext_Click() override;

private:
    void Form_Load();
};
