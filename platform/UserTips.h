#pragma once

#include <QRect>
#include <QString>

class QFont;
class QPoint;
class QWidget;

// Tooltips that show a user's text (a name, a cell's text): always as plain
// text, exactly as typed, so a name that looks like markup reads as its
// characters; its lines those of UserText::Lines, each no wider than half
// the screen (trailing blanks included), broken between words where it can
// and between characters where it must; and never taller than half the
// screen as the tip lays them out, a fallback font's taller lines included,
// so it always lies on it. A text too long for that keeps its start and its
// end, with "…" in place of the middle; only that start and end (at most
// about a thousand letters, or a few dozen joined emoji, at each end) are
// laid out, so a tip costs what it shows, however long the text.
namespace UserTips {

// The room a tip's frame and margins take around its lines, in pixels.
inline constexpr int kFrameAround = 24;

// The tip for `text` shown in `font` on a screen whose free room is
// `screen`, ready for QToolTip or an action's tip; "" for an empty text.
QString Text(const QString& text, const QFont& font, const QRect& screen);

// The tip for `text` as a tooltip over `widget` shows it, on its screen.
QString TextOver(const QString& text, const QWidget& widget);

// Shows `text` as the tooltip at `globalPos` over `widget`, while the mouse
// stays in `rect` (the widget's coordinates; empty: anywhere over it).
void Show(const QPoint& globalPos, const QString& text, QWidget* widget, const QRect& rect = {});

} // namespace UserTips
