#pragma once

#include "platform/NameEdit.h"
#include "wizards/WizardStep.h"

class QListWidget;
class QPushButton;

// The days step's Custom... sub-screen: a titled list of day names, saved
// as a day template of the project and taken as the wizard's days.
class frmScr_Project_CustomDOW : public WizardSubScreen {
    Q_OBJECT
public:
    explicit frmScr_Project_CustomDOW(QWidget* parent = nullptr);

    void cmdNext_Click() override;
    void cmdAdd_Click();
    void cmdRemove_Click();

    NameEdit* txtTitle = nullptr;
    NameEdit* txtAdd = nullptr;
    QPushButton* cmdAdd = nullptr;
    QListWidget* lstDOW = nullptr;
    QPushButton* cmdRemove = nullptr;
};
