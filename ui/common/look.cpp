#include "ui/common/look.h"

#include <QPaintDevice>
#include <QStringList>

namespace gear::ui {

int pixels(int twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }

QRect pixels(Twips place) { return {pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height)}; }

QFont songFont(double points, bool bold)
{
    QFont font;
    // 宋体 first where it is installed (it draws its own Latin letters); elsewhere a Latin serif face
    // for digits, letters and commas, whose CJK fallbacks draw them small and a comma as a dot.
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("DejaVu Serif"),
                      QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("Noto Sans CJK SC")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

double pixelsPerMm(const QPaintDevice& device) { return device.logicalDpiX() / 25.4; }

QPen pen(const QColor& colour, double widthMm, double unitsPerMm, Qt::PenStyle style)
{
    QPen p(colour, widthMm * unitsPerMm, style, Qt::FlatCap, Qt::RoundJoin);
    p.setCosmetic(false);
    // Qt's own dots are one pen width long with one width between them: a fine line's dots run
    // together into grey; these stay apart.
    if (style == Qt::DotLine) p.setDashPattern({1.5, 3.0});
    if (style == Qt::DashLine) p.setDashPattern({8.0, 4.0});
    if (style == Qt::DashDotLine) p.setDashPattern({12.0, 3.5, 1.5, 3.5});
    return p;
}

Qt::PenStyle circleStyle(geometry::CircleRole role)
{
    switch (role) {
    case geometry::CircleRole::Reference:
    case geometry::CircleRole::Working:
        return Qt::DashDotLine;
    case geometry::CircleRole::Base:
        return Qt::DotLine;
    case geometry::CircleRole::Root:
        return Qt::DashLine;
    case geometry::CircleRole::Form:
        return Qt::DashDotDotLine;
    case geometry::CircleRole::Tip:
        break;
    }
    return Qt::SolidLine;
}

QColor circleColour(geometry::CircleRole role)
{
    switch (role) {
    case geometry::CircleRole::Reference:
    case geometry::CircleRole::Working:
        return colour::referenceCircle;
    case geometry::CircleRole::Base:
        return colour::baseCircle;
    case geometry::CircleRole::Root:
        return colour::rootCircle;
    case geometry::CircleRole::Form:
        return colour::formCircle;
    case geometry::CircleRole::Tip:
        break;
    }
    return colour::tipCircle;
}

}  // namespace gear::ui
