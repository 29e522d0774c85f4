#pragma once
// The screen of the offscreen platform that a widget test program runs on.
// Qt's is 800 x 800; a test file may ask, from a static initializer, for
// another size for its whole program, and support/qt_main.cpp makes the
// platform's screen that size before the application starts:
//
//   const bool smallScreen = TestScreen::Request({800, 600});

#include <QSize>

namespace TestScreen {

// The size asked for; empty when none was.
inline QSize& Requested()
{
    static QSize size;
    return size;
}

inline bool Request(const QSize& size)
{
    Requested() = size;
    return true;
}

} // namespace TestScreen
