/*
 * Paints gear pictures and a program icon into in-memory images. For a launcher picture,
 * gearArea() fixes a square in logical pixels, scaled() maps an outline into it, and picture()
 * paints the resulting path and the title panel over the mask colour. The icon takes a separate
 * route with real transparency, so it can have smoothed edges where the pictures cannot.
 */
#include "ui/picture_drawing.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "geometry/gear_outline.h"

namespace gear::pictures {
namespace {

const QColor steel{70, 86, 104};
const QColor steelLight{150, 165, 182};

// The outline's y axis points up and the image's points down, so y is subtracted. With centre (50,
// 50) and scale 4, the point (2, 3) lands at (58, 38).
QPolygonF scaled(const std::vector<geometry::Point>& outline, QPointF centre, double scale)
{
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(outline.size()));
    for (const auto& p : outline) polygon << QPointF(centre.x() + p.x * scale, centre.y() - p.y * scale);
    return polygon;
}

// The gear in the upper part, the title in two lines on a light panel below it; `scale` device
// pixels to a logical pixel.
QImage picture(QSize size, int scale, const QString& title, const QFont& titleFont, const QPainterPath& gear,
               const QRectF& gearArea, bool hub)
{
    // This format has no alpha channel, so whatever is to become transparent must keep exactly the
    // mask colour. A size of 100 by 80 at scale 2 gives 200 by 160 pixels.
    QImage image(size * scale, QImage::Format_RGB32);
    image.fill(maskColour);
    QPainter painter(&image);
    // From here on coordinates are logical pixels, the unit of `gear` and `gearArea`.
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, false);  // no blend with the mask colour at the edges
    painter.setPen(Qt::NoPen);
    painter.setBrush(steel);
    painter.drawPath(gear);
    if (hub) {
        painter.setBrush(steelLight);
        // These are radii, so the hub is 0.24 of the area wide.
        painter.drawEllipse(gearArea.center(), gearArea.width() * 0.12, gearArea.width() * 0.12);
    }

    // Leaves 4 pixels around the panel. For a size of 100 by 100 the gear area ends at 72, so the
    // panel starts at 76, is 20 high and ends at 96.
    const QRectF panel(4, gearArea.bottom() + 4, size.width() - 8, size.height() - gearArea.bottom() - 8);
    painter.setBrush(Qt::white);
    painter.setPen(steel);
    painter.drawRect(panel);
    // Smoothing is harmless here, as the letters blend with the white panel and not with the mask
    // colour.
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    // Two lines broken between words: after "齿轮" ("高度变位外齿轮 / 参数换算"), else in the middle.
    const qsizetype wordEnd = title.indexOf(QStringLiteral("齿轮"));
    // The 2 is the length of "齿轮". A title without the word, or starting with it, is split in the
    // middle, the longer half first: 7 characters give 4 and 3.
    const qsizetype split = wordEnd > 0 ? wordEnd + 2 : (title.size() + 1) / 2;
    painter.drawText(panel, Qt::AlignCenter, title.left(split) + QLatin1Char('\n') + title.mid(split));
    painter.end();
    return image;
}

QRectF gearArea(QSize size)
{
    // The smaller limit wins: 200 by 100 gives a side of 68, set by the height, while 60 by 100
    // gives 52, set by the width.
    const double side = std::min(size.width() - 8.0, size.height() * 0.68);
    return {(size.width() - side) / 2, 4, side, side};
}

}  // namespace

QImage drawExternalGearPicture(QSize size, int scale, const QString& title, const QFont& titleFont)
{
    const QRectF area = gearArea(size);
    const int teeth = 18;
    QPainterPath path;
    // Fits 20 outline units across the area, so a side of 68 gives 3.4 pixels to the unit.
    path.addPolygon(scaled(geometry::externalGearOutline(teeth, 20), area.center(), area.width() / (teeth + 2.0)));
    path.closeSubpath();
    return picture(size, scale, title, titleFont, path, area, true);
}

QImage drawInternalGearPicture(QSize size, int scale, const QString& title, const QFont& titleFont)
{
    const QRectF area = gearArea(size);
    const int teeth = 24;
    // The larger allowance leaves a rim outside the teeth: the outer circle is 29 outline units
    // across.
    const double moduleScale = area.width() / (teeth + 5.0);
    QPainterPath path;
    // Points inside both the circle and the tooth outline count as outside, which cuts the hole.
    // It keeps the mask colour, so no hub may be painted there.
    path.setFillRule(Qt::OddEvenFill);
    path.addEllipse(area.center(), area.width() / 2, area.width() / 2);
    path.addPolygon(scaled(geometry::internalGearOutline(teeth, 20), area.center(), moduleScale));
    path.closeSubpath();
    return picture(size, scale, title, titleFont, path, area, false);
}

QImage drawProgramIcon(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is blended on to
    // it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(steel);
    const int teeth = 12;
    // A side of 32 gives about 2.25 pixels to the outline unit.
    painter.drawPolygon(
        scaled(geometry::externalGearOutline(teeth, 20), QPointF(side / 2.0, side / 2.0), side / (teeth + 2.2)));
    painter.setBrush(QColor(255, 255, 128));
    painter.drawEllipse(QPointF(side / 2.0, side / 2.0), side * 0.16, side * 0.16);
    painter.end();
    return image;
}

}  // namespace gear::pictures
