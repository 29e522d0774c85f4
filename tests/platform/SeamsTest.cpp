/*
 * Checks the program's seams without real dialogs or quitting. MsgBox::Show goes to a handler that
 * a test installs with MsgBox::SetHandler. The hourglass cursor is a single on/off state, and a
 * scoped guard also turns it off when its scope is left. An error thrown from an event handler and
 * passed through the application's notify is reported in a message box, then the end handler runs.
 * Each test that installs a handler puts the suite's unscripted handlers back at its end, so later
 * tests never get its scripted answers.
 */
#include "platform/FatalError.h"
#include "platform/MsgBox.h"
#include "platform/Shell.h"
#include "support/Dialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

namespace {

// Thrown by the end handler and by the guard test so the test can catch it and go on, instead of
// the program ending.
struct Ended {};

// An object whose event handler fails, as any handler of the program may.
class Failing : public QObject {
public:
    bool event(QEvent* e) override
    {
        // Only a User event throws; any other event takes QObject's own handling.
        if (e->type() == QEvent::User)
            throw AppError(425, QStringLiteral("clsSQLite SELEC 1"),
                           QStringLiteral("Error in SQL 'SELEC 1'. Error 'near'"));
        return QObject::event(e);
    }
};

} // namespace

TEST(Seams, MessageBoxesAreAnsweredByTheScript)
{
    QString seenPrompt, seenTitle;
    int seenButtons = -1;
    // Records what Show passes on and answers No, so no dialog opens.
    MsgBox::SetHandler([&](const QString& prompt, int buttons, const QString& title) {
        seenPrompt = prompt;
        seenButtons = buttons;
        seenTitle = title;
        return MsgBox::vbNo;
    });
    EXPECT_EQ(MsgBox::Show(QStringLiteral("Go on?"), MsgBox::vbYesNo | MsgBox::vbQuestion), MsgBox::vbNo);
    EXPECT_EQ(seenPrompt, QStringLiteral("Go on?"));
    EXPECT_EQ(seenButtons, MsgBox::vbYesNo | MsgBox::vbQuestion);
    EXPECT_EQ(seenTitle, MsgBox::AppTitle()); // no title of its own: the application's
    // Puts back the suite's handlers so no later test gets this scripted No.
    TestDialogs::InstallUnscriptedHandlers();
}

TEST(Seams, HourglassIsOneState)
{
    Shell::Hourglass(true);
    Shell::Hourglass(true);
    // Two Ons and one Off leave the pointer off, so the calls are not counted like nested ones.
    Shell::Hourglass(false);
    EXPECT_FALSE(Shell::HourglassOn());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The guard's pointer goes off when its scope is left by a throw too.
TEST(Seams, HourglassGuardLastsItsScope)
{
    try {
        const Shell::HourglassGuard busy;
        EXPECT_TRUE(Shell::HourglassOn());
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        throw Ended{};
    } catch (const Ended&) {
    }
    EXPECT_FALSE(Shell::HourglassOn());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Seams, UnexpectedErrorIsReportedOnceAndEndsTheProgram)
{
    // The event goes through the application object's notify, as the event loop sends it.
    QString text, title;
    MsgBox::SetHandler([&](const QString& prompt, int, const QString& t) {
        text = prompt;
        title = t;
        return MsgBox::vbOK;
    });
    // The program's end throws Ended here, unwinding back into the test instead of quitting the
    // test run.
    FatalError::SetEndHandler([] { throw Ended{}; });
    Failing target;
    QEvent e(QEvent::User);
    // The test run's application must be a PeriodixApplication, since notify is called on it.
    auto* app = dynamic_cast<PeriodixApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    // Ended escaping notify shows that the error was caught, reported and followed by the end
    // handler.
    EXPECT_THROW(app->notify(&target, &e), Ended);
    EXPECT_EQ(title, QStringLiteral("Application Error"));
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("Timetable has encountered a problem. We are sorry for the inconvenience.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Module: SeamsTest")));
    EXPECT_TRUE(text.contains(QStringLiteral("Procedure: ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Line: ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Error: 425 - Error in SQL 'SELEC 1'")));
    TestDialogs::InstallUnscriptedHandlers();
    // Clears the end handler installed above.
    FatalError::SetEndHandler({});
}
