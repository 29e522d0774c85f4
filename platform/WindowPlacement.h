#pragma once

class QSize;
class QWidget;

// Where the program's own windows open: dialogs, questions and help are
// centred on the main window, or on the screen while it is not shown.
namespace WindowPlacement {

// The window to centre on; nullptr forgets it. Kept weakly: a closed main
// window is forgotten by itself.
void SetMainWindow(QWidget* window);
// The main window when it is shown, else nullptr.
QWidget* ShownMainWindow();
// The window a question or a file dialog belongs to: the modal dialog that
// asks, else the shown main window, else the active window.
QWidget* DialogOwner();
// Moves a top-level window (at its present size) so that its centre is the
// main window's, or the screen's when the main window is not shown.
void CentreOnMainWindow(QWidget& window);
// For a window that stays above the main window (help): sizes it to the
// room on the screen beside the main window, on the side with more room,
// but no narrower than `minimumWidth` and no larger than it is, and moves it
// there, so that it hides as little as it can of the main window and of the
// dialogs centred on it. Centred on the screen while the main window is not shown.
void BesideMainWindow(QWidget& window, int minimumWidth);
// The same beside a shown dialog. Where neither side has `minimumWidth` of
// room the window overlaps the dialog, but never the row of push buttons
// along its bottom: it keeps above that row, or below it where there is
// more room.
void BesideDialog(QWidget& window, const QWidget& dialog, int minimumWidth);
// Moves a top-level window to the middle of its screen.
void CentreOnScreen(QWidget& window);
// The largest size a top-level window can take with its frame (as far as
// it is known yet) inside its screen's free area.
QSize RoomOnScreen(const QWidget& window);
// Shrinks a top-level window that is larger than RoomOnScreen to it, and
// moves it so that its frame lies inside the screen's free area: the frame
// as far as it is known yet (a message box as it shows), or the window
// manager's own once known, which may be larger than was allowed for.
void KeepOnScreen(QWidget& window);

} // namespace WindowPlacement
