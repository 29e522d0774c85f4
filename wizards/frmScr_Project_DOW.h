#pragma once

#include "wizards/WizardStep.h"

class QListWidget;
class QPushButton;

// Step 3 of the New Project wizard: the project's days, from a saved day
// template or a new one made through Custom....
class frmScr_Project_DOW : public WizardStep {
    Q_OBJECT
public:
    explicit frmScr_Project_DOW(QWidget* parent = nullptr);

    void cmdNext_Click() override;
    void cmdCustom_Click();

    QListWidget* lstDOW = nullptr;
    QPushButton* cmdCustom = nullptr;

private:
    void Form_Load();
};
