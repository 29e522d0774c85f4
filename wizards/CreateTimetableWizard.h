#pragma once

#include <cstdint>

class MainWindow;

// The Create Timetable wizard: welcome, type, owner and finish steps, then a
// class timetable with the look of style 1 and its own copies of the
// project's periods and days, shown at once in the main window. The caller
// sets WizardType and WizardWhoID beforehand ("Class" and -1 for a free
// choice). A project without the style row is told so, and nothing is made.
namespace CreateTimetableWizard {

// The step numbers; numbers between them have no window.
constexpr int32_t WelcomeStep = 1;
constexpr int32_t TypeStep = 3;
constexpr int32_t WhoStep = 4;
constexpr int32_t CompleteStep = 7;
constexpr int32_t EndNumber = 8;

void DoNewTimeTableWizard(MainWindow& main);

} // namespace CreateTimetableWizard
