/*
 * The first Auto Fill wizard step: a welcome page with a heading and one line saying what the
 * wizard does; it takes no input.
 */
#include "autofill/frmScr_AutoFill_Welcome.h"

frmScr_AutoFill_Welcome::frmScr_AutoFill_Welcome(QWidget* parent)
    : WizardStep(WizardState::AutoFill(), QStringLiteral("frmScr_AutoFill_Welcome"), QStringLiteral("Auto Fill Wizard"),
                 parent)
{
    MakeWelcome(QStringLiteral("Welcome to the Auto Fill Wizard"),
                QStringLiteral("Using this wizard you can automatically fill a timetable."));
}
