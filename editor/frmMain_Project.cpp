// Opening a project file: at start-up (the last project) and from File, Open Project.
#include "editor/frmMain.h"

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
    if (Project::Open(fileName)) {
        showOpenedProject(fileName);
        return;
    }
    // The open reports failure only through its result: no error is pending,
    // hence the empty description and the number 0.
    MsgBox::Show(QStringLiteral("Unable to open project file ") + fileName + QStringLiteral(".\r\n\r\n0"),
                 MsgBox::vbCritical | MsgBox::vbOKOnly);
    NoProject();
}
