// What the measurement and pair drawings share: how a drawing starts, or says why it cannot be
// drawn, and its legend of line samples and names.
#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

namespace gear::ui {

// A drawing's widget: white paper behind whatever it paints.
void paintOnPaper(QWidget& view);

// Smooth lines and text; where the drawing cannot be drawn, the reason across `area` and false.
bool startDrawing(QPainter& painter, const QRectF& area, bool drawable, const std::string& reason);

// A legend entry: a line sample of its colour, style and width (none for Qt::NoPen), then its text.
struct LegendEntry {
    QColor colour;
    Qt::PenStyle style;
    double widthMm;
    QString text;
};

// The entries in rows across `room`, wrapped where a row is full; the height they take. Draws only
// when `paint`, so that the height can be had first. `unitsPerMm`: painter units per millimetre.
double paintLegend(QPainter& painter, const std::vector<LegendEntry>& entries, const QRectF& room, double unitsPerMm,
                   bool paint);
// Where each entry stands (its sample and text), as paintLegend draws them in `room`; an entry
// wider than the room is cut short to it.
std::vector<QRectF> legendPlaces(const std::vector<LegendEntry>& entries, const QRectF& room,
                                 const QFontMetricsF& metrics, double unitsPerMm);

// A text that names a point of a drawing (or gives a dimension's value), in the painter's units.
struct LabelWish {
    QString text;
    QPointF at;        // the point it names
    QPointF away;      // the side it would stand on: a unit vector, y down
    double clearance;  // between the point and the text
};
struct PlacedLabel {
    QString text;
    QRectF box;
};

// Each label beside its point, in the order given: on its own side where that is free, else on the
// first free side round the point, else a step further out. Free is inside `room`, clear of the
// labels placed before it, of `taken` and of every point named (a label never covers another's
// point). A label that finds no free place is left out, rather than be drawn over another.
std::vector<PlacedLabel> placeLabels(const std::vector<LabelWish>& wishes, const QRectF& room,
                                     const QFontMetricsF& metrics, const std::vector<QRectF>& taken = {});

}  // namespace gear::ui
