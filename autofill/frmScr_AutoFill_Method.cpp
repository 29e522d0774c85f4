/*
 * Lets the user choose the fill method for this run from a combo of ModMain::ListFillMethods.
 * Form_Load preselects ModMain::AutoFill_MethodID. Next writes the chosen id back to it and moves
 * on.
 */
#include "autofill/frmScr_AutoFill_Method.h"

#include "autofill/AutoFillLists.h"
#include "store/FillMethods.h"
#include "store/ModMain.h"
#include "store/ui/CommonLists.h"

#include <QComboBox>
#include <QVBoxLayout>

frmScr_AutoFill_Method::frmScr_AutoFill_Method(QWidget* parent)
    : WizardStep(WizardState::AutoFill(), QStringLiteral("frmScr_AutoFill_Method"),
                 QStringLiteral("Choose your fill method"), parent)
{
    SetMessage(QStringLiteral("Choose the method you would like to use to fill the timetable. Then click Next."));
    cboMethod = AutoFillLists::AddLabelledCombo(*Body(), this, QStringLiteral("cboMethod"),
                                                QStringLiteral("Fill Method:"));
    Body()->addStretch(1);
    Form_Load();
}

void frmScr_AutoFill_Method::Form_Load()
{
    AutoFillLists::Fill(*cboMethod, ModMain::ListFillMethods());
    // The index is cleared first, so the check below sees only whether the stored method was
    // found; if it was not, the first method is taken.
    cboMethod->setCurrentIndex(-1);
    Common::SelectCombo_ItemData(*cboMethod, ModMain::AutoFill_MethodID);
    if (cboMethod->currentIndex() < 0 && cboMethod->count() > 0) cboMethod->setCurrentIndex(0);
}

void frmScr_AutoFill_Method::cmdNext_Click()
{
    // The index is -1 only when the combo is empty or nothing is chosen; Refuse points the user
    // back at the combo.
    if (cboMethod->currentIndex() < 0) {
        Refuse(QStringLiteral("Please select a fill method to continue."), cboMethod);
        return;
    }
    ModMain::AutoFill_MethodID = Common::ItemData(*cboMethod, cboMethod->currentIndex());
    Advance();
}
