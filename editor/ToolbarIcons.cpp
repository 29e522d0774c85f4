/*
 * Paints the toolbar icons in code. ToolbarIcon makes a transparent square pixmap, turns on
 * antialiasing and passes the painter to draw. draw picks a picture by image number and builds it
 * from small helpers: a ruled sheet, a period cell, a round lettered badge and a person figure.
 * Any other number leaves the pixmap empty, so the icon is blank.
 */
#include "editor/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The pixmap's edge in pixels; every coordinate below assumes this size.
constexpr int kSize = 24;

// A small timetable: a sheet with a title row and ruled cells.
void drawSheet(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(60, 80, 110), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(r);
    // The header band is inset 0.6 on each side, half of the 1.2 pen width, so it fills inside the
    // outline without covering it.
    p.fillRect(QRectF(r.left() + 0.6, r.top() + 0.6, r.width() - 1.2, 4), QColor(120, 160, 210));
    p.setPen(QPen(QColor(170, 185, 205), 0.8));
    // Rules run every 4 px from 8 below the top; the columns below run every 5 px from 6 in and
    // start at top + 5, under the band.
    for (double y = r.top() + 8; y < r.bottom() - 1; y += 4)
        p.drawLine(QPointF(r.left() + 1, y), QPointF(r.right() - 1, y));
    for (double x = r.left() + 6; x < r.right() - 1; x += 5)
        p.drawLine(QPointF(x, r.top() + 5), QPointF(x, r.bottom() - 1));
}

// One period cell, filled in the colour of its kind.
void drawCell(QPainter& p, const QColor& fill)
{
    p.setPen(QPen(QColor(60, 80, 110), 1.2));
    p.setBrush(fill);
    // The cell spans x 3.5 to 20.5 and y 5.5 to 18.5, with corners of radius 2.
    p.drawRoundedRect(QRectF(3.5, 5.5, 17, 13), 2, 2);
}

void drawBadge(QPainter& p, const QPointF& centre, const QColor& colour, const QString& glyph)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, 6, 6);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    // The 12-pixel text box is centred on the circle's centre, so AlignCenter puts the glyph in
    // the middle of the disc of radius 6.
    p.drawText(QRectF(centre.x() - 6, centre.y() - 6, 12, 12), Qt::AlignCenter, glyph);
}

void drawPerson(QPainter& p, double x, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(x, 8), 3.5, 3.5);
    QPainterPath body;
    // The body runs from the bottom left at y 21, up by a quadratic curve to a top at y 12.5, and
    // down again to the bottom right; closeSubpath joins it along the bottom.
    body.moveTo(x - 6, 21);
    body.quadTo(x - 6, 12.5, x, 12.5);
    body.quadTo(x + 6, 12.5, x + 6, 21);
    body.closeSubpath();
    p.drawPath(body);
}

void drawView(QPainter& p)
{
    drawSheet(p, {2.5, 2.5, 15, 17});
    p.setPen(QPen(QColor(50, 50, 50), 2));
    p.setBrush(Qt::NoBrush);
    // A magnifier over the sheet: a lens of radius 4 and a handle running down and right from its
    // rim.
    p.drawEllipse(QPointF(15, 14), 4, 4);
    p.drawLine(QPointF(18, 17), QPointF(22, 21));
}

void drawAutoFill(QPainter& p)
{
    drawSheet(p, {2.5, 2.5, 15, 17});
    QPainterPath bolt;
    bolt.moveTo(17, 8);
    // The bolt starts at (17, 8), passes five corners, and closeSubpath returns it to the start.
    for (const QPointF& corner : {QPointF(12, 16), QPointF(16, 16), QPointF(14, 23), QPointF(21, 13), QPointF(17, 13)})
        bolt.lineTo(corner);
    bolt.closeSubpath();
    p.setPen(QPen(QColor(150, 100, 0), 0.8));
    p.setBrush(QColor(250, 200, 40));
    p.drawPath(bolt);
}

void drawUnavailable(QPainter& p)
{
    drawCell(p, QColor(224, 244, 250));
    p.setPen(QPen(QColor(200, 40, 40), 2.2));
    // Two crossing strokes make an X over the cell.
    p.drawLine(QPointF(7, 8), QPointF(17, 16));
    p.drawLine(QPointF(17, 8), QPointF(7, 16));
}

void draw(QPainter& p, int image)
{
    const QColor special(224, 244, 250); // the colour of marked periods in the grid
    switch (image) {
    case 1:
        drawSheet(p, {2.5, 2.5, 15, 17});
        drawBadge(p, {17, 17}, QColor(40, 150, 70), QStringLiteral("+"));
        break;
    case 2: drawView(p); break;
    case 3: drawAutoFill(p); break;
    case 4: drawCell(p, Qt::white); break;
    case 5:
        drawCell(p, special);
        drawBadge(p, {12, 12}, QColor(210, 120, 40), QStringLiteral("L"));
        break;
    case 6:
        drawCell(p, special);
        drawBadge(p, {12, 12}, QColor(60, 130, 200), QStringLiteral("B"));
        break;
    case 7: drawUnavailable(p); break;
    case 8:
        drawPerson(p, 16, QColor(120, 150, 190));
        // Painted second, so this figure stands in front of the one at x 16.
        drawPerson(p, 9, QColor(50, 90, 150));
        break;
    default: break;
    }
}

} // namespace

QIcon ToolbarIcon(int image)
{
    QPixmap pixmap(kSize, kSize);
    // A new QPixmap has undefined contents, so it is cleared to transparent before painting.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, image);
    return QIcon(pixmap);
}
