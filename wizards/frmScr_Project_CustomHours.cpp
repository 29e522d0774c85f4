/*
 * Builds a new hour template from a title and a list of period boundary times. The combo offers
 * every fifth minute of the day, formatted by TimeText, starts at 8:00, and also accepts typed
 * text. Add copies the combo's text into the list without checking it. Only Next parses the
 * entries, through readEntries. Next needs a title and at least two entries that all parse as
 * times. It then saves the times under the title and gives them to NewProjectWizard.
 */
#include "wizards/frmScr_Project_CustomHours.h"

#include "platform/NameEdit.h"
#include "store/ProjectSetup.h"
#include "store/TimeText.h"
#include "wizards/NewProjectWizard.h"
#include "wizards/StepControls.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int kMinutesApart = 5;
// 8 * 60 / 5 = 96: Form_Load adds one item per five minutes from midnight, so position 96,
// counting from 0, is 8:00.
constexpr int kEightInTheMorning = 8 * 60 / kMinutesApart; // combo position of 8:00

} // namespace

frmScr_Project_CustomHours::frmScr_Project_CustomHours(QWidget* parent)
    : WizardSubScreen(WizardState::Project(), QStringLiteral("frmScr_Project_CustomHours"),
                      QStringLiteral("Enter the hours to include"), parent)
{
    SetMessage(QStringLiteral("Select the hours to include in the timetable."));
    txtTitle = StepControls::LineEdit(QStringLiteral("txtTitle"), this);
    cboHour = new QComboBox(this);
    cboHour->setObjectName(QStringLiteral("cboHour"));
    // A text too long for the box is refused whole, never cut.
    cboHour->setLineEdit(new NameEdit(cboHour));
    // Typed text never joins the list of times; it reaches lstHour only through Add.
    cboHour->setInsertPolicy(QComboBox::NoInsert);
    // Enter adds the text as it stands: an inline completion would swallow
    // the first Enter and turn a typed "9:00" into the listed "9:00:00 AM".
    cboHour->setCompleter(nullptr);
    cmdAdd = StepControls::Button(QStringLiteral("cmdAdd"), QStringLiteral("&Add"), this);
    lstHour = StepControls::List(QStringLiteral("lstHour"), this);
    cmdRemove = StepControls::Button(QStringLiteral("cmdRemove"), QStringLiteral("&Remove"), this);
    StepControls::LayOutTemplateEditor(*Body(),
                                       {txtTitle, QStringLiteral("Select the hour to include then click Add."), cboHour,
                                        cmdAdd, QStringLiteral("Include the following hours:"), lstHour, cmdRemove});
    StepControls::MakeAddDefault(*cmdNext, *cmdAdd);
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    Form_Load();
    txtTitle->setFocus();
}

void frmScr_Project_CustomHours::Form_Load()
{
    // Adds 288 items, from 0:00 to 23:55; m / 60 and m % 60 split the minute count, so for example
    // m = 545 gives 9:05.
    for (int m = 0; m < 24 * 60; m += kMinutesApart) cboHour->addItem(TimeText::Format(QTime(m / 60, m % 60)));
    cboHour->setCurrentIndex(kEightInTheMorning);
}

void frmScr_Project_CustomHours::cmdAdd_Click()
{
    // Picked or typed, the text is added as it stands; readEntries checks it only when Next is
    // pressed.
    lstHour->addItem(cboHour->currentText());
    cboHour->setFocus();
}

void frmScr_Project_CustomHours::cmdRemove_Click()
{
    if (!StepControls::RemoveSelected(*lstHour))
        Refuse(QStringLiteral("No hour has been selected to remove. Please select an hour to remove and then try "
                              "again."),
               lstHour);
}

void frmScr_Project_CustomHours::cmdNext_Click()
{
    if (txtTitle->text().isEmpty()) {
        Refuse(QStringLiteral("No title has have been entered. Please enter a title to continue."), txtTitle);
        return;
    }
    // Two times are the fewest that can bound one period.
    if (lstHour->count() < 2) {
        Refuse(QStringLiteral("No hours have been entered. Please enter at least two times and try again."), cboHour);
        return;
    }
    const auto times = readEntries();
    // readEntries has already selected the bad entry and refused.
    if (!times) return;
    ProjectSetup::SaveHourTemplate(txtTitle->text(), *times);
    NewProjectWizard::SetHours(*times);
    Advance();
}

std::optional<std::vector<QTime>> frmScr_Project_CustomHours::readEntries()
{
    std::vector<QTime> times;
    // Entries are read in list order and are neither sorted nor checked for duplicates here.
    for (int i = 0; i < lstHour->count(); ++i) {
        const QString entry = lstHour->item(i)->text();
        const auto t = TimeText::Parse(entry);
        if (!t) {
            // Selecting the failing row shows the user which entry to fix or remove.
            lstHour->setCurrentRow(i);
            Refuse(QStringLiteral("\"") + entry
                       + QStringLiteral("\" is not a time of day. Please enter a time such as 8:00 AM or 13:30, or "
                                        "remove the entry, and try again."),
                   lstHour);
            return std::nullopt;
        }
        times.push_back(*t);
    }
    return times;
}
