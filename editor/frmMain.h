#pragma once

#include "host/MainWindow.h"
#include "store/EntityKind.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class FlexGrid;
class QAction;
class QLabel;
class QSplitter;
class QLineEdit;
class QMenu;
class CellEditing;
class NameBoxes;
class ResourcePanel;
class SpecialPeriods;
class TimetableView;
class QToolBar;
class QToolButton;
class QWidget;

// The main window: the timetable grid `g` beside the tutor, subject, room
// and class lists, with the menu bar, the toolbar and the status bar. It owns
// the window and the handlers; the state sits in the objects it owns, the
// timetable view (the grid) and four resource panels (the lists), to which
// the handlers forward. Its code is split by topic: frmMain.cpp (load and
// unload), frmMain_States.cpp, frmMain_Project.cpp, frmMain_Layout.cpp,
// frmMain_Menus.cpp, frmMain_Toolbar.cpp, frmMain_Grid.cpp,
// frmMain_Lists.cpp, frmMain_Timetable.cpp and one file per group of commands.
class frmMain : public QMainWindow, public MainWindow {
    Q_OBJECT
public:
    // The one main window, created and loaded (Form_Load) on first use.
    static frmMain& Instance();
    static bool IsLoaded();
    // Drops the one instance without its unload handler: at the very end of
    // the program, and between tests.
    static void Destroy();

    ~frmMain() override;

    // Window states.
    void YesProject() override;
    void NoProject() override;
    void NoTimetable() override;

    // The shown timetable.
    void LoadTimetable(int32_t TTID) override;
    void SaveTimetable() override;
    void RefreshToolbarTimetables() override;

    void SetProjectPath(const QString& path) override;
    void RefreshResources() override;
    void DoNewTimeTableWizard() override;
    QWidget* Window() override { return this; }

    // The timetable grid and the lists beside it (frmMain_Grid.cpp, frmMain_Lists.cpp).
    void RefreshTable(int32_t ID);
    void RefreshTutorList(int32_t TimetableID);
    void RefreshSubjectList(int32_t TimetableID);
    void RefreshRoomList(int32_t TimetableID);
    void RefreshClassList(int32_t TimetableID);
    void RefreshTutorListSelection(int32_t SlotID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID);
    void RefreshSubjectListSelection(int32_t SlotID);
    void RefreshRoomListSelection(int32_t SlotID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID);
    void RefreshClassListSelection(int32_t SlotID, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID);
    // Brings the four lists up to date for the grid's current cell.
    void g_Click();
    void FireGridClickEvent() { g_Click(); }

    // Offered once, at the first start of the program.
    void FirstRun();

    // Stacks the list panels that the shown timetable's type uses.
    void Form_Resize();
    // The stack of three list panels in a list area `areaTwips` high:
    // {panel height, top of the first, second and third panel}, in twips.
    static std::array<int32_t, 4> StackListPanels(int32_t areaTwips, int32_t firstTopTwips);
    void ShuffleListControls() {}

    // Status-bar panel 1: the open project's path.
    QString StatusPanel1() const;

    // Menu commands.
    void mnuFileNewProject_Click();
    void mnuFileOpenProject_Click();
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileDelete_Click();
    void mnuFilePrintPreview_Click();
    void mnuFileExit_Click();
    void mnuViewTimetable_Click();
    void mnuFormatFormat_Click();
    void mnuFormatSameSizeColumns_Click();
    void mnuFormatSameSizeRows_Click();
    void mnuFormatDefineLunchColumn_Click();
    void mnuToolsAutoFill_Click() override;
    void mnuToolsDefineFillMethods_Click();
    void mnuToolsCapacityReport_Click();
    void mnuToolsManageTutors_Click();
    void mnuToolsManageSubjects_Click();
    void mnuToolsManageRooms_Click();
    void mnuToolsManageClasses_Click();
    void mnuPeriodClear_Click();
    void mnuPeriodLunch_Click();
    void mnuPeriodBreak_Click();
    void mnuPeriodUnavailable_Click();
    void mnuHelpContents_Click();
    void mnuHelpTipOfTheDay_Click();
    void mnuHelpIndex_Click();
    void mnuHelpSearch_Click();
    void mnuHelpWebsite_Click();
    void mnuHelpOnlineSupport_Click();
    void mnuHelpSendFeedback_Click();
    void mnuHelpAbout_Click();
    void mnuTutorRightClick_Details_Click();

    // Toolbar: a button by its key, and an entry of the View button's list by position (from 1).
    void ToolBar_ButtonClick(const QString& key);
    void ToolBar_ButtonMenuClick(int index);
    QAction* ToolBarButton(const QString& key) const;
    QMenu* ToolBarTimetableMenu() const { return viewButtonMenu; }

    // The objects the handlers forward to: the timetable grid and the list panels.
    TimetableView& View() const { return *view_; }
    ResourcePanel& Panel(ModMain::EntityKind kind) const { return *panels_[size_t(kind)]; }

    // The timetable grid and the four list grids.
    FlexGrid* g = nullptr;
    FlexGrid* gTutor = nullptr;
    FlexGrid* gSubject = nullptr;
    FlexGrid* gRoom = nullptr;
    FlexGrid* gClass = nullptr;
    QLineEdit* txtTutorName = nullptr;
    QLineEdit* txtSubjectName = nullptr;
    QLineEdit* txtRoomName = nullptr;
    QLineEdit* txtClassName = nullptr;

    // Panels of the layout.
    QWidget* c1ListControls = nullptr;
    QWidget* C1Elastic1 = nullptr;
    QWidget* c1Tutors = nullptr;
    QWidget* c1Subjects = nullptr;
    QWidget* c1Rooms = nullptr;
    QWidget* c1Classes = nullptr;
    QToolBar* ToolBar = nullptr;
    QMenu* mnuTutorRightClick = nullptr;

    // Item 1: the top of the first list panel, in twips.
    std::array<int32_t, 2> ListControlTop{};

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Once the window manager's frame is known, the window keeps on the screen with it.
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    frmMain();

    void Form_Load();
    void Form_Unload();

    void buildLayout();
    void buildListPanels();
    // Widens the list area, up to a share of the window, until every name
    // shows whole; once the user drags the divider the width is theirs.
    void fitListArea();
    void fitListAreaLater();
    // Brings the window onto the screen whole, frame and all, once: as soon
    // as the window manager's frame is known after it is first shown.
    void keepOnScreenWithFrame();
    ResourcePanel& panelOf(const QWidget* panel) const;
    void buildMenus();
    void buildFileMenu();
    void buildEditingMenus();
    void buildToolsMenu();
    void buildHelpMenu();
    void buildToolBar();
    QAction* addCommand(QMenu* menu, const QString& name, const QString& caption, void (frmMain::*handler)());

    void setEditingOn(bool on, bool includeProjectItems);
    void showOpenedProject(const QString& path);
    void openLastProject();
    void clearToNoTimetable();
    void setStatusPanel1(const QString& text);
    void showListPanelsFor(const QString& type);
    // "Periodix - " and the shown timetable's name as the project now has it.
    void showTimetableCaption();
    void connectEditing(); // frmMain_Editing.cpp

    QMenu* mnuView = nullptr;
    QMenu* mnuFormat = nullptr;
    QMenu* mnuTools = nullptr;
    QMenu* mnuPeriod = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileDelete = nullptr;
    QAction* mnuFilePrintPreview = nullptr;
    QToolButton* viewButton = nullptr;
    QMenu* viewButtonMenu = nullptr;
    QLabel* statusPanel1 = nullptr;
    TimetableView* view_ = nullptr;
    std::array<ResourcePanel*, 4> panels_{}; // by EntityKind
    QSplitter* listSplitter_ = nullptr;
    bool listAreaDragged_ = false;
    bool listAreaFitPending_ = false;
    bool placedWithFrame_ = false;
    // They listen to the widgets above; they go before them (see the destructor).
    std::unique_ptr<CellEditing> cellEditing_;
    std::unique_ptr<SpecialPeriods> specialPeriods_;
    std::unique_ptr<NameBoxes> nameBoxes_;
};
