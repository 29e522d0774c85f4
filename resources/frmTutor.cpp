/*
 * Extends EntityDialog with a display name and a checklist of subjects: the constructor adds both
 * to the form, Form_Load fills the list and, for an existing tutor, loads his names and ticks what
 * he teaches, and save writes the names and ticked subjects together.
 */
#include "resources/frmTutor.h"

#include "platform/NameLists.h"
#include "store/ModMain.h"
#include "store/Resources.h"
#include "store/ui/CommonLists.h"

#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using ModMain::EntityKind;

frmTutor::frmTutor(QWidget* parent)
    : EntityDialog(parent, EntityKind::Tutor, ModMain::giTutorEditID,
                   {QStringLiteral("frmTutor"), QStringLiteral("Tutor Details"),
                    QStringLiteral("A Tutor name has not been entered. Please enter a tutor name to continue.")})
{
    txtDisplayName = new NameEdit(this);
    txtDisplayName->setObjectName(QStringLiteral("txtDisplayName"));
    fields->addRow(QStringLiteral("Display Name:"), txtDisplayName);
    lstSubjects = new QListWidget(this);
    lstSubjects->setObjectName(QStringLiteral("lstSubjects"));
    lstSubjects->setMinimumHeight(160);
    NameLists::FitToWidth(*lstSubjects);
    fields->addRow(new QLabel(QStringLiteral("Subjects taught by this tutor:"), this));
    fields->addRow(lstSubjects);
    // Tab runs down the form before it reaches the buttons, made earlier.
    setTabOrder(txtName, txtDisplayName);
    setTabOrder(txtDisplayName, lstSubjects);
    setTabOrder(lstSubjects, cmdOk);
    setTabOrder(cmdOk, cmdCancel);
    Form_Load();
}

void frmTutor::Form_Load()
{
    // Filled first, so tickSubjectsTaught finds the items it ticks.
    fillSubjects();
    if (!isNew()) {
        // A tutor that cannot be read leaves the name boxes empty, though his subjects are still
        // ticked.
        if (const auto names = ModMain::ReadEntity(EntityKind::Tutor, editID_)) {
            txtName->SetName(names->name);
            txtDisplayName->SetName(names->displayName);
        }
        tickSubjectsTaught();
    }
    selectWholeName();
}

void frmTutor::fillSubjects()
{
    for (const ModMain::EntityEntry& subject : ModMain::ListEntities(EntityKind::Subject))
        Common::AddItem(*lstSubjects, subject.name, subject.id, true);
}

// A subject that is gone has no entry and ticks nothing; the next save drops it.
void frmTutor::tickSubjectsTaught()
{
    for (const int32_t subject : ModMain::SubjectsTaughtBy(editID_))
        Common::SelectListBox_ItemData(*lstSubjects, subject);
}

std::vector<int32_t> frmTutor::tickedSubjects() const
{
    std::vector<int32_t> ticked;
    // Walks every item and keeps the ids of the checked ones, in list order.
    for (int i = 0; i < lstSubjects->count(); ++i)
        if (lstSubjects->item(i)->checkState() == Qt::Checked) ticked.push_back(Common::ItemData(*lstSubjects, i));
    return ticked;
}

void frmTutor::save()
{
    // Copied into the box too, so the form shows what is saved.
    if (txtDisplayName->Name().isEmpty()) txtDisplayName->SetName(txtName->Name());
    // editID_ takes the returned id, so the dialog afterwards refers to the saved tutor.
    editID_ = ModMain::SaveTutor(editID_, txtName->Name(), txtDisplayName->Name(), tickedSubjects());
}
