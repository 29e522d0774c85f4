/*
 * Builds the Create Timetable wizard's finish step, whose only content is its message.
 */
#include "wizards/frmScr_CreateTT_Complete.h"

frmScr_CreateTT_Complete::frmScr_CreateTT_Complete(QWidget* parent)
    : WizardStep(WizardState::Project(), QStringLiteral("frmScr_CreateTT_Complete"), QStringLiteral("Finished"), parent)
{
    MakeFinish(QStringLiteral("Click Finish to create your timetable."));
}
