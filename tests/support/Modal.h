#pragma once
// Driving modal windows, which block in exec(), from a test.

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Runs `act` once `ready` holds, checking from the event loop every
// `everyMs` ms; after `triesLeft` more checks it fails the test, naming what
// it waited for.
inline void When(std::function<bool()> ready, std::function<void()> act, const std::string& awaited,
                 int triesLeft = 500, int everyMs = 5)
{
    QTimer::singleShot(everyMs, qApp,
                       [ready = std::move(ready), act = std::move(act), awaited, triesLeft, everyMs]() mutable {
                           if (ready())
                               act();
                           else if (triesLeft > 0)
                               When(std::move(ready), std::move(act), awaited, triesLeft - 1, everyMs);
                           else
                               ADD_FAILURE() << "never came: " << awaited;
                       });
}

// Runs `act` on the modal window named `name` as soon as it is the active
// modal window, so tests can drive dialogs that block in exec().
inline void WhenModal(const QString& name, std::function<void(QWidget*)> act, int triesLeft = 500)
{
    const auto shown = [name] {
        const QWidget* modal = QApplication::activeModalWidget();
        return modal && modal->objectName() == name;
    };
    When(
        shown, [act = std::move(act)] { act(QApplication::activeModalWidget()); }, "modal window " + name.toStdString(),
        triesLeft);
}
