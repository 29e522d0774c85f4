#pragma once

#include <QString>
#include <QTime>

#include <vector>

class MainWindow;

// The New Project wizard: welcome, the new file (a save dialog, then a copy
// of blank.db opened in place of the open project), days, hours, finish.
// On Finish it writes the project's periods and days and offers to create
// the first timetable. Whenever a project is open at the end, the main
// window shows it: its first timetable, or the project without one.
namespace NewProjectWizard {

void Run(MainWindow& main);

// The wizard's chosen days and period boundaries, kept in WizardDOW and
// WizardHours as items 1..n (item 0 unused).
void SetDays(const std::vector<QString>& days);
void SetHours(const std::vector<QTime>& times);
std::vector<QString> Days();
std::vector<QTime> Hours();

} // namespace NewProjectWizard
