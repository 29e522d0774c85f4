#pragma once

#include "wizards/WizardStep.h"

class QListWidget;
class QPushButton;

// Step 4 of the New Project wizard: the period boundaries, from a built-in
// hour span cut into 60- or 120-minute periods, a saved hour template, or a
// new one made through Custom....
class frmScr_Project_Hours : public WizardStep {
    Q_OBJECT
public:
    explicit frmScr_Project_Hours(QWidget* parent = nullptr);

    void cmdNext_Click() override;
    void cmdCustom_Click();

    QListWidget* lstHours = nullptr;
    QListWidget* lstInc = nullptr;
    QPushButton* cmdCustom = nullptr;

private:
    void Form_Load();
};
