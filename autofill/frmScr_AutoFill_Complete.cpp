/*
 * The last Auto Fill wizard step: a page that only shows the Finish message before the fill
 * begins.
 */
#include "autofill/frmScr_AutoFill_Complete.h"

frmScr_AutoFill_Complete::frmScr_AutoFill_Complete(QWidget* parent)
    : WizardStep(WizardState::AutoFill(), QStringLiteral("frmScr_AutoFill_Complete"), QStringLiteral("Finished"),
                 parent)
{
    MakeFinish(QStringLiteral("Click Finish to Auto Fill your timetable."));
}
