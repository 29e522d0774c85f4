/*
 * Builds the New Project wizard's last page, whose only content is the prompt to click Finish.
 */
#include "wizards/frmScr_Project_Complete.h"

frmScr_Project_Complete::frmScr_Project_Complete(QWidget* parent)
    : WizardStep(WizardState::Project(), QStringLiteral("frmScr_Project_Complete"), QStringLiteral("Finished"), parent)
{
    MakeFinish(QStringLiteral("Click Finish to complete your configuration."));
}
