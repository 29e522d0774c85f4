// The custom day and hour sub-screens on their own: their checks, what they
// keep when a check fails, and the combo of times.
#include "WizardScript.h"
#include "fixture/TestProject.h"
#include "platform/NameEdit.h"
#include "store/ModMain.h"
#include "store/ProjectSetup.h"
#include "store/TimeText.h"
#include "support/Dialogs.h"
#include "wizards/frmScr_Project_CustomDOW.h"
#include "wizards/frmScr_Project_CustomHours.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace WizardActions;

// One prompt shared by the day and hour sub-screens. Tests compare it word for word with what each
// screen shows, so any change to the screens' wording must be copied here.
const QString kNoTitle = QStringLiteral("No title has have been entered. Please enter a title to continue.");

// Each test starts with globals reset and WizardScreen at 4. A refused Next must leave the screen
// number at 4, and an accepted Next on the days screen moves it to 5.
class CustomTemplateTest : public ::testing::Test {
protected:
    CustomTemplateTest()
    {
        ModMain::ResetGlobals();
        ModMain::WizardScreen = 4;
    }
    // Resets again on the way out, so globals a screen filled in, such as WizardDOW, are not seen
    // by the next test.
    ~CustomTemplateTest() override { ModMain::ResetGlobals(); }

    // Counts rows with SELECT COUNT(*) and reads column n. The argument is pasted in after FROM,
    // so a caller can add a WHERE clause, as DayChecks does with "DOWTemplate WHERE name='Week'".
    static int32_t rows(const QString& table)
    {
        return ModMain::SQLite().Execute(QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(table)).Long("n");
    }

    TestProject project;
};

// One refused Next on the hours sub-screen: the title and entries typed in, the exact prompt
// expected, the objectName of the widget that must then have focus, and the list row that must be
// current, or -1 when no row is checked.
struct HoursCase {
    const char* name;
    QString title;
    QStringList entries;
    QString message;
    const char* focus;
    int selectedRow; // the entry named in the message
};

// Every case must be refused with a single critical OK-only box. The screen stays up, the title
// and entries stay as typed, and HourTemplate and HourTemplateItem stay empty, so no check may run
// after a write.
TEST_F(CustomTemplateTest, TypedHoursAreAllCheckedBeforeAnythingIsWritten)
{
    // Builds the prompt for an entry that cannot be read as a time. For example, notATime("25:00")
    // gives the entry in double quotes followed by the fixed advice.
    const auto notATime = [](const QString& entry) {
        return QStringLiteral("\"") + entry
            + QStringLiteral("\" is not a time of day. Please enter a time such as 8:00 AM or 13:30, or remove the "
                             "entry, and try again.");
    };
    // The cases also fix the order of the checks. NoTitle has two good times but is refused for
    // its title. OneTime is refused for too few times although "8:00:00 AM" is valid. In
    // HourOutOfRange both "25:00" and "noon" are bad, but only the first, at row 1, is named and
    // selected. In Empty, a blank string counts as an entry and is named at row 0.
    const std::vector<HoursCase> cases = {
        {"NoTitle", "", {"8:00:00 AM", "9:00:00 AM"}, kNoTitle, "txtTitle", -1},
        {"OneTime",
         "T",
         {"8:00:00 AM"},
         "No hours have been entered. Please enter at least two times and try again.",
         "cboHour",
         -1},
        {"HourOutOfRange", "T", {"8:00 AM", "25:00", "noon"}, notATime("25:00"), "lstHour", 1},
        {"Words", "T", {"8:00 AM", "9:00 AM", "noon"}, notATime("noon"), "lstHour", 2},
        {"Empty", "T", {"", "9:00 AM"}, notATime(""), "lstHour", 0},
    };
    for (const HoursCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sub-screen for each case, so no entries or title carry over from the case
        // before.
        frmScr_Project_CustomHours sub;
        sub.show();
        FillTemplate(&sub, c.title, c.entries);
        // Answers the one expected box with OK and records its prompt and style flags. A second
        // box would make the prompts comparison fail.
        TestDialogs::ScriptedBoxes boxes({MsgBox::vbOK});
        sub.cmdNext->click();
        EXPECT_EQ(boxes.prompts, QStringList{c.message});
        EXPECT_EQ(boxes.codes.front(), MsgBox::vbCritical | MsgBox::vbOKOnly);
        EXPECT_TRUE(sub.isVisible());
        // The refused field gets focus: txtTitle for a missing title, cboHour when there are too
        // few times, and lstHour when an entry cannot be read.
        EXPECT_EQ(sub.focusWidget()->objectName(), c.focus);
        if (c.selectedRow >= 0) {
            EXPECT_EQ(sub.lstHour->currentRow(), c.selectedRow);
        }
        EXPECT_EQ(sub.lstHour->count(), c.entries.size()); // everything stays as typed
        EXPECT_EQ(sub.txtTitle->text(), c.title);
        EXPECT_EQ(ModMain::WizardScreen, 4);
        EXPECT_EQ(rows("HourTemplate"), 0);
        EXPECT_EQ(rows("HourTemplateItem"), 0);
    }
}

// The combo holds 24 hours × 12 five-minute steps = 288 items, from 0:00 at index 0 to 23:55 at
// index 287, and starts on 8:00. Add is the default button, so Enter adds an entry instead of
// pressing Next.
TEST_F(CustomTemplateTest, HourComboListsEveryFifthMinuteFromEight)
{
    frmScr_Project_CustomHours sub;
    ASSERT_EQ(sub.cboHour->count(), 288);
    EXPECT_EQ(sub.cboHour->itemText(0), TimeText::Format(QTime(0, 0)));
    EXPECT_EQ(sub.cboHour->itemText(287), TimeText::Format(QTime(23, 55)));
    EXPECT_EQ(sub.cboHour->currentText(), TimeText::Format(QTime(8, 0)));
    EXPECT_TRUE(sub.cmdAdd->isDefault());
    EXPECT_FALSE(sub.cmdNext->isDefault());

    // Enter adds the combo's text and keeps it; Remove takes the selected entry.
    sub.show();
    // Two Enters add the same text twice, so duplicate entries are accepted. The combo keeps its
    // text rather than clearing it.
    QTest::keyClick(sub.cboHour, Qt::Key_Return);
    QTest::keyClick(sub.cboHour, Qt::Key_Return);
    ASSERT_EQ(sub.lstHour->count(), 2);
    EXPECT_EQ(sub.cboHour->currentText(), TimeText::Format(QTime(8, 0)));
    // Remove acts on the current row, so row 0 is selected first, leaving one entry.
    sub.lstHour->setCurrentRow(0);
    sub.cmdRemove->click();
    EXPECT_EQ(sub.lstHour->count(), 1);

    // A typed time goes in as typed at the first Enter, even when it begins a listed one.
    sub.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sub));
    QLineEdit* const edit = sub.cboHour->lineEdit();
    edit->setFocus();
    // Selecting the current 8:00 text first means the typed characters replace it instead of being
    // added to it.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("9:00"));
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(sub.lstHour->count(), 2);
    // Row 0 is the 8:00 entry left after the removal, and row 1 is the typed text exactly, not a
    // listed time it is the start of.
    EXPECT_EQ(sub.lstHour->item(1)->text(), QStringLiteral("9:00"));
}

TEST_F(CustomTemplateTest, DayChecks)
{
    frmScr_Project_CustomDOW sub;
    sub.show();
    // Four OK answers, one for each refusal below, taken in order.
    TestDialogs::ScriptedBoxes boxes({MsgBox::vbOK, MsgBox::vbOK, MsgBox::vbOK, MsgBox::vbOK});
    sub.cmdAdd->click(); // nothing typed
    sub.cmdRemove->click(); // nothing selected
    sub.cmdNext->click(); // no title
    sub.txtTitle->setText("Week");
    sub.cmdNext->click(); // no days
    EXPECT_EQ(boxes.prompts,
              (QStringList{"No day has been entered. Please enter a day name and then try again.",
                           "No day has been selected to remove. Please select a day to remove and then try again.",
                           kNoTitle, "No days have been entered. Please enter some days to include and try again."}));
    // After the last refusal, for having no days, focus is in the day box.
    EXPECT_EQ(sub.focusWidget(), sub.txtAdd);
    // Nothing has been saved under the title while Next was being refused.
    EXPECT_EQ(rows("DOWTemplate WHERE name='Week'"), 0);

    // One day is enough; Enter in the day box adds it and empties the box.
    QTest::keyClicks(sub.txtAdd, "Sunday's");
    QTest::keyClick(sub.txtAdd, Qt::Key_Return);
    EXPECT_TRUE(sub.txtAdd->text().isEmpty());
    sub.cmdNext->click();
    EXPECT_FALSE(sub.isVisible());
    EXPECT_EQ(ModMain::WizardScreen, 5);
    // WizardDOW holds an empty QString at index 0, and the typed day starts at index 1.
    EXPECT_EQ(ModMain::WizardDOW, (std::vector<QString>{QString(), "Sunday's"}));
    // The template saved by Next is the last one listed, under the title typed.
    EXPECT_EQ(ProjectSetup::DayTemplates().back().name, "Week");
}

TEST_F(CustomTemplateTest, ADayTooLongForItsBoxIsRefusedNotCut)
{
    frmScr_Project_CustomDOW sub;
    sub.show();
    TestDialogs::ScriptedBoxes boxes({MsgBox::vbOK, MsgBox::vbOK});
    // A paste of 1 << 20 = 1,048,576 characters. The whole paste is refused, with the box's own
    // message, rather than cut to fit, so the box stays empty.
    QGuiApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('d')));
    QTest::keyClick(sub.txtAdd, Qt::Key_V, Qt::ControlModifier);
    // Clearing the clipboard keeps the large text from reaching later tests.
    QGuiApplication::clipboard()->clear();
    EXPECT_TRUE(sub.txtAdd->text().isEmpty());
    // With the box still empty, Add gives the no-day prompt. This is the second of the two
    // answered boxes.
    sub.cmdAdd->click();
    EXPECT_EQ(boxes.prompts,
              (QStringList{sub.txtAdd->TooLongMessage(),
                           "No day has been entered. Please enter a day name and then try again."}));
    EXPECT_EQ(sub.lstDOW->count(), 0);
}

TEST_F(CustomTemplateTest, AnHourTooLongForItsBoxIsRefusedNotCut)
{
    frmScr_Project_CustomHours sub;
    sub.show();
    const QString before = sub.cboHour->currentText();
    // The combo's editor must be a NameEdit for TooLongMessage to exist. qobject_cast gives null
    // otherwise, and the ASSERT stops the test before it is used.
    auto* box = qobject_cast<NameEdit*>(sub.cboHour->lineEdit());
    ASSERT_NE(box, nullptr);
    TestDialogs::ScriptedBoxes boxes({MsgBox::vbOK});
    QGuiApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('9')));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(boxes.prompts, QStringList{box->TooLongMessage()});
    // The refused paste leaves the combo on the text it had before, the formatted 8:00.
    EXPECT_EQ(sub.cboHour->currentText(), before);
}

} // namespace
