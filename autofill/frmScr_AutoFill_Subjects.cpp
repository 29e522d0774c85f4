/*
 * Builds the list of subjects, each with a period count, that the fill will place, and keeps two
 * counters in step with that list. Form_Load starts filled at the timetable's allocated slots and
 * available at its free periods, then replays the stored list. Every add and remove goes through
 * count, which moves periods between the two counters and redraws both labels. Add refuses when
 * the chosen periods would take available below zero. Next refuses an empty list or a negative
 * available, then writes the list to ModMain's AutoFill_IncludeSubjects arrays.
 */
#include "autofill/frmScr_AutoFill_Subjects.h"

#include "autofill/AutoFillLists.h"
#include "platform/NameLists.h"
#include "store/AutoFillData.h"
#include "store/AutoFillRequest.h"
#include "store/ModMain.h"
#include "store/TimetableText.h"
#include "store/ui/CommonLists.h"
#include "wizards/StepControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// kNoSpace is shown when the subject already has an entry. kNoRoom is shown when the subject would
// get a new entry, and also when Next finds too many periods.
const QString kNoSpace = QStringLiteral(
    "Their is not enough space to add this Subject. To add this Subject, first remove some existing Subjects.");
const QString kNoRoom = QStringLiteral(
    "Their is not enough room to add this Subject. To add this Subject, first remove some existing entries.");

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLabel* counterLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setMinimumWidth(40);
    return label;
}

} // namespace

frmScr_AutoFill_Subjects::frmScr_AutoFill_Subjects(QWidget* parent)
    : WizardStep(WizardState::AutoFill(), QStringLiteral("frmScr_AutoFill_Subjects"),
                 QStringLiteral("Choose the subjects to include in the timetable"), parent)
{
    SetMessage(QStringLiteral("Choose the subjects you would like to include in this timetable."));
    Body()->addWidget(buildChooser());
    Body()->addWidget(buildListPanel(), 1);
    Form_Load();
}

QWidget* frmScr_AutoFill_Subjects::buildChooser()
{
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    // Narrower than other steps' lists: it shares its row with the count and two buttons.
    cboSubjects = StepControls::NameList(QStringLiteral("cboSubjects"), panel, 12);
    cboPeriods = new QComboBox(panel);
    cboPeriods->setObjectName(QStringLiteral("cboPeriods"));
    // The choices are 1 to 10. Add reads the count back from the item text, so the text must stay
    // the bare number.
    for (int n = 1; n <= 10; ++n) cboPeriods->addItem(QString::number(n));
    cmdAdd = button(QStringLiteral("cmdAdd"), QStringLiteral("&Add"), panel);
    cmdAddAll = button(QStringLiteral("cmdAddAll"), QStringLiteral("&Add All"), panel);

    grid->addWidget(new QLabel(QStringLiteral("Select the Subject to include:"), panel), 0, 0);
    grid->addWidget(cboSubjects, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Periods to fill:"), panel), 0, 1);
    grid->addWidget(cboPeriods, 1, 1);
    grid->addWidget(cmdAdd, 1, 2);
    grid->addWidget(cmdAddAll, 1, 3);
    grid->setColumnStretch(0, 1);
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdAddAll, &QPushButton::clicked, this, [this] { cmdAddAll_Click(); });
    return panel;
}

QWidget* frmScr_AutoFill_Subjects::buildListPanel()
{
    auto* panel = new QWidget(this);
    lstIncludeSubjects = new QListWidget(panel);
    lstIncludeSubjects->setObjectName(QStringLiteral("lstIncludeSubjects"));
    // Shortened in the middle, a long name's entry still ends with its count.
    NameLists::FitToWidth(*lstIncludeSubjects, Qt::ElideMiddle);
    cmdRemove = button(QStringLiteral("cmdRemove"), QStringLiteral("&Remove"), panel);
    lblPeriodsAvailable = counterLabel(QStringLiteral("lblPeriodsAvailable"), panel);
    lblPeriodsFilled = counterLabel(QStringLiteral("lblPeriodsFilled"), panel);
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });

    auto* counters = new QHBoxLayout;
    counters->addWidget(new QLabel(QStringLiteral("Periods available:"), panel));
    counters->addWidget(lblPeriodsAvailable);
    counters->addSpacing(16);
    counters->addWidget(new QLabel(QStringLiteral("Periods filled:"), panel));
    counters->addWidget(lblPeriodsFilled);
    counters->addStretch(1);
    counters->addWidget(cmdRemove);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Included subjects in this timetable:"), panel));
    layout->addWidget(lstIncludeSubjects, 1);
    layout->addLayout(counters);
    return panel;
}

QString frmScr_AutoFill_Subjects::EntryText(const QString& subject, int32_t periods)
{
    // "Maths" with 1 gives "Maths (fill 1 period)"; every other count, including 0, takes the
    // plural "s".
    return subject + QStringLiteral(" (fill ") + QString::number(periods) + QStringLiteral(" period")
        + (periods == 1 ? QString() : QStringLiteral("s")) + QStringLiteral(")");
}

QString frmScr_AutoFill_Subjects::CounterText(int32_t value)
{
    // 5 shows as " 5" and -3 as "-3", so both take the same number of characters.
    return value < 0 ? QString::number(value) : QStringLiteral(" ") + QString::number(value);
}

void frmScr_AutoFill_Subjects::Form_Load()
{
    // Index 0 is the one-period choice.
    cboPeriods->setCurrentIndex(0);
    AutoFillLists::Fill(*cboSubjects, ModMain::AutoFillSubjects());
    if (cboSubjects->count() > 0) cboSubjects->setCurrentIndex(0);
    // Both counters are taken from the timetable chosen in step 2; restoreList then moves the
    // stored list's periods from available to filled.
    filled = ModMain::GetTotalAllocatedSlotsForTimetable(ModMain::AutoFill_WhoID);
    available = AutoFillData::FreePeriods(ModMain::AutoFill_WhoID);
    restoreList();
}

// The list as the last Next of this run stored it, counted as Add counts.
// It may ask for more than a timetable chosen since then has free: Next
// refuses it until enough is removed.
void frmScr_AutoFill_Subjects::restoreList()
{
    lstIncludeSubjects->clear();
    const auto subjects = AutoFillLists::Items(ModMain::AutoFill_IncludeSubjects,
                                               ModMain::AutoFill_IncludeSubjectsCount);
    const auto periods = AutoFillLists::Items(ModMain::AutoFill_IncludeSubjectPeriods,
                                              ModMain::AutoFill_IncludeSubjectsCount);
    // The loop stops at the shorter of the two arrays, so it never reads past either of them.
    for (size_t n = 0; n < subjects.size() && n < periods.size(); ++n) addEntry(subjects[n], periods[n]);
    // count(0) moves nothing; it only draws the starting figures, which matters when the stored
    // list is empty and no addEntry has drawn them.
    count(0);
}

QListWidgetItem* frmScr_AutoFill_Subjects::entryOf(int32_t subjectID) const
{
    // This is a linear search by subject id; a subject has at most one entry because Add merges
    // into an existing one.
    for (int i = 0; i < lstIncludeSubjects->count(); ++i)
        if (Common::ItemData(*lstIncludeSubjects, i) == subjectID) return lstIncludeSubjects->item(i);
    return nullptr;
}

void frmScr_AutoFill_Subjects::addEntry(int32_t subjectID, int32_t periods)
{
    auto* entry = new QListWidgetItem;
    // The id is set before setPeriods, which reads it back to look up the subject's name in
    // cboSubjects.
    entry->setData(Common::ItemDataRole, subjectID);
    lstIncludeSubjects->addItem(entry);
    setPeriods(*entry, periods);
    count(periods);
}

void frmScr_AutoFill_Subjects::setPeriods(QListWidgetItem& entry, int32_t periods)
{
    const int32_t subjectID = entry.data(Common::ItemDataRole).toInt();
    entry.setData(PeriodsRole, periods);
    entry.setText(EntryText(Common::GetComboText_ItemData(*cboSubjects, subjectID), periods));
}

void frmScr_AutoFill_Subjects::count(int32_t periods)
{
    available -= periods;
    filled += periods;
    lblPeriodsAvailable->setText(CounterText(available));
    lblPeriodsFilled->setText(CounterText(filled));
}

bool frmScr_AutoFill_Subjects::Add()
{
    if (cboSubjects->currentIndex() < 0) return false;
    // The text "3" gives 3.
    const int32_t c = cboPeriods->currentText().toInt();
    const int32_t subjectID = Common::ItemData(*cboSubjects, cboSubjects->currentIndex());
    QListWidgetItem* entry = entryOf(subjectID);
    // With available at 4, choosing 5 gives -1, which is refused and changes nothing; choosing 4
    // leaves 0, which is allowed. Add returns whatever Refuse returns.
    if (available - c < 0) return Refuse(entry ? kNoSpace : kNoRoom, cboPeriods);
    if (entry) {
        // An entry holding 2 periods plus 3 more shows 5. count is called here because no addEntry
        // runs on this path.
        setPeriods(*entry, entry->data(PeriodsRole).toInt() + c);
        count(c);
    } else {
        addEntry(subjectID, c);
    }
    return true;
}

void frmScr_AutoFill_Subjects::cmdAddAll_Click()
{
    // Each subject is made current in turn and the chosen period count is added for it. The first
    // refusal stops the loop: subjects before it stay added, later ones are not tried, and the
    // combo is left on the refused subject.
    for (int i = 0; i < cboSubjects->count(); ++i) {
        cboSubjects->setCurrentIndex(i);
        if (!Add()) return;
    }
}

void frmScr_AutoFill_Subjects::cmdRemove_Click()
{
    QListWidgetItem* entry = lstIncludeSubjects->currentItem();
    // An item can be current without being selected, so both are checked before removing it.
    if (!entry || !entry->isSelected()) {
        Refuse(QStringLiteral("Please select an item to remove."), lstIncludeSubjects);
        return;
    }
    const int32_t periods = entry->data(PeriodsRole).toInt();
    // The period count is read before the item is deleted; deleting the item also takes it out of
    // the list widget.
    delete entry;
    // A negative count moves the periods back from filled to available.
    count(-periods);
}

void frmScr_AutoFill_Subjects::cmdNext_Click()
{
    if (lstIncludeSubjects->count() == 0) {
        Refuse(QStringLiteral("Please select some Subjects to fill the timetable with."), cboSubjects);
        return;
    }
    if (available < 0) {
        Refuse(kNoRoom, lstIncludeSubjects);
        return;
    }
    storeList();
    Advance();
}

void frmScr_AutoFill_Subjects::storeList()
{
    // Each array restarts with a single 0 at index 0 and the entries are appended after it, so the
    // entry in list row i is stored at index i + 1.
    ModMain::AutoFill_IncludeSubjects.assign(1, 0);
    ModMain::AutoFill_IncludeSubjectPeriods.assign(1, 0);
    for (int i = 0; i < lstIncludeSubjects->count(); ++i) {
        ModMain::AutoFill_IncludeSubjects.push_back(Common::ItemData(*lstIncludeSubjects, i));
        ModMain::AutoFill_IncludeSubjectPeriods.push_back(lstIncludeSubjects->item(i)->data(PeriodsRole).toInt());
    }
    // The count is written last and equals the number of entries appended above.
    ModMain::AutoFill_IncludeSubjectsCount = lstIncludeSubjects->count();
}
