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
// it, its words still wrap there and only a word wider than the box by
// itself is shortened with "…", on a line of its own; where those lines are
// too many for the box, each line of the text is shortened at its end
// instead, and only the lines that fit the box's height are kept, the last
// ending with "…". Nothing is drawn outside the box: a box too short for
// one line shows the start of the first, cut to the box.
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
    bool whole = true; // false: words or lines shortened at the smallest size
};

// The font of the style at a size in points, in twips.
QFont FontOf(const Style& style, double points);

// The largest size, from the style's own down to the smallest, at which
// the text's words all fit the box's width and its wrapped lines its height;
// else the smallest size, shortened as above.
Fitted Fit(const Style& style, const QSizeF& box, const QString& text);

// Draws the lines centred in the box, clipped to it.
void Draw(QPainter& painter, const QRectF& box, const Fitted& fitted);

} // namespace PrintText
