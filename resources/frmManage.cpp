/*
 * Builds a four-tab dialog from kPages, with one list and one Add, Edit, Delete and Close row per
 * tab. Each per-tab array is indexed by tab number. Add and Edit pass an id to the kind's edit
 * dialog through a ModMain edit parameter, using -1 for a new entry. They run that dialog modally,
 * then refill the list and select whatever id the parameter holds afterwards. Delete asks first,
 * removes the entry through ModMain and refills the list.
 */
#include "resources/frmManage.h"

#include "platform/DialogFrame.h"
#include "platform/MsgBox.h"
#include "platform/NameLists.h"
#include "resources/frmClass.h"
#include "resources/frmRoom.h"
#include "resources/frmSubject.h"
#include "resources/frmTutor.h"
#include "store/ModMain.h"
#include "store/Resources.h"
#include "store/ui/CommonLists.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using ModMain::EntityKind;

namespace {

struct Page {
    EntityKind kind;
    const char* tab; // "&Tutors"
    const char* caption; // "Tutors"
    const char* list; // "lstTutors"
    const char* question; // asked before a delete
};

// A tab's index is its position here, so this order must match the TutorsTab to ClassesTab
// constants.
constexpr std::array<Page, 4> kPages{{
    {EntityKind::Tutor, "&Tutors", "Tutors", "lstTutors", "Delete selected tutor?"},
    {EntityKind::Subject, "&Subjects", "Subjects", "lstSubjects", "Delete selected Subject?"},
    {EntityKind::Room, "&Rooms", "Rooms", "lstRooms", "Delete selected Room?"},
    {EntityKind::Class, "&Classes", "Classes", "lstClasses", "Delete selected Class?"},
}};

// Returns a reference, so callers can set the parameter before a dialog and read it after. Class,
// and any value outside the four cases, falls through to the class parameter.
int32_t& editParameter(EntityKind kind)
{
    switch (kind) {
    case EntityKind::Tutor: return ModMain::giTutorEditID;
    case EntityKind::Subject: return ModMain::giSubjectEditID;
    case EntityKind::Room: return ModMain::giRoomEditID;
    case EntityKind::Class: break;
    }
    return ModMain::giClassEditID;
}

// The kind's edit dialog, which reads the edit parameter as it loads.
void execEditDialog(EntityKind kind, QWidget* parent)
{
    switch (kind) {
    case EntityKind::Tutor: frmTutor(parent).exec(); return;
    case EntityKind::Subject: frmSubject(parent).exec(); return;
    case EntityKind::Room: frmRoom(parent).exec(); return;
    case EntityKind::Class: frmClass(parent).exec(); return;
    }
}

QPushButton* addButton(QWidget* panel, QHBoxLayout* row, const QString& caption, const QString& name)
{
    auto* button = new QPushButton(caption, panel);
    button->setObjectName(name);
    // Enter in the list presses nothing: every command here is a deliberate click.
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

} // namespace

frmManage::frmManage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmManage"));
    setWindowTitle(QStringLiteral("Manage Tutors, Subjects, Rooms and Classes"));
    DialogFrame::CloseButtonOnly(*this);
    tsMain = new QTabWidget(this);
    tsMain->setObjectName(QStringLiteral("tsMain"));
    for (int tab = 0; tab < int(kPages.size()); ++tab)
        tsMain->addTab(buildPanel(tab), QString::fromLatin1(kPages[size_t(tab)].tab));
    // Changing the tab updates mintCurFrame and gives a list without a selection its first entry.
    connect(tsMain, &QTabWidget::currentChanged, this, [this] { tsMain_Click(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tsMain);
    resize(520, 420);
    // Must run after every panel is built, because RefreshList reads lists.
    Form_Load();
}

QWidget* frmManage::buildPanel(int tab)
{
    const Page& page = kPages[size_t(tab)];
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Frame1"));
    auto* list = new QListWidget(panel);
    list->setObjectName(QString::fromLatin1(page.list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    NameLists::FitToWidth(*list);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(new QLabel(QString::fromLatin1(page.caption), panel));
    layout->addWidget(list, 1);
    layout->addLayout(buildButtons(tab, panel));
    // Stored at the tab's index, so the lists and buttons of tab i are found at slot i.
    Frame1[size_t(tab)] = panel;
    lists[size_t(tab)] = list;
    return panel;
}

QHBoxLayout* frmManage::buildButtons(int tab, QWidget* panel)
{
    const QString singular = ModMain::TypeName(kPages[size_t(tab)].kind);
    const size_t i = size_t(tab);
    auto* row = new QHBoxLayout;
    cmdAdd[i] = addButton(panel, row, QStringLiteral("&Add ") + singular, QStringLiteral("cmdAdd") + singular);
    cmdEdit[i] = addButton(panel, row, QStringLiteral("&Edit ") + singular, QStringLiteral("cmdEdit") + singular);
    cmdDelete[i] = addButton(panel, row, QStringLiteral("&Delete ") + singular, QStringLiteral("cmdDelete") + singular);
    row->addStretch(1);
    cmdCancel[i] = addButton(panel, row, QStringLiteral("Cl&ose"), QStringLiteral("cmdCancel"));
    // tab is captured by value, so each button acts on its own tab.
    connect(cmdAdd[i], &QPushButton::clicked, this, [this, tab] { cmdAdd_Click(tab); });
    connect(cmdEdit[i], &QPushButton::clicked, this, [this, tab] { cmdEdit_Click(tab); });
    connect(cmdDelete[i], &QPushButton::clicked, this, [this, tab] { cmdDelete_Click(tab); });
    connect(cmdCancel[i], &QPushButton::clicked, this, &QDialog::reject);
    return row;
}

void frmManage::Form_Load()
{
    mintCurFrame = 0;
    // Passing -1 starts each list on its first entry, unless an entry carries that id.
    for (int tab = 0; tab < int(kPages.size()); ++tab) RefreshList(tab, -1);
}

// The list takes the keys as soon as the dialog shows.
void frmManage::SelectTab(int Index)
{
    // This signals currentChanged only when the index actually changes. Selecting tab 0 on a fresh
    // dialog therefore runs no tab handler.
    tsMain->setCurrentIndex(Index);
    lists[size_t(Index)]->setFocus();
}

// A tab whose list has no selection starts on its first entry. Escape
// closes the dialog from any tab, as each tab's Close button does.
void frmManage::tsMain_Click()
{
    mintCurFrame = tsMain->currentIndex();
    QListWidget* list = lists[size_t(mintCurFrame)];
    if (list->count() > 0 && list->selectedItems().isEmpty()) {
        list->setCurrentRow(0);
        // Focus is moved only once the dialog is showing.
        if (isVisible()) list->setFocus();
    }
}

void frmManage::RefreshList(int tab, int32_t ID)
{
    QListWidget& list = *lists[size_t(tab)];
    list.clear();
    int match = -1;
    for (const ModMain::EntityEntry& entry : ModMain::ListEntities(kPages[size_t(tab)].kind)) {
        const int row = Common::AddItem(list, entry.name, entry.id);
        // Testing match < 0 keeps the first row when several entries share the id.
        if (entry.id == ID && match < 0) match = row;
    }
    // For example, if id 7 is at row 3, row 3 is selected. If no entry has 7, row 0 is selected.
    // An empty list selects nothing.
    if (match >= 0)
        list.setCurrentRow(match);
    else if (list.count() > 0)
        list.setCurrentRow(0);
}

std::optional<int32_t> frmManage::selectedID(int tab) const
{
    const QListWidget& list = *lists[size_t(tab)];
    const QList<QListWidgetItem*> selected = list.selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    // The list allows a single selection, so the first selected item is the only one.
    return Common::ItemData(list, list.row(selected.first()));
}

void frmManage::runEditDialog(int tab)
{
    const EntityKind kind = kPages[size_t(tab)].kind;
    execEditDialog(kind, this);
    // The parameter is read after the dialog closes, so the id it holds then is the one selected.
    RefreshList(tab, editParameter(kind));
}

void frmManage::cmdAdd_Click(int tab)
{
    editParameter(kPages[size_t(tab)].kind) = -1;
    runEditDialog(tab);
}

void frmManage::cmdEdit_Click(int tab)
{
    const auto id = selectedID(tab);
    // Edit does nothing when no entry is selected.
    if (!id) return;
    editParameter(kPages[size_t(tab)].kind) = *id;
    runEditDialog(tab);
}

void frmManage::cmdDelete_Click(int tab)
{
    const auto id = selectedID(tab);
    if (!id) return;
    const Page& page = kPages[size_t(tab)];
    // The parameter keeps this id even when the question is declined.
    editParameter(page.kind) = *id;
    // Only Yes deletes: Cancel is as No.
    if (MsgBox::Show(QString::fromLatin1(page.question), MsgBox::vbQuestion | MsgBox::vbYesNoCancel) != MsgBox::vbYes)
        return;
    ModMain::DeleteEntity(page.kind, *id);
    // After a delete, the list starts again on its first entry.
    RefreshList(tab, -1);
}
