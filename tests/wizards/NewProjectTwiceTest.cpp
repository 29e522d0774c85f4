// The New Project wizard run a second time in one run of the program starts
// afresh: no file name, and the first days and hours entries chosen, whatever
// the first run chose.
#include "WizardScript.h"

#include "store/ModMain.h"
#include "support/Dialogs.h"
#include "support/StubMainWindow.h"
#include "wizards/NewProjectWizard.h"

#include <QTemporaryDir>

namespace {

using namespace WizardActions;
using namespace NewProjectSteps;

// The rows the lists of a step start on.
WizardScript::Action Record(std::vector<int>& rows, std::initializer_list<const char*> lists)
{
    return [&rows, lists](QWidget* w) {
        for (const char* name : lists) rows.push_back(List(w, QLatin1String(name))->currentRow());
        Click(QStringLiteral("cmdNext"))(w);
    };
}

} // namespace

TEST(NewProjectTwice, TheSecondRunForgetsTheFirstRunsChoices)
{
    ModMain::SQLite().DBClose();
    ModMain::ResetGlobals();
    QTemporaryDir dir;
    StubMainWindow main;

    std::vector<FileDialogSeam::Request> requests;
    std::vector<int> startRows;
    const auto run = [&](const QString& file, WizardScript::Action days, WizardScript::Action hours) {
        TestDialogs::ScriptedFiles files({dir.filePath(file)});
        TestDialogs::ScriptedBoxes boxes({MsgBox::vbNo}); // no timetable now
        WizardScript driver;
        driver.Then(kWelcome, Click(QStringLiteral("cmdNext")))
            .Then(kDays, std::move(days))
            .Then(kHours, std::move(hours))
            .Then(kComplete, Click(QStringLiteral("cmdNext")));
        driver.Run([&main] { NewProjectWizard::Run(main); });
        requests.insert(requests.end(), files.requests.begin(), files.requests.end());
    };
    run(QStringLiteral("First.PRDX"), SelectThenNext(QStringLiteral("lstDOW"), 2), [](QWidget* w) {
        List(w, QStringLiteral("lstInc"))->setCurrentRow(1);
        SelectThenNext(QStringLiteral("lstHours"), 3)(w);
    });
    run(QStringLiteral("Second.PRDX"), Record(startRows, {"lstDOW"}), Record(startRows, {"lstHours", "lstInc"}));

    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[1].fileName.isEmpty()) << requests[1].fileName.toStdString();
    EXPECT_EQ(startRows, (std::vector<int>{0, 0, 0}));
    ModMain::SQLite().DBClose();
    ModMain::ResetGlobals();
}
