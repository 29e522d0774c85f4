#pragma once

class MainWindow;

namespace AutoFillWizard {

// Tools, Auto Fill: collects the fill request in the seven steps of the
// wizard and runs the fill behind the progress window. With no class
// timetable in the project it offers the Create Timetable wizard instead;
// with no subject it says so. Returns when the wizard is cancelled, a
// precondition fails, or the progress window has closed.
void AutoFill(MainWindow& main);

} // namespace AutoFillWizard
