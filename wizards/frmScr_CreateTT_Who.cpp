/*
 * Lets the user pick the class the new timetable belongs to, or type the name of a new one. The
 * constructor builds the controls. It fills cboWho from the project's classes and ends the list
 * with a "Create new..." entry. It then preselects the class held in ModMain::WizardWhoID. Typing
 * in txtWho switches the list to "Create new...". On Next, chosenClass turns the choice into a
 * class id and inserts a class record when the name is new. cmdNext_Click stores that id and
 * refuses a class that already has a timetable of the wizard's type.
 */
#include "wizards/frmScr_CreateTT_Who.h"

#include "store/CreateTimetable.h"
#include "store/ModMain.h"
#include "store/ui/CommonLists.h"
#include "wizards/StepControls.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Item data of the "Create new..." entry, and also chosenClass's result after it refuses an empty
// name.
constexpr int32_t kCreateNew = -1;

QLabel* label(const QString& name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

} // namespace

frmScr_CreateTT_Who::frmScr_CreateTT_Who(QWidget* parent)
    : WizardStep(WizardState::Project(), QStringLiteral("frmScr_CreateTT_Who"), QString(), parent)
{
    buildControls();
    Form_Load();
    connect(txtWho, &QLineEdit::textChanged, this, [this] { txtWho_Change(); });
    // With "Create new..." chosen, as in a project without classes, the
    // user's next act is typing the name.
    const bool createNew = Common::ItemData(*cboWho, cboWho->currentIndex()) == kCreateNew;
    (createNew ? static_cast<QWidget*>(txtWho) : cboWho)->setFocus();
}

void frmScr_CreateTT_Who::buildControls()
{
    lblMessage = SetMessage(QString());
    Label3_0 = label(QStringLiteral("Label3_0"), this);
    cboWho = StepControls::NameList(QStringLiteral("cboWho"), this);
    Label3_1 = label(QStringLiteral("Label3_1"), this);
    Label3_1->setText(QStringLiteral("Or enter a new name:"));
    txtWho = StepControls::LineEdit(QStringLiteral("txtWho"), this);
    Label3_0->setBuddy(cboWho);
    Label3_1->setBuddy(txtWho);
    for (QWidget* w : {static_cast<QWidget*>(Label3_0), static_cast<QWidget*>(cboWho)}) Body()->addWidget(w);
    Body()->addSpacing(12);
    for (QWidget* w : {static_cast<QWidget*>(Label3_1), static_cast<QWidget*>(txtWho)}) Body()->addWidget(w);
    Body()->addStretch(1);
}

void frmScr_CreateTT_Who::Form_Load()
{
    cboWho->clear();
    setWindowTitle(QStringLiteral("Select or create a Class for this timetable"));
    lblMessage->setText(QStringLiteral("Please select the Class for this timetable."));
    Label3_0->setText(QStringLiteral("Select a Class:"));
    for (const ModMain::ClassChoice& c : ModMain::ClassChoices())
        Common::AddItem(*cboWho, c.hasTimetable ? c.name + QStringLiteral(" - Already created") : c.name, c.id);
    Common::AddItem(*cboWho, QStringLiteral("Create new..."), kCreateNew);
    cboWho->setCurrentIndex(-1);
    // With no preset id, the first row is chosen; in a project without classes that row is "Create
    // new...".
    if (ModMain::WizardWhoID == -1)
        cboWho->setCurrentIndex(0);
    else
        Common::SelectCombo_ItemData(*cboWho, ModMain::WizardWhoID);
}

void frmScr_CreateTT_Who::txtWho_Change()
{
    // Clearing the text leaves the list's choice as it is; only non-empty text switches it.
    if (!txtWho->text().isEmpty()) Common::SelectCombo_ItemData(*cboWho, kCreateNew);
}

int32_t frmScr_CreateTT_Who::chosenClass()
{
    const int32_t picked = Common::ItemData(*cboWho, cboWho->currentIndex());
    if (picked != kCreateNew) return picked; // the typed text is ignored
    const QString typed = txtWho->text();
    if (typed.isEmpty()) {
        Refuse(QStringLiteral("You have not entered a name. Please enter a name to continue."), txtWho);
        return kCreateNew;
    }
    // Exact text of an entry, suffix included; "Create new..." itself counts as not found.
    const int32_t listed = Common::GetComboItemData_List(*cboWho, typed);
    // Typed text that matches no entry's text becomes a new class record, and its returned id is
    // used.
    if (listed == kCreateNew) return ModMain::CreateClassRecord(typed);
    // A typed name equal to a listed entry selects that entry, so the existing class is used
    // instead of a second one being inserted.
    Common::SelectCombo_ItemData(*cboWho, listed);
    return listed;
}

void frmScr_CreateTT_Who::cmdNext_Click()
{
    // With nothing chosen, the first row is taken before the choice is read.
    if (cboWho->currentIndex() < 0) cboWho->setCurrentIndex(0);
    const int32_t chosen = chosenClass();
    // A refused empty name leaves the wizard on this step.
    if (chosen == kCreateNew) return;
    // Stored before the check below, so the id stays set even when the step refuses.
    ModMain::WizardWhoID = chosen;
    if (ModMain::FindTimetableOf(ModMain::WizardType, chosen) != 0) {
        Refuse(QStringLiteral("A timetable already exists for this Class. To view and change the timetable select "
                              "it from the View Table button on the main window."),
               nullptr);
        return;
    }
    Advance();
}
