// The protocol every wizard step follows: what each way of leaving a step
// does to the step number and the cancel flag, the welcome and finish
// variants, sub-screens and the driver loop.
#include "wizards/WizardStep.h"
#include "support/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The state every test step is built on; the tests read these after a step acts, so the steps
// change them through TestState.
int32_t screen = 0;
bool cancelled = false;

WizardState TestState()
{
    return {screen, cancelled};
}

// A step whose Next refuses while its box is empty.
class CheckedStep : public WizardStep {
public:
    explicit CheckedStep(QWidget* parent = nullptr)
        : WizardStep(TestState(), QStringLiteral("frmScr_Test"), QStringLiteral("Test step"), parent)
    {
        SetMessage(QStringLiteral("Type something."));
        txt = new QLineEdit(this);
        Body()->addWidget(txt);
    }
    // An empty box refuses with a critical message and puts focus on the box, leaving the step
    // open and the screen unchanged; otherwise Advance moves the screen up by one and closes the
    // step.
    void cmdNext_Click() override
    {
        if (txt->text().isEmpty()) {
            Refuse(QStringLiteral("Nothing typed."), txt);
            return;
        }
        Advance();
    }
    QLineEdit* txt = nullptr;
};

class Sub : public WizardSubScreen {
public:
    Sub() : WizardSubScreen(TestState(), QStringLiteral("frmScr_Sub"), QStringLiteral("Sub"), nullptr) {}
};

class Caller : public WizardStep {
public:
    Caller() : WizardStep(TestState(), QStringLiteral("frmScr_Caller"), QStringLiteral("Caller"), nullptr) {}
    // The timer is queued before OpenSubScreen so that it fires inside the sub-screen's modal
    // loop; tied to sub, it cannot fire after sub is gone.
    void OpenSub(const std::function<void(Sub&)>& act)
    {
        Sub sub;
        QTimer::singleShot(0, &sub, [&sub, act] { act(sub); });
        OpenSubScreen(sub);
    }
};

class Welcome : public WizardStep {
public:
    Welcome() : WizardStep(TestState(), QStringLiteral("frmScr_Welcome"), QStringLiteral("Welcome"), nullptr)
    {
        MakeWelcome(QStringLiteral("Welcome to the Test Wizard"), QStringLiteral("Using this wizard you test."));
    }
};

class Finish : public WizardStep {
public:
    Finish() : WizardStep(TestState(), QStringLiteral("frmScr_Finish"), QStringLiteral("Finished"), nullptr)
    {
        MakeFinish(QStringLiteral("Click Finish."));
    }
};

class WizardStepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen = 3;
        cancelled = false;
    }
};

// One exit from a step and the screen number, cancel flag and visibility expected after it.
struct LeaveCase {
    const char* how;
    std::function<void(CheckedStep&)> leave;
    int32_t screenAfter;
    bool cancelAfter;
    bool closed;
};

TEST_F(WizardStepTest, EachWayOfLeavingAStep)
{
    // Starting from screen 3: Next and Enter move to 4, Back to 2, Cancel keeps 3 but sets the
    // flag, the close box keeps 3 without it, and Escape neither moves nor closes the step.
    const std::vector<LeaveCase> cases = {
        {"Next",
         [](CheckedStep& s) {
             s.txt->setText("x");
             s.cmdNext->click();
         },
         4, false, true},
        {"Enter",
         [](CheckedStep& s) {
             s.txt->setText("x");
             QTest::keyClick(s.txt, Qt::Key_Return);
         },
         4, false, true},
        {"Back", [](CheckedStep& s) { s.cmdBack->click(); }, 2, false, true},
        {"Cancel", [](CheckedStep& s) { s.cmdCancel->click(); }, 3, true, true},
        {"close box", [](CheckedStep& s) { s.close(); }, 3, false, true},
        {"Escape", [](CheckedStep& s) { QTest::keyClick(s.txt, Qt::Key_Escape); }, 3, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Reset per case, since the fixture resets only once per test and each case changes both.
        screen = 3;
        cancelled = false;
        CheckedStep step;
        step.show();
        c.leave(step);
        EXPECT_EQ(screen, c.screenAfter);
        EXPECT_EQ(cancelled, c.cancelAfter);
        EXPECT_EQ(step.isVisible(), !c.closed);
    }
}

TEST_F(WizardStepTest, FailedCheckKeepsTheStepOpenAsTyped)
{
    // One box, answered OK, whose prompt, code and title are recorded.
    TestDialogs::ScriptedBoxes boxes({MsgBox::vbOK});
    CheckedStep step;
    step.show();
    // Focus starts on Back so that the last check shows the refusal moved it to the box.
    step.cmdBack->setFocus();
    step.cmdNext->click();
    ASSERT_EQ(boxes.prompts, QStringList{"Nothing typed."});
    EXPECT_EQ(boxes.codes[0], MsgBox::vbCritical | MsgBox::vbOKOnly);
    EXPECT_EQ(boxes.titles[0], MsgBox::AppTitle()); // no title of its own
    EXPECT_TRUE(step.isVisible());
    EXPECT_EQ(screen, 3);
    EXPECT_EQ(step.focusWidget(), step.txt);
}

TEST_F(WizardStepTest, ButtonsAndVariants)
{
    CheckedStep plain;
    EXPECT_EQ(plain.cmdBack->text(), "&Back");
    EXPECT_EQ(plain.cmdNext->text(), "&Next");
    EXPECT_EQ(plain.cmdCancel->text(), "&Cancel");
    EXPECT_TRUE(plain.cmdNext->isDefault());
    EXPECT_FALSE(plain.cmdBack->isHidden());

    Welcome welcome;
    EXPECT_TRUE(welcome.cmdBack->isHidden());
    EXPECT_FALSE(welcome.cmdBack->isEnabled());
    auto* chk = welcome.findChild<QCheckBox*>("chkShowWelcome");
    ASSERT_NE(chk, nullptr);
    EXPECT_EQ(chk->text(), "Display this welcome screen at startup.");
    EXPECT_TRUE(chk->isChecked());
    welcome.show();
    // The welcome variant still advances like a plain step: 3 to 4.
    welcome.cmdNext->click();
    EXPECT_EQ(screen, 4);

    Finish finish;
    EXPECT_EQ(finish.cmdNext->text(), "&Finish");
    EXPECT_EQ(finish.findChild<QLabel*>("lblMessage")->text(), "Click Finish.");
}

// Controls that ask for more than the screen squeeze within it: the step
// lies on the screen with its buttons inside.
TEST_F(WizardStepTest, NoStepIsLargerThanTheScreen)
{
    CheckedStep step;
    // A size no screen offers, forcing the step to squeeze.
    step.txt->setMinimumSize(5000, 5000);
    step.show();
    // The whole frame, not just the client area, must fit the available area, and each button must
    // lie inside the step.
    EXPECT_TRUE(step.screen()->availableGeometry().contains(step.frameGeometry())) << step.width();
    for (const QPushButton* b : {step.cmdBack, step.cmdNext, step.cmdCancel})
        EXPECT_TRUE(step.rect().contains(QRect(b->mapTo(&step, QPoint(0, 0)), b->size())))
            << b->objectName().toStdString();
}

struct SubCase {
    const char* how;
    std::function<void(Sub&)> act;
    int32_t screenAfter;
    bool callerClosed;
};

TEST_F(WizardStepTest, SubScreenMovesTheWizardOnlyByItsNext)
{
    // From screen 3, only the sub-screen's Next moves the wizard, to 4, and closes its caller; the
    // other exits leave both alone, and none sets the cancel flag.
    const std::vector<SubCase> cases = {
        {"Next", [](Sub& s) { s.cmdNext->click(); }, 4, true},
        {"Back", [](Sub& s) { s.cmdBack->click(); }, 3, false},
        {"Cancel", [](Sub& s) { s.cmdCancel->click(); }, 3, false},
        {"close box", [](Sub& s) { s.close(); }, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        screen = 3;
        cancelled = false;
        Caller caller;
        caller.show();
        caller.OpenSub(c.act);
        EXPECT_EQ(screen, c.screenAfter);
        EXPECT_FALSE(cancelled);
        EXPECT_EQ(caller.isVisible(), !c.callerClosed);
    }
}

TEST_F(WizardStepTest, DriverLoopShowsStepsUntilTheEndOrCancel)
{
    // Each showing does one scripted thing to the state.
    const std::vector<std::function<void()>> script = {
        [] { ++screen; }, [] {}, [] { ++screen; }, [] { --screen; }, [] { ++screen; }, [] { ++screen; },
    };
    // Traced from 1 with an end of 4: 1 steps to 2, 2 stays, 2 steps to 3, 3 goes back to 2, 2
    // steps to 3, 3 reaches 4 and the loop stops, giving 1, 2, 2, 3, 2, 3.
    screen = 1;
    std::vector<int32_t> shown;
    RunWizard(screen, cancelled, 4, [&](int32_t step) {
        shown.push_back(step);
        script.at(shown.size() - 1)();
    });
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 2, 2, 3, 2, 3}));
    EXPECT_EQ(screen, 4);

    screen = 1;
    shown.clear();
    // Setting the cancel flag at step 2 ends the loop there, though the screen never reached the
    // end.
    RunWizard(screen, cancelled, 4, [&](int32_t step) {
        shown.push_back(step);
        if (step == 2)
            cancelled = true;
        else
            ++screen;
    });
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 2}));
}

TEST_F(WizardStepTest, ShowStepRunsAFreshModalWindow)
{
    // Two showings of the same step class; each finds an empty box, so each is a new window, and
    // each Next adds one: 3, 4, 5.
    for (int run = 0; run < 2; ++run) {
        // Queued before ShowStep, the timer runs inside its modal loop, where the step is the
        // active modal widget.
        QTimer::singleShot(0, qApp, [] {
            auto* step = dynamic_cast<CheckedStep*>(QApplication::activeModalWidget());
            ASSERT_NE(step, nullptr);
            EXPECT_TRUE(step->txt->text().isEmpty()); // nothing left from the last showing
            step->txt->setText("typed");
            step->cmdNext->click();
        });
        ShowStep<CheckedStep>(nullptr);
    }
    EXPECT_EQ(screen, 5);
}

} // namespace
