// Draws every picture Rankery shows: the button and window pictures, which the
// build compiles into the program, and the Joker picture of the board, which
// lives beside the program so that an operator can replace it.
//
//   makeart pictures <folder> [scale]   one PNG per picture into <folder>
//   makeart joker <file.BMP> [size]     the Joker picture as a Windows bitmap
//   makeart icon <file.png> <size>      the program's picture alone, for the desktop
//
// Everything is drawn with paths and gradients; the few figures and letters
// are taken from DejaVu Sans as outlines, so nothing depends on the fonts of
// the machine that shows the pictures.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <vector>

namespace {

// Each picture is drawn in its own design units (a 48 unit square for the
// buttons) and scaled to the size it is saved at.
struct PictureDrawing
{
    // Becomes the file name with .png added, and is what WriteIcon searches for.
    const char *name;
    // Width and height in pixels at scale 1; WritePictures multiplies it by the scale asked for.
    int size;
    // Side of the square that draw works in. Render scales by size / design, so a 48 unit picture
    // saved at 96 pixels is drawn at a factor of 2.
    qreal design;
    // Gets a fresh painter that is already scaled, so no pen, brush or transform carries over from
    // one picture to the next.
    std::function<void(QPainter &)> draw;
};

QColor Rgb(int r, int g, int b, int a = 255)
{
    // Channels run from 0 to 255; an alpha below 255 lets what was painted before show through.
    return QColor(r, g, b, a);
}

// Top-lit gradient over a shape's bounds, the look every picture shares.
QLinearGradient Shade(const QRectF &bounds, const QColor &base, int light = 135, int dark = 118)
{
    // The gradient is tied to the position of the bounds, so pass the bounds of the shape where it
    // will be drawn. The default 135 makes the top 35 percent brighter, and 118 divides the
    // brightness at the bottom by 1.18.
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
    gradient.setColorAt(0.0, base.lighter(light));
    gradient.setColorAt(1.0, base.darker(dark));
    return gradient;
}

// Leaves its pen and brush set on the painter, so a caller has to set its own before drawing
// anything else.
void FillShape(QPainter &p, const QPainterPath &path, const QColor &base, qreal outline = 1.2)
{
    p.setBrush(Shade(path.boundingRect(), base));
    // A pen of width 0 still draws a line one pixel wide in Qt, so no outline has to mean no pen.
    if (outline > 0)
        p.setPen(QPen(base.darker(185), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(path);
}

QPainterPath Rounded(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// A closed outline through the points, in order.
QPainterPath Outline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    // The first point has to be a move: a line as the first element would start the outline at (0,
    // 0).
    for (const QPointF &point : points) {
        if (path.elementCount() == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    // Closing the path gives the first corner a proper join like the others, where a mere line
    // back would leave two loose ends.
    path.closeSubpath();
    return path;
}

QPainterPath Circle(const QPointF &centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// A soft shadow under a shape, offset down and right.
void Shadow(QPainter &p, const QPainterPath &path, qreal offset = 1.4)
{
    // Call this before drawing the shape itself, which then covers everything but the offset edge.
    // An alpha of 60 out of 255 darkens the ground by about a quarter.
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(0, 0, 0, 60));
    p.drawPath(path.translated(offset, offset));
}

// The glassy round button of the small action pictures.
void Disc(QPainter &p, const QColor &base)
{
    // Spans 4 to 44 of the 48 units, which leaves room for the shadow 1.4 units further out.
    // Glyphs on a disc are laid out around the same centre, (24, 24).
    const QPainterPath disc = Circle({24, 24}, 20);
    Shadow(p, disc);
    // The light spot sits up and left of the centre. The farthest point of the rim is about 9.8 +
    // 20 = 29.8 units from it, so the darkest colour of the 30 unit gradient is reached at the
    // edge.
    QRadialGradient gradient(QPointF(20, 15), 30);
    gradient.setColorAt(0.0, base.lighter(150));
    gradient.setColorAt(0.6, base);
    gradient.setColorAt(1.0, base.darker(140));
    p.setBrush(gradient);
    p.setPen(QPen(base.darker(190), 1.4));
    p.drawPath(disc);
    // The gloss on the upper half.
    QLinearGradient gloss(QPointF(0, 5), QPointF(0, 24));
    // Fades out at y 24, where the ellipse ends too, so the gloss shows no lower edge.
    gloss.setColorAt(0.0, Rgb(255, 255, 255, 150));
    gloss.setColorAt(1.0, Rgb(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(QRectF(10, 6, 28, 18));
}

// A white glyph on a disc, with a dark rim so it stands out on any colour.
void Glyph(QPainter &p, const QPainterPath &glyph, const QColor &rim)
{
    // The pen is centred on the edge, so the rim takes 0.6 units from the white and adds 0.6
    // outside it.
    p.setPen(QPen(rim, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(glyph);
}

// Figures and letters as outlines, centred on a point.
QPainterPath Lettering(const QString &text, const QPointF &centre, qreal pixelSize,
                       bool bold = true)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // setPixelSize() takes whole numbers, so a size such as 4.6 could not be asked for directly.
    // The outline is taken at 100 pixels and scaled down instead.
    font.setPixelSize(100);
    font.setBold(bold);
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Centring goes by the box of the outline itself, so the blank space a font leaves around a
    // figure does not shift it.
    const QRectF bounds = path.boundingRect();
    const qreal scale = pixelSize / 100.0;
    QTransform transform;
    // The call made last acts first: the text's centre moves to the origin, is scaled there, and
    // then moves to the wanted point. In another order the scale would also move the text.
    transform.translate(centre.x(), centre.y());
    transform.scale(scale, scale);
    transform.translate(-bounds.center().x(), -bounds.center().y());
    return transform.map(path);
}

// ---------------------------------------------------------------------------
// Shared parts

// A sheet of paper with a folded corner.
QPainterPath Sheet(const QRectF &r, qreal fold)
{
    // Five corners, since the top right one is cut by a slant from fold units left of it to fold
    // units below it. The fold has to be smaller than both sides.
    const QPainterPath path = Outline({{r.left(), r.top()},
                                       {r.right() - fold, r.top()},
                                       {r.right(), r.top() + fold},
                                       {r.right(), r.bottom()},
                                       {r.left(), r.bottom()}});
    return path;
}

void DrawSheet(QPainter &p, const QRectF &r, qreal fold)
{
    const QPainterPath sheet = Sheet(r, fold);
    // Shadow, paper and corner are painted from back to front, each over the one before.
    Shadow(p, sheet);
    QLinearGradient paper(r.topLeft(), r.bottomRight());
    paper.setColorAt(0.0, Qt::white);
    paper.setColorAt(1.0, Rgb(222, 228, 238));
    p.setBrush(paper);
    p.setPen(QPen(Rgb(90, 105, 130), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(sheet);
    // The flap is the triangle inside the sheet next to the cut. Its long side lies on the slant,
    // so no ground shows between the two.
    const QPainterPath corner = Outline({{r.right() - fold, r.top()},
                                         {r.right() - fold, r.top() + fold},
                                         {r.right(), r.top() + fold}});
    p.setBrush(Rgb(190, 200, 215));
    p.drawPath(corner);
}

// A pencil lying from lower left (tip) to upper right.
void DrawPencil(QPainter &p, const QPointF &tip, qreal length, qreal width, qreal angleDegrees)
{
    // From here on the tip is the origin and the pencil lies along the x axis. The matching
    // restore() gives the caller back its coordinates, pen and brush.
    p.save();
    p.translate(tip);
    // Positive angles turn clockwise in Qt because y points down, so the minus sign is what makes
    // the pencil rise to the right.
    p.rotate(-angleDegrees);
    const qreal half = width / 2;
    // Cone and eraser are sized from the width and the body gets the rest, length minus 2.4
    // widths. For a length of 46 and a width of 9.5 that is 46 - 22.8 = 23.2 units; a length below
    // 2.4 widths would leave no body.
    const qreal point = width * 1.3;
    const qreal eraser = width * 1.1;
    // Shadow of the whole pencil.
    const QPainterPath whole
        = Outline({{0, 0}, {point, -half}, {length, -half}, {length, half}, {point, half}});
    // The offset is measured in the turned coordinates too, so at 45 degrees the shadow falls to
    // the right of the pencil and not below it.
    Shadow(p, whole, 1.2);
    // Body.
    QLinearGradient body(QPointF(0, -half), QPointF(0, half));
    body.setColorAt(0.0, Rgb(255, 224, 90));
    body.setColorAt(0.5, Rgb(250, 190, 30));
    body.setColorAt(1.0, Rgb(200, 135, 10));
    p.setPen(QPen(Rgb(120, 80, 10), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(body);
    p.drawRect(QRectF(point, -half, length - point - eraser, width));
    // Eraser and its band.
    p.setBrush(Rgb(240, 120, 140));
    p.setPen(QPen(Rgb(150, 60, 75), 1.0));
    p.drawRoundedRect(QRectF(length - eraser, -half, eraser, width), 1.5, 1.5);
    p.setBrush(Rgb(190, 190, 200));
    p.setPen(QPen(Rgb(100, 100, 115), 1.0));
    // The band lies over the last half width of the body and ends where the eraser begins.
    p.drawRect(QRectF(length - eraser - width * 0.5, -half, width * 0.5, width));
    // Sharpened wood and lead.
    const QPainterPath wood = Outline({{0, 0}, {point, -half}, {point, half}});
    p.setBrush(Rgb(238, 200, 150));
    p.setPen(QPen(Rgb(140, 100, 60), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wood);
    // Shrinks the cone by 0.4 in both directions, so the edges of the lead lie on the edges of the
    // wood.
    const QPainterPath lead
        = Outline({{0, 0}, {point * 0.4, -half * 0.4}, {point * 0.4, half * 0.4}});
    p.setBrush(Rgb(50, 50, 60));
    p.setPen(Qt::NoPen);
    p.drawPath(lead);
    p.restore();
}

// A trophy cup whose bowl spans the given width, standing on the given base line.
void DrawTrophy(QPainter &p, qreal centreX, qreal top, qreal width, qreal baseY, qreal outline)
{
    const QColor gold = Rgb(245, 190, 30);
    const qreal half = width / 2;
    // The parts are sized from the width, so baseY has to leave room for bowl, stem and foot. With
    // top 22, width 34 and base 78 the bowl ends at 54.3 and the foot starts at 68.5, with the
    // stem between them.
    const qreal bowlBottom = top + width * 0.95;
    // Handles behind the bowl.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold.darker(150), width * 0.11, Qt::SolidLine, Qt::RoundCap));
    // drawArc() counts in sixteenths of a degree, counter-clockwise from three o'clock. Both
    // handles start at the top, 90 degrees; +180 runs down the left side and -180 down the right.
    p.drawArc(QRectF(centreX - half - width * 0.22, top + width * 0.08, width * 0.5, width * 0.48),
              90 * 16, 180 * 16);
    p.drawArc(QRectF(centreX + half - width * 0.28, top + width * 0.08, width * 0.5, width * 0.48),
              90 * 16, -180 * 16);

    QPainterPath bowl;
    bowl.moveTo(centreX - half, top);
    bowl.lineTo(centreX + half, top);
    // The two curves mirror each other about centreX; change their control points in pairs.
    bowl.cubicTo(centreX + half, top + width * 0.75, centreX + width * 0.2, bowlBottom, centreX,
                 bowlBottom);
    bowl.cubicTo(centreX - width * 0.2, bowlBottom, centreX - half, top + width * 0.75,
                 centreX - half, top);
    bowl.closeSubpath();

    // The stem starts a little inside the bowl and is drawn before it, so the bowl hides the
    // joint.
    const qreal stemTop = bowlBottom - width * 0.05;
    const qreal footTop = baseY - width * 0.28;
    const QPainterPath stem = Outline({{centreX - width * 0.08, stemTop},
                                       {centreX + width * 0.08, stemTop},
                                       {centreX + width * 0.14, footTop},
                                       {centreX - width * 0.14, footTop}});
    QPainterPath foot = Rounded(
        QRectF(centreX - width * 0.38, footTop, width * 0.76, baseY - footTop), width * 0.05);

    // Runs across the cup at fixed x positions and serves both stem and bowl, so the bright stripe
    // lines up through the two.
    QLinearGradient metal(QPointF(centreX - half, 0), QPointF(centreX + half, 0));
    metal.setColorAt(0.0, gold.darker(125));
    metal.setColorAt(0.35, gold.lighter(150));
    metal.setColorAt(0.6, gold);
    metal.setColorAt(1.0, gold.darker(150));
    p.setPen(QPen(gold.darker(220), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(metal);
    p.drawPath(stem);
    p.drawPath(bowl);
    p.setBrush(Shade(foot.boundingRect(), Rgb(120, 70, 30)));
    p.setPen(QPen(Rgb(60, 30, 10), outline));
    p.drawPath(foot);
    // The rim of the bowl.
    p.setPen(QPen(gold.darker(220), outline));
    p.setBrush(gold.lighter(130));
    // Centred on the flat top edge of the bowl and drawn last, so it hides that edge and the cup
    // looks round and open.
    p.drawEllipse(QRectF(centreX - half, top - width * 0.07, width, width * 0.14));
}

// A five-pointed star.
QPainterPath Star(const QPointF &centre, qreal outer, qreal inner)
{
    QPainterPath path;
    // Ten points, 36 degrees apart, alternate between tips at even i and notches at odd i. The
    // first is at -90 degrees, which is straight up since y points down, and the next tip, i = 2,
    // is at -18.
    for (int i = 0; i < 10; ++i) {
        const qreal radius = (i % 2 == 0) ? outer : inner;
        const qreal angle = qDegreesToRadians(-90.0 + i * 36.0);
        const QPointF point(centre.x() + radius * qCos(angle), centre.y() + radius * qSin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// Rows of a standings table in the board's own colours: the greens of the
// first three places, then the two alternating schemes.
void DrawStandingRows(QPainter &p, const QRectF &area, int rows, bool withPositions)
{
    static const QColor fills[]
        = {Rgb(0, 255, 0), Rgb(0, 128, 0), Rgb(0, 64, 0), Rgb(128, 64, 0), Rgb(192, 64, 0)};
    // Gaps lie between rows and not around them. Four rows in a height of 20 give gaps of 1.2 and
    // rows of (20 - 3.6) / 4 = 4.1 units, so the last row ends at the bottom of the area.
    const qreal gap = area.height() * 0.06;
    const qreal rowHeight = (area.height() - gap * (rows - 1)) / rows;
    for (int i = 0; i < rows; ++i) {
        const qreal y = area.top() + i * (rowHeight + gap);
        // A sixth row would start again with the first green.
        const QColor fill = fills[i % 5];
        p.setPen(Qt::NoPen);
        if (withPositions) {
            const qreal cell = rowHeight * 1.3;
            p.setBrush(fill);
            p.drawRect(QRectF(area.left(), y, cell, rowHeight));
            p.setBrush(fill.darker(115));
            p.drawRect(QRectF(area.left() + cell + gap, y, area.width() - cell - gap, rowHeight));
            // The pale bar stands for the team's name and gets shorter from row to row, from 0.55
            // of the width in the first to 0.31 in the fourth. The factor falls below zero in an
            // eighth row, so use at most seven rows with positions.
            p.setBrush(Rgb(255, 255, 128, 220));
            p.drawRect(QRectF(area.left() + cell + gap * 2, y + rowHeight * 0.35,
                              (area.width() - cell) * (0.55 - 0.08 * i), rowHeight * 0.3));
        } else {
            p.setBrush(fill);
            p.drawRect(QRectF(area.left(), y, area.width(), rowHeight));
        }
    }
}

// A window with a blue title bar; returns its client area.
QRectF DrawWindow(QPainter &p, const QRectF &r)
{
    const QPainterPath frame = Rounded(r, 2.5);
    Shadow(p, frame);
    p.setPen(QPen(Rgb(40, 60, 100), 1.2));
    p.setBrush(Rgb(245, 247, 250));
    p.drawPath(frame);
    QPainterPath title;
    title.addRoundedRect(QRectF(r.left(), r.top(), r.width(), 8), 2.5, 2.5);
    title.addRect(QRectF(r.left(), r.top() + 4, r.width(), 4));
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(title.boundingRect(), Rgb(50, 110, 200)));
    p.drawPath(title.simplified());
    p.setPen(QPen(Rgb(40, 60, 100), 1.2));
    p.setBrush(Qt::NoBrush);
    // Draws the frame a second time without a fill, because the title bar has covered its upper
    // edge.
    p.drawPath(frame);
    p.setBrush(Rgb(240, 90, 80));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(r.right() - 4.5, r.top() + 4), 1.8, 1.8);
    // Leaves 3 units free at the sides and the bottom, and 11 at the top for the 8 of the title
    // bar and 3 below it. A window at (3, 5) of 38 by 34 units returns (6, 16) with 32 by 20.
    return QRectF(r.left() + 3, r.top() + 11, r.width() - 6, r.height() - 14);
}

// A screen on a stand, as the board is shown to the room; returns its picture area.
QRectF DrawScreen(QPainter &p)
{
    // The stand begins at 37, one unit above the lower edge of the body, and is drawn first, so
    // the body hides the joint.
    const QPainterPath stand = Outline({{20, 37}, {28, 37}, {31, 43}, {17, 43}});
    FillShape(p, stand, Rgb(110, 115, 125), 1.0);
    FillShape(p, Rounded(QRectF(12, 41.5, 24, 3), 1.5), Rgb(90, 95, 105), 1.0);
    const QPainterPath body = Rounded(QRectF(2, 6, 44, 32), 3);
    Shadow(p, body);
    FillShape(p, body, Rgb(60, 64, 72), 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(0, 0, 0));
    p.drawRect(QRectF(5, 9, 38, 26));
    // Has to stay equal to the rectangle painted black above, since callers lay out their picture
    // by it.
    return QRectF(5, 9, 38, 26);
}

void DrawMagnifier(QPainter &p, const QPointF &centre, qreal radius)
{
    // With y pointing down, 45 degrees leads to the lower right. For radius 7 at (33, 32) the
    // handle runs from about (38, 37) to (44.6, 43.6), and its round end still fits into 48 units.
    const qreal angle = qDegreesToRadians(45.0);
    const QPointF handleStart(centre.x() + radius * qCos(angle), centre.y() + radius * qSin(angle));
    const QPointF handleEnd(handleStart.x() + radius * 0.95, handleStart.y() + radius * 0.95);
    p.setPen(QPen(Rgb(0, 0, 0, 70), radius * 0.55, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(handleStart + QPointF(1.2, 1.2), handleEnd + QPointF(1.2, 1.2));
    p.setPen(QPen(Rgb(70, 40, 20), radius * 0.55, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(handleStart, handleEnd);
    p.setPen(QPen(Rgb(150, 90, 50), radius * 0.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(handleStart + QPointF(radius * 0.2, radius * 0.2),
               handleEnd - QPointF(radius * 0.1, radius * 0.1));
    QRadialGradient glass(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.2);
    // The glass is translucent, so the table behind it stays visible. It is painted after the
    // handle and covers the handle's inner end.
    glass.setColorAt(0.0, Rgb(255, 255, 255, 220));
    glass.setColorAt(1.0, Rgb(150, 200, 240, 160));
    p.setBrush(glass);
    p.setPen(QPen(Rgb(60, 60, 70), radius * 0.28));
    p.drawEllipse(centre, radius, radius);
}

// ---------------------------------------------------------------------------
// Main window pictures

void DrawRoundSetup(QPainter &p)
{
    DrawSheet(p, QRectF(8, 3, 32, 41), 8);
    static const QColor bullets[] = {Rgb(40, 120, 230), Rgb(40, 170, 70), Rgb(240, 140, 20)};
    for (int i = 0; i < 3; ++i) {
        // Bullets sit at 15, 25 and 35. The figures further down repeat this formula, so change
        // both together.
        const qreal y = 15 + i * 10;
        FillShape(p, Circle({16, y}, 3.6), bullets[i], 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(Rgb(110, 125, 150));
        p.drawRoundedRect(QRectF(22, y - 1.6, 13, 3.2), 1.6, 1.6);
    }
    // The round numbers, one figure per bullet.
    p.setPen(Qt::NoPen);
    // Set here and not inside the loop, since drawing the paths leaves pen and brush as they are.
    p.setBrush(Qt::white);
    for (int i = 0; i < 3; ++i)
        p.drawPath(Lettering(QString::number(i + 1), {16, 15.0 + i * 10}, 4.6));
}

void DrawPerson(QPainter &p, const QPointF &headCentre, qreal scale, const QColor &colour)
{
    QPainterPath body;
    // All measures grow with the scale around the centre of the head. At scale 1.05 with the head
    // at y 20, the body reaches from about 25.8 to 40 and is about 23 units wide.
    const qreal w = 11 * scale;
    const qreal top = headCentre.y() + 5.5 * scale;
    const qreal bottom = headCentre.y() + 19 * scale;
    body.moveTo(headCentre.x() - w, bottom);
    body.cubicTo(headCentre.x() - w, top, headCentre.x() - w * 0.4, top, headCentre.x(), top);
    body.cubicTo(headCentre.x() + w * 0.4, top, headCentre.x() + w, top, headCentre.x() + w,
                 bottom);
    body.closeSubpath();
    FillShape(p, body, colour, 1.1);
    // The head reaches 5.4 scaled units down and the body begins at 5.5, so the two meet at their
    // outlines.
    FillShape(p, Circle(headCentre, 5.4 * scale), Rgb(250, 200, 160), 1.1);
}

void DrawTeamSetup(QPainter &p)
{
    QPainterPath group;
    group.addEllipse(QRectF(3, 36, 42, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(0, 0, 0, 45));
    p.drawPath(group);
    // Painted from back to front: the two at the sides come first, then the larger one in the
    // middle, which overlaps both.
    DrawPerson(p, {12, 16}, 0.85, Rgb(40, 150, 70));
    DrawPerson(p, {36, 16}, 0.85, Rgb(200, 60, 60));
    DrawPerson(p, {24, 20}, 1.05, Rgb(40, 110, 220));
}

void DrawResultsEntry(QPainter &p)
{
    DrawSheet(p, QRectF(5, 3, 30, 40), 7);
    // A score column: a line per team with its score box.
    for (int i = 0; i < 4; ++i) {
        // Lines start at 12, 20, 28 and 36. A box begins 1.5 units higher and is twice as tall as
        // the line, so both share the same middle.
        const qreal y = 12 + i * 8;
        p.setPen(Qt::NoPen);
        p.setBrush(Rgb(120, 135, 160));
        p.drawRoundedRect(QRectF(9, y, 12, 3), 1.5, 1.5);
        p.setBrush(i < 2 ? Rgb(40, 170, 70) : Rgb(255, 255, 255));
        p.setPen(QPen(Rgb(90, 105, 130), 0.9));
        p.drawRect(QRectF(24, y - 1.5, 7, 6));
    }
    // Drawn last, with its tip at (27, 34) between the third and fourth boxes, so that it lies
    // over the sheet.
    DrawPencil(p, {27, 34}, 28, 6.5, 50);
}

void DrawViewResults(QPainter &p)
{
    const QRectF client = DrawWindow(p, QRectF(3, 5, 38, 34));
    DrawStandingRows(p, client, 4, true);
    // Comes last, since it has to lie over the lower right of the table.
    DrawMagnifier(p, {33, 32}, 7);
}

void DrawDisplayRound(QPainter &p)
{
    const QRectF screen = DrawScreen(p);
    // The heading, then the standings of one round.
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(255, 255, 128));
    p.drawRect(QRectF(screen.center().x() - 9, screen.top() + 2.5, 18, 2.5));
    // Keeps 8 units free at the top for the heading bar, which takes up 2.5 to 5 of them. The rows
    // are left with 32 by 15.5 units.
    DrawStandingRows(p, screen.adjusted(3, 8, -3, -2.5), 4, true);
}

void DrawViewRankery(QPainter &p)
{
    const QRectF client = DrawWindow(p, QRectF(3, 5, 38, 34));
    DrawStandingRows(p, client, 4, true);
    // The foot stands at 45, below the window's lower edge at 39, so the cup appears in front of
    // the window.
    DrawTrophy(p, 34, 26, 12, 45, 1.0);
}

void DrawDisplayRankery(QPainter &p)
{
    const QRectF screen = DrawScreen(p);
    // Fades to the black of the screen within 20 units. The sides are 19 units from the centre and
    // the corners 23, so the glow ends without a visible border.
    QRadialGradient glow(screen.center(), 20);
    glow.setColorAt(0.0, Rgb(80, 60, 0));
    glow.setColorAt(1.0, Rgb(0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRect(screen);
    DrawTrophy(p, 24, 14, 13, 33, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(255, 255, 160));
    p.drawPath(Star({10, 15}, 2.6, 1.1));
    p.drawPath(Star({38, 14}, 2.2, 0.9));
    p.drawPath(Star({37, 28}, 1.8, 0.8));
    p.drawPath(Star({11, 29}, 1.8, 0.8));
}

QPainterPath Gear(const QPointF &centre, qreal outer, qreal inner, qreal hole, int teeth)
{
    QPainterPath path;
    // Each tooth takes one step of the circle. With 9 teeth a step is 40 degrees: tooth 0 leaves
    // the inner radius at -10, is at the outer from -6 to 6, and is back on the inner at 10.
    const qreal step = 360.0 / teeth;
    for (int i = 0; i < teeth; ++i) {
        const qreal a = i * step;
        const qreal points[][2] = {{a - step * 0.25, inner},
                                   {a - step * 0.15, outer},
                                   {a + step * 0.15, outer},
                                   {a + step * 0.25, inner}};
        for (const auto &pt : points) {
            const qreal rad = qDegreesToRadians(pt[0]);
            const QPointF point(centre.x() + pt[1] * qCos(rad), centre.y() + pt[1] * qSin(rad));
            // Comparing addresses finds the first point of the first tooth. This works because pt
            // is a reference into the array; a copy would not match.
            if (i == 0 && &pt == &points[0])
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        // With 9 teeth this is 30 degrees, the very spot where the next tooth begins at 40 - 10.
        // The stretch between two teeth is therefore a straight line.
        const qreal next = qDegreesToRadians(a + step * 0.75);
        path.lineTo(centre.x() + inner * qCos(next), centre.y() + inner * qSin(next));
    }
    path.closeSubpath();
    path.addEllipse(centre, hole, hole);
    // The hole is a circle inside the outline, and odd-even filling keeps it open in both the gear
    // and its shadow.
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

void DrawConfiguration(QPainter &p)
{
    const QPainterPath big = Gear({20, 21}, 17, 13, 5.5, 9);
    Shadow(p, big);
    FillShape(p, big, Rgb(140, 150, 165), 1.2);
    p.setPen(QPen(Rgb(90, 100, 115), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(20, 21), 9.5, 9.5);
    // Comes after the big gear, so that its shadow falls on that one.
    const QPainterPath small = Gear({36, 36}, 10, 7.6, 3.2, 7);
    Shadow(p, small);
    FillShape(p, small, Rgb(240, 160, 40), 1.1);
}

void DrawExit(QPainter &p)
{
    Disc(p, Rgb(210, 40, 40));
    // The power sign: a ring open at the top with a bar through the gap.
    QPainterPathStroker stroker;
    stroker.setWidth(4.2);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath arc;
    // Starts at 118 degrees and turns 304 counter-clockwise to 422, which is 62. The gap of 56
    // degrees is therefore centred on 90, the top, where the bar goes.
    arc.arcMoveTo(QRectF(13, 14, 22, 22), 118);
    arc.arcTo(QRectF(13, 14, 22, 22), 118, 304);
    QPainterPath bar;
    bar.moveTo(24, 10);
    bar.lineTo(24, 23);
    // Strokes are turned into areas and merged, so that Glyph can fill the sign and draw one rim
    // around the whole of it.
    QPainterPath glyph = stroker.createStroke(arc).united(stroker.createStroke(bar));
    Glyph(p, glyph, Rgb(120, 10, 10));
}

// ---------------------------------------------------------------------------
// Set-up window pictures

QPainterPath PlusGlyph(qreal arm, qreal thickness)
{
    QPainterPath plus;
    // The arm is measured from the centre to the end, so an arm of 12 gives a plus 24 units across
    // on a disc of 40.
    plus.addRoundedRect(QRectF(24 - arm, 24 - thickness / 2, arm * 2, thickness), 1.2, 1.2);
    plus.addRoundedRect(QRectF(24 - thickness / 2, 24 - arm, thickness, arm * 2), 1.2, 1.2);
    plus.setFillRule(Qt::WindingFill); // the crossing is filled, not a hole
    // Removes the edges inside the crossing, which the rim drawn by Glyph would otherwise show.
    return plus.simplified();
}

void DrawAdd(QPainter &p)
{
    Disc(p, Rgb(40, 170, 60));
    Glyph(p, PlusGlyph(12, 6.5), Rgb(10, 90, 20));
}

void DrawEdit(QPainter &p)
{
    // A text line being written, then the pencil writing it.
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(40, 110, 220));
    p.drawRoundedRect(QRectF(3, 40, 18, 3.5), 1.7, 1.7);
    // The tip rests on the upper edge of the line at (5, 40). At 45 degrees a length of 46 covers
    // 32.5 units each way, so the other end is near (37.5, 7.5).
    DrawPencil(p, {5, 40}, 46, 9.5, 45);
}

void DrawDelete(QPainter &p)
{
    Disc(p, Rgb(215, 45, 45));
    QTransform turn;
    // The last call acts first: the plus moves to the origin, turns there by 45 degrees into a
    // cross, and moves back. Turned without these moves it would swing around the corner of the
    // picture.
    turn.translate(24, 24);
    turn.rotate(45);
    turn.translate(-24, -24);
    Glyph(p, turn.map(PlusGlyph(12, 6.5)), Rgb(120, 10, 10));
}

QPainterPath ArrowGlyph(bool up)
{
    const QPainterPath arrow
        = Outline({{24, 9}, {37, 23}, {28.5, 23}, {28.5, 37}, {19.5, 37}, {19.5, 23}, {11, 23}});
    if (up)
        return arrow;
    QTransform flip;
    // The mirroring acts before the shift, so y becomes 48 - y and the tip goes from 9 to 39. The
    // one set of points thus serves both directions.
    flip.translate(0, 48);
    flip.scale(1, -1);
    return flip.map(arrow);
}

void DrawUp(QPainter &p)
{
    Disc(p, Rgb(40, 110, 220));
    Glyph(p, ArrowGlyph(true), Rgb(10, 40, 110));
}

void DrawDown(QPainter &p)
{
    Disc(p, Rgb(40, 110, 220));
    Glyph(p, ArrowGlyph(false), Rgb(10, 40, 110));
}

// ---------------------------------------------------------------------------
// Settings window pictures

void DrawSave(QPainter &p)
{
    const QPainterPath body = Outline({{5, 5}, {37, 5}, {43, 11}, {43, 43}, {5, 43}});
    Shadow(p, body);
    FillShape(p, body, Rgb(40, 90, 190), 1.3);
    // The metal shutter with its window.
    FillShape(p, QPainterPath(Rounded(QRectF(13, 5, 20, 13), 1)), Rgb(190, 195, 205), 1.0);
    // FillShape has left its outline pen set, which would otherwise draw a border around the slot.
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(40, 90, 190).darker(130));
    p.drawRect(QRectF(26, 7.5, 4.5, 8));
    // The label.
    p.setBrush(Rgb(250, 250, 245));
    p.setPen(QPen(Rgb(20, 50, 120), 1.0));
    p.drawRoundedRect(QRectF(10, 24, 28, 17), 1.5, 1.5);
    p.setPen(QPen(Rgb(200, 60, 60), 1.2));
    p.drawLine(QPointF(13, 28.5), QPointF(35, 28.5));
    p.setPen(QPen(Rgb(150, 160, 180), 1.0));
    p.drawLine(QPointF(13, 32.5), QPointF(35, 32.5));
    p.drawLine(QPointF(13, 36.5), QPointF(35, 36.5));
}

void DrawClose(QPainter &p)
{
    // A door frame with the door swung open and an arrow going out.
    const QPainterPath frame = Rounded(QRectF(6, 4, 24, 40), 1.5);
    Shadow(p, frame);
    FillShape(p, frame, Rgb(230, 225, 210), 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(40, 40, 50));
    p.drawRect(QRectF(9, 7, 18, 37));
    // The hinge side fills the left edge of the opening from 7 to 44. The free side runs lower,
    // from 11 to 47, past the foot of the frame, which makes the door seem to swing towards the
    // viewer.
    const QPainterPath door = Outline({{9, 7}, {21, 11}, {21, 47}, {9, 44}});
    FillShape(p, door, Rgb(160, 95, 45), 1.1);
    FillShape(p, Circle({18.5, 28}, 1.4), Rgb(240, 200, 60), 0.6);
    const QPainterPath arrow
        = Outline({{46, 25}, {36, 15}, {36, 21}, {25, 21}, {25, 29}, {36, 29}, {36, 35}});
    Shadow(p, arrow, 1.0);
    FillShape(p, arrow, Rgb(40, 170, 60), 1.1);
}

void DrawReset(QPainter &p)
{
    // A database drum ...
    const QColor drum = Rgb(120, 140, 170);
    QPainterPath body;
    body.moveTo(6, 10);
    body.lineTo(6, 36);
    // Runs from the foot of the left side, at 180 degrees, counter-clockwise through the bottom to
    // (36, 36), where the right side goes up again.
    body.arcTo(QRectF(6, 31, 30, 10), 180, 180);
    body.lineTo(36, 10);
    body.closeSubpath();
    Shadow(p, body);
    QLinearGradient side(QPointF(6, 0), QPointF(36, 0));
    side.setColorAt(0.0, drum.darker(120));
    side.setColorAt(0.4, drum.lighter(140));
    side.setColorAt(1.0, drum.darker(150));
    p.setBrush(side);
    p.setPen(QPen(drum.darker(200), 1.2));
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(6, 14, 30, 10), 180 * 16, 180 * 16);
    p.drawArc(QRectF(6, 22.5, 30, 10), 180 * 16, 180 * 16);
    // The lid is centred on the straight top edge of the body at y 10 and drawn after it, so that
    // edge disappears.
    p.setBrush(drum.lighter(150));
    p.drawEllipse(QRectF(6, 5, 30, 10));
    // ... being wiped back to empty: a red turning arrow in front of it.
    QPainterPath arc;
    arc.arcMoveTo(QRectF(22, 22, 20, 20), 110);
    // Turns from 110 degrees, a little left of the top, counter-clockwise to 360 at the right, and
    // leaves the upper right open.
    arc.arcTo(QRectF(22, 22, 20, 20), 110, 250);
    QPainterPathStroker stroker;
    stroker.setWidth(4.5);
    stroker.setCapStyle(Qt::FlatCap);
    QPainterPath arrow = stroker.createStroke(arc);
    // The head at the arc's start, pointing along the turn.
    const QPointF start = arc.pointAtPercent(0);
    const QPainterPath head = Outline(
        {start + QPointF(-6.5, -2.5), start + QPointF(4.5, -4.5), start + QPointF(1.5, 5.5)});
    arrow = arrow.united(head);
    Shadow(p, arrow, 1.0);
    FillShape(p, arrow, Rgb(220, 50, 40), 1.1);
}

void DrawAbout(QPainter &p)
{
    Disc(p, Rgb(40, 110, 220));
    QPainterPath glyph;
    glyph.addEllipse(QPointF(24, 14.5), 3.6, 3.6);
    // Begins at 20.5 while the dot ends at 18.1, so the two parts stay apart and each gets its own
    // rim.
    glyph.addRoundedRect(QRectF(20.5, 20.5, 7, 17), 2, 2);
    Glyph(p, glyph.simplified(), Rgb(10, 40, 110));
}

// ---------------------------------------------------------------------------
// Small and large pictures

void DrawTick(QPainter &p)
{
    // Laid out for a square of 16 units, not 48. The same line is drawn twice, 4.2 wide in dark
    // green and then 2.4 in light green, which leaves a dark edge of 0.9 on each side.
    QPainterPath tick;
    tick.moveTo(2.6, 8.6);
    tick.lineTo(6.3, 12.3);
    tick.lineTo(13.4, 3.6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Rgb(0, 90, 20), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(Rgb(40, 190, 60), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
}

void DrawProgram(QPainter &p)
{
    // Spotlight behind the podium.
    QRadialGradient light(QPointF(64, 60), 62);
    light.setColorAt(0.0, Rgb(255, 240, 170, 200));
    light.setColorAt(0.7, Rgb(255, 220, 120, 60));
    // The outer colour keeps its hue and drops to alpha 0, so the light runs out on the
    // transparent ground without a rim.
    light.setColorAt(1.0, Rgb(255, 220, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(QPointF(64, 60), 62, 62);

    struct Step
    {
        QRectF rect;
        QColor colour;
        QString place;
    };
    // The first place comes last because its block overlaps each neighbour by 2 units and has to
    // lie in front.
    const Step steps[] = {
        {QRectF(6, 90, 40, 34), Rgb(180, 185, 195), QStringLiteral("2")},
        {QRectF(82, 98, 40, 26), Rgb(200, 120, 60), QStringLiteral("3")},
        {QRectF(44, 78, 40, 46), Rgb(235, 180, 30), QStringLiteral("1")},
    };
    for (const Step &step : steps) {
        const QPainterPath block = Rounded(step.rect, 3);
        Shadow(p, block, 2.5);
        FillShape(p, block, step.colour, 2.0);
        // Figures pressed into the block: a light edge below a dark face.
        const QPainterPath figure
            = Lettering(step.place, {step.rect.center().x(), step.rect.top() + 15}, 18);
        p.setPen(Qt::NoPen);
        p.setBrush(step.colour.lighter(150));
        // The light copy is shifted down and right and the dark one is painted over it, so the
        // light one remains as a thin edge.
        p.drawPath(figure.translated(0.8, 1.2));
        p.setBrush(step.colour.darker(200));
        p.drawPath(figure);
    }
    // The base at 78 is the top of the middle block, so the cup stands on it. Move both together.
    DrawTrophy(p, 64, 22, 34, 78, 2.0);
    p.setPen(QPen(Rgb(160, 90, 0), 1.2));
    p.setBrush(Rgb(255, 250, 220));
    p.drawPath(Star({64, 36}, 8.5, 3.6));
    // Sparkles.
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(255, 200, 40));
    p.drawPath(Star({22, 40}, 7, 2.2));
    p.drawPath(Star({108, 30}, 8, 2.5));
    p.setBrush(Rgb(80, 170, 255));
    p.drawPath(Star({100, 68}, 5, 1.8));
    p.setBrush(Rgb(240, 80, 120));
    p.drawPath(Star({26, 70}, 5, 1.8));
}

void DrawDecoration(QPainter &p)
{
    // A painter's palette: the board's colours are chosen here.
    QPainterPath palette;
    palette.moveTo(80, 14);
    palette.cubicTo(130, 12, 156, 50, 152, 90);
    palette.cubicTo(148, 132, 104, 150, 70, 146);
    palette.cubicTo(36, 142, 8, 118, 8, 84);
    palette.cubicTo(8, 66, 24, 62, 38, 70);
    palette.cubicTo(50, 78, 62, 72, 58, 60);
    palette.cubicTo(54, 48, 40, 46, 36, 36);
    palette.cubicTo(34, 22, 56, 14, 80, 14);
    palette.closeSubpath();
    palette.addEllipse(QPointF(38, 104), 11, 9);
    // The ellipse added last becomes the thumb hole through odd-even filling, and the shadow,
    // drawn from the same path, has it as well.
    palette.setFillRule(Qt::OddEvenFill);
    Shadow(p, palette, 4);
    QLinearGradient wood(QPointF(20, 20), QPointF(140, 140));
    wood.setColorAt(0.0, Rgb(235, 195, 140));
    wood.setColorAt(1.0, Rgb(185, 130, 75));
    p.setBrush(wood);
    p.setPen(QPen(Rgb(110, 70, 35), 2.5));
    p.drawPath(palette);

    struct Blob
    {
        QPointF centre;
        QColor colour;
    };
    const Blob blobs[] = {
        {{82, 36}, Rgb(230, 40, 40)},   {{114, 42}, Rgb(250, 200, 30)},
        {{134, 72}, Rgb(40, 180, 60)},  {{128, 106}, Rgb(40, 110, 230)},
        {{98, 126}, Rgb(150, 60, 200)}, {{66, 124}, Rgb(250, 250, 250)},
        {{96, 66}, Rgb(250, 130, 20)},
    };
    for (const Blob &blob : blobs) {
        QPainterPath paint;
        paint.addEllipse(blob.centre, 12, 10.5);
        p.setPen(QPen(blob.colour.darker(170), 1.5));
        // The bright spot is 4 units up and left of the middle of the blob, which makes the paint
        // look raised.
        QRadialGradient shine(blob.centre - QPointF(4, 4), 14);
        shine.setColorAt(0.0, blob.colour.lighter(160));
        shine.setColorAt(0.5, blob.colour);
        shine.setColorAt(1.0, blob.colour.darker(130));
        p.setBrush(shine);
        p.drawPath(paint);
    }

    // The brush lying across the palette.
    p.save();
    // From here the end of the handle is the origin and the brush lies along the x axis. The 132
    // units shrink to about 92 and rise at 40 degrees, so the tip of the bristles ends near (83,
    // 89).
    p.translate(12, 148);
    p.rotate(-40);
    p.scale(0.7, 0.7);
    p.setPen(QPen(Rgb(60, 30, 10), 1.5));
    p.setBrush(Shade(QRectF(0, -5, 90, 10), Rgb(180, 40, 40)));
    p.drawRoundedRect(QRectF(0, -4.5, 88, 9), 4.5, 4.5);
    // Starts at 86, two units before the handle ends, and so covers the handle's round end.
    p.setBrush(Shade(QRectF(86, -6, 20, 12), Rgb(200, 200, 210)));
    p.setPen(QPen(Rgb(90, 90, 100), 1.5));
    p.drawRect(QRectF(86, -6, 20, 12));
    QPainterPath bristles;
    bristles.moveTo(106, -6);
    bristles.cubicTo(118, -7, 126, -2, 132, 0);
    bristles.cubicTo(126, 2, 118, 7, 106, 6);
    bristles.closeSubpath();
    p.setBrush(Rgb(40, 110, 230));
    p.setPen(QPen(Rgb(20, 50, 120), 1.5));
    p.drawPath(bristles);
    p.restore();
}

// ---------------------------------------------------------------------------
// The Joker: a jester's head on a playing-card ground. It is stretched over the
// end of a board line, so it fills its whole square (a bitmap has no
// transparency) and is drawn with bold shapes that still read at 40 pixels.

void DrawJoker(QPainter &p)
{
    // Ground and border.
    QRadialGradient ground(QPointF(128, 110), 170);
    ground.setColorAt(0.0, Rgb(120, 50, 170));
    ground.setColorAt(1.0, Rgb(45, 10, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    // Covers the whole square, so nothing of the black that Render starts with remains.
    p.drawRect(QRectF(0, 0, 256, 256));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Rgb(245, 190, 30), 10));
    // A pen 10 units wide reaches 5 to each side of its line, so an inset of 5 makes the border
    // fill the outermost 10 units exactly.
    p.drawRect(QRectF(5, 5, 246, 246));
    p.setPen(QPen(Rgb(130, 80, 0), 2));
    p.drawRect(QRectF(12, 12, 232, 232));

    const QPen outline(Rgb(30, 10, 40), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Face.
    const QRectF face(74, 128, 108, 112);
    QRadialGradient skin(QPointF(112, 165), 80);
    skin.setColorAt(0.0, Rgb(255, 250, 245));
    skin.setColorAt(1.0, Rgb(235, 215, 200));
    p.setPen(outline);
    p.setBrush(skin);
    p.drawEllipse(face);
    // Closed, laughing eyes.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Rgb(30, 10, 40), 7, Qt::SolidLine, Qt::RoundCap));
    // Draws the upper part of the ellipse, from 20 to 160 degrees, so the eye arches upwards.
    p.drawArc(QRectF(94, 170, 24, 18), 20 * 16, 140 * 16);
    p.drawArc(QRectF(138, 170, 24, 18), 20 * 16, 140 * 16);
    // Grin.
    QPainterPath grin;
    grin.moveTo(100, 202);
    // Two curves between the same corners. The lower one sags to 219 in the middle and the upper
    // one to 208, and the 11 units between them are the open mouth.
    grin.quadTo(128, 236, 156, 202);
    grin.quadTo(128, 214, 100, 202);
    grin.closeSubpath();
    p.setPen(QPen(Rgb(30, 10, 40), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Rgb(200, 30, 50));
    p.drawPath(grin);
    // Cheeks and nose.
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(240, 110, 130, 150));
    p.drawEllipse(QPointF(92, 200), 10, 7);
    p.drawEllipse(QPointF(164, 200), 10, 7);
    p.setPen(QPen(Rgb(120, 0, 20), 3));
    QRadialGradient nose(QPointF(124, 190), 12);
    nose.setColorAt(0.0, Rgb(255, 120, 120));
    nose.setColorAt(1.0, Rgb(210, 20, 30));
    p.setBrush(nose);
    p.drawEllipse(QPointF(128, 194), 9, 9);

    // The cap's three points, each ending in a bell.
    const QColor red = Rgb(225, 35, 45);
    const QColor green = Rgb(30, 175, 70);
    QPainterPath left;
    left.moveTo(118, 136);
    left.cubicTo(100, 80, 60, 50, 30, 96);
    left.cubicTo(54, 90, 64, 112, 62, 150);
    left.closeSubpath();
    // Mirrors the left point about x = 128: every x is 256 minus its counterpart, such as 118 and
    // 138. Change both together.
    QPainterPath right;
    right.moveTo(138, 136);
    right.cubicTo(156, 80, 196, 50, 226, 96);
    right.cubicTo(202, 90, 192, 112, 194, 150);
    right.closeSubpath();
    QPainterPath middle;
    middle.moveTo(92, 140);
    middle.cubicTo(96, 90, 112, 56, 128, 30);
    middle.cubicTo(144, 56, 160, 90, 164, 140);
    middle.closeSubpath();

    const auto drawPoint = [&](const QPainterPath &path, const QColor &colour) {
        QLinearGradient cloth(path.boundingRect().topLeft(), path.boundingRect().bottomRight());
        cloth.setColorAt(0.0, colour.lighter(140));
        cloth.setColorAt(1.0, colour.darker(130));
        p.setPen(outline);
        p.setBrush(cloth);
        p.drawPath(path);
    };
    // The middle point comes last and lies over the other two. The lower ends of all three are
    // hidden by the band, which is drawn afterwards from 132 to 160.
    drawPoint(left, red);
    drawPoint(right, red);
    drawPoint(middle, green);

    // The band across the brow.
    const QPainterPath band = Rounded(QRectF(56, 132, 144, 28), 12);
    p.setPen(outline);
    p.setBrush(Shade(band.boundingRect(), Rgb(245, 190, 30), 140, 130));
    p.drawPath(band);
    const QColor gems[] = {Rgb(40, 110, 230), Rgb(225, 35, 45), Rgb(40, 110, 230)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(Rgb(30, 10, 40), 3));
        p.setBrush(gems[i]);
        QPainterPath diamond;
        // The centres fall at 92, 128 and 164, evenly spaced around the middle of the picture.
        const QPointF c(92 + i * 36, 146);
        diamond.moveTo(c + QPointF(0, -9));
        diamond.lineTo(c + QPointF(8, 0));
        diamond.lineTo(c + QPointF(0, 9));
        diamond.lineTo(c + QPointF(-8, 0));
        diamond.closeSubpath();
        p.drawPath(diamond);
    }

    // Bells.
    const QPointF bells[] = {{30, 100}, {128, 34}, {226, 100}};
    for (const QPointF &bell : bells) {
        QRadialGradient brass(bell - QPointF(5, 6), 22);
        brass.setColorAt(0.0, Rgb(255, 250, 200));
        brass.setColorAt(0.5, Rgb(250, 200, 40));
        brass.setColorAt(1.0, Rgb(190, 120, 0));
        p.setPen(QPen(Rgb(30, 10, 40), 4));
        p.setBrush(brass);
        p.drawEllipse(bell, 16, 16);
        p.setPen(QPen(Rgb(90, 50, 0), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(bell + QPointF(-6, 5), bell + QPointF(6, 5));
    }
}

const std::vector<PictureDrawing> &Pictures()
{
    // Built at the first call and kept until the program ends, so the reference stays valid. The
    // Joker is not listed because it is saved as an opaque bitmap by WriteJoker.
    static const std::vector<PictureDrawing> pictures = {
        {"RoundSetup", 48, 48, DrawRoundSetup},
        {"TeamSetup", 48, 48, DrawTeamSetup},
        {"ResultsEntry", 48, 48, DrawResultsEntry},
        {"ViewResults", 48, 48, DrawViewResults},
        {"DisplayRound", 48, 48, DrawDisplayRound},
        {"ViewRankery", 48, 48, DrawViewRankery},
        {"DisplayRankery", 48, 48, DrawDisplayRankery},
        {"Configuration", 48, 48, DrawConfiguration},
        {"Exit", 48, 48, DrawExit},
        {"Add", 48, 48, DrawAdd},
        {"Edit", 48, 48, DrawEdit},
        {"Delete", 48, 48, DrawDelete},
        {"Up", 48, 48, DrawUp},
        {"Down", 48, 48, DrawDown},
        {"Save", 48, 48, DrawSave},
        {"Close", 48, 48, DrawClose},
        {"Reset", 48, 48, DrawReset},
        {"About", 48, 48, DrawAbout},
        {"Tick", 16, 16, DrawTick},
        {"Program", 128, 128, DrawProgram},
        {"Decoration", 160, 160, DrawDecoration},
    };
    return pictures;
}

QImage Render(int size, qreal design, const std::function<void(QPainter &)> &draw, bool opaque)
{
    // An opaque picture gets a format without alpha.
    QImage image(size, size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be filled before anything translucent is
    // painted on it.
    image.fill(opaque ? Qt::black : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The drawing is scaled and not the finished image, so outlines stay sharp at any size. The
    // design is a qreal, so the division keeps its fraction: 40 pixels for 256 units give 0.15625.
    painter.scale(size / design, size / design);
    draw(painter);
    // Painting has to be finished before the image is handed to the caller.
    painter.end();
    return image;
}

// The result is the exit code of the program: 0, or 1 at the first failure. Pictures written
// before that failure stay in the folder.
int WritePictures(const QString &folder, int scale)
{
    // mkpath() creates missing parent folders as well and succeeds if the folder is already there.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "makeart: cannot create %s\n", qPrintable(folder));
        return 1;
    }
    for (const PictureDrawing &picture : Pictures()) {
        const QString file
            = QDir(folder).filePath(QString::fromLatin1(picture.name) + QStringLiteral(".png"));
        // With a scale of 2, a picture of 48 is rendered at 96 pixels, while its design size stays
        // 48.
        if (!Render(picture.size * scale, picture.design, picture.draw, false).save(file, "PNG")) {
            std::fprintf(stderr, "makeart: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

int WriteJoker(const QString &file, int size)
{
    // Converted to three bytes per pixel, as an opaque picture has no use for a fourth.
    const QImage joker = Render(size, 256, DrawJoker, true).convertToFormat(QImage::Format_RGB888);
    if (!joker.save(file, "BMP")) {
        std::fprintf(stderr, "makeart: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}

// The program's picture drawn afresh at size, not scaled from another size.
int WriteIcon(const QString &file, int size)
{
    for (const PictureDrawing &picture : Pictures()) {
        // Compares the characters; == would compare the two pointers.
        if (qstrcmp(picture.name, "Program") != 0)
            continue;
        if (!Render(size, picture.design, picture.draw, false).save(file, "PNG")) {
            std::fprintf(stderr, "makeart: cannot write %s\n", qPrintable(file));
            return 1;
        }
        return 0;
    }
    // Reached if no entry of the table is called Program, so renaming that entry makes the icon
    // command fail.
    return 1;
}

// Returns 2, so a wrong command line can be told from a failed write, which gives 1.
int Usage()
{
    std::fprintf(stderr, "usage: makeart pictures <folder> [scale] | makeart joker <file.BMP> "
                         "[size] | makeart icon <file.png> <size>\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing text outlines needs a platform; the build machine has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Loads the platform plugin as it is constructed, so the variable has to be set before this
    // line. A value already set by the caller is kept.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The first argument is the program itself, so a command and its target make three.
    if (args.size() < 3)
        return Usage();
    bool ok = true;
    // 0 stands for no number given. Text such as "2x" makes toInt() clear ok, which leads to the
    // usage message.
    const int number = args.size() > 3 ? args.at(3).toInt(&ok) : 0;
    if (!ok || number < 0)
        return Usage();
    // A 0 typed out counts as if it were left out: the scale becomes 1 here and the Joker's size
    // 256 below.
    if (args.at(1) == QLatin1String("pictures"))
        return WritePictures(args.at(2), number > 0 ? number : 1);
    if (args.at(1) == QLatin1String("joker"))
        return WriteJoker(args.at(2), number > 0 ? number : 256);
    // The icon has no default size, so without a number above 0 it falls through to the usage
    // message, as an unknown command does.
    if (args.at(1) == QLatin1String("icon") && number > 0)
        return WriteIcon(args.at(2), number);
    return Usage();
}
