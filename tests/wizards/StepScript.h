#pragma once
// Drives a wizard's modal steps from a script: each step window that
// appears is recorded by name and handed the next action.

#include "support/StubMainWindow.h"
#include "wizards/WizardStep.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

using StepAction = std::function<void(WizardStep&)>;

inline StepAction Next()
{
    return [](WizardStep& s) { s.cmdNext->click(); };
}
inline StepAction Back()
{
    return [](WizardStep& s) { s.cmdBack->click(); };
}
inline StepAction Cancel()
{
    return [](WizardStep& s) { s.cmdCancel->click(); };
}
// The step as its own class, for actions that reach its controls.
template <typename Step>
StepAction On(std::function<void(Step&)> act)
{
    return [act = std::move(act)](WizardStep& s) {
        auto* step = dynamic_cast<Step*>(&s);
        ASSERT_NE(step, nullptr) << s.objectName().toStdString();
        act(*step);
    };
}

class StepScript {
public:
    explicit StepScript(std::vector<StepAction> actions) : actions_(actions.begin(), actions.end())
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(2);
    }
    ~StepScript() { EXPECT_TRUE(actions_.empty()) << actions_.size() << " scripted actions left"; }
    StepScript(const StepScript&) = delete;
    StepScript& operator=(const StepScript&) = delete;

    QStringList shown; // the steps' names in the order they appeared

private:
    void poll()
    {
        auto* step = dynamic_cast<WizardStep*>(QApplication::activeModalWidget());
        if (!step || (last_ && last_ == step)) return; // a refused step stays open; act once
        last_ = step;
        shown << step->objectName();
        if (actions_.empty()) {
            ADD_FAILURE() << "no scripted action for " << step->objectName().toStdString();
            step->cmdCancel->click();
            return;
        }
        const StepAction act = actions_.front();
        actions_.pop_front();
        act(*step);
    }

    std::deque<StepAction> actions_;
    QTimer timer_;
    QPointer<WizardStep> last_;
};
