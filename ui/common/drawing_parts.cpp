#include "ui/common/drawing_parts.h"

#include <QFontMetricsF>
#include <QPalette>

#include "ui/common/look.h"

namespace gear::ui {

void paintOnPaper(QWidget& view)
{
    view.setAutoFillBackground(true);
    QPalette p = view.palette();
    p.setColor(QPalette::Window, colour::paper);
    view.setPalette(p);
}

bool startDrawing(QPainter& painter, const QRectF& area, bool drawable, const std::string& reason)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (drawable) return true;
    painter.setPen(colour::quietText);
    painter.drawText(area.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(reason));
    return false;
}

double paintLegend(QPainter& painter, const std::vector<LegendEntry>& entries, const QRectF& room, double unitsPerMm,
                   bool paint)
{
    const QFontMetricsF metrics(painter.font());
    const double lineHeight = metrics.height();
    // The line sample, the space after it and between entries, in millimetres of the device.
    const double sample = 7 * unitsPerMm, space = 1.2 * unitsPerMm, gap = 4 * unitsPerMm;
    double x = room.left(), y = room.top();
    for (const LegendEntry& e : entries) {
        const double drawn = e.style == Qt::NoPen ? 0 : sample + space;
        const double width = drawn + metrics.horizontalAdvance(e.text);
        if (x > room.left() && x + width > room.right()) {
            x = room.left();
            y += lineHeight;
        }
        if (paint) {
            if (e.style != Qt::NoPen) {
                painter.setPen(ui::pen(e.colour, e.widthMm, unitsPerMm, e.style));
                painter.drawLine(QPointF(x, y + lineHeight / 2), QPointF(x + sample, y + lineHeight / 2));
            }
            painter.setPen(colour::text);
            painter.drawText(QRectF(x + drawn, y, width - drawn + 1, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             e.text);
        }
        x += width + gap;
    }
    return y + lineHeight - room.top();
}

}  // namespace gear::ui
