#include "ui/checks/measurement_painter.h"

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

// The dimensions' values beside their lines, upright, in device units: `toDevice` maps the
// drawing's coordinates. Clear of the arrowheads; only those that lie whole inside `panel`, as a
// clipped text would still be found in a PDF.
void paintDimensionLabels(QPainter& painter, const MeasurementDrawing& d, const QTransform& toDevice,
                          const QRectF& panel, double unitsPerMm)
{
    const double clearance = 2 + 0.4 * 2.5 * unitsPerMm;  // half an arrowhead's width and a little
    const QFontMetricsF metrics(painter.font());
    painter.setPen(colour::dimension);
    for (const Dimension& dim : d.dimensions) {
        const QPointF a = toDevice.map(painterPoint(dim.line.a)), b = toDevice.map(painterPoint(dim.line.b));
        const QPointF middle = (a + b) / 2;
        const QString text = dimensionName(dim.kind) + QStringLiteral(" = ") + fixed(dim.value);
        // Beside the line on the side away from the gear's axis (above a line through it).
        QPointF away = middle - toDevice.map(QPointF(0, 0));
        const double length = std::hypot(away.x(), away.y());
        away = length > metrics.height() ? away / length : QPointF(0, -1);
        const double width = metrics.horizontalAdvance(text), height = metrics.height();
        const QPointF centre =
            middle + away * (std::fabs(away.x()) * width / 2 + std::fabs(away.y()) * height / 2 + clearance);
        const QRectF box(centre.x() - width / 2, centre.y() - height / 2, width, height);
        if (!panel.contains(box)) continue;
        painter.fillRect(box.adjusted(-2, 0, 2, 0), colour::paper);
        painter.drawText(box, Qt::AlignCenter, text);
    }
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
    // The notes below both panels, as many lines as they need.
    const QRectF notesRoom = area.adjusted(6, 0, -6, 0);
    const std::vector<LegendEntry> entries = legendEntries(drawing);
    const double legendHeight = paintLegend(painter, entries, notesRoom, deviceUnitsPerMm, false) + 4;
    // The notes wrapped; where they would take more than a third of a small drawing, a line each.
    QStringList lines;
    for (const std::string& note : drawing.notes) lines << QString::fromStdString(note);
    QString notes = lines.join(QLatin1Char('\n'));
    double notesHeight = notes.isEmpty() ? 0 : metrics.boundingRect(notesRoom, Qt::TextWordWrap, notes).height() + 4;
    if (notesHeight > area.height() / 3) {
        for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideRight, notesRoom.width());
        const int fit = std::max(0, static_cast<int>(area.height() / 3 / metrics.height()));
        while (lines.size() > fit) lines.removeLast();
        notes = lines.join(QLatin1Char('\n'));
        notesHeight = lines.isEmpty() ? 0 : static_cast<double>(lines.size()) * metrics.height() + 4;
    }
    const QRectF panelsArea = area.adjusted(0, 0, 0, -notesHeight - legendHeight);

    // The whole gear to the left, the first pin's space close up to the right, each to scale.
    // Side by side, or one above the other where that draws the whole gear larger (the check window
    // beside its list). Stacked, the whole gear takes the larger share: the close-up needs less.
    const double w = panelsArea.width(), h = panelsArea.height();
    const bool stacked = std::min(w, 0.6 * h) > std::min(w / 2, h);
    const double half = stacked ? panelsArea.height() * 0.6 : panelsArea.width() / 2;
    const QRectF panels[] = {
        stacked ? QRectF(panelsArea.left(), panelsArea.top(), panelsArea.width(), half)
                : QRectF(panelsArea.left(), panelsArea.top(), half, panelsArea.height()),
        stacked ? QRectF(panelsArea.left(), panelsArea.top() + half, panelsArea.width(), panelsArea.height() - half)
                : QRectF(panelsArea.left() + half, panelsArea.top(), panelsArea.width() - half, panelsArea.height())};
    const double radii[] = {drawing.extent, drawing.focusRadius};
    const QPointF centres[] = {QPointF(0, 0), painterPoint(drawing.focus)};
    const QString captions[] = {QStringLiteral("全齿轮（端面，按比例）"), QStringLiteral("量棒处放大")};
    const double margin = metrics.height() + 4;
    for (int i = 0; i < 2; ++i) {
        const QRectF inner = panels[i].adjusted(6, margin, -6, -6);
        // The whole gear leaves room above and below for the values of M and W beside their lines.
        const double labels = i == 0 ? 2 * (metrics.height() + 2) : 0;
        const double scale = std::min(inner.width(), inner.height() - labels) / (2 * radii[i]);
        if (!(scale > 0) || !std::isfinite(scale)) continue;
        // Below the caption: the close-up fills its panel, and would run under the caption.
        const QRectF drawn = panels[i].adjusted(0, margin - 2, 0, 0);
        painter.save();
        painter.setClipRect(drawn);
        painter.translate(inner.center());
        painter.scale(scale, scale);
        painter.translate(-centres[i]);
        const QTransform toDevice = painter.transform();
        paintMeasurement(painter, drawing, pinWarns, spanWarns, deviceUnitsPerMm / scale);
        painter.resetTransform();
        painter.setTransform(QTransform());
        painter.restore();
        painter.save();
        painter.setClipRect(drawn);
        // The painter's own transform before the panel's, for the labels in device units.
        paintDimensionLabels(painter, drawing, toDevice * painter.transform().inverted(), drawn, deviceUnitsPerMm);
        painter.restore();
        painter.setPen(colour::text);
        painter.drawText(panels[i].adjusted(6, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         metrics.elidedText(captions[i], Qt::ElideRight, panels[i].width() - 8));
    }
    paintLegend(painter, entries, QRectF(notesRoom.left(), panelsArea.bottom() + 2, notesRoom.width(), legendHeight),
                deviceUnitsPerMm, true);
    painter.setPen(ui::pen(colour::rule, line::thinMm, deviceUnitsPerMm));
    if (stacked) {
        painter.drawLine(QPointF(panelsArea.left(), panelsArea.top() + half),
                         QPointF(panelsArea.right(), panelsArea.top() + half));
    } else {
        painter.drawLine(QPointF(panelsArea.left() + half, panelsArea.top()),
                         QPointF(panelsArea.left() + half, panelsArea.bottom()));
    }
    if (!notes.isEmpty()) {
        painter.setPen(colour::quietText);
        painter.drawText(QRectF(notesRoom.left(), panelsArea.bottom() + legendHeight, notesRoom.width(), notesHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, notes);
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
