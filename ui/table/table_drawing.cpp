#include "ui/table/table_drawing.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "ui/common/look.h"

namespace gear::ui {
namespace {

// Painter units to a millimetre in the SVG: a hundredth of a millimetre, so that the 3.5 mm text
// and the 0.25 mm lines need no fractions of a unit.
constexpr double svgUnitsPerMm = 100;
// The margin around the drawn table in the SVG, so that its outer frame is not cut in half.
constexpr double svgMarginMm = 1;

}  // namespace

QFont tableFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("FangSong"), QStringLiteral("仿宋"), QStringLiteral("FangSong_GB2312"),
                      QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("DejaVu Serif")});
    return font;
}

double drawnHeight(const accuracy::TableLayout& layout)
{
    double bottom = layout.height;
    for (const accuracy::TableText& text : layout.texts) bottom = std::max(bottom, text.y + text.height * 0.3);
    return bottom;
}

void paintDataTable(QPainter& painter, const accuracy::TableLayout& layout, double unitsPerMm,
                    const accuracy::TableSizes& sizes)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const accuracy::TableLine& line : layout.lines) {
        painter.setPen(pen(colour::text, line.outline ? line::thickMm : line::mediumMm, unitsPerMm));
        painter.drawLine(QPointF(line.x1 * unitsPerMm, line.y1 * unitsPerMm),
                         QPointF(line.x2 * unitsPerMm, line.y2 * unitsPerMm));
    }
    painter.setPen(colour::text);
    for (const accuracy::TableText& text : layout.texts) {
        QFont font = tableFont();
        // The text's height is its glyphs' em: a CJK character fills it.
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(text.height * unitsPerMm))));
        painter.setFont(font);
        const QString shown = QString::fromStdString(text.text);
        // Narrowed to the width factor of a drawing's text style, and further where the font's
        // letters are wider than the half glyph the layout gives them (a drawing's FangSong has
        // half-width letters; a fallback font may not), so that no text runs into the next.
        const double natural = QFontMetricsF(font).horizontalAdvance(shown);
        const double room = accuracy::textWidth(text.text, text.height, sizes.widthFactor) * unitsPerMm;
        const double factor = natural > 0 ? std::min(sizes.widthFactor, room / natural) : sizes.widthFactor;
        const double width = natural * factor;
        double x = text.x * unitsPerMm;
        if (text.align == accuracy::TextAlign::Centre) x -= width / 2;
        painter.save();
        painter.translate(x, text.y * unitsPerMm);
        painter.scale(factor, 1);
        painter.drawText(QPointF(0, 0), shown);
        painter.restore();
    }
    painter.restore();
}

bool writeTableSvg(const accuracy::TableLayout& layout, const QString& path, const QString& title,
                   const accuracy::TableSizes& sizes)
{
    {
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) return false;
    }
    const double widthMm = layout.width + 2 * svgMarginMm, heightMm = drawnHeight(layout) + 2 * svgMarginMm;
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setTitle(title);
    svg.setDescription(QStringLiteral("gearcalc"));
    // The size in mm at 25.4 units to the inch of the view box: the SVG's width and height in mm.
    svg.setResolution(static_cast<int>(std::lround(25.4 * svgUnitsPerMm)));
    svg.setSize(QSize(static_cast<int>(std::ceil(widthMm * svgUnitsPerMm)),
                      static_cast<int>(std::ceil(heightMm * svgUnitsPerMm))));
    svg.setViewBox(QRectF(0, 0, std::ceil(widthMm * svgUnitsPerMm), std::ceil(heightMm * svgUnitsPerMm)));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    painter.translate(svgMarginMm * svgUnitsPerMm, svgMarginMm * svgUnitsPerMm);
    paintDataTable(painter, layout, svgUnitsPerMm, sizes);
    return painter.end();
}

}  // namespace gear::ui
