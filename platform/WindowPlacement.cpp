#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace WindowPlacement {
namespace {

QPointer<QWidget>& mainWindow()
{
    static QPointer<QWidget> window;
    return window;
}

const QScreen* screenOf(const QWidget& window)
{
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// The frame the window manager adds; before the window has one, a title
// bar and borders as the style draws them.
QSize frameAllowance(const QWidget& window)
{
    const QSize known = window.frameGeometry().size() - window.size();
    if (!known.isEmpty()) return known;
    const QStyle& style = *window.style();
    const int border = style.pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return {2 * border, style.pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border};
}

constexpr int kButtonClearance = 8; // pixels kept free around a dialog's buttons

void centreAt(QWidget& window, const QPoint& centre)
{
    const QSize size = window.frameGeometry().size();
    window.move(centre - QPoint(size.width() / 2, size.height() / 2));
}

// The frame, on the side of `target` with more room in `area`: as wide as
// that room, but no narrower than `minimumWidth` and no wider than `frame`;
// level with the target's middle.
QRect besideTarget(const QSize& frame, const QRect& target, const QRect& area, int minimumWidth)
{
    const int roomLeft = target.left() - area.left();
    const int roomRight = area.right() - target.right();
    const int width = std::min(std::max(std::max(roomLeft, roomRight), minimumWidth), frame.width());
    const int height = std::min(frame.height(), area.height());
    const int x = roomRight >= roomLeft ? std::min(target.right() + 1, area.right() + 1 - width)
                                        : std::max(target.left() - width, area.left());
    const int y = std::clamp(target.center().y() - height / 2, area.top(), area.bottom() + 1 - height);
    return {x, y, width, height};
}

// A frame over `buttons` keeps to the larger room above or below them.
QRect clearOf(QRect frame, const QRect& buttons, const QRect& area)
{
    if (buttons.isEmpty() || !frame.intersects(buttons)) return frame;
    const int above = buttons.top() - area.top();
    const int below = area.bottom() - buttons.bottom();
    const int height = std::min(frame.height(), std::max(above, below));
    frame.setHeight(height);
    frame.moveTop(above >= below ? buttons.top() - height : buttons.bottom() + 1);
    return frame;
}

// Sizes and moves a top-level window beside `target`, clear of `buttons`.
void besideRect(QWidget& window, const QRect& target, const QRect& buttons, const QRect& area, int minimumWidth)
{
    // The frame the window manager adds, as far as it is known yet.
    const QSize margins = window.frameGeometry().size() - window.size();
    const QRect beside = besideTarget(window.size() + margins, target, area, minimumWidth + margins.width());
    const QRect frame = clearOf(beside, buttons, area);
    window.resize(frame.size() - margins);
    window.move(frame.topLeft());
}

// The push buttons level with the lowest one, in global coordinates, with
// some room around them.
QRect bottomButtonRow(const QWidget& dialog)
{
    std::vector<QRect> shown;
    for (const QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->isVisibleTo(&dialog)) shown.emplace_back(b->mapToGlobal(QPoint(0, 0)), b->size());
    if (shown.empty()) return {};
    const QRect lowest = *std::max_element(shown.begin(), shown.end(),
                                           [](const QRect& a, const QRect& b) { return a.bottom() < b.bottom(); });
    QRect row;
    for (const QRect& r : shown)
        if (r.top() <= lowest.bottom() && r.bottom() >= lowest.top()) row |= r;
    return row.adjusted(-kButtonClearance, -kButtonClearance, kButtonClearance, kButtonClearance);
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
    besideRect(window, owner->frameGeometry(), {}, screen->availableGeometry(), minimumWidth);
}

void BesideDialog(QWidget& window, const QWidget& dialog, int minimumWidth)
{
    const QScreen* screen = dialog.screen();
    if (!screen) return;
    besideRect(window, dialog.frameGeometry(), bottomButtonRow(dialog), screen->availableGeometry(), minimumWidth);
}

void CentreOnScreen(QWidget& window)
{
    const QScreen* screen = screenOf(window);
    if (screen) centreAt(window, screen->availableGeometry().center());
}

QSize RoomOnScreen(const QWidget& window)
{
    const QScreen* screen = screenOf(window);
    if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return screen->availableGeometry().size() - frameAllowance(window);
}

void KeepOnScreen(QWidget& window)
{
    const QScreen* screen = screenOf(window);
    if (!screen) return;
    const QSize room = RoomOnScreen(window);
    if (window.width() > room.width() || window.height() > room.height()) window.resize(window.size().boundedTo(room));
    const QRect area = screen->availableGeometry();
    const QRect frame(window.frameGeometry().topLeft(), window.size() + frameAllowance(window));
    const QPoint inside(std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())),
                        std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
    if (inside != frame.topLeft()) window.move(inside);
}

} // namespace WindowPlacement
