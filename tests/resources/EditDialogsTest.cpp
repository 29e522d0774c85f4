/*
 * Tests the four edit dialogs (tutor, subject, room and class) by running each test over a table
 * of kinds, so one body checks every dialog. Each test first sets the kind's global edit ID and
 * only then builds the dialog, because the dialog loads the name when it is constructed: -1 means
 * a new entity, an existing ID means an edit, and an ID with no row means a missing entity. The
 * dialog is then opened, typed into, and accepted with OK or Return, or rejected with Cancel or
 * Escape. The stored result is read back through the fixture's helpers, and message boxes are
 * answered and recorded by `ScriptedBoxes`.
 */
#include "ResourcesFixture.h"

#include "resources/frmClass.h"
#include "resources/frmRoom.h"
#include "resources/frmSubject.h"
#include "resources/frmTutor.h"
#include "support/Dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

#include <functional>
#include <memory>

using namespace ModMain;

namespace {

// One edit dialog of the family, with what tells it apart.
struct Kind {
    // Chooses which entity table the fixture's helpers (NameOf, Names, ReadEntity) read back from.
    EntityKind kind;
    // Points at the global that the dialog reads when it is built and that holds the new ID after
    // OK on a new entity.
    int32_t* editID;
    // Builds a fresh dialog each time it is called, so it must be called after `*editID` is set.
    std::function<std::unique_ptr<EntityDialog>()> make;
    // The exact window title expected.
    QString caption;
    // The exact prompt expected when OK is clicked with an empty name.
    QString emptyNameMessage;
};

std::vector<Kind> AllKinds()
{
    return {
        {EntityKind::Tutor, &giTutorEditID, [] { return std::make_unique<frmTutor>(); },
         QStringLiteral("Tutor Details"),
         QStringLiteral("A Tutor name has not been entered. Please enter a tutor name to continue.")},
        {EntityKind::Subject, &giSubjectEditID, [] { return std::make_unique<frmSubject>(); },
         QStringLiteral("Subject Details"),
         QStringLiteral("A Subject name has not been entered. Please enter a Subject name to continue.")},
        {EntityKind::Room, &giRoomEditID, [] { return std::make_unique<frmRoom>(); }, QStringLiteral("Room Details"),
         QStringLiteral("A Room name has not been entered. Please enter a Room name to continue.")},
        {EntityKind::Class, &giClassEditID, [] { return std::make_unique<frmClass>(); },
         QStringLiteral("Class Details"),
         QStringLiteral("A Class name has not been entered. Please enter a Class name to continue.")},
    };
}

// Puts the text in as typing does (keyClicks knows only ASCII keys).
void Type(QLineEdit* box, const QString& text)
{
    // Selecting first makes the insert replace the whole box, so any name already shown is
    // overwritten rather than added to.
    box->selectAll();
    box->insert(text);
}

// The subjects ticked in a tutor dialog, by name.
QStringList Ticked(const frmTutor& dialog)
{
    // Follows the list's row order and keeps only rows whose check state is `Qt::Checked`.
    QStringList ticked;
    for (int i = 0; i < dialog.lstSubjects->count(); ++i)
        if (dialog.lstSubjects->item(i)->checkState() == Qt::Checked) ticked << dialog.lstSubjects->item(i)->text();
    return ticked;
}

} // namespace

using EditDialogs = ResourcesTest;

TEST_F(EditDialogs, OkOnANewEntityStoresTheNameAsTypedAndHandsBackItsId)
{
    for (const Kind& k : AllKinds()) {
        for (const QString& name : kAwkwardNames) {
            *k.editID = -1;
            auto dialog = k.make();
            EXPECT_EQ(dialog->windowTitle(), k.caption);
            EXPECT_TRUE(dialog->txtName->text().isEmpty());
            dialog->open();
            Type(dialog->txtName, name);
            QTest::mouseClick(dialog->cmdOk, Qt::LeftButton);
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            ASSERT_GT(*k.editID, 1) << k.caption.toStdString();
            EXPECT_EQ(NameOf(k.kind, *k.editID), name) << k.caption.toStdString();
        }
        // One row per awkward name shows that no name was merged with another or lost.
        EXPECT_EQ(Names(k.kind).size(), kAwkwardNames.size());
    }
}

TEST_F(EditDialogs, EditingShowsTheNameSelectedAndEnterSavesTheNewOne)
{
    for (const Kind& k : AllKinds()) {
        // An unrelated row, checked at the end to prove that saving touches only the edited row.
        const int32_t other = AddEntity(k.kind, QStringLiteral("Other"));
        const int32_t id = AddEntity(k.kind, QStringLiteral("Old name"));
        *k.editID = id;
        auto dialog = k.make();
        EXPECT_EQ(dialog->txtName->text(), QStringLiteral("Old name"));
        // The name comes selected, which is why the `keyClicks` below replace it instead of
        // appending.
        EXPECT_EQ(dialog->txtName->selectedText(), QStringLiteral("Old name"));
        dialog->open();
        QTest::keyClicks(dialog->txtName, QStringLiteral("Children's Choir")); // types over the selection
        QTest::keyClick(dialog->txtName, Qt::Key_Return);
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << k.caption.toStdString();
        EXPECT_EQ(*k.editID, id);
        EXPECT_EQ(NameOf(k.kind, id), QStringLiteral("Children's Choir"));
        EXPECT_EQ(NameOf(k.kind, other), QStringLiteral("Other"));
    }
}

TEST_F(EditDialogs, AnEmptyNameIsRefusedAndTheDialogStaysOpen)
{
    for (const Kind& k : AllKinds()) {
        *k.editID = -1;
        auto dialog = k.make();
        dialog->show();
        // Answers the next box with OK and records its prompt and style code.
        TestDialogs::ScriptedBoxes boxes({MsgBox::vbOK});
        QTest::mouseClick(dialog->cmdOk, Qt::LeftButton);
        ASSERT_EQ(boxes.prompts, QStringList{k.emptyNameMessage});
        EXPECT_EQ(boxes.codes, std::vector<int>{MsgBox::vbCritical | MsgBox::vbOKOnly});
        EXPECT_TRUE(dialog->isVisible()) << k.caption.toStdString();
        // A refused OK hands back no ID and writes no row.
        EXPECT_EQ(*k.editID, -1);
        EXPECT_TRUE(Names(k.kind).isEmpty());
        // A name of blanks is a name.
        Type(dialog->txtName, QStringLiteral(" "));
        QTest::mouseClick(dialog->cmdOk, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(Names(k.kind), QStringList{QStringLiteral(" ")});
    }
}

TEST_F(EditDialogs, CancelAndEscapeWriteNothing)
{
    for (const Kind& k : AllKinds()) {
        const int32_t id = AddEntity(k.kind, QStringLiteral("Kept"));
        for (const bool escape : {false, true}) {
            *k.editID = escape ? id : -1;
            auto dialog = k.make();
            dialog->open();
            Type(dialog->txtName, QStringLiteral("Changed"));
            if (escape)
                QTest::keyClick(dialog.get(), Qt::Key_Escape);
            else
                QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
            EXPECT_EQ(dialog->result(), QDialog::Rejected);
            EXPECT_EQ(*k.editID, escape ? id : -1);
            EXPECT_EQ(Names(k.kind), QStringList{QStringLiteral("Kept")}) << k.caption.toStdString();
        }
    }
}

TEST_F(EditDialogs, EditingAnEntityThatIsGoneShowsEmptyBoxesAndMakesNoRow)
{
    for (const Kind& k : AllKinds()) {
        *k.editID = 4242;
        auto dialog = k.make();
        EXPECT_TRUE(dialog->txtName->text().isEmpty());
        dialog->open();
        Type(dialog->txtName, QStringLiteral("Ghost"));
        QTest::mouseClick(dialog->cmdOk, Qt::LeftButton);
        EXPECT_EQ(*k.editID, 4242);
        EXPECT_TRUE(Names(k.kind).isEmpty()) << k.caption.toStdString();
    }
}

TEST_F(EditDialogs, OkWithoutAChangeKeepsANameLongerThanTheBoxHolds)
{
    // "Upper school " is 13 characters, so 3077 repeats give 40001 and `left` trims it to 40000,
    // ending inside a word.
    const QString longName = QStringLiteral("Upper school ").repeated(3077).left(40'000);
    // 8 characters times 5000 gives 40000, a display name as long as the name.
    const QString longDisplay = QStringLiteral("Display ").repeated(5000);
    const QString tooLong(40'000, QLatin1Char('p'));
    for (const Kind& k : AllKinds()) {
        SCOPED_TRACE(k.caption.toStdString());
        const bool tutor = k.kind == EntityKind::Tutor;
        const int32_t id = tutor ? SaveTutor(-1, longName, longDisplay, {}) : AddEntity(k.kind, longName);
        *k.editID = id;
        auto dialog = k.make();
        dialog->open();
        // The box shows only the name's start, so OK must keep the stored whole name rather than
        // save the box's text.
        ASSERT_LT(dialog->txtName->text().size(), longName.size()); // the box shows the name's start

        // A paste longer than the box holds is refused, and leaves the name as it was.
        TestDialogs::ScriptedBoxes boxes({MsgBox::vbOK});
        // 40000 characters is more than the box holds, so the paste must raise the box's own
        // too-long prompt.
        QGuiApplication::clipboard()->setText(tooLong);
        QTest::keyClick(dialog->txtName, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(boxes.prompts, QStringList{dialog->txtName->TooLongMessage()});

        QTest::keyClick(dialog->txtName, Qt::Key_Return);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        const auto names = ReadEntity(k.kind, id);
        EXPECT_EQ(names->name.size(), longName.size());
        EXPECT_EQ(names->name, longName);
        if (tutor) {
            EXPECT_EQ(names->displayName, longDisplay);
        }
    }
    // Cleared so the long text is not left on the shared clipboard for later tests.
    QGuiApplication::clipboard()->clear();

    // An empty display name takes the whole of a long name.
    giTutorEditID = SaveTutor(-1, longName, QStringLiteral("Short"), {});
    // Built after the save, so it loads that tutor with its long name and "Short" display name.
    frmTutor dialog;
    dialog.open();
    dialog.txtDisplayName->clear();
    QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
    EXPECT_EQ(ReadEntity(EntityKind::Tutor, giTutorEditID)->displayName, longName);
}

TEST_F(EditDialogs, AnEmptyDisplayNameTakesTheTutorsName)
{
    giTutorEditID = -1;
    frmTutor dialog;
    dialog.open();
    Type(dialog.txtName, QStringLiteral("Ann O'Brien & Co"));
    QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
    EXPECT_EQ(dialog.txtDisplayName->text(), QStringLiteral("Ann O'Brien & Co"));
    EXPECT_EQ(ReadEntity(EntityKind::Tutor, giTutorEditID)->displayName, QStringLiteral("Ann O'Brien & Co"));

    // A display name of its own is kept, on edit too.
    frmTutor edit;
    EXPECT_EQ(edit.txtDisplayName->text(), QStringLiteral("Ann O'Brien & Co"));
    edit.open();
    Type(edit.txtDisplayName, QStringLiteral("AOB"));
    Type(edit.txtName, QStringLiteral("Ann O'Brien"));
    QTest::mouseClick(edit.cmdOk, Qt::LeftButton);
    const auto names = ReadEntity(EntityKind::Tutor, giTutorEditID);
    EXPECT_EQ(names->name, QStringLiteral("Ann O'Brien"));
    EXPECT_EQ(names->displayName, QStringLiteral("AOB"));
}

TEST_F(EditDialogs, TheTutorDialogTicksAndSavesTheSubjectsHeTeaches)
{
    const int32_t music = school.AddSubject(QStringLiteral("Music"));
    const int32_t art = school.AddSubject(QStringLiteral("Art"));
    const int32_t maths = school.AddSubject(QStringLiteral("Maths"));
    // Saved as taught and then deleted, so the tutor refers to a subject that no longer exists.
    const int32_t gone = school.AddSubject(QStringLiteral("Latin"));
    giTutorEditID = SaveTutor(-1, QStringLiteral("Ann"), QStringLiteral("A"), {art, gone, maths});
    DeleteEntity(EntityKind::Subject, gone);

    frmTutor dialog;
    ASSERT_EQ(dialog.lstSubjects->count(), 3) << "every subject but the reserved row, by name";
    // The list is ordered by name (Art, Maths, Music), not by the order the subjects were added.
    EXPECT_EQ(dialog.lstSubjects->item(0)->text(), QStringLiteral("Art"));
    EXPECT_EQ(Ticked(dialog), (QStringList{QStringLiteral("Art"), QStringLiteral("Maths")}));
    dialog.open();
    // Indexes follow that name order: 0 is Art and 2 is Music.
    dialog.lstSubjects->item(0)->setCheckState(Qt::Unchecked); // Art
    dialog.lstSubjects->item(2)->setCheckState(Qt::Checked); // Music
    QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
    // Music was added before Maths, so this expected order follows the list's name order, not the
    // order of the IDs.
    EXPECT_EQ(SubjectsTaughtBy(giTutorEditID), (std::vector<int32_t>{maths, music}))
        << "the deleted subject is dropped";

    frmTutor again;
    EXPECT_EQ(Ticked(again), (QStringList{QStringLiteral("Maths"), QStringLiteral("Music")}));
    again.open();
    // Unticking every subject must save an empty set, not keep the old one.
    for (int i = 0; i < again.lstSubjects->count(); ++i) again.lstSubjects->item(i)->setCheckState(Qt::Unchecked);
    QTest::mouseClick(again.cmdOk, Qt::LeftButton);
    EXPECT_TRUE(SubjectsTaughtBy(giTutorEditID).empty());
}

TEST_F(EditDialogs, ANewTutorIsSavedWithTheSubjectsTicked)
{
    const int32_t art = school.AddSubject(QStringLiteral("Art"));
    giTutorEditID = -1;
    frmTutor dialog;
    EXPECT_TRUE(Ticked(dialog).isEmpty());
    dialog.open();
    Type(dialog.txtName, QStringLiteral("Bea"));
    // Art is the only subject, so it is row 0.
    dialog.lstSubjects->item(0)->setCheckState(Qt::Checked);
    QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
    EXPECT_EQ(SubjectsTaughtBy(giTutorEditID), std::vector<int32_t>{art});
}

TEST_F(EditDialogs, TabRunsDownTheTutorFormBeforeTheButtons)
{
    giTutorEditID = -1;
    frmTutor dialog;
    dialog.show();
    // Focus moves only in an active window; without this wait the Tab presses below could land
    // nowhere.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.txtName->setFocus();
    const QWidget* expected[] = {dialog.txtDisplayName, dialog.lstSubjects, dialog.cmdOk, dialog.cmdCancel};
    for (const QWidget* next : expected) {
        // Each Tab is sent to whichever widget holds focus now, so the loop follows the chain one
        // step at a time.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}
