#pragma once

#include <QString>

#include <cstdint>

class QWidget;

// What the wizards, Auto Fill and the resource dialogs may ask of the main
// window. The main window implements it and hands itself to the windows it
// opens, so those libraries never link the editor.
class MainWindow {
public:
    virtual ~MainWindow();

    // Window states.
    virtual void YesProject() = 0;
    virtual void NoProject() = 0;
    virtual void NoTimetable() = 0;

    // The shown timetable.
    virtual void LoadTimetable(int32_t TTID) = 0;
    virtual void SaveTimetable() = 0;
    virtual void RefreshToolbarTimetables() = 0;

    // Status-bar panel 1: the open project's path.
    virtual void SetProjectPath(const QString& path) = 0;

    // After resources changed elsewhere: the grid and all four lists are
    // read again and show the current cell.
    virtual void RefreshResources() = 0;

    // Commands that one window starts from another: the Create Timetable
    // wizard (with WizardType and WizardWhoID set beforehand) and Auto Fill.
    virtual void DoNewTimeTableWizard() = 0;
    virtual void mnuToolsAutoFill_Click() = 0;

    // The window that dialogs are centred on.
    virtual QWidget* Window() = 0;
};
