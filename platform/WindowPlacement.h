#pragma once

class QWidget;

// Where the program's own windows open: dialogs, questions and help are
// centred on the main window, or on the screen while it is not shown.
namespace WindowPlacement {

// The window to centre on; nullptr forgets it. Kept weakly: a closed main
// window is forgotten by itself.
void SetMainWindow(QWidget* window);
// The main window when it is shown, else nullptr.
QWidget* ShownMainWindow();
// Moves a top-level window (at its present size) so that its centre is the
// main window's, or the screen's when the main window is not shown.
void CentreOnMainWindow(QWidget& window);
// Moves a top-level window to the middle of its screen.
void CentreOnScreen(QWidget& window);

} // namespace WindowPlacement
