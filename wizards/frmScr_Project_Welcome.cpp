/*
 * Builds the New Project wizard's opening page, which shows a welcome heading and a line on what
 * the wizard does, and asks for no input.
 */
#include "wizards/frmScr_Project_Welcome.h"

frmScr_Project_Welcome::frmScr_Project_Welcome(QWidget* parent)
    : WizardStep(WizardState::Project(), QStringLiteral("frmScr_Project_Welcome"), QStringLiteral("New Project Wizard"),
                 parent)
{
    MakeWelcome(QStringLiteral("Welcome to the New Project Wizard"),
                QStringLiteral("Using this wizard you can create a new timetable project."));
}
