/*
 * Offers the project's saved day templates and takes the chosen template's days as the wizard's
 * days. The list comes from ProjectSetup, with each template's id as its item data. The row stored
 * in ModMain::WizardDOWIndex by an earlier Next is preselected. Custom... opens the custom days
 * sub-screen, which saves a new template and sets the days itself.
 */
#include "wizards/frmScr_Project_DOW.h"

#include "store/ModMain.h"
#include "store/ProjectSetup.h"
#include "store/ui/CommonLists.h"
#include "wizards/NewProjectWizard.h"
#include "wizards/StepControls.h"
#include "wizards/frmScr_Project_CustomDOW.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmScr_Project_DOW::frmScr_Project_DOW(QWidget* parent)
    : WizardStep(WizardState::Project(), QStringLiteral("frmScr_Project_DOW"),
                 QStringLiteral("Choose the days to include"), parent)
{
    SetMessage(QStringLiteral("Select the days to in this project (these will be included in any timetables you "
                              "create) or Click Custom for other options."));
    lstDOW = StepControls::List(QStringLiteral("lstDOW"), this);
    Body()->addWidget(StepControls::Caption(QStringLiteral("Include the following days:"), lstDOW, this));
    Body()->addWidget(lstDOW, 1);
    cmdCustom = StepControls::CustomButton(this);
    Body()->addWidget(cmdCustom, 0, Qt::AlignRight);
    connect(cmdCustom, &QPushButton::clicked, this, [this] { cmdCustom_Click(); });
    Form_Load();
    lstDOW->setFocus();
}

void frmScr_Project_DOW::Form_Load()
{
    lstDOW->clear();
    for (const auto& t : ProjectSetup::DayTemplates()) Common::AddItem(*lstDOW, t.name, t.id);
    lstDOW->setCurrentRow(ModMain::WizardDOWIndex);
}

void frmScr_Project_DOW::cmdNext_Click()
{
    const int selected = StepControls::SelectedRow(*lstDOW);
    if (selected < 0) {
        Refuse(QStringLiteral("No days have been selected. Please select the days to include and try again."), lstDOW);
        return;
    }
    // The row's item data is the template id, which is what the days are looked up by.
    NewProjectWizard::SetDays(ProjectSetup::DayTemplateDays(Common::ItemData(*lstDOW, selected)));
    // Stored only after a valid choice, for Form_Load to preselect.
    ModMain::WizardDOWIndex = selected;
    Advance();
}

void frmScr_Project_DOW::cmdCustom_Click()
{
    // The sub-screen is a local object and is destroyed when this method returns, so it is used
    // only during OpenSubScreen's call.
    frmScr_Project_CustomDOW custom(this);
    OpenSubScreen(custom);
}
