#pragma once

#include <QString>

#include <functional>

// Small services of the desktop: the hourglass pointer, opening a web
// address in the user's browser, and the timers' intervals.
namespace Shell {

// The busy pointer: one on/off state, however often it is set.
void Hourglass(bool on);
bool HourglassOn();

// The busy pointer for a scope, off again however the scope ends.
class HourglassGuard {
public:
    HourglassGuard() { Hourglass(true); }
    ~HourglassGuard() { Hourglass(false); }
    HourglassGuard(const HourglassGuard&) = delete;
    HourglassGuard& operator=(const HourglassGuard&) = delete;
};

// Opens an address with the desktop's opener; tests replace the opener.
bool OpenUrl(const QString& address);
void SetUrlOpener(std::function<bool(const QString&)> opener);

// A timer's interval in milliseconds, scaled down by tests that wait for timers.
int Interval(int milliseconds);
void SetIntervalScale(double scale);

} // namespace Shell
