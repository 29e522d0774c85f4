#pragma once

#include <QString>

namespace ModMain {

// The program's start-up: the splash (which loads the main window behind
// it), the main window, the tip of the day and the first-run offer. The
// message loop runs after it returns.
void Main();

// The setting "LastDB" while the last project loads at start-up: set
// aside (the setting emptied) so that a file that ends the program while
// it loads does not end the next start too, and named again once the main
// window has loaded and shown it (or reported it).
namespace LastProject {

// The last project's path; the setting is empty until NameAgain.
QString SetAside();
// Stores the path set aside again, if any.
void NameAgain();

} // namespace LastProject

} // namespace ModMain
