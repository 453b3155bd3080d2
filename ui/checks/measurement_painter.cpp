#include "ui/checks/measurement_painter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/common/drawing_parts.h"
#include "ui/common/look.h"

namespace gear::ui {
namespace {

using drawing::Dimension;
using drawing::GearCircle;
using drawing::MeasurementDrawing;

QString fixed(double v, int decimals = 3) { return QString::number(v, 'f', decimals); }

QString dimensionName(Dimension::Kind kind)
{
    switch (kind) {
    case Dimension::Kind::Span:
        return QStringLiteral("W");
    case Dimension::Kind::OverOffsetBalls:
        return QStringLiteral("Mr");
    case Dimension::Kind::OverPins:
    case Dimension::Kind::BetweenPins:
        break;
    }
    return QStringLiteral("M");
}

// A filled arrowhead at `tip`, pointing away from `from`, `length` long (painter units).
void arrowhead(QPainter& painter, QPointF tip, QPointF from, double length)
{
    const QPointF d = tip - from;
    const double n = std::hypot(d.x(), d.y());
    if (!(n > 0)) return;
    const QPointF u = d / n, v(-u.y(), u.x());
    const QPointF base = tip - u * length;
    painter.drawPolygon(QPolygonF{tip, base + v * (0.3 * length), base - v * (0.3 * length)});
}

// The measurement with `scale` painter units per millimetre of the gear; `unitsPerMm`: painter
// units per millimetre of the device, for pens and marks that keep their size.
void paintMeasurement(QPainter& painter, const MeasurementDrawing& d, bool pinWarns, bool spanWarns, double unitsPerMm)
{
    auto pen = [&](const QColor& c, double widthMm, Qt::PenStyle style = Qt::SolidLine) {
        return ui::pen(c, widthMm, unitsPerMm, style);
    };
    QPainterPath gear;
    gear.setFillRule(Qt::OddEvenFill);
    if (d.internal) gear.addEllipse(QPointF(0, 0), d.outerRadius, d.outerRadius);
    QPolygonF outline;
    outline.reserve(static_cast<qsizetype>(d.outline.size()));
    for (const auto& p : d.outline) outline << painterPoint(p);
    gear.addPolygon(outline);
    gear.closeSubpath();
    painter.setPen(pen(colour::steelEdge, line::thinMm));
    painter.setBrush(colour::steel);
    painter.drawPath(gear);

    painter.setBrush(Qt::NoBrush);
    for (const GearCircle& c : d.circles) {
        painter.setPen(pen(circleColour(c.role), line::thinMm, circleStyle(c.role)));
        painter.drawEllipse(QPointF(0, 0), c.diameter / 2, c.diameter / 2);
    }

    // Pins or balls, then the one in another plane dashed.
    painter.setPen(pen(pinWarns ? colour::bad : colour::pinEdge, line::mediumMm));
    painter.setBrush(pinWarns ? colour::pinBad : colour::pin);
    for (const auto& pin : d.pins) painter.drawEllipse(painterPoint(pin.centre), pin.radius, pin.radius);
    // The ball half a pitch along the axis: dashed and lightly filled, to be seen at any size.
    painter.setPen(pen(pinWarns ? colour::bad : colour::pinEdge, line::thickMm, Qt::DashLine));
    QColor otherPlane = pinWarns ? colour::pinBad : colour::pin;
    otherPlane.setAlpha(otherPlane.alpha() / 3);
    painter.setBrush(otherPlane);
    for (const auto& pin : d.otherPlanePins) painter.drawEllipse(painterPoint(pin.centre), pin.radius, pin.radius);

    // The anvils' faces.
    painter.setPen(pen(spanWarns ? colour::bad : colour::anvil, line::thickMm));
    for (const auto& a : d.anvils) painter.drawLine(painterPoint(a.a), painterPoint(a.b));

    // Dimension lines with arrowheads, and the lines that carry them out.
    for (const Dimension& dim : d.dimensions) {
        painter.setPen(pen(colour::dimension, line::thinMm));
        painter.setBrush(Qt::NoBrush);
        for (const auto& e : dim.extensions) painter.drawLine(painterPoint(e.a), painterPoint(e.b));
        const QPointF a = painterPoint(dim.line.a), b = painterPoint(dim.line.b);
        painter.drawLine(a, b);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour::dimension);
        const double head = std::min(2.5 * unitsPerMm, 0.3 * std::hypot(a.x() - b.x(), a.y() - b.y()));
        arrowhead(painter, a, b, head);
        arrowhead(painter, b, a, head);
    }

    // Contacts last, so that nothing covers them: a ring with a dot, of one size on paper and
    // screen, but never hiding the small gear it marks.
    const double mark = std::min(0.9 * unitsPerMm, d.extent / 60);
    for (const auto* contacts : {&d.pinContacts, &d.spanContacts}) {
        for (const auto& p : *contacts) {
            painter.setPen(pen(colour::contact, line::mediumMm));
            painter.setBrush(colour::paper);
            painter.drawEllipse(painterPoint(p), mark, mark);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour::contact);
            painter.drawEllipse(painterPoint(p), 0.35 * mark, 0.35 * mark);
        }
    }
    painter.setBrush(Qt::NoBrush);
}

// The dimensions' values beside their lines, upright, in the painter's units: `toPanel` maps the
// drawing's coordinates. Clear of the arrowheads, on the side away from the gear's axis (above a
// line through it) where that is free; only inside `room`, as a clipped text would still be found
// in a PDF.
std::vector<PlacedLabel> dimensionLabels(const MeasurementDrawing& d, const QTransform& toPanel, const QRectF& room,
                                         const QFontMetricsF& metrics, double unitsPerMm,
                                         const std::vector<QRectF>& taken)
{
    const double clearance = 2 + 0.4 * 2.5 * unitsPerMm;  // half an arrowhead's width and a little
    std::vector<LabelWish> wishes;
    for (const Dimension& dim : d.dimensions) {
        const QPointF a = toPanel.map(painterPoint(dim.line.a)), b = toPanel.map(painterPoint(dim.line.b));
        const QPointF middle = (a + b) / 2;
        QPointF away = middle - toPanel.map(QPointF(0, 0));
        const double length = std::hypot(away.x(), away.y());
        away = length > metrics.height() ? away / length : QPointF(0, -1);
        wishes.push_back({dimensionName(dim.kind) + QStringLiteral(" = ") + fixed(dim.value), middle, away, clearance});
    }
    return placeLabels(wishes, room, metrics, taken);
}

// The circles' names, styles and diameters, for the legend.
std::vector<LegendEntry> legendEntries(const MeasurementDrawing& d)
{
    std::vector<LegendEntry> entries;
    for (const GearCircle& c : d.circles) {
        entries.push_back(
            {circleColour(c.role), circleStyle(c.role), line::mediumMm,
             QString::fromUtf8(c.name) + QStringLiteral(" ") + fixed(c.diameter) + QStringLiteral(" mm")});
    }
    return entries;
}

}  // namespace

MeasurementPanels measurementPanels(const QRectF& area, const MeasurementDrawing& drawing, const QFontMetricsF& metrics,
                                    double unitsPerMm)
{
    MeasurementPanels out;
    // The notes below both panels, as many lines as they need.
    const QRectF notesRoom = area.adjusted(6, 0, -6, 0);
    out.legend = legendEntries(drawing);
    double legendHeight = metrics.height();
    if (const std::vector<QRectF> places = legendPlaces(out.legend, notesRoom, metrics, unitsPerMm); !places.empty())
        legendHeight = places.back().bottom() - notesRoom.top();
    legendHeight += 4;
    // The notes wrapped; where they would take more than a third of a small drawing, a line each.
    QStringList lines;
    for (const std::string& note : drawing.notes) lines << QString::fromStdString(note);
    out.notes = lines.join(QLatin1Char('\n'));
    double notesHeight =
        out.notes.isEmpty() ? 0 : metrics.boundingRect(notesRoom, Qt::TextWordWrap, out.notes).height() + 4;
    if (notesHeight > area.height() / 3) {
        for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideRight, notesRoom.width());
        const int fit = std::max(0, static_cast<int>(area.height() / 3 / metrics.height()));
        while (lines.size() > fit) lines.removeLast();
        out.notes = lines.join(QLatin1Char('\n'));
        notesHeight = lines.isEmpty() ? 0 : static_cast<double>(lines.size()) * metrics.height() + 4;
    }
    const QRectF panelsArea = area.adjusted(0, 0, 0, -notesHeight - legendHeight);
    out.legendRoom = QRectF(notesRoom.left(), panelsArea.bottom() + 2, notesRoom.width(), legendHeight);
    out.legendPlaces = legendPlaces(out.legend, out.legendRoom, metrics, unitsPerMm);
    out.notesRoom = QRectF(notesRoom.left(), panelsArea.bottom() + legendHeight, notesRoom.width(), notesHeight);

    // The whole gear to the left, the first pin's space close up to the right, each to scale.
    // Side by side, or one above the other where that draws the whole gear larger (the check window
    // beside its list). Stacked, the whole gear takes the larger share: the close-up needs less.
    const double w = panelsArea.width(), h = panelsArea.height();
    const bool stacked = std::min(w, 0.6 * h) > std::min(w / 2, h);
    const double half = stacked ? panelsArea.height() * 0.6 : panelsArea.width() / 2;
    const QRectF rects[] = {
        stacked ? QRectF(panelsArea.left(), panelsArea.top(), panelsArea.width(), half)
                : QRectF(panelsArea.left(), panelsArea.top(), half, panelsArea.height()),
        stacked ? QRectF(panelsArea.left(), panelsArea.top() + half, panelsArea.width(), panelsArea.height() - half)
                : QRectF(panelsArea.left() + half, panelsArea.top(), panelsArea.width() - half, panelsArea.height())};
    out.rule = stacked ? QLineF(QPointF(panelsArea.left(), panelsArea.top() + half),
                                QPointF(panelsArea.right(), panelsArea.top() + half))
                       : QLineF(QPointF(panelsArea.left() + half, panelsArea.top()),
                                QPointF(panelsArea.left() + half, panelsArea.bottom()));
    const double radii[] = {drawing.extent, drawing.focusRadius};
    const QPointF centres[] = {QPointF(0, 0), painterPoint(drawing.focus)};
    const QString captions[] = {QCoreApplication::translate("gear::ui::MeasurementView", "全齿轮（端面，按比例）"),
                                QCoreApplication::translate("gear::ui::MeasurementView", "量棒处放大")};
    const double margin = metrics.height() + 4;
    for (int i = 0; i < 2; ++i) {
        MeasurementPanel& panel = out.panels[static_cast<std::size_t>(i)];
        panel.rect = rects[i];
        const QString caption = metrics.elidedText(captions[i], Qt::ElideRight, rects[i].width() - 8);
        panel.caption = {caption, QRectF(rects[i].left() + 6, rects[i].top() + 2, metrics.horizontalAdvance(caption),
                                         metrics.height())};
        // Below the caption: the close-up fills its panel, and would run under the caption.
        panel.drawn = rects[i].adjusted(0, margin - 2, 0, 0);
        const QRectF inner = rects[i].adjusted(6, margin, -6, -6);
        // The whole gear leaves room above and below for the values of M and W beside their lines.
        const double labels = i == 0 ? 2 * (metrics.height() + 2) : 0;
        panel.scale = std::min(inner.width(), inner.height() - labels) / (2 * radii[i]);
        if (!(panel.scale > 0) || !std::isfinite(panel.scale)) continue;
        panel.toPanel.translate(inner.center().x(), inner.center().y());
        panel.toPanel.scale(panel.scale, panel.scale);
        panel.toPanel.translate(-centres[i].x(), -centres[i].y());
        panel.values = dimensionLabels(drawing, panel.toPanel, panel.drawn.adjusted(2, 2, -2, -2), metrics, unitsPerMm,
                                       {panel.caption.box});
    }
    return out;
}

void paintMeasurementPanels(QPainter& painter, const QRectF& area, const MeasurementDrawing& drawing, bool pinWarns,
                            bool spanWarns)
{
    painter.save();
    if (!startDrawing(painter, area, drawing.drawable, drawing.reason)) {
        painter.restore();
        return;
    }
    const double deviceUnitsPerMm = pixelsPerMm(*painter.device());
    const QFontMetricsF metrics(painter.font());
    const MeasurementPanels panels = measurementPanels(area, drawing, metrics, deviceUnitsPerMm);
    for (const MeasurementPanel& panel : panels.panels) {
        if (panel.scale > 0 && std::isfinite(panel.scale)) {
            painter.save();
            painter.setClipRect(panel.drawn);
            painter.setTransform(panel.toPanel, true);
            paintMeasurement(painter, drawing, pinWarns, spanWarns, deviceUnitsPerMm / panel.scale);
            painter.restore();
            painter.setPen(colour::dimension);
            for (const PlacedLabel& value : panel.values) {
                painter.fillRect(value.box.adjusted(-2, 0, 2, 0), colour::paper);
                painter.drawText(value.box, Qt::AlignCenter, value.text);
            }
        }
        painter.setPen(colour::text);
        painter.drawText(panel.caption.box, Qt::AlignLeft | Qt::AlignTop, panel.caption.text);
    }
    paintLegend(painter, panels.legend, panels.legendRoom, deviceUnitsPerMm, true);
    painter.setPen(ui::pen(colour::rule, line::thinMm, deviceUnitsPerMm));
    painter.drawLine(panels.rule);
    if (!panels.notes.isEmpty()) {
        painter.setPen(colour::quietText);
        painter.drawText(panels.notesRoom, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, panels.notes);
    }
    painter.restore();
}

MeasurementView::MeasurementView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("measurementView"));
    setMinimumSize(200, 200);
    paintOnPaper(*this);
}

void MeasurementView::setDrawing(const MeasurementDrawing& drawing, bool pinWarns, bool spanWarns)
{
    drawing_ = drawing;
    pinWarns_ = pinWarns;
    spanWarns_ = spanWarns;
    update();
}

void MeasurementView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintMeasurementPanels(painter, rect(), drawing_, pinWarns_, spanWarns_);
}

}  // namespace gear::ui
