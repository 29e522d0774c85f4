#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <utility>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The step number and cancel flag that one wizard's driver and its step
// windows share. The project wizards share WizardScreen / WizardCancel,
// Auto Fill its own pair.
struct WizardState {
    int32_t& screen;
    bool& cancel;

    static WizardState Project(); // WizardScreen, WizardCancel
    static WizardState AutoFill(); // AutoFill_Screen, AutoFill_Cancel
};

// One step window of a wizard: the wizard's picture on the left, the step's
// own area (Body()), a separating line, and the buttons cmdBack "&Back",
// cmdNext "&Next" (the default button) and cmdCancel "&Cancel".
//
// The protocol: Next runs the step's checks (override cmdNext_Click, call
// Refuse() on the first failure, Advance() when all pass); Back subtracts one
// from the step number and closes; Cancel sets the cancel flag and closes.
// Escape does nothing, and closing the window by its close box changes
// neither the number nor the flag, so the driver shows the step again.
//
// A step window is created fresh for each showing (see ShowStep): its
// constructor fills its lists and restores the previous choice.
class WizardStep : public QDialog {
    Q_OBJECT
public:
    WizardStep(WizardState state, const QString& name, const QString& caption, QWidget* parent);

    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdCancel = nullptr;

    virtual void cmdNext_Click();
    virtual void cmdBack_Click();
    virtual void cmdCancel_Click();

    // Fixes the step's size as it shows: the designed size, more where its
    // controls need it, never more than the screen.
    void setVisible(bool visible) override;

protected:
    // Where the step puts its own controls, below the message label if any.
    QVBoxLayout* Body() const { return body; }
    // The step's explanatory text at the top of its area (lblMessage).
    QLabel* SetMessage(const QString& text);

    // The first step: a heading, a text, "To continue, click Next." and the
    // ticked check box "Display this welcome screen at startup."
    // (chkShowWelcome, which nothing reads); Back hidden and disabled.
    void MakeWelcome(const QString& heading, const QString& text);
    // The last step: only a message; Next captioned "&Finish".
    void MakeFinish(const QString& message);

    // Next's success: one step on, window closed.
    void Advance();
    // Next's failure: a critical box, the focus on the control to correct;
    // the window stays open with everything as typed. Always false.
    bool Refuse(const QString& message, QWidget* focus);

    // Runs a sub-screen (a WizardStep whose Next advances the same number)
    // modally. When its Next moved the wizard on, this step closes too
    // without its own Next; otherwise it stays open as it was.
    void OpenSubScreen(WizardStep& sub);

    WizardState state;

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildButtonRow();
    void putButtonsLastInTabOrder();

    QVBoxLayout* body = nullptr;
    bool laidOut = false;
};

// A step of a sub-screen: Back and Cancel only close it, leaving the step
// number and the cancel flag alone.
class WizardSubScreen : public WizardStep {
    Q_OBJECT
public:
    using WizardStep::WizardStep;
    void cmdBack_Click() override;
    void cmdCancel_Click() override;
};

// Creates a step window, shows it modally and drops it, so that each
// showing starts from the window's design state.
template <typename Step, typename... Args>
void ShowStep(Args&&... args)
{
    Step step(std::forward<Args>(args)...);
    step.exec();
}

// The driver loop: while the wizard is not cancelled and the step number is
// not endNumber, showStep(number) shows that step (or runs whatever the
// driver does at that number). A number the driver has nothing for must
// not be left standing, or the loop never ends.
void RunWizard(int32_t& screen, const bool& cancel, int32_t endNumber,
               const std::function<void(int32_t step)>& showStep);
