#pragma once
// A fresh program state for each test of the application shell: its own
// settings folder, no project open, no main window yet, fast splash timers.

#include "editor/frmMain.h"
#include "fixture/School.h"
#include "fixture/TestProject.h"
#include "platform/Shell.h"
#include "platform/core/Settings.h"
#include "store/ModMain.h"
#include "support/Modal.h"

#include <QAction>
#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings::SetStorageFolder(settings_.path());
        ModMain::SQLite().DBClose();
        ModMain::ResetGlobals();
        Shell::SetIntervalScale(0.01); // splash: 2 ms to load, 25 ms to close
        Shell::SetUrlOpener([this](const QString& address) {
            opened.push_back(address);
            return true;
        });
    }

    void TearDown() override
    {
        frmMain::Destroy();
        ModMain::SQLite().DBClose();
        ModMain::ResetGlobals();
        Shell::SetIntervalScale(1.0);
        Shell::SetUrlOpener({});
    }

    static QString Config(const QString& key)
    {
        return Settings::GetSetting(Settings::AppKey, QStringLiteral("Config"), key, QStringLiteral("<missing>"));
    }
    static void SetConfig(const QString& key, const QString& value)
    {
        Settings::SaveSetting(Settings::AppKey, QStringLiteral("Config"), key, value);
    }
    static void SetShowTips(const QString& value)
    {
        Settings::SaveSetting(Settings::ExeName(), QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"),
                              value);
    }

    static QAction* Action(const QString& name)
    {
        auto* a = frmMain::Instance().findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name.toStdString();
        return a;
    }
    static QWidget* Widget(const QString& name)
    {
        auto* w = frmMain::Instance().findChild<QWidget*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    // Adds class timetables for the named classes to the open project and
    // returns their ids in the order made.
    static std::vector<int32_t> AddClassTimetables(const QStringList& classes)
    {
        SchoolBuilder school;
        school.AddWeek(5, 6);
        std::vector<int32_t> ids;
        for (const QString& name : classes) ids.push_back(school.AddClassTimetable(school.AddClass(name)));
        return ids;
    }

    std::vector<QString> opened; // web addresses the program asked the browser to open

private:
    QTemporaryDir settings_;
};
