/*
 * Keeps three pieces of process-wide state that tests can set: the busy pointer's one on/off flag,
 * a replaceable opener for web addresses, and a scale applied to every timer interval.
 */
#include "platform/Shell.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace Shell {
namespace {
bool hourglass = false;
double intervalScale = 1.0;

std::function<bool(const QString&)>& opener()
{
    static std::function<bool(const QString&)> f;
    return f;
}
} // namespace

void Hourglass(bool on)
{
    // Qt stacks override cursors, so without this check two calls with true would need two
    // restores to clear the pointer.
    if (on == hourglass) return;
    hourglass = on;
    if (on)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QApplication::restoreOverrideCursor();
}

bool HourglassOn()
{
    return hourglass;
}

bool OpenUrl(const QString& address)
{
    if (opener()) return opener()(address);
    return QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

void SetUrlOpener(std::function<bool(const QString&)> f)
{
    opener() = std::move(f);
}

int Interval(int milliseconds)
{
    // The result is never below 1 ms; for example, a scale of 0.01 turns 30 ms into 0.3, which
    // rounds to 0 and becomes 1.
    return std::max(1, int(std::lround(milliseconds * intervalScale)));
}

void SetIntervalScale(double scale)
{
    intervalScale = scale;
}

} // namespace Shell
