#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace WindowPlacement {
namespace {

QPointer<QWidget>& mainWindow()
{
    static QPointer<QWidget> window;
    return window;
}

void centreAt(QWidget& window, const QPoint& centre)
{
    const QSize size = window.frameGeometry().size();
    window.move(centre - QPoint(size.width() / 2, size.height() / 2));
}

} // namespace

void SetMainWindow(QWidget* window)
{
    mainWindow() = window;
}

QWidget* ShownMainWindow()
{
    QWidget* window = mainWindow();
    return window && window->isVisible() ? window : nullptr;
}

void CentreOnMainWindow(QWidget& window)
{
    const QWidget* owner = ShownMainWindow();
    if (!owner || owner == &window) {
        CentreOnScreen(window);
        return;
    }
    centreAt(window, owner->frameGeometry().center());
}

void CentreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen) centreAt(window, screen->availableGeometry().center());
}

} // namespace WindowPlacement
