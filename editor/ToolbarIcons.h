#pragma once

#include <QIcon>

// The main window's eight toolbar images, drawn rather than shipped as files:
// 1 new, 2 view, 3 auto fill, 4 clear, 5 lunch, 6 break, 7 unavailable, 8 manage.
QIcon ToolbarIcon(int image);
