#include "wizards/frmScr_CreateTT_Type.h"

#include "store/ModMain.h"
#include "store/ui/CommonLists.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

frmScr_CreateTT_Type::frmScr_CreateTT_Type(QWidget* parent)
    : WizardStep(WizardState::Project(), QStringLiteral("frmScr_CreateTT_Type"),
                 QStringLiteral("Choose the type of timetable to create"), parent)
{
    SetMessage(QStringLiteral("Please select who you would like to create this timetable for."));
    auto* label = new QLabel(QStringLiteral("Type of timetable:"), this);
    label->setObjectName(QStringLiteral("lblType"));
    cboType = new QComboBox(this);
    cboType->setObjectName(QStringLiteral("cboType"));
    label->setBuddy(cboType);
    Body()->addWidget(label);
    Body()->addWidget(cboType);
    Body()->addStretch(1);

    cboType->addItem(QStringLiteral("Class"));
    cboType->setCurrentIndex(-1);
    Common::SelectCombo(*cboType, ModMain::WizardType);
}

void frmScr_CreateTT_Type::cmdNext_Click()
{
    // A timetable without a type could be neither listed nor shown.
    if (cboType->currentIndex() < 0) {
        Refuse(QStringLiteral("Please select the type of timetable to create."), cboType);
        return;
    }
    // An owner id preset for another kind is no id of this one, even when
    // the number matches a row.
    if (cboType->currentText() != ModMain::WizardType) ModMain::WizardWhoID = -1;
    ModMain::WizardType = cboType->currentText();
    Advance();
}
