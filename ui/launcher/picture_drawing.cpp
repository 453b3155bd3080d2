#include "ui/launcher/picture_drawing.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cstdlib>

#include "geometry/gear_outline.h"
#include "ui/common/look.h"

namespace gear::pictures {
namespace {

QPolygonF scaled(const std::vector<geometry::Point>& outline, QPointF centre, double scale)
{
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(outline.size()));
    for (const auto& p : outline) polygon << QPointF(centre.x() + p.x * scale, centre.y() - p.y * scale);
    return polygon;
}

// A picture drawn with smooth edges on a transparent ground, made opaque for the mask: a pixel the
// drawing does not touch at all becomes the exact mask colour; a pixel it covers in part is blended
// with the button face that the mask lets through, so the edge looks smooth on the button and no
// pink fringe is left where the mask does not cut.
QImage onMask(const QImage& drawing)
{
    QImage image(drawing.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(drawing.devicePixelRatio());
    image.fill(buttonFace);
    QPainter painter(&image);
    painter.drawImage(0, 0, drawing);
    painter.end();
    const QRgb mask = maskColour.rgb();
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(from[x]) == 0) to[x] = mask;
        }
    }
    return image;
}

// Two lines broken between words: after "齿轮" ("高度变位外齿轮 / 参数换算"); in words parted by
// blanks (English), at the blank nearest the middle; else in the middle.
QString inTwoLines(const QString& title)
{
    const qsizetype wordEnd = title.indexOf(QStringLiteral("齿轮"));
    if (wordEnd > 0) return title.left(wordEnd + 2) + QLatin1Char('\n') + title.mid(wordEnd + 2);
    qsizetype blank = -1;
    for (qsizetype i = title.indexOf(QLatin1Char(' ')); i >= 0; i = title.indexOf(QLatin1Char(' '), i + 1)) {
        if (blank < 0 || std::abs(2 * i - title.size()) < std::abs(2 * blank - title.size())) blank = i;
    }
    if (blank > 0) return title.left(blank) + QLatin1Char('\n') + title.mid(blank + 1);
    const qsizetype middle = (title.size() + 1) / 2;
    return title.left(middle) + QLatin1Char('\n') + title.mid(middle);
}

// The gear in the upper part, the title in two lines on a light panel below it; `scale` device
// pixels to a logical pixel.
QImage picture(QSize size, int scale, const QString& title, const QFont& titleFont, const QPainterPath& gear,
               const QRectF& gearArea, bool hub)
{
    QImage drawing(size * scale, QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    QPainter painter(&drawing);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::colour::steelDark);
    painter.drawPath(gear);
    if (hub) {
        painter.setBrush(ui::colour::steel);
        painter.drawEllipse(gearArea.center(), gearArea.width() * 0.12, gearArea.width() * 0.12);
    }

    // The panel is square to the pixels: its frame is drawn sharp, without smoothing.
    const QRectF panel(4, gearArea.bottom() + 4, size.width() - 8, size.height() - gearArea.bottom() - 8);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(ui::colour::paper);
    painter.setPen(ui::colour::steelDark);
    painter.drawRect(panel);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(titleFont);
    painter.setPen(ui::colour::text);
    painter.drawText(panel, Qt::AlignCenter, inTwoLines(title));
    painter.end();
    return onMask(drawing);
}

QRectF gearArea(QSize size)
{
    const double side = std::min(size.width() - 8.0, size.height() * 0.68);
    return {(size.width() - side) / 2, 4, side, side};
}

// The icon's gear: twelve teeth filling the square, with the output boxes' yellow as its hub.
constexpr int iconTeeth = 12;
constexpr double iconModules = iconTeeth + 2.2;  // the tip diameter z + 2 and a margin
constexpr double iconHub = 0.16;                 // hub radius in icon sides

}  // namespace

QImage drawExternalGearPicture(QSize size, int scale, const QString& title, const QFont& titleFont)
{
    const QRectF area = gearArea(size);
    const int teeth = 18;
    QPainterPath path;
    path.addPolygon(scaled(geometry::externalGearOutline(teeth, 20), area.center(), area.width() / (teeth + 2.0)));
    path.closeSubpath();
    return picture(size, scale, title, titleFont, path, area, true);
}

QImage drawInternalGearPicture(QSize size, int scale, const QString& title, const QFont& titleFont)
{
    const QRectF area = gearArea(size);
    const int teeth = 24;
    const double moduleScale = area.width() / (teeth + 5.0);
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addEllipse(area.center(), area.width() / 2, area.width() / 2);
    path.addPolygon(scaled(geometry::internalGearOutline(teeth, 20), area.center(), moduleScale));
    path.closeSubpath();
    return picture(size, scale, title, titleFont, path, area, false);
}

QImage drawProgramIcon(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::colour::steelDark);
    const QPointF centre(side / 2.0, side / 2.0);
    painter.drawPolygon(scaled(geometry::externalGearOutline(iconTeeth, 20), centre, side / iconModules));
    painter.setBrush(ui::colour::output);
    painter.drawEllipse(centre, side * iconHub, side * iconHub);
    painter.end();
    return image;
}

QByteArray programIconSvg()
{
    // The same outline as the bitmaps, on a 256-unit square.
    const double side = 256;
    const QPolygonF gear =
        scaled(geometry::externalGearOutline(iconTeeth, 20), QPointF(side / 2, side / 2), side / iconModules);
    QByteArray path;
    for (qsizetype i = 0; i < gear.size(); ++i) {
        path += (i == 0 ? "M" : " L") + QByteArray::number(gear[i].x(), 'f', 2) + ' ' +
                QByteArray::number(gear[i].y(), 'f', 2);
    }
    path += " Z";
    const QByteArray centre = QByteArray::number(side / 2, 'f', 0);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
           "  <path stroke=\"none\" fill=\"" +
           ui::colour::steelDark.name().toLatin1() + "\" d=\"" + path +
           "\"/>\n"
           "  <circle stroke=\"none\" fill=\"" +
           ui::colour::output.name().toLatin1() + "\" cx=\"" + centre + "\" cy=\"" + centre + "\" r=\"" +
           QByteArray::number(side * iconHub, 'f', 2) + "\"/>\n</svg>\n";
}

}  // namespace gear::pictures
