/*
 * Lets the user choose which class timetable to fill from ModMain::AutoFillClassTimetables. Next
 * stores the chosen id in AutoFill_WhoID, which the subjects step reads to set its counters.
 */
#include "autofill/frmScr_AutoFill_Timetable.h"

#include "autofill/AutoFillLists.h"
#include "store/AutoFillRequest.h"
#include "store/ModMain.h"
#include "store/ui/CommonLists.h"

#include <QComboBox>
#include <QVBoxLayout>

frmScr_AutoFill_Timetable::frmScr_AutoFill_Timetable(QWidget* parent)
    : WizardStep(WizardState::AutoFill(), QStringLiteral("frmScr_AutoFill_Timetable"),
                 QStringLiteral("Select the class Timetable to Auto Fill"), parent)
{
    SetMessage(QStringLiteral("Please select the class Timetable you would like to Auto Fill."));
    cboWho = AutoFillLists::AddLabelledCombo(*Body(), this, QStringLiteral("cboWho"),
                                             QStringLiteral("Select a Class Timetable:"));
    Body()->addStretch(1);
    Form_Load();
}

void frmScr_AutoFill_Timetable::Form_Load()
{
    AutoFillLists::Fill(*cboWho, ModMain::AutoFillClassTimetables());
    cboWho->setCurrentIndex(-1);
    // -1 means no timetable has been chosen yet in this run. In that case the main window's
    // TimetableID is tried next, then the first entry.
    if (ModMain::AutoFill_WhoID != -1) {
        Common::SelectCombo_ItemData(*cboWho, ModMain::AutoFill_WhoID);
    } else if (cboWho->count() > 0) {
        Common::SelectCombo_ItemData(*cboWho, ModMain::TimetableID);
        if (cboWho->currentIndex() < 0) cboWho->setCurrentIndex(0);
    }
}

void frmScr_AutoFill_Timetable::cmdNext_Click()
{
    // The id is stored without a check and is read back by the later steps of this run.
    ModMain::AutoFill_WhoID = Common::ItemData(*cboWho, cboWho->currentIndex());
    Advance();
}
