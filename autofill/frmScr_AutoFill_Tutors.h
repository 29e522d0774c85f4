#pragma once

#include "wizards/WizardStep.h"

class QListWidget;

// Auto Fill step 5: the tutors the fill may use. When included subjects
// have teachers recorded, the teachers of all of them are selected, over
// any earlier choice; otherwise the earlier choice of this run; and when
// that selects nobody, every tutor.
class frmScr_AutoFill_Tutors : public WizardStep {
    Q_OBJECT
public:
    explicit frmScr_AutoFill_Tutors(QWidget* parent = nullptr);

    QListWidget* lstTutors = nullptr;

    void cmdNext_Click() override;

private:
    void Form_Load();
};
