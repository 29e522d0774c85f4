/*
 * Lets the user choose the tutors for the fill from ModMain::AutoFillTutors. Form_Load looks up
 * the teachers of the subjects stored by step 3 and selects them. If no teachers are recorded it
 * selects the tutors stored earlier in AutoFill_Tutors, and if that selects nobody it selects
 * every tutor. Next writes the selection back and advances.
 */
#include "autofill/frmScr_AutoFill_Tutors.h"

#include "autofill/AutoFillLists.h"
#include "store/AutoFillRequest.h"
#include "store/ModMain.h"
#include "store/ui/CommonLists.h"

#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Whether the tutor is selected when the step opens.
bool preselected(int32_t tutorID, const std::vector<int32_t>& teachers)
{
    // With teachers {3, 8}, only tutors 3 and 8 are selected, even when an earlier choice in this
    // run stored others.
    if (!teachers.empty()) return std::find(teachers.begin(), teachers.end(), tutorID) != teachers.end();
    return AutoFillLists::Holds(ModMain::AutoFill_Tutors, ModMain::AutoFill_TutorsCount, tutorID);
}

} // namespace

frmScr_AutoFill_Tutors::frmScr_AutoFill_Tutors(QWidget* parent)
    : WizardStep(WizardState::AutoFill(), QStringLiteral("frmScr_AutoFill_Tutors"),
                 QStringLiteral("Choose the Tutors to include in the timetable"), parent)
{
    SetMessage(QStringLiteral("Choose the tutors you would like to include in this timetable."));
    lstTutors = AutoFillLists::AddMultiSelectList(*Body(), this, QStringLiteral("lstTutors"),
                                                  QStringLiteral("Select the Tutors to include:"));
    Form_Load();
}

void frmScr_AutoFill_Tutors::Form_Load()
{
    // The subjects are read from ModMain, so this step gives the intended preselection only after
    // step 3's Next has stored them.
    const std::vector<int32_t> teachers = ModMain::TeachersOfSubjects(
        AutoFillLists::Items(ModMain::AutoFill_IncludeSubjects, ModMain::AutoFill_IncludeSubjectsCount));
    AutoFillLists::Fill(*lstTutors, ModMain::AutoFillTutors());
    bool bNothingSelected = true;
    for (int i = 0; i < lstTutors->count(); ++i) {
        const bool chosen = preselected(Common::ItemData(*lstTutors, i), teachers);
        lstTutors->item(i)->setSelected(chosen);
        if (chosen) bNothingSelected = false;
    }
    // This also covers teachers that were found but none of whom are in the tutor list: nothing
    // was selected, so every tutor is.
    if (bNothingSelected) lstTutors->selectAll();
    // This clears the current row without touching the selection, so the preselection above stays
    // exactly as set.
    lstTutors->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

void frmScr_AutoFill_Tutors::cmdNext_Click()
{
    AutoFillLists::StoreSelected(*lstTutors, ModMain::AutoFill_Tutors, ModMain::AutoFill_TutorsCount);
    Advance();
}
