#pragma once

namespace ModMain {

// The program's start-up: the splash (which loads the main window behind
// it), the main window, the tip of the day and the first-run offer. The
// message loop runs after it returns.
void Main();

} // namespace ModMain
