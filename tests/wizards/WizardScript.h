#pragma once
// Drives a wizard's modal step windows from a script: each entry names the
// window it expects next and what to do there.

#include "wizards/WizardStep.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

class WizardScript {
public:
    using Action = std::function<void(QWidget*)>;

    WizardScript& Then(const QString& window, Action act)
    {
        steps_.push_back({window, std::move(act)});
        return *this;
    }

    // Runs `body`, which shows the windows, while the script answers them.
    // A window the script does not expect is cancelled and fails the test.
    void Run(const std::function<void()>& body)
    {
        polls_ = 0;
        poll();
        body();
        running_ = false;
        EXPECT_TRUE(steps_.empty()) << "window never shown: " << steps_.front().window.toStdString();
    }

    QStringList shown; // the windows acted on, in order

private:
    struct Step {
        QString window;
        Action act;
    };

    void poll()
    {
        running_ = true;
        // Timers die with the script's context object, so none outlives the script.
        QTimer::singleShot(5, &context_, [this] { tick(); });
    }

    void tick()
    {
        if (!running_ || steps_.empty()) return;
        // Only wizard steps are the script's: a tip or a box stays someone else's.
        QWidget* modal = dynamic_cast<WizardStep*>(QApplication::activeModalWidget());
        if (!modal || modal == last_) return waitMore();
        if (modal->objectName() != steps_.front().window) return unexpected(modal);
        const Step step = steps_.front();
        steps_.pop_front();
        last_ = modal;
        shown << step.window;
        poll(); // before acting: the action may open a nested modal loop
        step.act(modal);
    }

    void waitMore()
    {
        if (++polls_ < 2000) return poll();
        ADD_FAILURE() << "waited in vain for " << steps_.front().window.toStdString();
        steps_.clear();
    }

    void unexpected(QWidget* modal)
    {
        ADD_FAILURE() << "expected " << steps_.front().window.toStdString() << ", shown "
                      << modal->objectName().toStdString();
        steps_.clear();
        if (auto* cancel = modal->findChild<QPushButton*>(QStringLiteral("cmdCancel"))) cancel->click();
    }

    QObject context_;
    std::deque<Step> steps_;
    QPointer<QWidget> last_;
    bool running_ = false;
    int polls_ = 0;
};

// Actions, kept in a namespace so that no other test program file meets their names.
namespace WizardActions {

inline WizardScript::Action Click(const QString& button)
{
    return [button](QWidget* w) {
        auto* b = w->findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr) << button.toStdString();
        b->click();
    };
}

inline WizardScript::Action ClickNext()
{
    return Click(QStringLiteral("cmdNext"));
}

inline WizardScript::Action ClickBack()
{
    return Click(QStringLiteral("cmdBack"));
}

inline WizardScript::Action ClickCancel()
{
    return Click(QStringLiteral("cmdCancel"));
}

inline WizardScript::Action Close()
{
    return [](QWidget* w) { w->close(); };
}

inline QListWidget* List(QWidget* w, const QString& name)
{
    auto* list = w->findChild<QListWidget*>(name);
    EXPECT_NE(list, nullptr) << name.toStdString();
    return list;
}

inline WizardScript::Action SelectThenNext(const QString& list, int row)
{
    return [list, row](QWidget* w) {
        List(w, list)->setCurrentRow(row);
        Click(QStringLiteral("cmdNext"))(w);
    };
}

// Fills a custom template sub-screen: the title, each entry through Add.
inline void FillTemplate(QWidget* w, const QString& title, const QStringList& entries)
{
    w->findChild<QLineEdit*>(QStringLiteral("txtTitle"))->setText(title);
    for (const QString& entry : entries) {
        if (auto* combo = w->findChild<QComboBox*>(QStringLiteral("cboHour")))
            combo->setEditText(entry);
        else
            w->findChild<QLineEdit*>(QStringLiteral("txtAdd"))->setText(entry);
        Click(QStringLiteral("cmdAdd"))(w);
    }
}

} // namespace WizardActions

// The New Project wizard's steps and its closing question.
namespace NewProjectSteps {

inline const QString kWelcome = QStringLiteral("frmScr_Project_Welcome");
inline const QString kDays = QStringLiteral("frmScr_Project_DOW");
inline const QString kHours = QStringLiteral("frmScr_Project_Hours");
inline const QString kComplete = QStringLiteral("frmScr_Project_Complete");
inline const QString kCustomDays = QStringLiteral("frmScr_Project_CustomDOW");
inline const QString kCustomHours = QStringLiteral("frmScr_Project_CustomHours");
inline const QString kReady = QStringLiteral(
    "Periodix is now ready to create your timetables. Would you like to create a timetable now?");

} // namespace NewProjectSteps
