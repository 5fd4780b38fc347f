/*
 * Draws all of the program's pictures with QPainter at run time instead of loading image files.
 * Each toolbar and tree icon is a draw function on a 32 x 32 grid, and iconFrom renders it into
 * one QIcon at several pixel sizes by scaling the painter, so the grid coordinates stay the same
 * at every size. The cow or bull head is drawn by drawHead on its own 100 x 100 grid inside a
 * given box. The animal icons, the splash picture and the logo all use it, and HeadLook picks its
 * colours, horn reach and outline width. The splash picture uses a 900 x 594 grid in the same way,
 * with its band colour, tint and edition text chosen by splashTheme.
 */
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace bovitrak::app {

namespace {

// The default colour of outlinePen, and so the outline colour of every head drawn by drawHead.
const QColor Outline(59, 43, 32);

// Icons are drawn on a 32 x 32 grid and rendered at the sizes a toolbar, a
// menu or a tree asks for.
using Draw = void (*)(QPainter &);

// Renders one drawing at six square sizes and adds each pixmap to the same icon. Scaling by side /
// 32 maps the grid onto the pixmap: at 48 px one grid unit is 1.5 px. Each call renders all six
// pixmaps again; nothing is cached.
QIcon iconFrom(Draw draw)
{
    QIcon icon;
    for (int side : {16, 20, 24, 32, 48, 64}) {
        QPixmap pixmap(side, side);
        // A new QPixmap has undefined contents, so it is cleared to transparent first; whatever
        // the drawing leaves untouched stays see-through.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(side / 32.0, side / 32.0);
        draw(p);
        // Ends the painting before the pixmap is copied into the icon.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The width is in the units of whatever grid the painter is scaled to, so outlines grow and shrink
// with the picture.
QPen outlinePen(qreal width, const QColor &colour = Outline)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

struct HeadLook {
    QColor hide;
    QColor patch; // invalid: no patches
    QColor horn;
    QColor muzzle;
    // Set for a bull: drawHead lengthens the horns by 4 grid units and adds the arc under the
    // nostrils.
    bool bull = false;
    // In units of the 100 grid. Icons pass 5, which at the 16 px size becomes 5 × 0.32 × 0.5 = 0.8
    // px; the default 2.5 would give 0.4 px.
    qreal outline = 2.5;
};

// A friendly cow (or bull) head in the given box, drawn on a 100 x 100 grid.
void drawHead(QPainter &p, const QRectF &box, const HeadLook &look)
{
    // save and restore hand the caller's painter back unchanged. box.width() / 100 maps the grid
    // onto the box: the splash's 250-wide box gives 2.5 units per grid unit.
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 100.0, box.height() / 100.0);
    const QPen pen = outlinePen(look.outline);

    // Horns behind the head.
    const qreal reach = look.bull ? 4 : 0;
    // Each horn is a closed path of two curves, out to a tip and back to the head top. reach moves
    // a bull's left tip from (11, 4) to (7, 0). The horns are drawn before the head, so the head
    // covers their roots.
    QPainterPath horns;
    horns.moveTo(36, 24);
    horns.cubicTo(24, 23, 14 - reach, 18, 11 - reach, 4 - reach);
    horns.cubicTo(20, 12, 30, 14, 42, 17);
    horns.closeSubpath();
    horns.moveTo(64, 24);
    horns.cubicTo(76, 23, 86 + reach, 18, 89 + reach, 4 - reach);
    horns.cubicTo(80, 12, 70, 14, 58, 17);
    horns.closeSubpath();
    p.setPen(pen);
    p.setBrush(look.horn);
    p.drawPath(horns);

    // Ears.
    for (int side : {-1, 1}) {
        // side mirrors each ear about x = 50, placing it at x 17 or 83 with a tilt of -18 or 18
        // degrees. The pen is set to none for the inner ear only; restore brings the outline pen
        // back for the next ear.
        p.save();
        p.translate(50 + side * 33, 38);
        p.rotate(side * 18);
        p.setBrush(look.hide);
        p.drawEllipse(QPointF(0, 0), 15, 7.5);
        p.setPen(Qt::NoPen);
        p.setBrush(look.muzzle);
        p.drawEllipse(QPointF(side * 3, 0.5), 8.5, 3.5);
        p.restore();
    }

    // The head is first filled without a pen so the patches can be clipped to it. It is then
    // stroked again so the outline lies over the patches.
    QPainterPath head;
    head.moveTo(50, 13);
    head.cubicTo(71, 13, 79, 22, 77, 38);
    head.cubicTo(75, 52, 71, 62, 69, 72);
    head.lineTo(31, 72);
    head.cubicTo(29, 62, 25, 52, 23, 38);
    head.cubicTo(21, 22, 29, 13, 50, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(look.hide);
    p.drawPath(head);
    // An invalid patch colour, as bullLook gives, skips the patches. The clip keeps both patch
    // ellipses inside the head shape, and restore removes the clip before the outline is drawn.
    if (look.patch.isValid()) {
        p.save();
        p.setClipPath(head);
        p.setBrush(look.patch);
        p.drawEllipse(QPointF(68, 30), 15, 17);
        p.drawEllipse(QPointF(30, 18), 11, 8);
        p.restore();
    }
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(head);

    // Forelock.
    QPainterPath tuft;
    // Stroked only, because the brush was set to none just before.
    tuft.moveTo(42, 17);
    tuft.quadTo(46, 9, 50, 16);
    tuft.quadTo(54, 9, 58, 17);
    p.drawPath(tuft);

    // Eyes with a glint.
    for (int side : {-1, 1}) {
        // The eyes sit 12 units either side of the centre line. Both glints are offset the same
        // way, up and to the right.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(35, 25, 20));
        p.drawEllipse(QPointF(50 + side * 12, 44), 4.2, 4.8);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(50 + side * 12 + 1.3, 42.5), 1.4, 1.4);
    }

    // Muzzle and nostrils.
    p.setPen(pen);
    // The muzzle overlaps the head's bottom edge at y 72 and is drawn later, so it lies on top.
    // The nostrils use the muzzle colour darkened by a factor of 170.
    p.setBrush(look.muzzle);
    p.drawRoundedRect(QRectF(27, 60, 46, 30), 20, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(look.muzzle.darker(170));
    p.drawEllipse(QPointF(40, 74), 4, 3);
    p.drawEllipse(QPointF(60, 74), 4, 3);
    // Arc angles are in sixteenths of a degree, so the ring sweeps from 200 to 340 degrees: the
    // lower part of a circle below the nostrils.
    if (look.bull) {
        p.setPen(QPen(QColor(212, 175, 55), 3));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(42, 76, 16, 16), 200 * 16, 140 * 16);
    }
    p.restore();
}

HeadLook cowLook(qreal outline = 2.5)
{
    // The values follow HeadLook's field order: hide, patch, horn, muzzle, bull, outline. The
    // patch colour is valid here, so patches are painted.
    return {QColor(252, 250, 246), QColor(45, 40, 38), QColor(238, 226, 196), QColor(242, 184, 176), false, outline};
}

HeadLook bullLook(qreal outline = 2.5)
{
    // QColor() is invalid, so there are no patches; bull true adds the longer horns and the ring.
    return {QColor(150, 92, 56), QColor(), QColor(238, 226, 196), QColor(214, 160, 140), true, outline};
}

// Uses the same save, translate and scale pattern as drawHead, on a 32 grid. Both callers pass the
// full 32 x 32 box, so the scale is 1.
void drawBarn(QPainter &p, const QRectF &box)
{
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 32.0, box.height() / 32.0);
    QPolygonF body({QPointF(4, 14), QPointF(16, 4), QPointF(28, 14), QPointF(28, 29), QPointF(4, 29)});
    QLinearGradient red(0, 4, 0, 29);
    red.setColorAt(0, QColor(206, 70, 56));
    red.setColorAt(1, QColor(160, 40, 32));
    p.setPen(outlinePen(1.2, QColor(100, 24, 20)));
    p.setBrush(red);
    p.drawPolygon(body);
    // Roof edge.
    p.setPen(outlinePen(2, QColor(245, 240, 230)));
    // The roof edge runs from x 3 to 29, one unit beyond the body's 4 to 28, so it overhangs the
    // walls.
    p.drawPolyline(QPolygonF({QPointF(3, 14.5), QPointF(16, 4), QPointF(29, 14.5)}));
    // Door with its cross brace and the hayloft window.
    p.setPen(outlinePen(1.2, QColor(245, 240, 230)));
    p.setBrush(QColor(140, 34, 28));
    // The two diagonals from corner to corner form the cross brace over the filled door.
    const QRectF door(11, 18, 10, 11);
    p.drawRect(door);
    p.drawLine(door.topLeft(), door.bottomRight());
    p.drawLine(door.topRight(), door.bottomLeft());
    p.setBrush(QColor(250, 236, 180));
    p.drawRect(QRectF(14, 10, 4, 4));
    p.restore();
}

// Leaves the painter's pen and brush changed, since there is no save. The lid is 28% of the
// height; drawExport's 23-unit cylinder gets a lid 6.44 units tall. The body runs down the left
// side, along the lower half of the lid ellipse (arcTo from 180 degrees, sweeping 180), and up the
// right side. The lid ellipse drawn afterwards covers the straight closing line at the top.
void drawCylinder(QPainter &p, const QRectF &r)
{
    const qreal lid = r.height() * 0.28;
    QLinearGradient blue(r.left(), 0, r.right(), 0);
    blue.setColorAt(0, QColor(70, 120, 180));
    blue.setColorAt(0.45, QColor(130, 175, 225));
    blue.setColorAt(1, QColor(55, 100, 160));
    QPainterPath body;
    body.moveTo(r.left(), r.top() + lid / 2);
    body.lineTo(r.left(), r.bottom() - lid / 2);
    body.arcTo(QRectF(r.left(), r.bottom() - lid, r.width(), lid), 180, 180);
    body.lineTo(r.right(), r.top() + lid / 2);
    body.closeSubpath();
    p.setPen(outlinePen(1.1, QColor(30, 60, 100)));
    p.setBrush(blue);
    p.drawPath(body);
    p.setBrush(QColor(170, 205, 240));
    p.drawEllipse(QRectF(r.left(), r.top(), r.width(), lid));
    p.setBrush(Qt::NoBrush);
    // Two bands at 45% and 70% of the height, drawn as lower half-arcs like the bottom edge.
    for (qreal y : {r.top() + r.height() * 0.45, r.top() + r.height() * 0.7})
        p.drawArc(QRectF(r.left(), y - lid / 2, r.width(), lid), 180 * 16, 180 * 16);
}

// Builds a seven-point outline: a shaft 22% of the height either side of the middle and a head 55%
// of the height long. For drawExport's box (13, 14, 18, 14): midY 21, shaft 3.08, headX 23.3, tip
// at (31, 21).
void drawArrowRight(QPainter &p, const QRectF &r, const QColor &fill)
{
    const qreal midY = r.center().y();
    const qreal shaft = r.height() * 0.22;
    const qreal headX = r.right() - r.height() * 0.55;
    QPolygonF arrow({QPointF(r.left(), midY - shaft), QPointF(headX, midY - shaft), QPointF(headX, r.top()),
                     QPointF(r.right(), midY), QPointF(headX, r.bottom()), QPointF(headX, midY + shaft),
                     QPointF(r.left(), midY + shaft)});
    p.setPen(outlinePen(1.1, fill.darker(170)));
    p.setBrush(fill);
    p.drawPolygon(arrow);
}

void drawParametre(QPainter &p)
{
    // The gear is built as one path, so it gets a single outline. Each tooth reaches from 7.5 to
    // 14.5 units from the centre, overlapping the radius-10 disc so the union joins up. The hole
    // is subtracted last.
    QPainterPath gear;
    gear.addEllipse(QPointF(16, 16), 10, 10);
    for (int i = 0; i < 8; ++i) {
        QTransform t;
        t.translate(16, 16);
        t.rotate(i * 45);
        QPainterPath tooth;
        tooth.addRoundedRect(QRectF(-3, -14.5, 6, 7), 1.2, 1.2);
        gear = gear.united(t.map(tooth));
    }
    QPainterPath hole;
    hole.addEllipse(QPointF(16, 16), 4, 4);
    gear = gear.subtracted(hole);
    QRadialGradient steel(QPointF(13, 12), 18);
    steel.setColorAt(0, QColor(150, 180, 210));
    steel.setColorAt(1, QColor(60, 95, 135));
    p.setPen(outlinePen(1.1, QColor(35, 55, 85)));
    p.setBrush(steel);
    p.drawPath(gear);
}

void drawZvierata(QPainter &p)
{
    // The box is 32 wide and 31 tall, starting one unit down, so the head's scale is 0.32 across
    // and 0.31 down.
    drawHead(p, QRectF(0, 1, 32, 31), cowLook(5));
}

void drawHlasenia(QPainter &p)
{
    p.setPen(outlinePen(1.1, QColor(90, 55, 25)));
    p.setBrush(QColor(176, 122, 66));
    p.drawRoundedRect(QRectF(5, 4, 22, 27), 2.5, 2.5);
    p.setPen(outlinePen(0.8, QColor(150, 150, 150)));
    p.setBrush(Qt::white);
    // Each later shape covers the earlier ones: board, then paper, then the clip over the paper's
    // top edge, then the lines and the tick.
    p.drawRect(QRectF(8, 7.5, 16, 21));
    p.setPen(outlinePen(1, QColor(120, 120, 130)));
    p.setBrush(QColor(190, 195, 205));
    p.drawRoundedRect(QRectF(11.5, 2, 9, 5), 1.5, 1.5);
    p.setPen(outlinePen(1.2, QColor(150, 160, 175)));
    for (qreal y : {12.0, 15.5, 19.0})
        p.drawLine(QPointF(10.5, y), QPointF(21.5, y));
    p.setPen(outlinePen(2.8, QColor(46, 150, 60)));
    p.drawPolyline(QPolygonF({QPointF(12, 23), QPointF(15.5, 26.5), QPointF(23, 18.5)}));
}

void drawOpravy(QPainter &p)
{
    p.setPen(outlinePen(0.9, QColor(140, 140, 150)));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 3, 18, 25));
    p.setPen(outlinePen(1.2, QColor(150, 160, 175)));
    for (qreal y : {8.0, 12.0, 16.0, 20.0})
        p.drawLine(QPointF(7, y), QPointF(18, y));
    p.save();
    // The slanted shapes are drawn in a frame moved to (21, 17) and turned 40 degrees, with their
    // long axis along local y. restore goes back to the icon grid.
    p.translate(21, 17);
    p.rotate(40);
    p.setPen(outlinePen(0.9, QColor(110, 60, 10)));
    p.setBrush(QColor(244, 168, 48));
    p.drawRect(QRectF(-3, -11, 6, 17));
    p.setBrush(QColor(238, 214, 170));
    p.drawPolygon(QPolygonF({QPointF(-3, 6), QPointF(3, 6), QPointF(0, 12)}));
    p.setBrush(QColor(50, 50, 50));
    p.drawPolygon(QPolygonF({QPointF(-1, 10), QPointF(1, 10), QPointF(0, 12)}));
    p.setBrush(QColor(190, 190, 200));
    p.drawRect(QRectF(-3, -13.5, 6, 2.5));
    p.setBrush(QColor(236, 130, 150));
    p.drawRoundedRect(QRectF(-3, -16.5, 6, 3.2), 1, 1);
    p.restore();
}

void drawUdajeBykov(QPainter &p)
{
    drawHead(p, QRectF(0, 1, 32, 31), bullLook(5));
}

void drawOdberatelia(QPainter &p)
{
    drawBarn(p, QRectF(0, 0, 32, 32));
}

void drawTechnici(QPainter &p)
{
    QPainterPath body;
    body.moveTo(4, 30);
    body.cubicTo(4, 19, 28, 19, 28, 30);
    body.closeSubpath();
    QLinearGradient coat(0, 19, 0, 30);
    coat.setColorAt(0, QColor(70, 130, 200));
    coat.setColorAt(1, QColor(35, 85, 150));
    p.setPen(outlinePen(1.1, QColor(25, 50, 90)));
    p.setBrush(coat);
    p.drawPath(body);
    p.setPen(outlinePen(1.3, Qt::white));
    p.drawPolyline(QPolygonF({QPointF(13, 21.5), QPointF(16, 25), QPointF(19, 21.5)}));
    p.setPen(outlinePen(1.1, QColor(120, 80, 50)));
    p.setBrush(QColor(243, 204, 166));
    p.drawEllipse(QPointF(16, 11.5), 6, 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(95, 65, 40));
    // The chord from 20 to 160 degrees covers the upper part of the face circle. It is drawn
    // without a pen, so only the face keeps an outline.
    p.drawChord(QRectF(10, 4.8, 12, 10), 20 * 16, 140 * 16);
}

void drawExport(QPainter &p)
{
    drawCylinder(p, QRectF(2, 4, 17, 23));
    // The arrow box starts at x 13, inside the cylinder's 2 to 19 span, so the arrow overlaps the
    // cylinder's right side.
    drawArrowRight(p, QRectF(13, 14, 18, 14), QColor(60, 170, 70));
}

void drawImportIns(QPainter &p)
{
    p.setPen(outlinePen(1.1, QColor(30, 30, 35)));
    p.setBrush(QColor(70, 75, 85));
    p.drawRoundedRect(QRectF(2.5, 2.5, 14, 27), 2.5, 2.5);
    p.setBrush(QColor(190, 230, 190));
    p.drawRect(QRectF(5, 5.5, 9, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 205));
    for (qreal x : {6.0, 9.5, 13.0})
        p.drawEllipse(QPointF(x - 0.5, 23), 1.3, 1.3);
    // As in drawExport, the arrow is drawn last, over the device's right edge.
    drawArrowRight(p, QRectF(13, 13, 18, 14), QColor(236, 140, 40));
}

void drawResponder(QPainter &p)
{
    QPainterPath tag;
    tag.moveTo(8, 7);
    tag.lineTo(18, 7);
    tag.quadTo(22, 7, 21.5, 11);
    tag.lineTo(20, 27);
    tag.quadTo(19.5, 30, 16.5, 30);
    tag.lineTo(9.5, 30);
    tag.quadTo(6.5, 30, 6, 27);
    tag.lineTo(4.5, 11);
    tag.quadTo(4, 7, 8, 7);
    QPainterPath hole;
    hole.addEllipse(QPointF(13, 11), 2, 2);
    p.setPen(outlinePen(1.1, QColor(150, 115, 10)));
    p.setBrush(QColor(246, 200, 50));
    // Subtracting the hole lets the background show through it. The two arcs, centred at (22, 8)
    // with radii 4 and 8, run from -30 to 60 degrees.
    p.drawPath(tag.subtracted(hole));
    p.setPen(outlinePen(1.4, QColor(120, 90, 10)));
    for (qreal y : {18.0, 22.0, 26.0})
        p.drawLine(QPointF(8.5, y), QPointF(17.5, y));
    p.setPen(outlinePen(1.8, QColor(40, 110, 190)));
    p.setBrush(Qt::NoBrush);
    for (qreal r : {4.0, 8.0})
        p.drawArc(QRectF(22 - r, 8 - r, 2 * r, 2 * r), -30 * 16, 90 * 16);
}

void drawInfo(QPainter &p)
{
    QRadialGradient blue(QPointF(12, 10), 20);
    blue.setColorAt(0, QColor(110, 165, 230));
    blue.setColorAt(1, QColor(35, 90, 170));
    p.setPen(outlinePen(1.1, QColor(20, 55, 110)));
    p.setBrush(blue);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 9.5), 2.4, 2.4);
    p.drawRoundedRect(QRectF(13.8, 13.5, 4.4, 12), 1.5, 1.5);
}

void drawKoniec(QPainter &p)
{
    QRadialGradient red(QPointF(12, 10), 20);
    red.setColorAt(0, QColor(240, 110, 90));
    red.setColorAt(1, QColor(170, 35, 25));
    p.setPen(outlinePen(1.1, QColor(110, 20, 15)));
    p.setBrush(red);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setPen(outlinePen(2.6, Qt::white));
    p.setBrush(Qt::NoBrush);
    // The arc sweeps 290 degrees from 125 degrees and ends at 55 degrees. That leaves a gap from
    // 55 to 125 degrees, centred at the top, where the vertical line stands.
    p.drawArc(QRectF(9, 9.5, 14, 14), 125 * 16, 290 * 16);
    p.drawLine(QPointF(16, 7), QPointF(16, 15.5));
}

void drawTreeFarm(QPainter &p)
{
    drawBarn(p, QRectF(0, 0, 32, 32));
}

void drawTreeHerd(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 180, 90));
    p.drawEllipse(QRectF(0, 22, 32, 10));
    p.setPen(outlinePen(1, QColor(90, 55, 25)));
    p.setBrush(QColor(178, 122, 70));
    for (qreal y : {11.0, 18.5})
        p.drawRoundedRect(QRectF(1.5, y, 29, 3.5), 1, 1);
    // The posts are drawn after the rails, so they cover them.
    for (qreal x : {3.0, 14.0, 25.0})
        p.drawRoundedRect(QRectF(x, 5, 4.5, 22), 1, 1);
}

void drawTreeCow(QPainter &p)
{
    drawHead(p, QRectF(0, 1, 32, 31), cowLook(5));
}

struct SplashTheme {
    QColor band;
    QColor tint;
    QString edition;
};

// ImageUvodInsSpol and None both fall to the theme after the switch. splash returns before calling
// this for None.
SplashTheme splashTheme(SplashPicture picture)
{
    switch (picture) {
    case SplashPicture::ImageUvod:
        return {QColor(31, 78, 121), QColor(233, 240, 248), QStringLiteral("pre chovateľa")};
    case SplashPicture::ImageUvodVorlana:
        return {QColor(47, 93, 52), QColor(234, 244, 232), QStringLiteral("pre VORLANA")};
    case SplashPicture::ImageUvodInsSpol:
    case SplashPicture::None:
        break;
    }
    return {QColor(123, 63, 42), QColor(249, 241, 236), QStringLiteral("pre inseminačné spoločnosti")};
}

QFont splashFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    // A pixel size is in painter units, so the text scales with the splash's painter scale like
    // the shapes do.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void drawCloud(QPainter &p, const QPointF &at, qreal scale)
{
    // Drawn in its own moved and scaled frame with alpha 220, so whatever lies behind shows
    // through faintly.
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QPointF(0, 0), 34, 20);
    p.drawEllipse(QPointF(30, -12), 30, 24);
    p.drawEllipse(QPointF(62, 2), 30, 18);
    p.drawRoundedRect(QRectF(-20, 0, 110, 20), 10, 10);
    p.restore();
}

} // namespace

QPixmap Pictures::splash(SplashPicture picture, const QSize &size)
{
    // Returns a null pixmap, which callers can test for.
    if (picture == SplashPicture::None)
        return {};
    const SplashTheme theme = splashTheme(picture);
    // Drawn on the 900 x 594 grid of the splash window and scaled to the size.
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A 450 x 297 size gives a scale of 0.5 on both axes.
    p.scale(size.width() / 900.0, size.height() / 594.0);

    QLinearGradient sky(0, 0, 0, 330);
    sky.setColorAt(0, theme.tint.darker(112));
    sky.setColorAt(1, Qt::white);
    // The gradient ends at 330 but the fill reaches 400; below 330 the gradient stays at its last
    // colour, and the hills cover most of that area.
    p.fillRect(QRectF(0, 0, 900, 400), sky);
    drawCloud(p, QPointF(330, 70), 0.9);
    drawCloud(p, QPointF(470, 40), 0.6);

    QPainterPath backHill;
    backHill.moveTo(0, 300);
    backHill.cubicTo(200, 230, 420, 300, 620, 260);
    backHill.cubicTo(760, 235, 850, 250, 900, 265);
    backHill.lineTo(900, 400);
    backHill.lineTo(0, 400);
    backHill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 200, 125));
    p.drawPath(backHill);

    QPainterPath frontHill;
    frontHill.moveTo(0, 345);
    frontHill.cubicTo(230, 300, 520, 360, 900, 318);
    frontHill.lineTo(900, 400);
    frontHill.lineTo(0, 400);
    frontHill.closeSubpath();
    QLinearGradient grass(0, 300, 0, 400);
    grass.setColorAt(0, QColor(118, 170, 84));
    grass.setColorAt(1, QColor(84, 138, 60));
    p.setBrush(grass);
    // The front hill is drawn after the back hill, so it lies in front.
    p.drawPath(frontHill);

    // A paddock fence along the front hill.
    p.setPen(QPen(QColor(120, 80, 45), 4, Qt::SolidLine, Qt::RoundCap));
    // Posts stand at x 40, 100, … 460, eight in all. ground treats the hill as a straight line
    // falling 40 units over 900: at x 460, 345 − 20.44 = 324.56. Each post runs from 40 above that
    // point to 8 below it.
    for (int x = 40; x <= 460; x += 60) {
        const qreal ground = 345 - (x / 900.0) * 40;
        p.drawLine(QPointF(x, ground - 40), QPointF(x, ground + 8));
    }
    p.setPen(QPen(QColor(150, 104, 62), 5, Qt::SolidLine, Qt::RoundCap));
    // The two rails follow the same line between the first and last posts, 30 and 14 units above
    // the ground.
    for (qreal lift : {30.0, 14.0})
        p.drawLine(QPointF(40, 345 - 40 * 40 / 900.0 - lift), QPointF(460, 345 - 460 * 40 / 900.0 - lift));

    // The 250 box gives 2.5 splash units per head unit, so an outline of 2.2 is 5.5 units wide.
    drawHead(p, QRectF(590, 95, 250, 250), cowLook(2.2));

    p.setPen(theme.band);
    p.setFont(splashFont(76, true));
    p.drawText(QPointF(60, 150), QStringLiteral("Bovitrak"));
    p.setPen(theme.band.darker(120));
    p.setFont(splashFont(26, false));
    p.drawText(QPointF(64, 192), QStringLiteral("reprodukcia hovädzieho dobytka"));

    QLinearGradient band(0, 395, 0, 470);
    band.setColorAt(0, theme.band.lighter(115));
    band.setColorAt(1, theme.band.darker(115));
    // The band overlaps the hills' bottom edge at 400 and hides the seam. Its 3-unit top line is a
    // lighter tint of the band colour.
    p.fillRect(QRectF(0, 395, 900, 75), band);
    p.fillRect(QRectF(0, 395, 900, 3), theme.band.lighter(160));
    p.setPen(Qt::white);
    p.setFont(splashFont(24, true));
    // The edition text is centred vertically within the band's 75-unit height.
    p.drawText(QRectF(60, 395, 600, 75), Qt::AlignVCenter | Qt::AlignLeft, theme.edition);

    p.setPen(QColor(110, 110, 110));
    p.setFont(splashFont(16, false));
    p.drawText(QPointF(62, 525),
               QStringLiteral("evidencia inseminácií, teľnosti a otelení  •  prehľady stáda  •  zostavy a analýzy"));
    p.fillRect(QRectF(60, 548, 780, 2), theme.band.lighter(170));
    p.end();
    return pixmap;
}

QIcon Pictures::toolIcon(Tool tool)
{
    // Each Tool value has its own draw function. A value outside the enum reaches the null icon
    // after the switch.
    switch (tool) {
    case Tool::Parametre:
        return iconFrom(drawParametre);
    case Tool::Zvierata:
        return iconFrom(drawZvierata);
    case Tool::Hlasenia:
        return iconFrom(drawHlasenia);
    case Tool::Opravy:
        return iconFrom(drawOpravy);
    case Tool::UdajeBykov:
        return iconFrom(drawUdajeBykov);
    case Tool::Odberatelia:
        return iconFrom(drawOdberatelia);
    case Tool::Technici:
        return iconFrom(drawTechnici);
    case Tool::Export:
        return iconFrom(drawExport);
    case Tool::ImportIns:
        return iconFrom(drawImportIns);
    case Tool::Responder:
        return iconFrom(drawResponder);
    case Tool::Info:
        return iconFrom(drawInfo);
    case Tool::Koniec:
        return iconFrom(drawKoniec);
    }
    return {};
}

QList<QIcon> Pictures::treeImages()
{
    // UzolChov + 1 = 19 entries, because 18 is the largest index. Only 4, 5 and 18 are filled; the
    // others stay null icons.
    QList<QIcon> images(UzolChov + 1);
    images[UzolPodnik] = iconFrom(drawTreeFarm);
    images[UzolChov] = iconFrom(drawTreeHerd);
    images[UzolPlemennica] = iconFrom(drawTreeCow);
    return images;
}

QPixmap Pictures::logo(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Works on a 100 grid: at the default side of 128, one unit is 1.28 px. The head's 70 box
    // inside the ring then gives it a scale of 0.7 on top of that.
    p.scale(side / 100.0, side / 100.0);
    QRadialGradient meadow(QPointF(40, 35), 70);
    meadow.setColorAt(0, QColor(170, 215, 140));
    meadow.setColorAt(1, QColor(70, 130, 60));
    p.setPen(QPen(QColor(45, 90, 40), 2.5));
    p.setBrush(meadow);
    p.drawEllipse(QRectF(2, 2, 96, 96));
    p.setPen(QPen(QColor(255, 255, 255, 160), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(7, 7, 86, 86));
    drawHead(p, QRectF(15, 16, 70, 70), cowLook(2.5));
    p.end();
    return pixmap;
}

} // namespace bovitrak::app
