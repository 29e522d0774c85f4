/*
 * Turns any escaped error into the Application Error box, then ends the program. AppError messages
 * list the module, procedure, line, number, description and source; other exceptions show only
 * their text. After the box, an installed end handler runs, and std::_Exit follows when there is
 * none.
 */
#include "platform/FatalError.h"

#include "platform/MsgBox.h"
#include "platform/ProgramStyle.h"

#include <cstdlib>

namespace FatalError {
namespace {

std::function<void()>& endHandler()
{
    // A function-local static, so the handler exists whenever it is first asked for.
    static std::function<void()> f;
    return f;
}

[[noreturn]] void show(const QString& text)
{
    MsgBox::Show(text, MsgBox::vbCritical | MsgBox::vbOKOnly, QStringLiteral("Application Error"));
    if (endHandler()) endHandler()();
    // Ends without running static destructors or atexit handlers.
    std::_Exit(EXIT_FAILURE);
}

const QString kIntro = QStringLiteral("Timetable has encountered a problem. We are sorry for the inconvenience.");

} // namespace

QString Message(const AppError& e)
{
    return kIntro + QStringLiteral("\n\nModule: ") + e.Module() + QStringLiteral("\nProcedure: ") + e.Procedure()
        + QStringLiteral("\nLine: ") + QString::number(e.Where().line()) + QStringLiteral("\nError: ")
        + QString::number(e.Number()) + QStringLiteral(" - ") + e.Description() + QStringLiteral("\nSource: ")
        + e.Source();
}

void Report(const AppError& e)
{
    show(Message(e));
}

void Report(const std::exception& e)
{
    show(kIntro + QStringLiteral("\n\nError: ") + QString::fromLocal8Bit(e.what()));
}

void ReportUnknown()
{
    show(kIntro + QStringLiteral("\n\nError: unknown"));
}

void ReportCurrent()
{
    try {
        // Rethrows the exception in flight so the catch clauses can sort it, trying AppError
        // first.
        throw;
    } catch (const AppError& e) {
        Report(e);
    } catch (const std::exception& e) {
        Report(e);
    } catch (...) {
        ReportUnknown();
    }
}

void SetEndHandler(std::function<void()> end)
{
    endHandler() = std::move(end);
}

} // namespace FatalError

PeriodixApplication::PeriodixApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    ProgramStyle::Apply();
}

bool PeriodixApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        // Any exception leaving an event handler goes to ReportCurrent, which never returns.
        return QApplication::notify(receiver, event);
    } catch (...) {
        FatalError::ReportCurrent();
    }
}
