// The commands that open the resource dialogs, the capacity report and the About box.
#include "editor/frmMain.h"

#include "resources/frmAbout.h"
#include "resources/frmCapacityReport.h"
#include "resources/frmManage.h"

namespace {

// Whatever the dialog changed, the grid and all four lists are read again:
// a deleted entry can't be ticked from a stale list, and a renamed one shows
// its new name. The grid's sizes are saved first, as the rebuild reads them.
void manage(frmMain& window, int tab)
{
    {
        frmManage dialog(&window);
        dialog.SelectTab(tab);
        dialog.exec();
    }
    window.SaveTimetable();
    window.RefreshResources();
}

} // namespace

void frmMain::mnuToolsCapacityReport_Click()
{
    frmCapacityReport report(this);
    report.exec();
}

void frmMain::mnuToolsManageTutors_Click()
{
    manage(*this, frmManage::TutorsTab);
}

void frmMain::mnuToolsManageSubjects_Click()
{
    manage(*this, frmManage::SubjectsTab);
}

void frmMain::mnuToolsManageRooms_Click()
{
    manage(*this, frmManage::RoomsTab);
}

void frmMain::mnuToolsManageClasses_Click()
{
    manage(*this, frmManage::ClassesTab);
}

void frmMain::mnuHelpAbout_Click()
{
    frmAbout about(this);
    about.exec();
}
