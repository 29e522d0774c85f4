#pragma once

#include "platform/core/AppError.h"

#include <QApplication>

#include <exception>
#include <functional>

// The one place an unexpected error ends up: it is shown in the
// "Application Error" box with its module, procedure, line and error, and
// the program ends at once, without its unload handlers, so nothing
// half-done is saved.
namespace FatalError {

QString Message(const AppError& e);
[[noreturn]] void Report(const AppError& e);
// Anything else that escapes (a standard exception, or an unknown one).
[[noreturn]] void Report(const std::exception& e);
[[noreturn]] void ReportUnknown();
// Reports the exception being handled; call it only inside a catch block.
[[noreturn]] void ReportCurrent();

// Tests: replaces the ending of the program. The handler must not return
// normally (it throws, so the test can catch it).
void SetEndHandler(std::function<void()> end);

} // namespace FatalError

// The application object: routes every error that escapes an event handler
// to FatalError, and gives every window the program's style.
class PeriodixApplication : public QApplication {
public:
    PeriodixApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
