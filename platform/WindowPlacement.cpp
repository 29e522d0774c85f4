#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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

QWidget* DialogOwner()
{
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* main = ShownMainWindow()) return main;
    return QApplication::activeWindow();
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

void BesideMainWindow(QWidget& window, int minimumWidth)
{
    const QWidget* owner = ShownMainWindow();
    const QScreen* screen = owner ? owner->screen() : nullptr;
    if (!screen) {
        CentreOnScreen(window);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QRect main = owner->frameGeometry();
    const int roomLeft = main.left() - area.left();
    const int roomRight = area.right() - main.right();
    // The frame the window manager adds, as far as it is known yet.
    const QSize frame = window.frameGeometry().size() - window.size();
    const int width = std::clamp(std::max(roomLeft, roomRight) - frame.width(), minimumWidth, window.width());
    const int height = std::min(window.height(), area.height() - frame.height());
    window.resize(width, height);
    const int x = roomRight >= roomLeft ? area.right() + 1 - width - frame.width() : area.left();
    const int top = main.center().y() - (height + frame.height()) / 2;
    window.move(x, std::clamp(top, area.top(), area.bottom() + 1 - height - frame.height()));
}

void CentreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen) centreAt(window, screen->availableGeometry().center());
}

} // namespace WindowPlacement
