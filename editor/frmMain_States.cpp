// The three window states: no project, a project without a shown timetable,
// a timetable shown. They switch what is usable and visible, never data.
#include "editor/frmMain.h"

#include "editor/NameBoxes.h"
#include "store/ModMain.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolBar>

void frmMain::setEditingOn(bool on, bool includeProjectItems)
{
    // A greyed menu title does not stop its items' shortcuts, so every item goes too.
    for (QMenu* menu : {mnuView, mnuFormat, mnuTools, mnuPeriod}) {
        menu->menuAction()->setEnabled(on);
        for (QAction* item : menu->actions()) item->setEnabled(on);
    }
    if (includeProjectItems) {
        mnuFileNew->setEnabled(on);
        mnuFileOpen->setEnabled(on);
    }
    mnuFileDelete->setEnabled(on);
    mnuFilePrintPreview->setEnabled(on);
}

void frmMain::YesProject()
{
    ToolBar->setVisible(true);
    setEditingOn(true, true);
}

void frmMain::NoProject()
{
    NoTimetable();
    ToolBar->setVisible(false);
    setEditingOn(false, true);
    // No project is open, so no path may stand in the status bar.
    setStatusPanel1(QString());
}

void frmMain::NoTimetable()
{
    nameBoxes_->Disarm(); // its panel goes with the timetable
    ModMain::TimetableID = 0;
    c1ListControls->setVisible(false);
    C1Elastic1->setVisible(false);
    setWindowTitle(QStringLiteral("Periodix"));
    ToolBar->setVisible(false);
    setEditingOn(false, false);
}

void frmMain::setStatusPanel1(const QString& text)
{
    statusPanel1->setText(text);
}

QString frmMain::StatusPanel1() const
{
    return statusPanel1->text();
}

void frmMain::SetProjectPath(const QString& path)
{
    setStatusPanel1(path);
}
