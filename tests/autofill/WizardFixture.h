#pragma once
// A small school for the Auto Fill wizard's tests and a script that drives
// the modal windows the wizard opens one after another.

#include "fixture/School.h"
#include "fixture/TestProject.h"
#include "platform/Shell.h"
#include "store/ModMain.h"
#include "support/Dialogs.h"
#include "support/StubMainWindow.h"
#include "wizards/WizardStep.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

// Acts on the modal windows in turn: each entry names the window it expects
// and acts on it; an action that returns false is tried again later (to wait
// for the window to get somewhere). A window the script does not expect
// fails the test and is closed, ending the wizard, so nothing waits forever.
class ModalScript {
public:
    using Action = std::function<bool(QWidget*)>;

    void Then(const QString& name, Action act) { steps_.push_back({name, std::move(act)}); }
    // A step window's button.
    void Press(const QString& name, const char* button)
    {
        Then(name, [button](QWidget* w) {
            w->findChild<QPushButton*>(QString::fromLatin1(button))->click();
            return true;
        });
    }

    void Start()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(5);
    }
    ~ModalScript() { EXPECT_TRUE(steps_.empty()) << "the script expected " << steps_.front().name.toStdString(); }

    QStringList seen; // names of the windows acted on, in order

private:
    struct Step {
        QString name;
        Action act;
    };
    void tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (steps_.empty() || modal->objectName() != steps_.front().name) {
            ADD_FAILURE() << "unexpected window " << modal->objectName().toStdString();
            ModMain::AutoFill_Cancel = true;
            modal->close();
            return;
        }
        if (!steps_.front().act(modal)) return;
        seen << steps_.front().name;
        steps_.pop_front();
    }

    std::deque<Step> steps_;
    QTimer timer_;
};

// A week of 5 days by 6 periods; two class timetables (7B, 8C) and a tutor
// timetable; subjects Art, English, Maths; tutors Ames, Brown, Cole; rooms
// Lab, Hall. 7B holds a subject in 4 of its 30 cells.
class WizardTest : public ::testing::Test {
protected:
    WizardTest()
    {
        ModMain::ResetGlobals();
        Shell::SetIntervalScale(0.01);
        school.AddWeek(5, 6);
        art = school.AddSubject(QStringLiteral("Art"));
        english = school.AddSubject(QStringLiteral("English"));
        maths = school.AddSubject(QStringLiteral("Maths"));
        ames = school.AddTutor(QStringLiteral("Ames"));
        brown = school.AddTutor(QStringLiteral("Brown"));
        cole = school.AddTutor(QStringLiteral("Cole"));
        lab = school.AddRoom(QStringLiteral("Lab"));
        hall = school.AddRoom(QStringLiteral("Hall"));
        tt8C = school.AddClassTimetable(school.AddClass(QStringLiteral("8C")));
        tt7B = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
        ttAmes = school.AddTutorTimetable(ames);
        for (int day = 1; day <= 4; ++day) school.Assign(tt7B, day, 1, {.subjects = {art}});
    }
    ~WizardTest() override
    {
        Shell::SetIntervalScale(1.0);
        ModMain::ResetGlobals();
    }

    static void Teaches(int32_t tutor, int32_t subject)
    {
        ModMain::SQLite().Execute(
            QStringLiteral("INSERT INTO SubjectsTaughtByTutor (TutorID, SubjectID) VALUES (?, ?)"), {tutor, subject});
    }
    // Names of the selected entries of a list, in list order.
    static QStringList Selected(const QListWidget& list)
    {
        QStringList names;
        for (int i = 0; i < list.count(); ++i)
            if (list.item(i)->isSelected()) names << list.item(i)->text();
        return names;
    }
    // Stores items 1..n of a request array, as a step's Next does.
    static void SetItems(std::vector<int32_t>& items, int32_t& count, const std::vector<int32_t>& values)
    {
        items = {0};
        items.insert(items.end(), values.begin(), values.end());
        count = int32_t(values.size());
    }

    TestProject project;
    SchoolBuilder school;
    int32_t art = 0, english = 0, maths = 0;
    int32_t ames = 0, brown = 0, cole = 0;
    int32_t lab = 0, hall = 0;
    int32_t tt7B = 0, tt8C = 0, ttAmes = 0;
};
