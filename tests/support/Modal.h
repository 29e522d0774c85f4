#pragma once
// Driving modal windows, which block in exec(), from a test.

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// Runs `act` on the modal window named `name` as soon as it is the active
// modal window (polled from the event loop), so tests can drive dialogs that
// block in exec().
inline void WhenModal(const QString& name, std::function<void(QWidget*)> act, int triesLeft = 500)
{
    QTimer::singleShot(5, qApp, [name, act = std::move(act), triesLeft]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == name)
            act(modal);
        else if (triesLeft > 0)
            WhenModal(name, std::move(act), triesLeft - 1);
        else
            ADD_FAILURE() << "no modal window " << name.toStdString();
    });
}
