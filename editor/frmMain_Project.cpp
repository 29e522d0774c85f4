// Opening a project file: at start-up (the last project) and from File, Open Project.
#include "editor/frmMain.h"

#include "editor/Main.h"
#include "platform/MsgBox.h"
#include "store/ModMain.h"
#include "store/Project.h"
#include "store/TimetableLayout.h"
#include "store/ui/FileDialogs.h"

void frmMain::clearToNoTimetable()
{
    ModMain::gbUpdateTextNameControls = false;
    NoTimetable();
    RefreshToolbarTimetables();
    ModMain::gbUpdateTextNameControls = true;
}

void frmMain::showOpenedProject(const QString& path)
{
    YesProject();
    setStatusPanel1(path);
    clearToNoTimetable();
    // No ORDER BY: the project shows whichever timetable the engine returns first.
    const std::vector<int32_t> timetables = TimetableLayout::TimetableIDs();
    if (!timetables.empty()) LoadTimetable(timetables.front());
}

void frmMain::mnuFileOpenProject_Click()
{
    QString fileName, fileTitle;
    QString filter = QStringLiteral("Periodix Project (*.PRDX)|*.PRDX|All(*.*)|*.*");
    bool readOnly = false;
    int32_t filterIndex = 1;
    int32_t flags = 0;
    // The dialog starts where the open project is, not wherever the program was started.
    if (!Common::DlgGetOpenFileName(fileName, fileTitle, true, false, readOnly, true, filter, filterIndex,
                                    Project::Folder(), QStringLiteral("Open Periodix Project"), QStringLiteral("PRDX"),
                                    nullptr, flags))
        return;

    SaveTimetable();
    Project::Close();
    const Project::OpenResult opened = Project::Open(fileName);
    if (opened) {
        showOpenedProject(fileName);
        return;
    }
    MsgBox::Show(Project::RefusalMessage(fileName, opened.Reason()), MsgBox::vbCritical | MsgBox::vbOKOnly);
    NoProject();
}

// The last project is set aside while it loads: a file that ends the
// program here is not opened again at the next start. Main names it again
// once the window is shown.
void frmMain::openLastProject()
{
    const QString lastDB = ModMain::LastProject::SetAside();
    if (lastDB.isEmpty()) return;
    const Project::OpenResult opened = Project::Open(lastDB);
    if (opened) {
        showOpenedProject(lastDB);
        return;
    }
    const int answer = MsgBox::Show(QStringLiteral("Unable to open project file ") + lastDB
                                        + QStringLiteral(". Would you like to create a new project?\r\n")
                                        + opened.Reason(),
                                    MsgBox::vbQuestion | MsgBox::vbYesNo);
    if (answer == MsgBox::vbYes)
        mnuFileNewProject_Click();
    else
        NoProject();
}
