/*
 * Sets the wizard's period boundaries from one of two sources. lstHours lists the built-in hour
 * spans first, each with item data 0, followed by the saved hour templates with their row ids.
 * lstInc holds the two period lengths. On Next, a built-in span is cut into periods of the chosen
 * length through ProjectSetup::SpanTimes. A template instead supplies its own times and ignores
 * the increment. Both rows are kept in ModMain for preselection, and Custom... opens the custom
 * hours sub-screen.
 */
#include "wizards/frmScr_Project_Hours.h"

#include "store/ModMain.h"
#include "store/ProjectSetup.h"
#include "store/ui/CommonLists.h"
#include "wizards/NewProjectWizard.h"
#include "wizards/StepControls.h"
#include "wizards/frmScr_Project_CustomHours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Indexed by lstInc row as Form_Load adds them: row 0 is 60 minutes and row 1 is 120.
constexpr int kIncrements[] = {60, 120}; // minutes, by lstInc position

// Item data of a built-in span; saved templates carry their row id.
constexpr int32_t kBuiltInSpan = 0;

} // namespace

frmScr_Project_Hours::frmScr_Project_Hours(QWidget* parent)
    : WizardStep(WizardState::Project(), QStringLiteral("frmScr_Project_Hours"),
                 QStringLiteral("Choose the hours to include"), parent)
{
    SetMessage(QStringLiteral("Select the hours and increments to include in the timetable. For more options Click "
                              "Custom for other options."));
    lstHours = StepControls::List(QStringLiteral("lstHours"), this);
    lstInc = StepControls::List(QStringLiteral("lstInc"), this);
    auto* hours = new QVBoxLayout;
    hours->addWidget(StepControls::Caption(QStringLiteral("Include the following hours:"), lstHours, this));
    hours->addWidget(lstHours, 1);
    auto* increments = new QVBoxLayout;
    increments->addWidget(StepControls::Caption(QStringLiteral("In minute increments of:"), lstInc, this));
    increments->addWidget(lstInc, 1);
    auto* lists = new QHBoxLayout;
    lists->addLayout(hours, 3);
    lists->addLayout(increments, 2);
    Body()->addLayout(lists, 1);
    cmdCustom = StepControls::CustomButton(this);
    Body()->addWidget(cmdCustom, 0, Qt::AlignRight);
    connect(cmdCustom, &QPushButton::clicked, this, [this] { cmdCustom_Click(); });
    Form_Load();
    lstHours->setFocus();
}

void frmScr_Project_Hours::Form_Load()
{
    lstHours->clear();
    // Built-in spans come first, so a built-in span's row is also its index into BuiltInHourSpans,
    // which cmdNext_Click relies on.
    for (const auto& span : ProjectSetup::BuiltInHourSpans()) Common::AddItem(*lstHours, span.text, kBuiltInSpan);
    for (const auto& t : ProjectSetup::HourTemplates()) Common::AddItem(*lstHours, t.name, t.id);
    lstHours->setCurrentRow(ModMain::WizardHoursIndex);
    lstInc->clear();
    lstInc->addItems({QStringLiteral("60 minutes"), QStringLiteral("120 minutes")});
    lstInc->setCurrentRow(ModMain::WizardHourIncIndex);
}

void frmScr_Project_Hours::cmdNext_Click()
{
    const int span = StepControls::SelectedRow(*lstHours);
    const int increment = StepControls::SelectedRow(*lstInc);
    if (span < 0) {
        Refuse(QStringLiteral("No hours have been selected. Please select the hours to include and try again."),
               lstHours);
        return;
    }
    const int32_t templateId = Common::ItemData(*lstHours, span);
    // The increment is needed only to cut a built-in span; a template's times are used as saved.
    if (templateId == kBuiltInSpan && increment < 0) {
        Refuse(QStringLiteral("No increment has been selected. Please select an increment and try again."), lstInc);
        return;
    }
    ModMain::WizardHoursIndex = span;
    // With a template chosen and no increment, row 0 is stored, so the saved index is still a
    // valid row.
    ModMain::WizardHourIncIndex = std::max(increment, 0);
    if (templateId == kBuiltInSpan) {
        const auto& s = ProjectSetup::BuiltInHourSpans().at(size_t(span));
        // The increment is at least 0 here, because a built-in span without one was refused above,
        // so kIncrements[increment] stays in range.
        NewProjectWizard::SetHours(ProjectSetup::SpanTimes(s.start, s.end, kIncrements[increment]));
    } else {
        NewProjectWizard::SetHours(ProjectSetup::HourTemplateTimes(templateId));
    }
    Advance();
}

void frmScr_Project_Hours::cmdCustom_Click()
{
    // A local sub-screen, destroyed when this method returns.
    frmScr_Project_CustomHours custom(this);
    OpenSubScreen(custom);
}
