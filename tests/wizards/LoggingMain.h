#pragma once
// A main window that logs, in order, every call the wizards make on it.

#include "host/MainWindow.h"
#include "store/ModMain.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class LoggingMain : public MainWindow {
public:
    void YesProject() override { calls << "YesProject"; }
    void NoProject() override { calls << "NoProject"; }
    void NoTimetable() override
    {
        calls << "NoTimetable";
        ModMain::TimetableID = 0;
    }
    void LoadTimetable(int32_t TTID) override
    {
        calls << QStringLiteral("LoadTimetable %1").arg(TTID);
        ModMain::TimetableID = TTID;
    }
    void SaveTimetable() override { calls << "SaveTimetable"; }
    void RefreshToolbarTimetables() override { calls << "RefreshToolbarTimetables"; }
    void SetProjectPath(const QString& path) override { calls << "SetProjectPath " + path; }
    void RefreshResources() override { calls << "RefreshResources"; }
    void DoNewTimeTableWizard() override
    {
        calls << QStringLiteral("DoNewTimeTableWizard %1 %2").arg(ModMain::WizardType).arg(ModMain::WizardWhoID);
        if (onNewTimetable) onNewTimetable();
    }
    void mnuToolsAutoFill_Click() override { calls << "mnuToolsAutoFill_Click"; }
    QWidget* Window() override { return &window; }

    QStringList calls;
    std::function<void()> onNewTimetable;
    QWidget window;
};
