/*
 * Builds the Create Timetable wizard's opening page, which shows only a welcome heading and a line
 * of text and asks for no input.
 */
#include "wizards/frmScr_CreateTT_Welcome.h"

frmScr_CreateTT_Welcome::frmScr_CreateTT_Welcome(QWidget* parent)
    : WizardStep(WizardState::Project(), QStringLiteral("frmScr_CreateTT_Welcome"),
                 QStringLiteral("Create Timetable Wizard"), parent)
{
    MakeWelcome(QStringLiteral("Welcome to the Timetable Creation Wizard"),
                QStringLiteral("Using this wizard you can create a new timetable."));
}
