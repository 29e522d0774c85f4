// The clash question: only Yes lets a clash occur; the check box is only
// remembered; Details lists the other timetables and asks again.
#include "DisplayFixture.h"

#include "editor/frmClash.h"
#include "support/Dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Records a failure without stopping the test when the modal window is not a frmClash.
frmClash* asClash(QWidget* w)
{
    auto* dialog = qobject_cast<frmClash*>(w);
    EXPECT_NE(dialog, nullptr);
    return dialog;
}

// One way of closing the question: whether the box is ticked first, how the dialog is closed, and
// whether AllowClash should then return true.
struct Answer {
    const char* name;
    bool tickBox;
    void (*close)(frmClash&);
    bool accepted;
};

// Only the two Yes rows accept; Enter, Escape, No and the close box all decline. In every row the
// expected allowFuture equals tickBox, so the box's state is reported whatever the answer.
const Answer kAnswers[] = {
    {"Yes", false, [](frmClash& d) { d.cmdYes->click(); }, true},
    {"YesWithTheBoxTicked", true, [](frmClash& d) { d.cmdYes->click(); }, true},
    {"No", true, [](frmClash& d) { d.cmdNo->click(); }, false},
    {"Escape", false, [](frmClash& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false},
    {"Enter", false, [](frmClash& d) { QTest::keyClick(&d, Qt::Key_Return); }, false},
    {"CloseBox", true, [](frmClash& d) { d.close(); }, false},
};

class ClashAnswer : public DisplayTest, public ::testing::WithParamInterface<Answer> {};

} // namespace

TEST_P(ClashAnswer, OnlyYesLetsTheClashOccur)
{
    const Answer& a = GetParam();
    // AllowClash gets allowFuture false, so the box must start unticked.
    TestDialogs::InstallUnscriptedHandlers();
    bool allowFuture = false;
    WhenModal(QStringLiteral("frmClash"), [&](QWidget* w) {
        frmClash* d = asClash(w);
        EXPECT_FALSE(d->chkDontShow->isChecked());
        d->chkDontShow->setChecked(a.tickBox);
        a.close(*d);
    });
    const bool accepted = ModMain::AllowClash(QStringLiteral("Tutor"), 2, {}, 0, allowFuture);
    EXPECT_EQ(accepted, a.accepted);
    EXPECT_EQ(allowFuture, a.tickBox);
    // Details was never pressed, so the flag that asks for the details box stays off.
    EXPECT_FALSE(ModMain::gbClash_ShowDetails);
}

// The names become test names, so each must be unique and usable as an identifier.
INSTANTIATE_TEST_SUITE_P(Answers, ClashAnswer, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return info.param.name; });

TEST_F(DisplayTest, ClashQuestionNamesTheTypeAndStartsFromTheRememberedBox)
{
    TestDialogs::InstallUnscriptedHandlers();
    // Passed in true, so the question should open with the box ticked.
    bool allowFuture = true;
    QString caption, message;
    bool boxAtStart = false;
    WhenModal(QStringLiteral("frmClash"), [&](QWidget* w) {
        frmClash* d = asClash(w);
        caption = d->windowTitle();
        message = d->lblMessage->text();
        boxAtStart = d->chkDontShow->isChecked();
        // No is the default button, which is why Enter declines in kAnswers.
        EXPECT_TRUE(d->cmdNo->isDefault());
        d->cmdNo->click();
    });
    EXPECT_FALSE(ModMain::AllowClash(QStringLiteral("Room"), 2, {}, 0, allowFuture));
    EXPECT_EQ(caption, QStringLiteral("Room clash."));
    EXPECT_EQ(message, QStringLiteral("This Room will be elsewhere at this time. Allow this clash to occur anyway?"));
    EXPECT_TRUE(boxAtStart);
    // Answering No with the box left ticked keeps allowFuture true.
    EXPECT_TRUE(allowFuture);
}

TEST_F(DisplayTest, DetailsListsTheOtherTimetablesThenAsksAgain)
{
    const int32_t smith = school.AddTutor(QStringLiteral("Smith"));
    const int32_t a = school.Assign(school.AddClassTimetable(school.AddClass(QStringLiteral("7A"))), 1, 1,
                                    {.tutors = {smith}});
    // The room's name holds <, &, > and quotes to show that names reach the message as they are.
    const int32_t b = school.Assign(school.AddRoomTimetable(school.AddRoom(QStringLiteral("Lab <1> & \"B\""))), 1, 1,
                                    {.tutors = {smith}});
    TestDialogs::ScriptedBoxes boxes({MsgBox::vbOK});
    bool allowFuture = false;
    int shown = 0;
    // The box ticked before Details is not kept for the second asking.
    WhenModal(QStringLiteral("frmClash"), [&](QWidget* w) {
        ++shown;
        asClash(w)->chkDontShow->setChecked(true);
        asClash(w)->cmdDetails->click();
        // Registered inside the first handler, because Details closes the first question and opens
        // a second one.
        WhenModal(QStringLiteral("frmClash"), [&](QWidget* again) {
            ++shown;
            EXPECT_FALSE(asClash(again)->chkDontShow->isChecked());
            asClash(again)->cmdYes->click();
        });
    });
    // Smith's two other timetables are passed 1-based, with an unused 0 in front, and a count of
    // 2.
    EXPECT_TRUE(ModMain::AllowClash(QStringLiteral("Tutor"), smith, {0, a, b}, 2, allowFuture));
    EXPECT_EQ(shown, 2);
    ASSERT_EQ(boxes.prompts.size(), 1);
    EXPECT_EQ(boxes.prompts[0],
              QStringLiteral("This Tutor is also used in the following timetables:\r\n"
                             "Class 7A\r\nRoom Lab <1> & \"B\"\r\n"));
    // The details box is informational, with only an OK button.
    EXPECT_EQ(boxes.codes[0], MsgBox::vbInformation | MsgBox::vbOKOnly);
    // The second asking started unticked and was answered Yes without ticking, so allowFuture ends
    // false.
    EXPECT_FALSE(allowFuture);
}
