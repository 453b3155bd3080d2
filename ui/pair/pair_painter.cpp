/*
 * Lays out a gear pair in two panels above a legend and paints it. pairPanels only computes: the
 * legend's height first, then each panel's rectangle, scale, transform and name places.
 * paintPairPanels calls it with the painter's own font and paints the outcome, with paintPair
 * drawing the same gears once under each panel's transform. Names, captions and legend are painted
 * outside that transform, so that a panel's scale never stretches text. PairView keeps a copy of
 * the drawing and paints through the same function.
 */
#include "ui/pair/pair_painter.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/common/drawing_parts.h"
#include "ui/common/look.h"
#include "ui/pair/pair_content.h"

namespace gear::ui {
namespace {

using pair::PairCircle;
using pair::PairDrawing;
using pair::Point;

QString fixed(double v, int decimals = 3) { return QString::number(v, 'f', decimals); }

QPolygonF polygon(const std::vector<Point>& points)
{
    QPolygonF out;
    out.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& p : points) out << painterPoint(p);
    return out;
}

// Both gears, their circles, the line of action and its points; `unitsPerMm`: painter units per
// millimetre of the device, for pens and marks that keep their size.
void paintPair(QPainter& painter, const PairDrawing& d, double unitsPerMm)
{
    auto pen = [&](const QColor& c, double widthMm, Qt::PenStyle style = Qt::SolidLine) {
        return ui::pen(c, widthMm, unitsPerMm, style);
    };
    // An internal mate is its outer circle plus its tooth outline. Under the odd-even rule a point
    // inside both is crossed twice and stays unfilled, which leaves the ring's hole open for gear
    // 1. An external mate is the outline alone. Gear 1 is drawn afterwards and so lies on top.
    QPainterPath mate;
    mate.setFillRule(Qt::OddEvenFill);
    if (d.internal) mate.addEllipse(painterPoint(d.centre2), d.outerRadius2, d.outerRadius2);
    mate.addPolygon(polygon(d.outline2));
    mate.closeSubpath();
    painter.setPen(pen(colour::steelEdge, line::thinMm));
    painter.setBrush(colour::mateSteel);
    painter.drawPath(mate);
    QPainterPath gear;
    gear.addPolygon(polygon(d.outline1));
    gear.closeSubpath();
    painter.setBrush(colour::steel);
    painter.drawPath(gear);

    // Without this the circles would be filled with the steel colour and hide the teeth.
    painter.setBrush(Qt::NoBrush);
    for (const PairCircle& c : d.circles) {
        painter.setPen(pen(circleColour(c.role), line::thinMm, circleStyle(c.role)));
        const QPointF centre = painterPoint(c.gear == 1 ? d.centre1 : d.centre2);
        painter.drawEllipse(centre, c.diameter / 2, c.diameter / 2);
    }
    // The line of centres, and the axes.
    painter.setPen(pen(colour::quietText, line::thinMm, Qt::DashDotLine));
    painter.drawLine(painterPoint(d.centre1), painterPoint(d.centre2));
    // Each arm of an axis cross is 2 mm long on the device, whatever the panel's scale.
    const double cross = 2 * unitsPerMm;
    painter.setPen(pen(colour::text, line::thinMm));
    for (const Point& c : {d.centre1, d.centre2}) {
        painter.drawLine(painterPoint(c) - QPointF(cross, 0), painterPoint(c) + QPointF(cross, 0));
        painter.drawLine(painterPoint(c) - QPointF(0, cross), painterPoint(c) + QPointF(0, cross));
    }

    // The line of action from T1 to T2, and on it the part where the flanks touch.
    painter.setPen(pen(colour::lineOfAction, line::mediumMm));
    painter.drawLine(painterPoint(d.tangentPoint1), painterPoint(d.tangentPoint2));
    // The contact line needs both of its ends; the marks further down are drawn for whichever end
    // is known.
    if (d.contactStart && d.contactEnd) {
        painter.setPen(pen(colour::contact, line::thickMm));
        painter.drawLine(painterPoint(*d.contactStart), painterPoint(*d.contactEnd));
    }
    const double mark = 0.7 * unitsPerMm;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::lineOfAction);
    for (const Point& p : {d.tangentPoint1, d.tangentPoint2}) painter.drawEllipse(painterPoint(p), mark, mark);
    painter.setBrush(colour::contact);
    for (const auto& p : {d.contactStart, d.contactEnd}) {
        if (p) painter.drawEllipse(painterPoint(*p), mark, mark);
    }
    painter.setPen(pen(colour::text, line::mediumMm));
    painter.setBrush(colour::paper);
    // Last, so that the pitch point, a paper-filled ring of 0.77 mm radius, stays visible on top
    // of the line of action.
    painter.drawEllipse(painterPoint(d.pitchPoint), 1.1 * mark, 1.1 * mark);
    painter.setBrush(Qt::NoBrush);
}

// The points' names, upright beside them in the painter's units: `toPanel` maps the drawing's
// coordinates; only the points inside `room` are named. Along the line of action T1 and A lie on
// one side of C, E and T2 on the other: the names stand beside the line, C first.
std::vector<PlacedLabel> pointNames(const PairDrawing& d, const QTransform& toPanel, const QRectF& room,
                                    const QFontMetricsF& metrics, bool whole)
{
    // Taken after mapping, because the names are placed in panel units. Turning the vector from C
    // to T1 by a right angle and dividing by its length gives the side to write on: (3, 4) has
    // length 5 and gives (0.8, -0.6). If T1 falls on C there is no direction, and the horizontal
    // is used instead of dividing by zero.
    const QPointF alongLine = toPanel.map(painterPoint(d.tangentPoint1)) - toPanel.map(painterPoint(d.pitchPoint));
    const double length = std::hypot(alongLine.x(), alongLine.y());
    const QPointF across = length > 0 ? QPointF(alongLine.y(), -alongLine.x()) / length : QPointF(1, 0);
    struct Name {
        QString text;
        Point at;
        QPointF away;
    };
    // C, A and E go to one side of the line and T1 and T2 to the other, which keeps neighbouring
    // names apart.
    std::vector<Name> names{{QStringLiteral("C"), d.pitchPoint, -across}};
    // A and E lie too close to C to be named in the whole view: the close-up names them.
    if (d.contactStart && !whole) names.push_back({QStringLiteral("A"), *d.contactStart, -across});
    if (d.contactEnd && !whole) names.push_back({QStringLiteral("E"), *d.contactEnd, -across});
    names.push_back({QStringLiteral("T1"), d.tangentPoint1, across});
    names.push_back({QStringLiteral("T2"), d.tangentPoint2, across});
    if (whole) {
        // The panel's y grows downwards, so (0, 1) asks for the name below the axis.
        names.push_back({QStringLiteral("O1"), d.centre1, QPointF(0, 1)});
        names.push_back({QStringLiteral("O2"), d.centre2, QPointF(0, 1)});
    }
    std::vector<LabelWish> wishes;
    for (const Name& name : names) {
        const QPointF at = toPanel.map(painterPoint(name.at));
        // The distance from the point follows the font's height, so it grows with the text.
        if (room.contains(at)) wishes.push_back({name.text, at, name.away, 0.35 * metrics.height()});
    }
    return placeLabels(wishes, room, metrics);
}

std::vector<LegendEntry> legendEntries(const PairDrawing& d, const pair::Value& lengthOfAction)
{
    std::vector<LegendEntry> entries;
    // Colour and dash come from the same functions that paintPair uses, so a legend entry matches
    // its circle; only the pen is wider.
    for (const PairCircle& c : d.circles) {
        entries.push_back({circleColour(c.role), circleStyle(c.role), line::mediumMm,
                           QString::fromStdString(c.name) + QLatin1Char(' ') + fixed(c.diameter)});
    }
    entries.push_back({colour::lineOfAction, Qt::SolidLine, line::mediumMm,
                       QCoreApplication::translate("gear::ui::PairView", "理论啮合线 T1T2（切于基圆）")});
    QString contact = QCoreApplication::translate("gear::ui::PairView", "实际啮合线 AE（A 啮入，E 啮出）");
    if (lengthOfAction && std::isfinite(*lengthOfAction))
        contact += QStringLiteral(" gα = %1 mm").arg(fixed(*lengthOfAction));
    entries.push_back({colour::contact, Qt::SolidLine, line::thickMm, contact});
    // This entry explains letters and stands for no line, hence no pen and no width.
    entries.push_back({colour::text, Qt::NoPen, 0,
                       QCoreApplication::translate("gear::ui::PairView", "C 节点，O1、O2 轮心（直径 mm）")});
    return entries;
}

}  // namespace

PairPanels pairPanels(const QRectF& area, const PairDrawing& drawing, const pair::Value& lengthOfAction,
                      const QFontMetricsF& metrics, double unitsPerMm)
{
    PairPanels out;
    out.legend = legendEntries(drawing, lengthOfAction);
    const QRectF legendRoom = area.adjusted(6, 0, -6, 0);
    // The legend is placed twice. The first pass, from the top of the area, only measures how far
    // down its last entry reaches; the second puts it below the panels, whose height depends on
    // that measure. With no places returned, one line of text is assumed.
    double legendHeight = metrics.height();
    if (const std::vector<QRectF> places = legendPlaces(out.legend, legendRoom, metrics, unitsPerMm); !places.empty())
        legendHeight = places.back().bottom() - legendRoom.top();
    legendHeight += 4;
    const QRectF panelsArea = area.adjusted(0, 0, 0, -legendHeight);
    out.legendRoom = QRectF(legendRoom.left(), panelsArea.bottom() + 2, legendRoom.width(), legendHeight);
    out.legendPlaces = legendPlaces(out.legend, out.legendRoom, metrics, unitsPerMm);

    // Both gears to the left, the mesh zone close up to the right, each to scale: the width shared
    // as the two views are wide for their height (the close-up is square).
    const double wideness = std::clamp((drawing.right - drawing.left) / (drawing.top - drawing.bottom), 1.0, 2.5);
    const double half = panelsArea.width() * wideness / (wideness + 1);
    out.rule = QLineF(QPointF(panelsArea.left() + half, panelsArea.top()),
                      QPointF(panelsArea.left() + half, panelsArea.bottom()));
    const QRectF rects[] = {
        QRectF(panelsArea.left(), panelsArea.top(), half, panelsArea.height()),
        QRectF(panelsArea.left() + half, panelsArea.top(), panelsArea.width() - half, panelsArea.height())};
    const double margin = metrics.height() + 4;
    // The drawing keeps clear of the caption at the top and 6 units from the other edges.
    const QRectF whole = rects[0].adjusted(6, margin, -6, -6), close = rects[1].adjusted(6, margin, -6, -6);
    const double wholeWidth = drawing.right - drawing.left, wholeHeight = drawing.top - drawing.bottom;
    // The whole view takes the tighter of the two ratios: a 300 by 200 drawing in a room of 450 by
    // 400 allows 1.5 and 2, so 1.5 is used and nothing is cut off. The close-up fits a square of
    // side twice the focus radius into its shorter side.
    const double scales[] = {std::min(whole.width() / wholeWidth, whole.height() / wholeHeight),
                             std::min(close.width(), close.height()) / (2 * drawing.focusRadius)};
    // The middle of the drawing has its y negated, since the drawing's y grows upwards and the
    // painter's downwards.
    const QPointF centres[] = {QPointF((drawing.left + drawing.right) / 2, -(drawing.top + drawing.bottom) / 2),
                               painterPoint(drawing.focus)};
    const double a = std::hypot(drawing.centre2.x - drawing.centre1.x, drawing.centre2.y - drawing.centre1.y);
    // The enlargement is relative to the left panel, not to life size: scales of 1.5 and 30 give
    // ×20.0.
    const QString captions[] = {
        QCoreApplication::translate("gear::ui::PairView", "齿轮副（端面，按比例）a = %1 mm").arg(fixed(a)),
        QCoreApplication::translate("gear::ui::PairView", "啮合区放大 ×%1")
            .arg(scales[0] > 0 ? fixed(scales[1] / scales[0], 1) : QStringLiteral("—"))};
    const QRectF inners[] = {whole, close};
    for (int i = 0; i < 2; ++i) {
        PairPanel& panel = out.panels[static_cast<std::size_t>(i)];
        panel.rect = rects[i];
        panel.band = QRectF(rects[i].left(), rects[i].top(), rects[i].width(), margin - 2);
        const QString caption = metrics.elidedText(captions[i], Qt::ElideRight, rects[i].width() - 8);
        panel.caption = {caption, QRectF(rects[i].left() + 6, rects[i].top() + 2, metrics.horizontalAdvance(caption),
                                         metrics.height())};
        panel.scale = scales[i];
        // Written as a negation so that NaN is caught too. Such a panel keeps its rectangle and
        // caption but gets no transform and no names; paintPairPanels repeats the test before
        // drawing.
        if (!(panel.scale > 0) || !std::isfinite(panel.scale)) continue;
        // QTransform applies the last call first: a point is moved by minus the view's centre,
        // scaled, then moved to the panel's centre. With scale 2, view centre (50, -20) and panel
        // centre (200, 150), the point (60, -20) becomes (10, 0), then (20, 0), then (220, 150).
        panel.toPanel.translate(inners[i].center().x(), inners[i].center().y());
        panel.toPanel.scale(panel.scale, panel.scale);
        panel.toPanel.translate(-centres[i].x(), -centres[i].y());
        // Below the caption, off the rule between the panels.
        const QRectF room = rects[i].adjusted(2, margin, -2, -2);
        panel.names = pointNames(drawing, panel.toPanel, room, metrics, i == 0);
    }
    return out;
}

void paintPairPanels(QPainter& painter, const QRectF& area, const PairDrawing& drawing,
                     const pair::Value& lengthOfAction)
{
    painter.save();
    // When drawing cannot start, the early return still has to undo the save above.
    if (!startDrawing(painter, area, drawing.drawable, pairText(drawing.reason).toStdString())) {
        painter.restore();
        return;
    }
    const double deviceUnitsPerMm = pixelsPerMm(*painter.device());
    // The same font measures the layout and paints the names, so the boxes fit their text.
    const QFontMetricsF metrics(painter.font());
    const PairPanels panels = pairPanels(area, drawing, lengthOfAction, metrics, deviceUnitsPerMm);
    for (const PairPanel& panel : panels.panels) {
        if (panel.scale > 0 && std::isfinite(panel.scale)) {
            painter.save();
            // The clip is set before the transform, because panel.rect is in painter units. It
            // keeps the enlarged gears out of the neighbouring panel.
            painter.setClipRect(panel.rect);
            painter.setTransform(panel.toPanel, true);
            // Dividing by the scale cancels the transform for pens and marks. At 4 units per
            // device millimetre and a panel scale of 8, this passes 0.5: an arm of 2 mm is 1 unit
            // long in the drawing, 8 on the painter, which is 2 mm again.
            paintPair(painter, drawing, deviceUnitsPerMm / panel.scale);
            painter.restore();
            painter.setPen(colour::text);
            for (const PlacedLabel& name : panel.names) painter.drawText(name.box, Qt::AlignCenter, name.text);
        }
        // Painted after the gears, so that whatever reaches up into the caption's band is covered
        // before the caption is written.
        painter.fillRect(panel.band, colour::paper);
        painter.setPen(colour::text);
        painter.drawText(panel.caption.box, Qt::AlignLeft | Qt::AlignTop, panel.caption.text);
    }
    paintLegend(painter, panels.legend, panels.legendRoom, deviceUnitsPerMm, true);
    painter.setPen(ui::pen(colour::rule, line::thinMm, deviceUnitsPerMm));
    painter.drawLine(panels.rule);
    painter.restore();
}

PairView::PairView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pairView"));
    setMinimumSize(300, 140);
    paintOnPaper(*this);
}

void PairView::setDrawing(const PairDrawing& drawing, const pair::Value& lengthOfAction)
{
    // Both are copied, so the caller's objects need not outlive the call; update only schedules
    // the repaint.
    drawing_ = drawing;
    lengthOfAction_ = lengthOfAction;
    update();
}

void PairView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPairPanels(painter, rect(), drawing_, lengthOfAction_);
}

}  // namespace gear::ui
