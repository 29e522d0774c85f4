/*
 * Drives the Auto Fill wizard's subjects step on the fixture's school and checks what the user
 * would see. The fixture's constructor points the wizard at timetable 7B on screen 3. Small
 * helpers pick a subject and a period count, read the listed entries, and read the two counter
 * labels. Each test presses Add, Add All, Remove or Next. It then compares the list and the
 * "available|filled" counters with numbers worked out from the week's 30 cells. It also checks the
 * message boxes that ScriptedBoxes captures, and the 1-based request arrays that Next leaves in
 * ModMain.
 */
#include "WizardFixture.h"

#include "autofill/frmScr_AutoFill_Subjects.h"
#include "store/ui/CommonLists.h"

#include <QComboBox>
#include <QLabel>

namespace {

using TestDialogs::ScriptedBoxes;

// Expected refusal for a subject that is already listed. Prompts are compared verbatim, so this
// text must match the step's message character for character.
const QString kNoSpace = QStringLiteral(
    "Their is not enough space to add this Subject. To add this Subject, first remove some existing Subjects.");
// Expected refusal for a subject that is not yet listed, and the message Next gives when the list
// asks for more than the free periods.
const QString kNoRoom = QStringLiteral(
    "Their is not enough room to add this Subject. To add this Subject, first remove some existing entries.");

class SubjectsStepTest : public WizardTest {
protected:
    // Runs after WizardTest's constructor has reset the globals, so these settings hold. Every
    // test works on 7B unless it changes AutoFill_WhoID. Screen 3 is the value that Next is
    // expected to raise to 4.
    SubjectsStepTest()
    {
        ModMain::AutoFill_WhoID = tt7B;
        ModMain::AutoFill_Screen = 3;
    }

    // The subject is chosen by its item data, the subject ID, so subjects that share a name cannot
    // be confused; the count is chosen by its text.
    static void Choose(frmScr_AutoFill_Subjects& step, int32_t subject, int periods)
    {
        Common::SelectCombo_ItemData(*step.cboSubjects, subject);
        step.cboPeriods->setCurrentText(QString::number(periods));
    }
    static QStringList Entries(const frmScr_AutoFill_Subjects& step)
    {
        // Entry texts in list order; the order is part of what the tests expect.
        QStringList texts;
        for (int i = 0; i < step.lstIncludeSubjects->count(); ++i) texts << step.lstIncludeSubjects->item(i)->text();
        return texts;
    }
    // "available|filled" as the labels show them.
    static std::string Counters(const frmScr_AutoFill_Subjects& step)
    {
        // Joining both labels with '|' lets one comparison cover both counters and report them
        // together on failure.
        return (step.lblPeriodsAvailable->text() + u'|' + step.lblPeriodsFilled->text()).toStdString();
    }
    static std::string Counters(int available, int filled)
    {
        // The expected string is built with the step's own CounterText, so the tests repeat none
        // of its padding rules.
        return (frmScr_AutoFill_Subjects::CounterText(available) + u'|' + frmScr_AutoFill_Subjects::CounterText(filled))
            .toStdString();
    }
};

TEST(SubjectsStepTexts, EntriesAndCounters)
{
    // One period takes the singular word, any other count the plural.
    EXPECT_EQ(frmScr_AutoFill_Subjects::EntryText(QStringLiteral("Maths"), 1), QStringLiteral("Maths (fill 1 period)"));
    EXPECT_EQ(frmScr_AutoFill_Subjects::EntryText(QStringLiteral("Maths"), 3),
              QStringLiteral("Maths (fill 3 periods)"));
    // A counter that is not negative gets one leading space; a negative one shows its minus sign
    // in that place instead, as in " 26", " 0" and "-3".
    EXPECT_EQ(frmScr_AutoFill_Subjects::CounterText(26), QStringLiteral(" 26"));
    EXPECT_EQ(frmScr_AutoFill_Subjects::CounterText(0), QStringLiteral(" 0"));
    EXPECT_EQ(frmScr_AutoFill_Subjects::CounterText(-3), QStringLiteral("-3"));
}

TEST_F(SubjectsStepTest, OpensWithEveryPeriodOptionAndTheTimetablesCounts)
{
    frmScr_AutoFill_Subjects step;
    // The combo opens with 10 count options and "1" chosen, and the subject combo starts on Art.
    EXPECT_EQ(step.cboPeriods->count(), 10);
    EXPECT_EQ(step.cboPeriods->currentText(), QStringLiteral("1"));
    EXPECT_EQ(step.cboSubjects->currentText(), QStringLiteral("Art"));
    EXPECT_EQ(step.lstIncludeSubjects->count(), 0);
    // The fixture fills 4 of 7B's 30 cells, so 30 - 4 = 26 periods are available and 4 are filled.
    EXPECT_EQ(Counters(step), Counters(26, 4));
}

// Lunch, break and unavailable cells, and a lunch line, are no periods to fill.
TEST_F(SubjectsStepTest, ClosedCellsAreNotAvailable)
{
    school.AddSlot(tt7B, 1, 2, 3);
    school.AddSlot(tt7B, 2, 2, 4);
    school.AddSlot(tt7B, 3, 2, 2);
    // The three slots above are the closed cells. Marking period 6's title row makes it the lunch
    // line, which closes one cell on each of the 5 days. That gives 26 - 3 - 5 = 18 available,
    // while filled stays at 4, so closed cells count as neither.
    ModMain::SQLite().Execute(QStringLiteral("UPDATE TimeTitle SET SpecialID = 3 WHERE ID = ?"),
                              {school.TimeTitleID(tt7B, 6)});
    frmScr_AutoFill_Subjects step;
    EXPECT_EQ(Counters(step), Counters(26 - 3 - 5, 4));
}

// Add, add again to the same subject, and remove, each followed by the list
// and the two counters.
TEST_F(SubjectsStepTest, AddAndRemoveKeepTheCountersInStep)
{
    struct Action {
        enum { Add, Remove } kind;
        int32_t subject;
        int periods;
        QStringList entries;
        int available, filled;
    };
    // Traced from 26|4. Adding Maths 3 gives 23|7. Adding Maths 1 again merges into one entry of
    // 4, giving 22|8. Adding Art 1 makes a new entry, even though Art already fills 4 cells,
    // giving 21|9. Removing the Maths entry gives back all 4 of its periods, so 25|5. Filled is
    // always the cells already placed plus the listed total.
    const Action actions[] = {
        {Action::Add, maths, 3, {QStringLiteral("Maths (fill 3 periods)")}, 23, 7},
        {Action::Add, maths, 1, {QStringLiteral("Maths (fill 4 periods)")}, 22, 8},
        {Action::Add, art, 1, {QStringLiteral("Maths (fill 4 periods)"), QStringLiteral("Art (fill 1 period)")}, 21, 9},
        {Action::Remove, maths, 0, {QStringLiteral("Art (fill 1 period)")}, 25, 5},
    };
    frmScr_AutoFill_Subjects step;
    for (const Action& a : actions) {
        if (a.kind == Action::Add) {
            Choose(step, a.subject, a.periods);
            EXPECT_TRUE(step.Add());
        } else {
            // Remove acts on the current row; row 0 is the first entry.
            step.lstIncludeSubjects->setCurrentRow(0);
            step.cmdRemove->click();
        }
        EXPECT_EQ(Entries(step), a.entries);
        EXPECT_EQ(Counters(step), Counters(a.available, a.filled));
    }
}

// Exactly the free periods fit; one more is refused with the message for an
// entry that is already listed or for a new one, and changes nothing.
TEST_F(SubjectsStepTest, AddFitsExactlyAndRefusesOneMore)
{
    // Added before the step is built so that its combo can offer Zoology.
    const int32_t zoology = school.AddSubject(QStringLiteral("Zoology"));
    frmScr_AutoFill_Subjects step;
    // 10 + 10 + 6 = 26 uses every free period, leaving 0|30.
    for (auto [subject, periods] : {std::pair{maths, 10}, {english, 10}, {art, 6}}) {
        Choose(step, subject, periods);
        ASSERT_TRUE(step.Add());
    }
    ASSERT_EQ(Counters(step), Counters(0, 30));
    const QStringList full = Entries(step);

    struct Refusal {
        int32_t subject;
        QString message;
    };
    // Art is already listed and gets kNoSpace; Zoology is new and gets kNoRoom. Each refusal
    // returns false after one critical box and leaves the list and counters untouched.
    for (const Refusal& r : {Refusal{art, kNoSpace}, Refusal{zoology, kNoRoom}}) {
        // A fresh script per refusal, answering the single expected box with OK and recording its
        // prompt and style code.
        ScriptedBoxes boxes({MsgBox::vbOK});
        Choose(step, r.subject, 1);
        EXPECT_FALSE(step.Add());
        EXPECT_EQ(boxes.prompts, QStringList{r.message});
        EXPECT_EQ(boxes.codes, std::vector<int>{MsgBox::vbCritical});
        EXPECT_EQ(Entries(step), full);
        EXPECT_EQ(Counters(step), Counters(0, 30));
    }
}

TEST_F(SubjectsStepTest, AddAllStopsAtTheFirstRefusal)
{
    // One more filled cell leaves 25 free and 5 filled.
    school.Assign(tt7B, 5, 1, {.subjects = {english}}); // 25 free
    frmScr_AutoFill_Subjects step;
    // Add All uses the chosen count, 10, for each subject in combo order.
    step.cboPeriods->setCurrentText(QStringLiteral("10"));
    ScriptedBoxes boxes({MsgBox::vbOK});
    step.cmdAddAll->click();
    EXPECT_EQ(Entries(step),
              QStringList({QStringLiteral("Art (fill 10 periods)"), QStringLiteral("English (fill 10 periods)")}));
    EXPECT_EQ(boxes.prompts, QStringList{kNoRoom});
    EXPECT_EQ(step.cboSubjects->currentText(), QStringLiteral("Maths"));
    // Art takes 10 (15 left) and English takes 10 (5 left). Maths then needs 10, is refused with
    // kNoRoom, and nothing after it is tried. The combo is left on the refused subject, and the
    // counters read 5|25.
    EXPECT_EQ(Counters(step), Counters(5, 25));
}

TEST_F(SubjectsStepTest, AddAllRaisesSubjectsAlreadyListed)
{
    frmScr_AutoFill_Subjects step;
    Choose(step, english, 2);
    step.Add();
    step.cmdAddAll->click();
    EXPECT_EQ(Entries(step),
              QStringList({QStringLiteral("English (fill 4 periods)"), QStringLiteral("Art (fill 2 periods)"),
                           QStringLiteral("Maths (fill 2 periods)")}));
    // The English entry keeps its first place and grows from 2 to 4. Art and Maths are appended
    // with 2 each. That lists 8 periods, so 26 - 8 = 18 are available and 4 + 8 = 12 are filled.
    EXPECT_EQ(Counters(step), Counters(18, 12));
}

TEST_F(SubjectsStepTest, RemoveAndNextRefuseWithoutASelectionOrAList)
{
    frmScr_AutoFill_Subjects step;
    ScriptedBoxes boxes({MsgBox::vbOK, MsgBox::vbOK});
    step.cmdRemove->click();
    step.cmdNext->click();
    EXPECT_EQ(boxes.prompts,
              QStringList({QStringLiteral("Please select an item to remove."),
                           QStringLiteral("Please select some Subjects to fill the timetable with.")}));
    // Both refusals leave the wizard on this screen with nothing stored.
    EXPECT_EQ(ModMain::AutoFill_Screen, 3);
    EXPECT_EQ(ModMain::AutoFill_IncludeSubjectsCount, 0);
}

// Next stores the list in order with each count, even for a subject whose
// own name reads like an entry; a new showing restores it and counts it.
TEST_F(SubjectsStepTest, NextStoresTheListAndTheNextShowingRestoresIt)
{
    // A subject whose name ends like an entry text. The checks below show that the stored count
    // comes from what was chosen, 2, and not from the 9 in the text.
    const int32_t odd = school.AddSubject(QStringLiteral("Odd (fill 9 periods)"));
    QStringList entries;
    {
        frmScr_AutoFill_Subjects step;
        Choose(step, odd, 2);
        step.Add();
        Choose(step, maths, 5);
        step.Add();
        entries = Entries(step);
        // The step is destroyed when the scope ends, after Next, so the second showing can only
        // rebuild the list from the globals.
        step.cmdNext->click();
    }
    EXPECT_EQ(entries.first(), QStringLiteral("Odd (fill 9 periods) (fill 2 periods)"));
    EXPECT_EQ(ModMain::AutoFill_Screen, 4);
    EXPECT_EQ(ModMain::AutoFill_IncludeSubjectsCount, 2);
    // Request arrays are 1-based; element 0 is an unused 0.
    EXPECT_EQ(ModMain::AutoFill_IncludeSubjects, (std::vector<int32_t>{0, odd, maths}));
    EXPECT_EQ(ModMain::AutoFill_IncludeSubjectPeriods, (std::vector<int32_t>{0, 2, 5}));

    frmScr_AutoFill_Subjects again;
    EXPECT_EQ(Entries(again), entries);
    // The restored entries list 2 + 5 = 7 periods, giving 19|11. Removing the Odd entry gives back
    // its stored 2 periods, not 9, giving 21|9.
    EXPECT_EQ(Counters(again), Counters(19, 11));
    again.lstIncludeSubjects->setCurrentRow(0);
    again.cmdRemove->click();
    EXPECT_EQ(Counters(again), Counters(21, 9));
}

// A list stored for one timetable may ask for more than another, chosen
// after going back, has free: the step shows the shortfall and refuses Next
// until enough is removed.
TEST_F(SubjectsStepTest, ARestoredListThatNoLongerFitsIsRefusedUntilReduced)
{
    // Every 8C cell except day 1, periods 1 and 2, gets Art, so 28 are filled and 2 are free.
    for (int day = 1; day <= 5; ++day)
        for (int period = 1; period <= 6; ++period)
            if (day > 1 || period > 2) school.Assign(tt8C, day, period, {.subjects = {art}}); // 2 free
    // A stored list of Maths 3 and English 1 (4 periods), then the wizard is switched to 8C, as if
    // the user had gone back and chosen it.
    SetItems(ModMain::AutoFill_IncludeSubjects, ModMain::AutoFill_IncludeSubjectsCount, {maths, english});
    ModMain::AutoFill_IncludeSubjectPeriods = {0, 3, 1};
    ModMain::AutoFill_WhoID = tt8C;

    frmScr_AutoFill_Subjects step;
    // 2 free minus 4 listed shows -2 available; filled is 28 + 4 = 32.
    EXPECT_EQ(Counters(step), Counters(-2, 32));
    {
        ScriptedBoxes boxes({MsgBox::vbOK, MsgBox::vbOK});
        Choose(step, art, 1);
        EXPECT_FALSE(step.Add());
        step.cmdNext->click();
        // The new subject is refused, and Next is refused too, both with kNoRoom.
        EXPECT_EQ(boxes.prompts, QStringList({kNoRoom, kNoRoom}));
    }
    EXPECT_EQ(ModMain::AutoFill_Screen, 3);

    step.lstIncludeSubjects->setCurrentRow(0);
    step.cmdRemove->click();
    // Removing Maths 3 gives 2 - 1 = 1 available and 28 + 1 = 29 filled, so the list now fits and
    // Next stores only English.
    EXPECT_EQ(Counters(step), Counters(1, 29));
    step.cmdNext->click();
    EXPECT_EQ(ModMain::AutoFill_Screen, 4);
    EXPECT_EQ(ModMain::AutoFill_IncludeSubjects, (std::vector<int32_t>{0, english}));
}

} // namespace
