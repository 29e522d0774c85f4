/*
 * Checks the fill-method list dialog frmDefineFillMethods and the details dialog frmAutoFillMethod
 * against the Method rows that the ModMain fill-method functions read and write. Each test starts
 * from ResetGlobals and a fresh TestProject. WhenDetails or WhenModal must register the answer to
 * the details dialog before the Add or Edit click that opens it, and ScriptedBoxes answers
 * confirmation and error boxes. glDialogID carries a method id between the two dialogs: it names
 * the method the details dialog loads, and after Add it holds the new id.
 */
#include "store/FillMethods.h"
#include "autofill/frmAutoFillMethod.h"
#include "autofill/frmDefineFillMethods.h"
#include "editor/ShellFixture.h"
#include "fixture/TestProject.h"
#include "store/ModMain.h"
#include "store/ui/CommonLists.h"
#include "support/Dialogs.h"
#include "support/ShownTip.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

#include <gtest/gtest.h>

using ModMain::FillMethod;
using TestDialogs::ScriptedBoxes;

namespace {

const QString kNoneSelected = QStringLiteral("No method has been selected. Please select a method to continue.");

class FillMethodsTest : public ::testing::Test {
protected:
    FillMethodsTest() { ModMain::ResetGlobals(); }

    static QStringList Listed(const frmDefineFillMethods& d)
    {
        QStringList names;
        for (int i = 0; i < d.lstItems->count(); ++i) names << d.lstItems->item(i)->text();
        return names;
    }
    // Returns an empty string when the list has no current item, as after every method is removed.
    static QString Selected(const frmDefineFillMethods& d)
    {
        return d.lstItems->currentItem() ? d.lstItems->currentItem()->text() : QString();
    }
    // Answers the next "Method Details" dialog: types the name (when given),
    // moves the sliders (when given) and presses OK or Cancel.
    static void WhenDetails(std::optional<FillMethod> typed, bool ok)
    {
        // This is registered before the click, because the dialog opens modally inside the Add or
        // Edit handler.
        WhenModal(QStringLiteral("frmAutoFillMethod"), [typed, ok](QWidget* w) {
            auto* d = static_cast<frmAutoFillMethod*>(w);
            if (typed) {
                d->txtName->setText(typed->name);
                d->sTutor->setValue(typed->TutorSet);
                d->sRoom->setValue(typed->RoomSet);
                d->sSubject->setValue(typed->SubjectSet);
                d->sClass->setValue(typed->ClassSet);
            }
            (ok ? d->cmdOK : d->cmdCancel)->click();
        });
    }
    // Returns -1 when no stored method has the name; the Remove test uses this to detect a
    // deletion.
    static int32_t IdOf(const QString& name)
    {
        for (const NamedRow& m : ModMain::ListFillMethods())
            if (m.name == name) return m.id;
        return -1;
    }

    TestProject project;
};

// The expected list is ListFillMethods in its own order, which must already be sorted and must not
// contain the reserved row. The first row starts out current.
TEST_F(FillMethodsTest, ListsEveryMethodButTheReservedOneByName)
{
    frmDefineFillMethods d;
    QStringList expected;
    for (const NamedRow& m : ModMain::ListFillMethods()) expected << m.name;
    EXPECT_EQ(Listed(d), expected);
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_FALSE(expected.contains(QStringLiteral("(reserved)")));
    QStringList sorted = expected;
    sorted.sort();
    EXPECT_EQ(expected, sorted);
    EXPECT_EQ(d.lstItems->currentRow(), 0);
}

TEST_F(FillMethodsTest, TheReservedRowCannotBeReadChangedOrRemoved)
{
    // Reading the reserved id yields nothing, and the update and delete must leave the row in
    // place, still named (reserved).
    EXPECT_FALSE(ModMain::ReadFillMethod(ModMain::kReservedMethodID).has_value());
    ModMain::UpdateFillMethod(ModMain::kReservedMethodID, {QStringLiteral("Mine"), 1, 2, 3, 4});
    ModMain::DeleteFillMethod(ModMain::kReservedMethodID);
    const auto rs = ModMain::SQLite().Execute(QStringLiteral("SELECT name FROM Method WHERE id = 4"));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Text(QStringLiteral("name")), QStringLiteral("(reserved)"));
}

// A new method is stored with the name as typed and the sliders where they
// stand; it is then the selected entry.
TEST_F(FillMethodsTest, AddStoresNameAndSlidersAndSelectsTheNewMethod)
{
    struct Case {
        std::optional<FillMethod> typed; // nullopt: OK on the untouched dialog
        FillMethod stored;
    };
    // The untouched dialog stores an empty name with every slider at 5. Names with quotes and
    // semicolons are stored exactly as typed.
    const Case cases[] = {
        {FillMethod{QStringLiteral("O'Brien's"), 0, 3, 10, 7}, {QStringLiteral("O'Brien's"), 0, 3, 10, 7}},
        {std::nullopt, {QString(), 5, 5, 5, 5}},
        {FillMethod{QStringLiteral("Zz; DROP TABLE Method;--"), 10, 10, 0, 0},
         {QStringLiteral("Zz; DROP TABLE Method;--"), 10, 10, 0, 0}},
    };
    for (const Case& c : cases) {
        frmDefineFillMethods d;
        WhenDetails(c.typed, true);
        d.cmdAdd->click();
        // The dialog leaves the new id in glDialogID. It must be a real id, neither -1 nor the
        // reserved one, and that row becomes current.
        const int32_t id = ModMain::glDialogID;
        EXPECT_NE(id, -1);
        EXPECT_NE(id, ModMain::kReservedMethodID);
        EXPECT_EQ(ModMain::ReadFillMethod(id), c.stored);
        EXPECT_EQ(Common::ItemData(*d.lstItems, d.lstItems->currentRow()), id);
        EXPECT_EQ(Selected(d), c.stored.name);
    }
}

TEST_F(FillMethodsTest, CancelledAddStoresNothingAndSelectsTheFirst)
{
    frmDefineFillMethods d;
    // The last row is made current first, so landing on row 0 shows that the cancelled add
    // reselects the first entry.
    d.lstItems->setCurrentRow(d.lstItems->count() - 1);
    const QStringList before = Listed(d);
    WhenDetails(FillMethod{QStringLiteral("Never"), 1, 1, 1, 1}, false);
    d.cmdAdd->click();
    EXPECT_EQ(Listed(d), before);
    EXPECT_EQ(d.lstItems->currentRow(), 0);
}

TEST_F(FillMethodsTest, EditShowsTheStoredValuesAndKeepsTheRenamedMethodSelected)
{
    // Aardvark sorts first and so starts selected; once renamed Zebra, it sorts last and must stay
    // selected there.
    const int32_t id = ModMain::AddFillMethod({QStringLiteral("Aardvark"), 1, 2, 3, 4});
    frmDefineFillMethods d;
    ASSERT_EQ(Selected(d), QStringLiteral("Aardvark"));

    FillMethod seen;
    WhenModal(QStringLiteral("frmAutoFillMethod"), [&seen](QWidget* w) {
        auto* m = static_cast<frmAutoFillMethod*>(w);
        seen = {m->txtName->text(), m->sTutor->value(), m->sRoom->value(), m->sSubject->value(), m->sClass->value()};
        m->txtName->setText(QStringLiteral("Zebra"));
        m->sClass->setValue(9);
        m->cmdOK->click();
    });
    d.cmdEdit->click();

    EXPECT_EQ(seen, (FillMethod{QStringLiteral("Aardvark"), 1, 2, 3, 4}));
    EXPECT_EQ(ModMain::ReadFillMethod(id), (FillMethod{QStringLiteral("Zebra"), 1, 2, 3, 9}));
    EXPECT_EQ(Selected(d), QStringLiteral("Zebra"));
    EXPECT_EQ(d.lstItems->currentRow(), d.lstItems->count() - 1);
}

TEST_F(FillMethodsTest, OkKeepsANameLongerThanTheBoxHoldsWhenOnlyASliderMoved)
{
    // The name is 11 x 4000 = 44000 characters, more than the name box takes, so the box shows it
    // shortened. OK after moving only the tutor slider must keep the whole stored name.
    const QString longName = QStringLiteral("Spread out ").repeated(4000);
    const int32_t id = ModMain::AddFillMethod({longName, 1, 2, 3, 4});
    ModMain::glDialogID = id;
    frmAutoFillMethod m;
    ASSERT_LT(m.txtName->text().size(), longName.size());
    m.sTutor->setValue(7);
    m.cmdOK->click();
    EXPECT_EQ(ModMain::ReadFillMethod(id), (FillMethod{longName, 7, 2, 3, 4}));
}

TEST_F(FillMethodsTest, RemoveAsksFirstAndDeletesOnlyOnYes)
{
    frmDefineFillMethods d;
    // The first row starts current, so Remove acts on it.
    const QString first = Selected(d);
    {
        ScriptedBoxes boxes({MsgBox::vbNo});
        d.cmdRemove->click();
        EXPECT_EQ(boxes.prompts, QStringList{QStringLiteral("Are you sure you want to delete the selected method?")});
        EXPECT_EQ(boxes.codes, std::vector<int>{MsgBox::vbYesNo + MsgBox::vbQuestion});
    }
    EXPECT_NE(IdOf(first), -1);
    {
        ScriptedBoxes boxes({MsgBox::vbYes});
        d.cmdRemove->click();
    }
    EXPECT_EQ(IdOf(first), -1);
    EXPECT_FALSE(Listed(d).contains(first));
    EXPECT_EQ(d.lstItems->currentRow(), 0);
}

TEST_F(FillMethodsTest, WithEveryMethodRemovedEditAndRemoveSayNothingIsSelected)
{
    frmDefineFillMethods d;
    const int listed = d.lstItems->count();
    {
        // One Yes per Remove click, enough to delete every listed method one by one.
        ScriptedBoxes boxes(std::deque<int>(size_t(listed), MsgBox::vbYes));
        for (int i = 0; i < listed; ++i) d.cmdRemove->click();
    }
    EXPECT_EQ(d.lstItems->count(), 0);

    // With the list empty, Edit and Remove each report with a critical box that nothing is
    // selected.
    ScriptedBoxes boxes({MsgBox::vbOK, MsgBox::vbOK});
    d.cmdEdit->click();
    d.cmdRemove->click();
    EXPECT_EQ(boxes.prompts, QStringList({kNoneSelected, kNoneSelected}));
    EXPECT_EQ(boxes.codes, std::vector<int>({MsgBox::vbCritical, MsgBox::vbCritical}));
}

} // namespace

// A method name too long for the list shows shortened, whole in its tip;
// one that another tool wrote over two lines takes one line; the list
// still holds the names as stored.
TEST_F(FillMethodsTest, ALongOrBrokenMethodNameShowsOnOneLineShortenedWithItsTip)
{
    // The first name is 216 characters with no spaces, too wide for the list; twoLines holds a
    // CRLF break.
    const QString longName = QStringLiteral("SpreadEverySubject").repeated(12);
    const QString twoLines = QStringLiteral("Upper\r\nschool");
    ModMain::AddFillMethod({.name = longName});
    ModMain::AddFillMethod({.name = twoLines});
    frmDefineFillMethods d;
    d.show();
    QListWidget& list = *d.lstItems;
    const auto row = [&](const QString& name) { return list.findItems(name, Qt::MatchExactly).value(0); };
    ASSERT_NE(row(longName), nullptr);
    ASSERT_NE(row(twoLines), nullptr);

    // The long name is shortened to fit, so there is no horizontal scroll bar and its row ends
    // within the viewport.
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    EXPECT_LE(list.visualItemRect(row(longName)).right(), list.viewport()->width());
    // The two-line name's row is as tall as row 0, so the name shows on one line.
    EXPECT_EQ(list.visualItemRect(row(twoLines)).height(), list.visualItemRect(list.item(0)).height());
    // Hovering the long row shows a tip whose lines, joined, give the full name.
    const ShownTip tip = HoverTip(*list.viewport(), list.visualItemRect(row(longName)).center());
    EXPECT_EQ(tip.lines.join(QString()), longName);
}
