#pragma once
// A main window for tests and benchmarks: it logs, in order, every call it
// gets, follows the shown timetable as the real window does, and gives
// dialogs a hidden window to sit on.

#include "host/MainWindow.h"
#include "store/ModMain.h"

#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <vector>

class StubMainWindow : public MainWindow {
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
        loaded.push_back(TTID);
        ModMain::TimetableID = TTID;
    }
    void SaveTimetable() override { calls << "SaveTimetable"; }
    void RefreshToolbarTimetables() override { calls << "RefreshToolbarTimetables"; }
    void SetProjectPath(const QString& path) override { calls << "SetProjectPath " + path; }
    void RefreshResources() override { calls << "RefreshResources"; }
    // Logs the timetable kind and owner the wizard was asked for.
    void DoNewTimeTableWizard() override
    {
        calls << QStringLiteral("DoNewTimeTableWizard %1 %2").arg(ModMain::WizardType).arg(ModMain::WizardWhoID);
        if (onNewTimetable) onNewTimetable();
    }
    void mnuToolsAutoFill_Click() override { calls << "mnuToolsAutoFill_Click"; }
    QWidget* Window() override { return &window; }

    // How many logged calls start with `call` (a name, or a name and its arguments).
    int Count(const QString& call) const
    {
        return int(std::count_if(calls.begin(), calls.end(), [&](const QString& c) { return c.startsWith(call); }));
    }
    void Forget()
    {
        calls.clear();
        loaded.clear();
    }

    QStringList calls;
    std::vector<int32_t> loaded; // every LoadTimetable's id, in order
    std::function<void()> onNewTimetable;
    QWidget window;
};
