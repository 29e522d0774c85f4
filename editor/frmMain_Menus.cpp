// The menu bar and the commands that only open another window or page.
#include "editor/frmMain.h"

#include "platform/HelpWindow.h"
#include "platform/MsgBox.h"
#include "platform/Shell.h"
#include "platform/core/Settings.h"
#include "resources/frmTip.h"
#include "store/ModMain.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Gives both the menu and the action that shows it in the bar the same object name, so a lookup by
// name finds either one; the menu is created by, and belongs to, the bar.
QMenu* addMenu(QMenuBar* bar, const QString& name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

// Separators are named like every other item, so every entry in a menu, the dividers included, can
// be found by name.
void addSeparator(QMenu* menu, const QString& name)
{
    menu->addSeparator()->setObjectName(name);
}

// The maker's pages are configuration, so a site move needs no new program.
QString supportPage()
{
    // Read from the settings on each call; Online Support and Send Feedback both open whatever
    // page it names.
    return Settings::Get(Settings::Setting::SupportURL);
}

} // namespace

// Each command calls its handler through a pointer to a frmMain member, so any handler without
// arguments can be wired without a slot of its own. The window is the connection's context object,
// so the link goes when the window is destroyed. The action is returned so a caller can keep it
// for enabling later or give it a shortcut.
QAction* frmMain::addCommand(QMenu* menu, const QString& name, const QString& caption, void (frmMain::*handler)())
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return action;
}

// Menus appear in the bar in the order they are added: File, View, Format, Tools, Period, Help.
// The tutor right-click menu is parented to the window but never added to the bar, so it shows
// only when popped up explicitly.
void frmMain::buildMenus()
{
    menuBar()->setObjectName(QStringLiteral("MenuBar"));
    buildFileMenu();
    buildEditingMenus();
    buildToolsMenu();
    buildHelpMenu();

    mnuTutorRightClick = new QMenu(this);
    mnuTutorRightClick->setObjectName(QStringLiteral("mnuTutorRightClick"));
    addCommand(mnuTutorRightClick, QStringLiteral("mnuTutorRightClick_Details"), QStringLiteral("&Details..."),
               &frmMain::mnuTutorRightClick_Details_Click);
}

// Only New, Open, Delete and Print are kept in members, because setEditingOn switches them with
// the window state; the project commands and Exit stay enabled in every state.
void frmMain::buildFileMenu()
{
    QMenu* file = addMenu(menuBar(), QStringLiteral("mnuFile"), QStringLiteral("&File"));
    addCommand(file, QStringLiteral("mnuFileNewProject"), QStringLiteral("New Project..."),
               &frmMain::mnuFileNewProject_Click);
    addCommand(file, QStringLiteral("mnuFileOpenProject"), QStringLiteral("Open Project..."),
               &frmMain::mnuFileOpenProject_Click);
    addSeparator(file, QStringLiteral("mnuFileSep4"));
    mnuFileNew = addCommand(file, QStringLiteral("mnuFileNew"), QStringLiteral("&New Timetable..."),
                            &frmMain::mnuFileNew_Click);
    mnuFileOpen = addCommand(file, QStringLiteral("mnuFileOpen"), QStringLiteral("&Open Timetable..."),
                             &frmMain::mnuFileOpen_Click);
    addSeparator(file, QStringLiteral("mnuFileSep3"));
    mnuFileDelete = addCommand(file, QStringLiteral("mnuFileDelete"), QStringLiteral("&Delete Timetable..."),
                               &frmMain::mnuFileDelete_Click);
    addSeparator(file, QStringLiteral("mnuFileSep1"));
    mnuFilePrintPreview = addCommand(file, QStringLiteral("mnuFilePrintPreview"), QStringLiteral("&Print..."),
                                     &frmMain::mnuFilePrintPreview_Click);
    addSeparator(file, QStringLiteral("mnuFileSep2"));
    addCommand(file, QStringLiteral("mnuFileExit"), QStringLiteral("E&xit"), &frmMain::mnuFileExit_Click);
}

// View and Format are kept in members because setEditingOn greys their titles and every item in
// them when no timetable is shown.
void frmMain::buildEditingMenus()
{
    mnuView = addMenu(menuBar(), QStringLiteral("mnuView"), QStringLiteral("&View"));
    addCommand(mnuView, QStringLiteral("mnuViewTimetable"), QStringLiteral("View T&imetable..."),
               &frmMain::mnuViewTimetable_Click);

    mnuFormat = addMenu(menuBar(), QStringLiteral("mnuFormat"), QStringLiteral("F&ormat"));
    addCommand(mnuFormat, QStringLiteral("mnuFormatFormat"), QStringLiteral("Timetable F&ormat..."),
               &frmMain::mnuFormatFormat_Click);
    addSeparator(mnuFormat, QStringLiteral("mnuFormatSep1"));
    addCommand(mnuFormat, QStringLiteral("mnuFormatSameSizeColumns"), QStringLiteral("Same Size &Columns"),
               &frmMain::mnuFormatSameSizeColumns_Click);
    addCommand(mnuFormat, QStringLiteral("mnuFormatSameSizeRows"), QStringLiteral("Same Size &Rows"),
               &frmMain::mnuFormatSameSizeRows_Click);
    addSeparator(mnuFormat, QStringLiteral("mnuFormatSep3"));
    addCommand(mnuFormat, QStringLiteral("mnuFormatDefineLunchColumn"), QStringLiteral("Define/Remove  &Lunch..."),
               &frmMain::mnuFormatDefineLunchColumn_Click);
}

// Tools and Period are switched the same way; since setEditingOn disables every item in them, the
// Shift+F1 to Shift+F4 shortcuts below stop working whenever editing is off.
void frmMain::buildToolsMenu()
{
    mnuTools = addMenu(menuBar(), QStringLiteral("mnuTools"), QStringLiteral("&Tools"));
    addCommand(mnuTools, QStringLiteral("mnuToolsAutoFill"), QStringLiteral("&Auto Fill..."),
               &frmMain::mnuToolsAutoFill_Click);
    addCommand(mnuTools, QStringLiteral("mnuToolsDefineFillMethods"), QStringLiteral("&Define Fill Methods..."),
               &frmMain::mnuToolsDefineFillMethods_Click);
    addSeparator(mnuTools, QStringLiteral("mnuToolsSep1"));
    addCommand(mnuTools, QStringLiteral("mnuToolsCapacityReport"), QStringLiteral("&Capacity Report..."),
               &frmMain::mnuToolsCapacityReport_Click);
    addSeparator(mnuTools, QStringLiteral("mnuToolsSep3"));
    // addCommand returns the action, so the shortcut is set on it in the same statement.
    addCommand(mnuTools, QStringLiteral("mnuToolsManageTutors"), QStringLiteral("Manage &Tutors..."),
               &frmMain::mnuToolsManageTutors_Click)
        ->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    addCommand(mnuTools, QStringLiteral("mnuToolsManageSubjects"), QStringLiteral("Manage &Subjects..."),
               &frmMain::mnuToolsManageSubjects_Click)
        ->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F2));
    addCommand(mnuTools, QStringLiteral("mnuToolsManageRooms"), QStringLiteral("Manage &Rooms..."),
               &frmMain::mnuToolsManageRooms_Click)
        ->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    addCommand(mnuTools, QStringLiteral("mnuToolsManageClasses"), QStringLiteral("Manage &Classes..."),
               &frmMain::mnuToolsManageClasses_Click)
        ->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F4));

    // The toolbar's Clear, Lunch, Break and Unavailable buttons call these same handlers, so both
    // routes share one behaviour.
    mnuPeriod = addMenu(menuBar(), QStringLiteral("mnuPeriod"), QStringLiteral("&Period"));
    addCommand(mnuPeriod, QStringLiteral("mnuPeriodClear"), QStringLiteral("&Clear"), &frmMain::mnuPeriodClear_Click);
    addCommand(mnuPeriod, QStringLiteral("mnuPeriodLunch"), QStringLiteral("&Lunch"), &frmMain::mnuPeriodLunch_Click);
    addCommand(mnuPeriod, QStringLiteral("mnuPeriodBreak"), QStringLiteral("&Break"), &frmMain::mnuPeriodBreak_Click);
    addCommand(mnuPeriod, QStringLiteral("mnuPeriodUnavailable"), QStringLiteral("&Unavailable"),
               &frmMain::mnuPeriodUnavailable_Click);
}

// Help is not kept in a member, and setEditingOn never touches it, so it stays usable with no
// project open.
void frmMain::buildHelpMenu()
{
    QMenu* help = addMenu(menuBar(), QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    addCommand(help, QStringLiteral("mnuHelpContents"), QStringLiteral("&Contents..."),
               &frmMain::mnuHelpContents_Click);
    addCommand(help, QStringLiteral("mnuHelpTipOfTheDay"), QStringLiteral("Tip of the &Day..."),
               &frmMain::mnuHelpTipOfTheDay_Click);
    addCommand(help, QStringLiteral("mnuHelpIndex"), QStringLiteral("&Index..."), &frmMain::mnuHelpIndex_Click);
    addCommand(help, QStringLiteral("mnuHelpSearch"), QStringLiteral("&Search..."), &frmMain::mnuHelpSearch_Click);
    addSeparator(help, QStringLiteral("mnuHelpSep2"));
    addCommand(help, QStringLiteral("mnuHelpWebsite"), QStringLiteral("Website..."), &frmMain::mnuHelpWebsite_Click);
    addCommand(help, QStringLiteral("mnuHelpOnlineSupport"), QStringLiteral("&Online Support..."),
               &frmMain::mnuHelpOnlineSupport_Click);
    addCommand(help, QStringLiteral("mnuHelpSendFeedback"), QStringLiteral("Send &Feedback..."),
               &frmMain::mnuHelpSendFeedback_Click);
    addSeparator(help, QStringLiteral("mnusep1"));
    addCommand(help, QStringLiteral("mnuHelpAbout"), QStringLiteral("&About..."), &frmMain::mnuHelpAbout_Click);
}

void frmMain::mnuHelpContents_Click()
{
    HelpWindow::ShowTopic(1);
}

void frmMain::mnuHelpIndex_Click()
{
    HelpWindow::ShowIndex();
}

void frmMain::mnuHelpSearch_Click()
{
    HelpWindow::ShowSearch();
}

// The tip window is a modal dialog on the stack: exec blocks until it closes, and it is destroyed
// as this handler returns.
void frmMain::mnuHelpTipOfTheDay_Click()
{
    frmTip tip(this);
    tip.exec();
}

// The website address also comes from the settings rather than from the code.
void frmMain::mnuHelpWebsite_Click()
{
    Shell::OpenUrl(Settings::Get(Settings::Setting::WebsiteURL));
}

void frmMain::mnuHelpOnlineSupport_Click()
{
    Shell::OpenUrl(supportPage());
}

// Feedback goes to the same support page as Online Support.
void frmMain::mnuHelpSendFeedback_Click()
{
    Shell::OpenUrl(supportPage());
}
