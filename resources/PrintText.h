#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// A text fitted into a box of a printed table. Lengths are in twips; fonts
// are sized in twips too, so the same fit comes out on the screen, on a
// printer and in a PDF file. A text is never broken inside a word: it is
// drawn smaller until it is whole. Where even the smallest size cannot hold
// it, the box's lines are shared out: every line of the text keeps one, and
// those left over go to the lines that need more, wrapped at words, the
// last of each ending with "…"; a word wider than the box by itself is
// shortened with "…" on a line of its own. Where the text has more lines
// than the box, the first lines are kept, one each, the last ending with
// "…". A box too narrow for a character and "…" shows the start of its
// text cut to the box. A text far longer than the box can show is cut
// first, so fitting costs what the box shows. Nothing is drawn outside the
// box.
namespace PrintText {

struct Style {
    QString family;
    int points = 12;
    bool bold = false;
};

constexpr int kSmallestPoints = 6; // the smallest readable size

struct Fitted {
    QFont font;
    QStringList lines; // each drawn on a line of its own
    double lineHeight = 0;
    bool whole = true; // false: lines or words shortened at the smallest size
};

// The font of the style at a size in points, in twips.
QFont FontOf(const Style& style, double points);

// The largest size, from the style's own down to the smallest, at which
// the text's words all fit the box's width and its wrapped lines its height;
// else the smallest size, shortened as above.
Fitted Fit(const Style& style, const QSizeF& box, const QString& text);

// Draws the lines centred in the box, clipped to it; a line wider than the
// box (cut) shows its start.
void Draw(QPainter& painter, const QRectF& box, const Fitted& fitted);

} // namespace PrintText
