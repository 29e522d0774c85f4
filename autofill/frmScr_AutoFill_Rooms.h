#pragma once

#include "wizards/WizardStep.h"

class QListWidget;

// Auto Fill step 4: the rooms the fill may use. The rooms chosen before in
// this run are selected again; when none were, every room is.
class frmScr_AutoFill_Rooms : public WizardStep {
    Q_OBJECT
public:
    explicit frmScr_AutoFill_Rooms(QWidget* parent = nullptr);

    QListWidget* lstRooms = nullptr;

    void cmdNext_Click() override;

private:
    void Form_Load();
};
