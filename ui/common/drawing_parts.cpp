/*
 * Sets up a drawing's surface and lays out its two kinds of text: the legend's rows and the labels
 * beside points. Layout is kept apart from painting: legendPlaces and placeLabels only compute
 * rectangles from font metrics, and paintLegend draws from the same places that it measures with.
 * The metrics passed in must therefore belong to the font that the painter uses, or the texts will
 * not fit their boxes.
 */
#include "ui/common/drawing_parts.h"

#include <QFontMetricsF>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "ui/common/look.h"

namespace gear::ui {

void paintOnPaper(QWidget& view)
{
    // A child widget does not fill its own background by default, so without this the palette's
    // paper colour would not show.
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

namespace {

// The line sample, the space after it and between entries, in millimetres of the device.
constexpr double sampleMm = 7, spaceMm = 1.2, gapMm = 4;

QString fitted(const QFontMetricsF& metrics, const QString& text, double width)
{
    return metrics.horizontalAdvance(text) <= width ? text : metrics.elidedText(text, Qt::ElideRight, width);
}

}  // namespace

std::vector<QRectF> legendPlaces(const std::vector<LegendEntry>& entries, const QRectF& room,
                                 const QFontMetricsF& metrics, double unitsPerMm)
{
    const double lineHeight = metrics.height();
    const double sample = sampleMm * unitsPerMm, space = spaceMm * unitsPerMm, gap = gapMm * unitsPerMm;
    std::vector<QRectF> places;
    double x = room.left(), y = room.top();
    for (const LegendEntry& e : entries) {
        // An entry without a line starts its text at the left edge, with no room kept for a
        // sample.
        const double drawn = e.style == Qt::NoPen ? 0 : sample + space;
        const double width = std::min(drawn + metrics.horizontalAdvance(e.text), room.width());
        // The first entry of a row never wraps, so one as wide as the room leaves no empty row
        // above it. With 4 units per millimetre, a text 60 wide takes 28 + 4.8 + 60 = 92.8. In a
        // room 200 wide starting at 0 the second such entry starts at 92.8 + 16 = 108.8 and would
        // end at 201.6, so it goes to the next row.
        if (x > room.left() && x + width > room.right()) {
            x = room.left();
            y += lineHeight;
        }
        places.emplace_back(x, y, width, lineHeight);
        x += width + gap;
    }
    return places;
}

double paintLegend(QPainter& painter, const std::vector<LegendEntry>& entries, const QRectF& room, double unitsPerMm,
                   bool paint)
{
    const QFontMetricsF metrics(painter.font());
    const double lineHeight = metrics.height();
    const double sample = sampleMm * unitsPerMm, space = spaceMm * unitsPerMm;
    const std::vector<QRectF> places = legendPlaces(entries, room, metrics, unitsPerMm);
    if (paint) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const LegendEntry& e = entries[i];
            const QRectF& at = places[i];
            const double drawn = e.style == Qt::NoPen ? 0 : sample + space;
            if (e.style != Qt::NoPen) {
                painter.setPen(ui::pen(e.colour, e.widthMm, unitsPerMm, e.style));
                painter.drawLine(QPointF(at.left(), at.center().y()), QPointF(at.left() + sample, at.center().y()));
            }
            painter.setPen(colour::text);
            painter.drawText(QRectF(at.left() + drawn, at.top(), at.width() - drawn + 1, lineHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, fitted(metrics, e.text, at.width() - drawn));
        }
    }
    // An empty legend still counts as one line high.
    return places.empty() ? lineHeight : places.back().bottom() - room.top();
}

std::vector<PlacedLabel> placeLabels(const std::vector<LabelWish>& wishes, const QRectF& room,
                                     const QFontMetricsF& metrics, const std::vector<QRectF>& taken)
{
    const double height = metrics.height();
    // Every named point keeps a little square of its own free.
    std::vector<QRectF> blocked = taken;
    const double guard = 0.2 * height;
    for (const LabelWish& w : wishes) blocked.emplace_back(w.at - QPointF(guard, guard), QSizeF(2 * guard, 2 * guard));
    // From here the list holds the taken boxes, then one square per wish in the order of the
    // wishes; placed labels are added behind them. With 2 taken boxes and 3 wishes this is 5, so
    // the square of wish 1 is at 5 - 3 + 1 = 3.
    const std::size_t points = blocked.size();
    std::vector<PlacedLabel> placed;
    for (std::size_t i = 0; i < wishes.size(); ++i) {
        const LabelWish& w = wishes[i];
        const double width = metrics.horizontalAdvance(w.text);
        const double angle = std::atan2(w.away.y(), w.away.x());
        // Its own side, then turning either way round the point by an eighth; further out after.
        constexpr double turns[] = {0, 1, -1, 2, -2, 3, -3, 4};
        std::optional<QRectF> chosen;
        // All eight directions are tried at one distance before the next, so a label close to its
        // point on the wrong side wins over one further out on its own side.
        for (const double further : {0.0, 0.6, 1.2}) {
            for (const double turn : turns) {
                const double a = angle + turn * std::numbers::pi / 4;
                const QPointF u(std::cos(a), std::sin(a));
                // Half the box's extent along u, plus the clearance: the box then begins just that
                // far from the point in any direction. For a text 40 wide and 10 high with a
                // clearance of 3, the centre stands 23 away to the side but only 8 away above or
                // below.
                const double reach = std::fabs(u.x()) * width / 2 + std::fabs(u.y()) * height / 2 + w.clearance;
                const QPointF centre = w.at + u * (reach + further * height);
                const QRectF box(centre.x() - width / 2, centre.y() - height / 2, width, height);
                if (!room.contains(box)) continue;
                bool free = true;
                for (std::size_t b = 0; b < blocked.size() && free; ++b) {
                    // Its own point's square is kept free by the clearance.
                    if (b == points - wishes.size() + i) continue;
                    free = !blocked[b].intersects(box);
                }
                if (free) {
                    chosen = box;
                    break;
                }
            }
            if (chosen) break;
        }
        if (!chosen) continue;
        // Later labels must avoid this one too, so the order of the wishes is their priority.
        blocked.push_back(*chosen);
        placed.push_back({w.text, *chosen});
    }
    return placed;
}

}  // namespace gear::ui
