/*
 * Builds a new day template from a title and a list of day names, using Add and Remove. Add
 * refuses an empty name; otherwise it appends the name and clears the box for the next one. Remove
 * refuses when no day is selected. Next needs a title and at least one day. It then saves the list
 * under the title through ProjectSetup, hands the same days to NewProjectWizard, and advances.
 */
#include "wizards/frmScr_Project_CustomDOW.h"

#include "store/ProjectSetup.h"
#include "wizards/NewProjectWizard.h"
#include "wizards/StepControls.h"

#include <QListWidget>
#include <QPushButton>

frmScr_Project_CustomDOW::frmScr_Project_CustomDOW(QWidget* parent)
    : WizardSubScreen(WizardState::Project(), QStringLiteral("frmScr_Project_CustomDOW"), QStringLiteral("Finished"),
                      parent)
{
    SetMessage(QStringLiteral("Enter the days to include in the timetable."));
    txtTitle = StepControls::LineEdit(QStringLiteral("txtTitle"), this);
    txtAdd = StepControls::LineEdit(QStringLiteral("txtAdd"), this);
    cmdAdd = StepControls::Button(QStringLiteral("cmdAdd"), QStringLiteral("&Add"), this);
    lstDOW = StepControls::List(QStringLiteral("lstDOW"), this);
    cmdRemove = StepControls::Button(QStringLiteral("cmdRemove"), QStringLiteral("&Remove"), this);
    StepControls::LayOutTemplateEditor(*Body(),
                                       {txtTitle, QStringLiteral("Enter the day to include then click Add."), txtAdd,
                                        cmdAdd, QStringLiteral("Include the following days:"), lstDOW, cmdRemove});
    // While days are typed, Enter presses Add rather than Next.
    StepControls::MakeAddDefault(*cmdNext, *cmdAdd);
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    txtTitle->setFocus();
}

void frmScr_Project_CustomDOW::cmdAdd_Click()
{
    if (txtAdd->text().isEmpty()) {
        Refuse(QStringLiteral("No day has been entered. Please enter a day name and then try again."), txtAdd);
        return;
    }
    // Names are not checked against the list, so the same day can be added twice.
    lstDOW->addItem(txtAdd->text());
    txtAdd->clear();
    txtAdd->setFocus();
}

void frmScr_Project_CustomDOW::cmdRemove_Click()
{
    if (!StepControls::RemoveSelected(*lstDOW))
        Refuse(QStringLiteral("No day has been selected to remove. Please select a day to remove and then try again."),
               lstDOW);
}

void frmScr_Project_CustomDOW::cmdNext_Click()
{
    if (txtTitle->text().isEmpty()) {
        Refuse(QStringLiteral("No title has have been entered. Please enter a title to continue."), txtTitle);
        return;
    }
    if (lstDOW->count() == 0) {
        // Focus goes to the entry box, where the first day is typed.
        Refuse(QStringLiteral("No days have been entered. Please enter some days to include and try again."), txtAdd);
        return;
    }
    // One list of entries feeds both the saved template and the wizard's days.
    const std::vector<QString> days = StepControls::Entries(*lstDOW);
    ProjectSetup::SaveDayTemplate(txtTitle->text(), days);
    NewProjectWizard::SetDays(days);
    Advance();
}
