/*
 * Tests the manage dialog, which has one tab per kind, each with a list and Add, Edit and Delete
 * buttons. The fixture adds Echo, Alpha and Charlie of every kind. Each test then drives the
 * dialog with clicks and keys and checks both the list and the store. Edit dialogs and message
 * boxes are answered by scripts set up before the click that opens them, so the tests run without
 * a person at the keyboard.
 */
#include "ResourcesFixture.h"

#include "resources/frmManage.h"
#include "resources/frmTutor.h"
#include "support/Dialogs.h"
#include "support/EditDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>

using namespace ModMain;

namespace {

// These three arrays are parallel, and the tests index them by tab value, along with the dialog's
// lists and buttons. This holds only while the tab constants run 0 to 3 in this order.
constexpr int kTabs[] = {frmManage::TutorsTab, frmManage::SubjectsTab, frmManage::RoomsTab, frmManage::ClassesTab};
constexpr EntityKind kKinds[] = {EntityKind::Tutor, EntityKind::Subject, EntityKind::Room, EntityKind::Class};
const char* const kEditDialogs[] = {"frmTutor", "frmSubject", "frmRoom", "frmClass"};

// Returns the texts of all items in the order the list shows them.
QStringList Shown(const QListWidget& list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i) names << list.item(i)->text();
    return names;
}

QString Selected(const QListWidget& list)
{
    const auto items = list.selectedItems();
    return items.isEmpty() ? QStringLiteral("<none>") : items.first()->text();
}

// Answers the edit dialog of the tab: OK with the name, or Cancel when it is null.
void AnswerEditDialog(int tab, const QString& name)
{
    // Passes the object name of this tab's edit dialog, as listed in kEditDialogs, to the
    // AnswerEditDialog that takes a name.
    AnswerEditDialog(QLatin1String(kEditDialogs[tab]), name);
}

} // namespace

class ManageDialog : public ResourcesTest {
protected:
    // Three entities of every kind, Alpha, Charlie and Echo.
    void SetUp() override
    {
        // Adding the names out of alphabetical order lets the tests check that lists are sorted.
        for (const EntityKind kind : kKinds)
            for (const char* name : {"Echo", "Alpha", "Charlie"}) AddEntity(kind, QLatin1String(name));
    }
    const QStringList kThree{QStringLiteral("Alpha"), QStringLiteral("Charlie"), QStringLiteral("Echo")};
};

TEST_F(ManageDialog, EachTabListsItsKindByNameWithTheFirstSelected)
{
    for (const int tab : kTabs) {
        frmManage dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Manage Tutors, Subjects, Rooms and Classes"));
        dialog.SelectTab(tab);
        EXPECT_EQ(dialog.tsMain->currentWidget(), dialog.Frame1[size_t(tab)]);
        for (const int other : kTabs) {
            // Every tab's list is filled and has its first entry selected, not only the tab in
            // front.
            EXPECT_EQ(Shown(*dialog.lists[size_t(other)]), kThree);
            EXPECT_EQ(Selected(*dialog.lists[size_t(other)]), QStringLiteral("Alpha"));
        }
    }
    frmManage dialog;
    const QStringList tabs{QStringLiteral("&Tutors"), QStringLiteral("&Subjects"), QStringLiteral("&Rooms"),
                           QStringLiteral("&Classes")};
    for (const int tab : kTabs) EXPECT_EQ(dialog.tsMain->tabText(tab), tabs[tab]);
    EXPECT_EQ(dialog.cmdAdd[2]->text(), QStringLiteral("&Add Room"));
    EXPECT_EQ(dialog.cmdDelete[0]->text(), QStringLiteral("&Delete Tutor"));
}

// Arrows move in the list of the tab opened, Enter presses no button, Escape closes.
TEST_F(ManageDialog, TheKeyboardWorksTheListOfTheTabOpened)
{
    frmManage dialog;
    dialog.SelectTab(frmManage::ClassesTab);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QListWidget* classes = dialog.lists[frmManage::ClassesTab];
    // Focus starts on the list of the tab that was opened.
    ASSERT_EQ(QApplication::focusWidget(), classes);
    QTest::keyClick(classes, Qt::Key_Down);
    EXPECT_EQ(Selected(*classes), QStringLiteral("Charlie"));
    // The timer fires during the wait after Enter. If a modal dialog other than frmManage is open,
    // the test fails and rejects it so the test cannot hang.
    QTimer::singleShot(50, qApp, [] { // closes whatever Enter may have opened over the dialog
        auto* opened = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (opened && opened->objectName() != QStringLiteral("frmManage")) {
            ADD_FAILURE() << "Enter opened " << opened->objectName().toStdString();
            opened->reject();
        }
    });
    QTest::keyClick(classes, Qt::Key_Return);
    // Waits 100 ms, longer than the 50 ms timer, so the check runs before visibility is tested.
    QTest::qWait(100);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(classes, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ManageDialog, AddSelectsTheNewEntryAndCancelSelectsTheFirst)
{
    for (const int tab : kTabs) {
        frmManage dialog;
        dialog.SelectTab(tab);
        dialog.show();
        QListWidget& list = *dialog.lists[size_t(tab)];
        AnswerEditDialog(tab, QStringLiteral("Bravo's & Co"));
        QTest::mouseClick(dialog.cmdAdd[size_t(tab)], Qt::LeftButton);
        EXPECT_EQ(Selected(list), QStringLiteral("Bravo's & Co")) << kEditDialogs[tab];
        // Bravo sorts between Alpha and Charlie, so the new entry sits at row 1.
        EXPECT_EQ(list.currentRow(), 1);

        // A null name cancels the edit dialog: the selection returns to Alpha and the count stays
        // at 4.
        AnswerEditDialog(tab, QString());
        QTest::mouseClick(dialog.cmdAdd[size_t(tab)], Qt::LeftButton);
        EXPECT_EQ(Selected(list), QStringLiteral("Alpha"));
        EXPECT_EQ(Names(kKinds[tab]).size(), 4);
    }
}

TEST_F(ManageDialog, RenamingKeepsTheEntrySelectedAtItsNewPlace)
{
    for (const int tab : kTabs) {
        frmManage dialog;
        dialog.SelectTab(tab);
        dialog.show();
        QListWidget& list = *dialog.lists[size_t(tab)];
        list.setCurrentRow(0);
        AnswerEditDialog(tab, QStringLiteral("Delta"));
        QTest::mouseClick(dialog.cmdEdit[size_t(tab)], Qt::LeftButton);
        // Alpha renamed to Delta moves from the top to between Charlie and Echo.
        EXPECT_EQ(Shown(list),
                  (QStringList{QStringLiteral("Charlie"), QStringLiteral("Delta"), QStringLiteral("Echo")}));
        EXPECT_EQ(Selected(list), QStringLiteral("Delta")) << kEditDialogs[tab];
        RenameEntity(kKinds[tab], list.selectedItems().first()->data(Qt::UserRole).toInt(), QStringLiteral("Alpha"));
    }
}

TEST_F(ManageDialog, OnlyYesDeletes)
{
    const QStringList questions{QStringLiteral("Delete selected tutor?"), QStringLiteral("Delete selected Subject?"),
                                QStringLiteral("Delete selected Room?"), QStringLiteral("Delete selected Class?")};
    for (const int tab : kTabs) {
        frmManage dialog;
        dialog.SelectTab(tab);
        dialog.show();
        QListWidget& list = *dialog.lists[size_t(tab)];
        list.setCurrentRow(1);
        // The first two answers, No and Cancel, leave Charlie in place; only the third answer,
        // Yes, deletes it.
        TestDialogs::ScriptedBoxes boxes({MsgBox::vbNo, MsgBox::vbCancel, MsgBox::vbYes});
        for (int press = 0; press < 3; ++press) QTest::mouseClick(dialog.cmdDelete[size_t(tab)], Qt::LeftButton);
        EXPECT_EQ(boxes.prompts, QStringList(3, questions[tab]));
        // Each of the three asks uses the question icon with Yes, No and Cancel.
        EXPECT_EQ(boxes.codes, std::vector<int>(3, MsgBox::vbQuestion | MsgBox::vbYesNoCancel));
        EXPECT_EQ(Shown(list), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Echo")}));
        EXPECT_EQ(Names(kKinds[tab]), Shown(list));
        // After the delete the selection falls back to the first entry.
        EXPECT_EQ(Selected(list), QStringLiteral("Alpha"));
    }
}

TEST_F(ManageDialog, AnEmptyListMakesEditAndDeleteDoNothing)
{
    frmManage dialog;
    dialog.SelectTab(frmManage::RoomsTab);
    dialog.show();
    QListWidget& list = *dialog.lists[frmManage::RoomsTab];
    {
        // Three Yes answers delete the three rooms one at a time; the script ends with this block.
        TestDialogs::ScriptedBoxes boxes({MsgBox::vbYes, MsgBox::vbYes, MsgBox::vbYes});
        for (int i = 0; i < 3; ++i) QTest::mouseClick(dialog.cmdDelete[frmManage::RoomsTab], Qt::LeftButton);
    }
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(Names(EntityKind::Room).isEmpty());
    // Neither opens a dialog nor asks: an unscripted box or dialog would fail here.
    QTest::mouseClick(dialog.cmdEdit[frmManage::RoomsTab], Qt::LeftButton);
    QTest::mouseClick(dialog.cmdDelete[frmManage::RoomsTab], Qt::LeftButton);
    // Emptying the rooms left the tutors untouched.
    EXPECT_EQ(Names(EntityKind::Tutor).size(), 3);
}

TEST_F(ManageDialog, DeletingATutorDropsTheSubjectsHeTeaches)
{
    // The front of each sorted list is Alpha, which is also the entry the dialog selects first.
    const int32_t art = ListEntities(EntityKind::Subject).front().id;
    const int32_t alpha = ListEntities(EntityKind::Tutor).front().id;
    SaveTutor(alpha, QStringLiteral("Alpha"), QStringLiteral("A"), {art});
    frmManage dialog;
    dialog.show();
    TestDialogs::ScriptedBoxes boxes({MsgBox::vbYes});
    // Without SelectTab the dialog opens on the tutors tab, and the delete acts on the selected
    // Alpha.
    QTest::mouseClick(dialog.cmdDelete[frmManage::TutorsTab], Qt::LeftButton);
    EXPECT_FALSE(ReadEntity(EntityKind::Tutor, alpha).has_value());
    // Alpha's subject rows are removed along with the tutor row.
    EXPECT_TRUE(SubjectsTaughtBy(alpha).empty());
}

TEST_F(ManageDialog, SwitchingToATabWithoutSelectionSelectsItsFirstEntry)
{
    frmManage dialog;
    QListWidget& rooms = *dialog.lists[frmManage::RoomsTab];
    // Clearing the selection before switching tabs shows that SelectTab itself selects the first
    // entry.
    rooms.clearSelection();
    dialog.SelectTab(frmManage::RoomsTab);
    EXPECT_EQ(Selected(rooms), QStringLiteral("Alpha"));
}
