/*
 * Runs the New Project wizard through one Driver. Run resets the shared wizard state, then
 * RunWizard calls show() for each step number until WizardCancel is set or the number reaches
 * kEnd. At step 2 the driver itself asks for the new file, closes the shown project, copies the
 * template there and opens it. The days and hours steps fill WizardDOW and WizardHours through
 * SetDays and SetHours. Finish writes those lists into the open project and offers the Create
 * Timetable wizard, and whatever project is open at the end is shown.
 */
#include "wizards/NewProjectWizard.h"

#include "host/MainWindow.h"
#include "platform/MsgBox.h"
#include "platform/Shell.h"
#include "store/ModMain.h"
#include "store/Project.h"
#include "store/ProjectSetup.h"
#include "store/ui/FileDialogs.h"
#include "wizards/WizardStep.h"
#include "wizards/frmScr_Project_Complete.h"
#include "wizards/frmScr_Project_DOW.h"
#include "wizards/frmScr_Project_Hours.h"
#include "wizards/frmScr_Project_Welcome.h"

namespace NewProjectWizard {
namespace {

// One past CompleteStep: the Complete step's Next raises the number from 5 to 6, which ends the
// loop.
constexpr int32_t kEnd = 6;

// The step numbers; 2 has no window of its own: the driver asks for the file there.
enum Step : int32_t { WelcomeStep = 1, FileStep, DaysStep, HoursStep, CompleteStep };

// Items 1..n of an array the program indexes from 1.
template <typename T>
std::vector<T> fromOne(const std::vector<T>& items)
{
    // Drops item 0, e.g. {"", "Mon", "Tue"} gives {"Mon", "Tue"}; a list of size 0 or 1 gives an
    // empty list.
    return items.size() > 1 ? std::vector<T>(items.begin() + 1, items.end()) : std::vector<T>();
}

// The reverse of fromOne: a default-constructed item 0 goes first, so {Mon, Tue} is stored as
// {empty, Mon, Tue}.
template <typename T>
void setFromOne(std::vector<T>& target, const std::vector<T>& items)
{
    target = {T()};
    target.insert(target.end(), items.begin(), items.end());
}

// Each run starts at the welcome step with no file and empty lists, whatever an earlier run left
// behind.
void reset()
{
    ModMain::WizardCancel = false;
    ModMain::WizardScreen = WelcomeStep;
    ModMain::WizardProjectFilename.clear();
    ModMain::ResetWizardLists();
}

void showOpenFailure(const QString& path, const QString& reason)
{
    MsgBox::Show(Project::RefusalMessage(path, reason), MsgBox::vbCritical | MsgBox::vbOKOnly);
}

class Driver {
public:
    explicit Driver(MainWindow& main) : main(main) {}

    void Run()
    {
        reset();
        // WizardScreen and WizardCancel are passed by reference, so a step window's Back, Next or
        // Cancel, and makeFile's changes, steer the loop.
        RunWizard(ModMain::WizardScreen, ModMain::WizardCancel, kEnd, [this](int32_t step) { show(step); });
        if (abandoned) return;
        if (!ModMain::WizardCancel) complete();
        // Also reached after a cancel, so a project still open, such as the old one when
        // chooseFile returned false, is shown again.
        if (Project::IsOpen()) showProject();
    }

private:
    void show(int32_t step)
    {
        QWidget* const parent = main.Window();
        switch (step) {
        case WelcomeStep: return ShowStep<frmScr_Project_Welcome>(parent);
        case FileStep: return makeFile();
        case DaysStep: return ShowStep<frmScr_Project_DOW>(parent);
        case HoursStep: return ShowStep<frmScr_Project_Hours>(parent);
        case CompleteStep: return ShowStep<frmScr_Project_Complete>(parent);
        default: break;
        }
    }

    bool chooseFile()
    {
        QString title;
        QString filter = QStringLiteral("Periodix Project (*.PRDX)|*.PRDX");
        int32_t filterIndex = 1;
        int32_t flags = 0;
        // A new project is most likely wanted beside the open one.
        return Common::DlgGetSaveFileName(ModMain::WizardProjectFilename, title, true, filter, filterIndex,
                                          Project::Folder(), QStringLiteral("Save Project As"), QStringLiteral("PRDX"),
                                          main.Window(), flags);
    }

    // Runs at step 2 in place of a window. On success it raises the number itself before closing
    // the shown project, so Back from the days step lands here again and asks for another file. A
    // false chooseFile cancels the wizard with the shown project still open.
    void makeFile()
    {
        if (!chooseFile()) {
            ModMain::WizardCancel = true;
            return;
        }
        ++ModMain::WizardScreen;
        closeShownProject();
        const QString path = ModMain::WizardProjectFilename;
        if (!copyTemplate(path)) return;
        // An open failure leaves no project shown and cancels the wizard; the number was already
        // raised, but the cancel flag ends the loop first.
        if (const Project::OpenResult opened = Project::Open(path); !opened) {
            showOpenFailure(path, opened.Reason());
            main.NoProject();
            ModMain::WizardCancel = true;
            return;
        }
        main.SetProjectPath(path);
    }

    // The shown timetable's sizes go into its own file before it closes;
    // afterwards nothing of it is shown, so nothing can be written into the
    // new file in its name.
    void closeShownProject()
    {
        main.SaveTimetable();
        Project::Close();
        main.NoTimetable();
    }

    bool copyTemplate(const QString& path)
    {
        const auto copy = ProjectSetup::CopyTemplate(path);
        if (copy.ok) return true;
        MsgBox::Show(QStringLiteral("Unable to create project file. Detailed error message is ") + copy.description
                         + QStringLiteral("\r\n") + QString::number(copy.number),
                     MsgBox::vbCritical | MsgBox::vbOKOnly);
        main.NoProject();
        abandoned = true;
        ModMain::WizardCancel = true;
        return false;
    }

    void complete()
    {
        // Checked before writing: the rows must go into the new project, never fail half-way.
        if (!Project::IsOpen()) {
            showOpenFailure(ModMain::WizardProjectFilename, QString());
            main.NoProject();
            return;
        }
        {
            const Shell::HourglassGuard busy;
            // Hours() and Days() drop item 0, so the rows are written from items 1..n of the
            // wizard's lists.
            ProjectSetup::WriteProjectTitles(Hours(), Days());
        }
        main.YesProject();
        clearTimetable();
        offerTimetable();
    }

    void offerTimetable()
    {
        const int answer = MsgBox::Show(QStringLiteral("Periodix is now ready to create your timetables. Would you "
                                                       "like to create a timetable now?"),
                                        MsgBox::vbQuestion | MsgBox::vbYesNo);
        if (answer != MsgBox::vbYes) return;
        // The Create Timetable wizard reads these before it starts: a class timetable with a free
        // choice of owner.
        ModMain::WizardType = QStringLiteral("Class");
        ModMain::WizardWhoID = -1;
        main.DoNewTimeTableWizard();
    }

    void clearTimetable()
    {
        // Held false while the timetable controls are emptied and the toolbar refilled, then set
        // to true, not to its earlier value.
        ModMain::gbUpdateTextNameControls = false;
        main.NoTimetable();
        main.RefreshToolbarTimetables();
        ModMain::gbUpdateTextNameControls = true;
    }

    // The open project in the project state, with its first timetable if any.
    void showProject()
    {
        main.YesProject();
        main.SetProjectPath(Project::FileName());
        // With no timetable in the project, FirstTimetableID yields no value and the empty
        // timetable state is shown instead.
        if (const auto first = ProjectSetup::FirstTimetableID())
            main.LoadTimetable(*first);
        else
            clearTimetable();
        Shell::Hourglass(false);
    }

    MainWindow& main;
    bool abandoned = false; // the template could not be copied: nothing more runs
};

} // namespace

void Run(MainWindow& main)
{
    Driver(main).Run();
}

void SetDays(const std::vector<QString>& days)
{
    setFromOne(ModMain::WizardDOW, days);
}

void SetHours(const std::vector<QTime>& times)
{
    setFromOne(ModMain::WizardHours, times);
    // The count of times given, not counting item 0: three times make WizardHoursCount 3 and
    // WizardHours four items long.
    ModMain::WizardHoursCount = int32_t(times.size());
}

std::vector<QString> Days()
{
    return fromOne(ModMain::WizardDOW);
}

std::vector<QTime> Hours()
{
    return fromOne(ModMain::WizardHours);
}

} // namespace NewProjectWizard
