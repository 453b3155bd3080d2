// What the measurement and pair drawings share: how a drawing starts, or says why it cannot be
// drawn, and its legend of line samples and names.
#pragma once

#include <QColor>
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

}  // namespace gear::ui
