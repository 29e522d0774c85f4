// The main window's life: creation on first use, load, first run and unload.
#include "editor/frmMain.h"

#include "editor/CellEditing.h"
#include "editor/NameBoxes.h"
#include "editor/SpecialPeriods.h"
#include "platform/HelpWindow.h"
#include "platform/MsgBox.h"
#include "platform/NameLists.h"
#include "platform/WindowPlacement.h"
#include "platform/core/Settings.h"
#include "store/Project.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

namespace {

std::unique_ptr<frmMain>& holder()
{
    static std::unique_ptr<frmMain> instance;
    return instance;
}

} // namespace

frmMain& frmMain::Instance()
{
    auto& h = holder();
    if (!h) {
        // Held before its load handler runs: what the load calls may already use the window.
        h.reset(new frmMain);
        h->Form_Load();
    }
    return *h;
}

bool frmMain::IsLoaded()
{
    return holder() != nullptr;
}

void frmMain::Destroy()
{
    holder().reset();
}

frmMain::frmMain()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Periodix"));
    // As designed, but never larger than the screen's free room with the frame.
    resize(QSize(9690 / 15, 8535 / 15 + 22).boundedTo(WindowPlacement::RoomOnScreen(*this)));
    // Placed before it is first shown, so what opens over it is centred on where it stands.
    WindowPlacement::CentreOnScreen(*this);
    WindowPlacement::SetMainWindow(this);
    buildLayout();
    buildMenus();
    buildToolBar();
    connectEditing();
    // A long path keeps its start and its file name in view.
    statusPanel1 = NameLists::NewLabel(this, Qt::ElideMiddle);
    statusPanel1->setObjectName(QStringLiteral("StatusBarPanel1"));
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->addWidget(statusPanel1, 1);
}

// The widgets go while the window is whole, and after everything that
// listens to them: a name box losing the focus as its panel goes, or a list
// area resized, must reach nothing that is already gone.
frmMain::~frmMain()
{
    nameBoxes_.reset();
    cellEditing_.reset();
    specialPeriods_.reset();
    c1ListControls->removeEventFilter(this);
    C1Elastic1->removeEventFilter(this);
    delete takeCentralWidget();
}

void frmMain::Form_Load()
{
    NoProject();
    setStatusPanel1(QString());
    ListControlTop[1] = c1Tutors->y() * 15;
    clearToNoTimetable();

    openLastProject();
}

void frmMain::FirstRun()
{
    const int answer = MsgBox::Show(
        QStringLiteral("We've noticed that this is the first time you have launched Periodix. You may find "
                       "it useful to follow the getting started tutorial. Would you like to view it now?"),
        MsgBox::vbQuestion | MsgBox::vbYesNoCancel);
    if (answer == MsgBox::vbYes) HelpWindow::ShowTopic(3);
    // The tutorial is read beside the wizard's steps, never over their buttons.
    const HelpBesideDialogs besideSteps;
    mnuFileNewProject_Click();
    if (!Project::IsOpen()) NoProject();
}

void frmMain::mnuFileExit_Click()
{
    close();
}

void frmMain::Form_Unload()
{
    SaveTimetable();
    const QString open = Project::FileName();
    if (!open.isEmpty()) Settings::Save(Settings::Setting::LastDB, open);
    Project::Close();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
    // Unloaded: the next use of the main window loads a new one.
    QTimer::singleShot(0, qApp, [closed = QPointer<frmMain>(this)] {
        if (closed && holder().get() == closed.data()) Destroy();
    });
}
