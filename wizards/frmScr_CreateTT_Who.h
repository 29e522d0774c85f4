#pragma once

#include "platform/NameEdit.h"
#include "wizards/WizardStep.h"

#include <cstdint>

class QComboBox;
class QLabel;

// The class the new timetable belongs to: one picked from cboWho, or a new
// one typed in txtWho and inserted on Next. A class that already has a
// timetable is listed with " - Already created" and refused on Next.
class frmScr_CreateTT_Who : public WizardStep {
    Q_OBJECT
public:
    explicit frmScr_CreateTT_Who(QWidget* parent = nullptr);

    void cmdNext_Click() override;

    QComboBox* cboWho = nullptr;
    NameEdit* txtWho = nullptr;
    QLabel* lblMessage = nullptr;
    QLabel* Label3_0 = nullptr; // "Select a Class:"
    QLabel* Label3_1 = nullptr; // "Or enter a new name:"

private:
    void buildControls();
    void Form_Load();
    void txtWho_Change();
    // The class the choice names (a typed name is inserted when no entry
    // has exactly that text); -1 after refusing an empty name.
    int32_t chosenClass();
};
