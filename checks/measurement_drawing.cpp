#include "checks/measurement_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "geometry/cylinder_gear.h"
#include "geometry/undercut_form.h"
#include "kernel/translatable.h"

namespace gear::drawing {
namespace {

constexpr double pi = std::numbers::pi;
using geometry::along;
using geometry::TransverseSection;

std::string format(const char* pattern, double value)
{
    char text[160];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A whole number of teeth that a drawing can hold, or 0.
int wholeTeeth(const checks::Length& z)
{
    if (!z || !(*z >= 3 && *z <= 2000) || std::nearbyint(*z) != *z) return 0;
    return static_cast<int>(*z);
}

// Why the gear cannot be drawn, or "" when it can: the data every drawing needs. `noThickness`
// says that the sheet's thickness (outside s, inside e) is unknown.
std::string missing(const checks::SheetChecks& c, int teeth, const char* noThickness, const Say& say)
{
    const checks::GearReading& g = c.gear;
    if (!g.teeth || !g.module || !g.pressureAngle || !c.referenceDiameter || !c.baseDiameter)
        return say(QT_TRANSLATE_NOOP("checks", "齿数、模数或压力角未知：无法绘图"), {});
    if (teeth == 0) return say(QT_TRANSLATE_NOOP("checks", "齿数须为 3 – 2000 之间的整数，才能画出齿形"), {});
    if (!g.thickness) return say(noThickness, {});
    if (!c.tipDiameter || !c.rootDiameter)
        return say(QT_TRANSLATE_NOOP("checks", "齿顶圆或齿根圆直径未知（变位系数未知时须输入）：无法绘图"), {});
    return {};
}

void addCircles(MeasurementDrawing& drawing, const checks::SheetChecks& c)
{
    using Role = GearCircle::Role;
    drawing.circles = {{Role::Tip, "da", *c.tipDiameter},
                       {Role::Reference, "d", *c.referenceDiameter},
                       {Role::Base, "db", *c.baseDiameter},
                       {Role::Root, "df", *c.rootDiameter}};
    if (c.rootFormDiameter) drawing.circles.push_back({Role::Form, "dFf", *c.rootFormDiameter});
}

// The dimension over the faces `a` and `b`, carried out to a line parallel to them at `clear`
// from the axis, on the side of `side` (a unit vector across the measuring line).
Dimension outsideDimension(Dimension::Kind kind, double value, Point a, Point b, Point side, double clear,
                           double overshoot)
{
    // How far the measuring line already lies on that side of the axis.
    const double already = a.x * side.x + a.y * side.y;
    const double shift = clear - already;
    auto moved = [&](Point p, double by) { return Point{p.x + side.x * by, p.y + side.y * by}; };
    return {kind,
            value,
            {moved(a, shift), moved(b, shift)},
            {{moved(a, 0.15 * overshoot), moved(a, shift + overshoot)},
             {moved(b, 0.15 * overshoot), moved(b, shift + overshoot)}}};
}

// Why no pin is drawn where it cannot rest on the involutes, and which pins can be used.
// Outside such a pin is too small and falls past the base circle towards the root; inside it is
// too large, its centre inside the base circle.
std::string pinFallsThrough(const checks::SheetChecks& c, bool internal, const Say& say)
{
    const bool balls = c.gear.helixAngle && *c.gear.helixAngle != 0;
    // clang-format off
    // By [inside][balls][the diameter known].
    static constexpr const char* patterns[2][2][2] = {
        {{QT_TRANSLATE_NOOP("checks", "量棒太小，靠不到两侧渐开线上，会落过基圆：未画量棒"),
          QT_TRANSLATE_NOOP("checks", "量棒直径 {1} mm 太小，靠不到两侧渐开线上，会落过基圆：未画量棒")},
         {QT_TRANSLATE_NOOP("checks", "量球太小，靠不到两侧渐开线上，会落过基圆：未画量球"),
          QT_TRANSLATE_NOOP("checks", "量球直径 {1} mm 太小，靠不到两侧渐开线上，会落过基圆：未画量球")}},
        {{QT_TRANSLATE_NOOP("checks", "量棒太大，中心会落入基圆以内、靠不到两侧渐开线上：未画量棒"),
          QT_TRANSLATE_NOOP("checks", "量棒直径 {1} mm 太大，中心会落入基圆以内、靠不到两侧渐开线上：未画量棒")},
         {QT_TRANSLATE_NOOP("checks", "量球太大，中心会落入基圆以内、靠不到两侧渐开线上：未画量球"),
          QT_TRANSLATE_NOOP("checks", "量球直径 {1} mm 太大，中心会落入基圆以内、靠不到两侧渐开线上：未画量球")}}};
    // clang-format on
    const bool sized = c.gear.pinDiameter.has_value();
    std::string text = say(patterns[internal][balls][sized],
                           sized ? std::vector{format("%.3f", *c.gear.pinDiameter)} : std::vector<std::string>{});
    if (c.pinRangeMin && c.pinRangeMax) {
        text = say(QT_TRANSLATE_NOOP("checks", "{1}；直径宜在 {2} – {3} mm 之间"),
                   {text, format("%.2f", *c.pinRangeMin), format("%.2f", *c.pinRangeMax)});
    }
    return text;
}

// A unit vector across the line from b to a, on the upper side of the drawing.
Point upward(Point a, Point b)
{
    const double length = distance(a, b);
    Point n{-(a.y - b.y) / length, (a.x - b.x) / length};
    if (n.y < 0) n = {-n.x, -n.y};
    return n;
}

// Between the root circle and the form circle, the fillet the rack cuts, where the root and form
// circles are the rack's own (not typed). Where it does not undercut, the envelope of its tip
// rounding meets the involute at the form circle (a helical gear's fillet is drawn from its
// transverse approximation, so it is bent onto the involute there); where it undercuts, the
// trochoid that the rounding cut runs into the involute at the form circle, as it was found there.
// True where the fillet is drawn.
bool addRackFillet(TransverseSection& section, const checks::ExternalChecks& c, const geometry::CylinderGear& gear,
                   double beta, double m)
{
    const checks::GearReading& g = c.gear;
    const double formRadius = section.involuteFrom;
    if (!g.shift || !c.rootAssumed || !c.rootFormAssumed || !c.transversePressureAngle ||
        !(formRadius > section.baseRadius) || !(formRadius > section.innerRadius))
        return false;
    if (c.undercut == checks::Verdict::Undercut) {
        std::vector<geometry::FlankPoint> trochoid =
            geometry::undercutFillet(gear, *g.shift, c.toolDedendum, c.toolTipRadius, 2 * formRadius);
        if (trochoid.size() < 3 || std::fabs(trochoid.front().radius - section.innerRadius) > 1e-6 * m) return false;
        section.fillet = std::move(trochoid);
        return true;
    }
    std::vector<geometry::FlankPoint> fillet =
        geometry::rackFillet(section.teeth, *c.referenceDiameter / 2, m, beta, *c.transversePressureAngle, *g.shift,
                             c.toolDedendum, c.toolTipRadius, formRadius);
    if (fillet.size() < 3 || std::fabs(fillet.front().radius - section.innerRadius) > 1e-6 * m) return false;
    // End it on the form circle, then close the small step to the involute there.
    const geometry::FlankPoint a = fillet[fillet.size() - 2], b = fillet.back();
    const double t = (formRadius - a.radius) / (b.radius - a.radius);
    fillet.back() = {formRadius, a.halfAngle + t * (b.halfAngle - a.halfAngle)};
    const double step = geometry::halfFigureAngle(section, formRadius) - fillet.back().halfAngle;
    if (!(std::fabs(step) < 0.1 * pi / section.teeth)) return false;
    const double from = fillet.front().radius;
    for (geometry::FlankPoint& p : fillet) p.halfAngle += step * (p.radius - from) / (formRadius - from);
    section.fillet = std::move(fillet);
    return true;
}

// The drawing's extent holds every dimension line with `room` for its value beside it.
void holdDimensions(MeasurementDrawing& drawing, double room)
{
    for (const Dimension& dim : drawing.dimensions) {
        for (Point p : {dim.line.a, dim.line.b}) drawing.extent = std::max(drawing.extent, std::hypot(p.x, p.y) + room);
    }
}

}  // namespace

std::string filled(std::string_view pattern, const std::vector<std::string>& values)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9' &&
            pattern[i + 2] == '}') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < values.size()) {
                text += values[n];
                i += 2;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

MeasurementDrawing externalDrawing(const checks::ExternalChecks& c, const Say& say)
{
    MeasurementDrawing drawing;
    const checks::GearReading& g = c.gear;
    const int teeth = wholeTeeth(g.teeth);
    drawing.reason = missing(c, teeth, QT_TRANSLATE_NOOP("checks", "弧齿厚 s未知：先在计算单中计算，再画齿形"), say);
    if (drawing.reason.empty() && !c.transversePressureAngle)
        drawing.reason = say(QT_TRANSLATE_NOOP("checks", "压力角未知：无法绘图"), {});
    if (!drawing.reason.empty()) return drawing;
    if (*c.tipDiameter <= *c.rootDiameter || *c.rootDiameter <= 0) {
        drawing.reason = say(QT_TRANSLATE_NOOP("checks", "齿顶圆直径不大于齿根圆直径：无法绘图"), {});
        return drawing;
    }
    const double z = teeth, m = *g.module;
    const double d = *c.referenceDiameter, db = *c.baseDiameter;
    const double beta = geometry::radians(*g.helixAngle), alphaT = *c.transversePressureAngle;
    const double ra = *c.tipDiameter / 2, rf = *c.rootDiameter / 2;
    const double rFf = c.rootFormDiameter ? *c.rootFormDiameter / 2 : db / 2;
    const geometry::CylinderGear gear = geometry::cylinderGear(z, m, geometry::radians(*g.pressureAngle), beta);
    TransverseSection section = geometry::transverseSection(teeth, false, d / 2, alphaT,
                                                            gear.halfAngleAtReference(*g.thickness), rf, ra, rFf, ra);
    const bool filleted = addRackFillet(section, c, gear, beta, m);
    if (c.undercut == checks::Verdict::Undercut) {
        drawing.notes.push_back(
            filleted
                ? say(QT_TRANSLATE_NOOP("checks", "齿根根切：齿根为刀具齿顶圆角切出的过渡曲线，在 dFf 处切入渐开线"),
                      {})
                : say(QT_TRANSLATE_NOOP("checks", "齿根根切：切入渐开线的过渡曲线未画出，齿根以径向线示意"), {}));
    }
    if (!geometry::valid(section)) {
        drawing.reason = say(QT_TRANSLATE_NOOP("checks", "齿厚与齿数不相容（齿厚为负或超过齿距）：无法绘图"), {});
        return drawing;
    }
    drawing.drawable = true;
    addCircles(drawing, c);
    // The spaces centred on angle 0, 2π/z, ...: the first pin's space on the right.
    const double pitch = 2 * pi / z;
    drawing.outline = geometry::sectionOutline(section, pitch / 2);
    drawing.extent = ra;
    drawing.focusRadius = std::max(1.6 * pi * d / z, 3 * m);
    drawing.focus = along(0, d / 2);
    if (beta != 0)
        drawing.notes.push_back(
            say(QT_TRANSLATE_NOOP("checks", "斜齿轮：端面图；球画其过球心的截圆，接触点为其在该面的投影"), {}));

    // Pins or balls: the first in the space at angle 0, the second in the space facing it most
    // nearly, or for an odd helical gear diametrically opposite, half a pitch along the axis.
    const bool offsetBalls = beta != 0 && teeth % 2 != 0 && c.offsetBallDimension;
    if (c.pinCentreDiameter && g.pinDiameter && c.pinContact != checks::Verdict::Invalid) {
        const double centreRadius = *c.pinCentreDiameter / 2, pinRadius = *g.pinDiameter / 2;
        const double contactRadius = c.pinContactDiameter ? *c.pinContactDiameter / 2 : 0;
        const double second = teeth % 2 == 0 || offsetBalls ? pi : pi - pi / z;
        const geometry::PinPlacement pins =
            geometry::pinPlacement(section, centreRadius, pinRadius, 0, second, contactRadius, true);
        drawing.pins.push_back(pins.first);
        (offsetBalls ? drawing.otherPlanePins : drawing.pins).push_back(pins.second);
        // The other ball's contacts lie in its own plane.
        drawing.pinContacts = pins.contacts;
        if (offsetBalls && drawing.pinContacts.size() == 4) drawing.pinContacts.resize(2);
        const double value = offsetBalls ? *c.offsetBallDimension
                                         : c.pinDimensionFromThickness.value_or(distance(pins.faces.a, pins.faces.b));
        drawing.dimensions.push_back(
            outsideDimension(offsetBalls ? Dimension::Kind::OverOffsetBalls : Dimension::Kind::OverPins, value,
                             pins.faces.a, pins.faces.b, upward(pins.faces.a, pins.faces.b), ra + 1.5 * m, 0.6 * m));
        drawing.focus = pins.first.centre;
        drawing.focusRadius = std::max(drawing.focusRadius, 2.2 * pinRadius);
        drawing.extent = std::max(drawing.extent, centreRadius + pinRadius);
        if (offsetBalls) {
            drawing.notes.push_back(
                say(QT_TRANSLATE_NOOP("checks", "奇数齿斜齿轮：两球相对、轴向错开 {1} mm 放置（虚线球在另一端面）"),
                    {format("%.2f", c.offsetBallAxialDistance.value_or(0))}));
        }
        if (!contactRadius)
            drawing.notes.push_back(say(QT_TRANSLATE_NOOP("checks", "量棒接触点在基圆以下或未知：未标接触点"), {}));
    } else if (c.pinContact == checks::Verdict::BelowBase) {
        drawing.notes.push_back(pinFallsThrough(c, false, say));
    } else if (c.pinContact == checks::Verdict::Invalid) {
        drawing.notes.push_back(say(QT_TRANSLATE_NOOP("checks", "量棒直径无效：未画量棒"), {}));
    }

    // The span over k teeth, centred at the bottom: on a tooth for an odd k, on a space for an even k.
    // W from the thickness: the span box may hold what an earlier span or run left.
    const bool spanGiven = g.span && c.spanLengthFromThickness && c.spanContact != checks::Verdict::Invalid;
    if (spanGiven && (*g.span >= 1) && (*g.span < z)) {
        const long k = std::lround(*g.span);
        const double offset = k % 2 ? pitch / 2 : 0;
        const double middle = offset + std::round((-pi / 2 - offset) / pitch) * pitch;
        // The planes tangent to the outer flanks of the end teeth, whose middles lie (k − 1)/2
        // pitches either side: such a flank's normal is the base tangent at `middle` where the
        // flank has unrolled from its foot on the base circle to there, rb·((k − 1)/2·p + ψb).
        const double transverse = db * ((static_cast<double>(k) - 1) / 2 * pitch + section.halfAngleAtBase);
        const double half = transverse / 2;
        // The anvils from their contact to beyond the tips: below the contact the space beside the
        // end tooth narrows towards the root, where a longer face would seem to cut the next tooth.
        const double low = db / 2;
        const double high = ra + 1.8 * m;
        const geometry::SpanPlacement span = geometry::spanPlacement(db / 2, transverse, middle, low, high);
        for (int i = 0; i < 2; ++i) {
            drawing.anvils.push_back(span.anvils[i]);
            drawing.spanContacts.push_back(span.contacts[i]);
        }
        // W between the anvils, on a line beyond the tip circle.
        const double at = ra + 1.2 * m;
        drawing.dimensions.push_back({Dimension::Kind::Span,
                                      *c.spanLengthFromThickness,
                                      {along(middle, at, -half), along(middle, at, half)},
                                      {}});
        drawing.extent = std::max(drawing.extent, std::hypot(high, half));
        if (beta != 0)
            drawing.notes.push_back(
                say(QT_TRANSLATE_NOOP("checks", "端面内两测面相距 W / cos βb = {1} mm"), {format("%.3f", transverse)}));
    } else if (c.spanContact == checks::Verdict::Invalid) {
        drawing.notes.push_back(say(QT_TRANSLATE_NOOP("checks", "跨齿数须为 1 至 z−1 的整数：未画公法线"), {}));
    }
    if (c.spanContact == checks::Verdict::TipSide && !drawing.anvils.empty()) {
        drawing.notes.push_back(say(QT_TRANSLATE_NOOP("checks", "公法线测点超出齿顶：测面实际碰在齿顶棱边上"), {}));
    }
    drawing.extent = std::max(drawing.extent, ra + 2.2 * m);
    holdDimensions(drawing, 1.5 * m);
    return drawing;
}

MeasurementDrawing internalDrawing(const checks::InternalChecks& c, const Say& say)
{
    MeasurementDrawing drawing;
    const checks::GearReading& g = c.gear;
    const int teeth = wholeTeeth(g.teeth);
    drawing.reason = missing(c, teeth, QT_TRANSLATE_NOOP("checks", "齿槽宽 e未知：先在计算单中计算，再画齿形"), say);
    if (!drawing.reason.empty()) return drawing;
    if (*c.rootDiameter <= *c.tipDiameter || *c.tipDiameter <= 0) {
        drawing.reason = say(QT_TRANSLATE_NOOP("checks", "内齿轮的齿顶圆直径须小于齿根圆直径：无法绘图"), {});
        return drawing;
    }
    const double z = teeth, m = *g.module;
    const double d = *c.referenceDiameter, db = *c.baseDiameter, alpha = geometry::radians(*g.pressureAngle);
    const double ra = *c.tipDiameter / 2, rf = *c.rootDiameter / 2;
    const double rFf = c.rootFormDiameter ? std::min(*c.rootFormDiameter / 2, rf) : rf;
    // Inside, the space has the shape of an external tooth: its angle from e / d.
    const geometry::CylinderGear gear = geometry::cylinderGear(z, m, alpha, 0);
    const TransverseSection section = geometry::transverseSection(
        teeth, true, d / 2, alpha, gear.halfAngleAtReference(*g.thickness), ra, rf, ra, rFf);
    if (!geometry::valid(section)) {
        drawing.reason = say(QT_TRANSLATE_NOOP("checks", "齿槽宽与齿数不相容（为负或超过齿距）：无法绘图"), {});
        return drawing;
    }
    drawing.drawable = true;
    drawing.internal = true;
    addCircles(drawing, c);
    drawing.outerRadius = rf + 2.5 * m;
    drawing.outline = geometry::sectionOutline(section, 0);
    drawing.extent = drawing.outerRadius + 0.5 * m;
    drawing.focusRadius = std::max(1.6 * pi * d / z, 3 * m);
    drawing.focus = along(0, d / 2);
    if (db > *c.tipDiameter)
        drawing.notes.push_back(say(QT_TRANSLATE_NOOP("checks", "齿顶圆在基圆以内：基圆以内的齿廓以径向线示意"), {}));

    if (c.pinCentreDiameter && g.pinDiameter && c.pinContact != checks::Verdict::Invalid) {
        const double centreRadius = *c.pinCentreDiameter / 2, pinRadius = *g.pinDiameter / 2;
        const double contactRadius = c.pinContactDiameter ? *c.pinContactDiameter / 2 : 0;
        const double second = teeth % 2 == 0 ? pi : pi - pi / z;
        const geometry::PinPlacement pins =
            geometry::pinPlacement(section, centreRadius, pinRadius, 0, second, contactRadius, false);
        drawing.pins = {pins.first, pins.second};
        drawing.pinContacts = pins.contacts;
        // M between the pins' inner sides, across the bore.
        drawing.dimensions.push_back({Dimension::Kind::BetweenPins,
                                      c.pinDimensionFromThickness.value_or(distance(pins.faces.a, pins.faces.b)),
                                      pins.faces,
                                      {}});
        drawing.focus = pins.first.centre;
        drawing.focusRadius = std::max(drawing.focusRadius, 2.2 * pinRadius);
    } else if (c.pinContact == checks::Verdict::BelowBase) {
        drawing.notes.push_back(pinFallsThrough(c, true, say));
    } else if (c.pinContact == checks::Verdict::Invalid) {
        drawing.notes.push_back(say(QT_TRANSLATE_NOOP("checks", "量棒直径无效：未画量棒"), {}));
    }
    return drawing;
}

}  // namespace gear::drawing
