/*
 * Gives the abstract main-window interface its out-of-line virtual destructor.
 */
#include "host/MainWindow.h"

MainWindow::~MainWindow() = default;
