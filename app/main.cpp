// Program entry: the application object, then the start-up procedure and the message loop.
#include "editor/Main.h"
#include "editor/frmMain.h"
#include "platform/FatalError.h"

int main(int argc, char** argv)
{
    PeriodixApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Periodix"));
    QApplication::setOrganizationName(QStringLiteral("Korvane"));
    QApplication::setApplicationVersion(QStringLiteral(PERIODIX_VERSION));
    // Errors raised outside any event handler (the splash's modal loop
    // returns them here too) end the program the same way as in a handler.
    try {
        ModMain::Main();
        const int status = QApplication::exec();
        frmMain::Destroy();
        return status;
    } catch (...) {
        FatalError::ReportCurrent();
    }
}
