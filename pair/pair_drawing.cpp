#include "pair/pair_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/cylinder_gear.h"
#include "geometry/measurement_placement.h"
#include "geometry/undercut_form.h"
#include "kernel/translatable.h"

namespace gear::pair {
namespace {

constexpr double pi = std::numbers::pi;

std::vector<Point> placed(std::vector<Point> outline, Point centre)
{
    for (Point& p : outline) p = {p.x + centre.x, p.y + centre.y};
    return outline;
}

// True only when each value is present and finite; the presence test comes first because the
// finiteness test dereferences.
bool all(std::initializer_list<const Value*> values)
{
    return std::all_of(values.begin(), values.end(),
                       [](const Value* v) { return v->has_value() && std::isfinite(**v); });
}

// An undercut root, where the rack cut the gear's root and form circles: the trochoid of the rack's
// tip rounding from the root circle up to where it crosses the involute, on the form circle. Other
// roots stay radial below the form circle, which lies close above them.
void addUndercutRoot(geometry::TransverseSection& section, const geometry::CylinderGear& gear, double shift,
                     const PairResult& r, double formRadius)
{
    const double crossing = geometry::undercutFormDiameter(gear, shift, r.toolDedendum, r.toolTipRadius);
    if (!(std::fabs(crossing - 2 * formRadius) <= 1e-9 * crossing)) return;  // not undercut
    std::vector<geometry::FlankPoint> trochoid =
        geometry::undercutFillet(gear, shift, r.toolDedendum, r.toolTipRadius, crossing);
    if (trochoid.size() < 3 || !(std::fabs(trochoid.front().radius - section.innerRadius) <= 1e-6 * gear.normalModule))
        return;
    section.fillet = std::move(trochoid);
}

}  // namespace

PairDrawing pairDrawing(const PairResult& r)
{
    PairDrawing drawing;
    drawing.internal = r.kind == PairKind::Internal;
    if (!all({&r.transverseModule, &r.transversePressureAngle, &r.baseHelixAngle, &r.referenceDiameter1,
              &r.referenceDiameter2, &r.centreDistance, &r.workingPressureAngle, &r.shift1, &r.shift2, &r.tipDiameter1,
              &r.tipDiameter2, &r.rootDiameter1, &r.rootDiameter2, &r.workingDiameter1, &r.workingDiameter2})) {
        drawing.reason = QT_TRANSLATE_NOOP("pair", "齿轮副数据不全，无法作图");
        return drawing;
    }
    const double mt = *r.transverseModule, alphaT = geometry::radians(*r.transversePressureAngle);
    const double betaB = geometry::radians(*r.baseHelixAngle);
    // mn from mt and the helix angle at the reference circle: tan β = tan βb / cos αt.
    const double beta = std::atan(std::tan(betaB) / std::cos(alphaT));
    const double mn = mt * std::cos(beta), alphaN = std::atan(std::tan(alphaT) * std::cos(beta));
    const double d[] = {*r.referenceDiameter1, *r.referenceDiameter2};
    const double x[] = {*r.shift1, *r.shift2};
    const double tip[] = {*r.tipDiameter1 / 2, *r.tipDiameter2 / 2};
    const double root[] = {*r.rootDiameter1 / 2, *r.rootDiameter2 / 2};
    const Value form[] = {r.rootFormDiameter1, r.rootFormDiameter2};
    const Value top[] = {r.topDiameter1, r.topDiameter2};
    const double a = *r.centreDistance, alphaW = geometry::radians(*r.workingPressureAngle);
    const bool inside = drawing.internal;

    geometry::TransverseSection sections[2];
    for (int i = 0; i < 2; ++i) {
        const bool ring = inside && i == 1;
        const double teeth = std::round(d[i] / mt);
        if (!(teeth >= 3 && teeth <= 2000)) {
            drawing.reason = QT_TRANSLATE_NOOP("pair", "齿数不在可作图的范围内");
            return drawing;
        }
        // The transverse tooth thickness (the ring: its space width) on the reference circle:
        // mt·π/2 + 2x·mn·tan αt, which is sn / cos β.
        const double arc = mt * pi / 2 + 2 * x[i] * mn * std::tan(alphaT);
        const double formRadius = form[i] && std::isfinite(*form[i]) ? *form[i] / 2 : (ring ? root[i] : 0);
        const double topRadius = top[i] && std::isfinite(*top[i]) ? *top[i] / 2 : tip[i];
        sections[i] = ring ? geometry::transverseSection(static_cast<int>(teeth), true, d[i] / 2, alphaT, arc / d[i],
                                                         tip[i], root[i], tip[i], formRadius)
                           : geometry::transverseSection(static_cast<int>(teeth), false, d[i] / 2, alphaT, arc / d[i],
                                                         root[i], tip[i], formRadius, topRadius);
        if (!geometry::valid(sections[i])) {
            drawing.reason = i == 0 ? QT_TRANSLATE_NOOP("pair", "齿轮1的齿形无法作图")
                                    : QT_TRANSLATE_NOOP("pair", "齿轮2的齿形无法作图");
            return drawing;
        }
        if (!ring && (i == 0 ? r.rackCutRoot1 : r.rackCutRoot2))
            addUndercutRoot(sections[i], geometry::cylinderGear(teeth, mn, alphaN, beta), x[i], r, formRadius);
    }

    // Gear 1's tooth and gear 2's space on the line of centres, at the pitch point.
    drawing.centre2 = {inside ? -a : a, 0};
    drawing.outline1 = geometry::sectionOutline(sections[0], 0);
    const double firstOfGear2 = inside ? 0 : pi + pi / sections[1].teeth;
    drawing.outline2 = placed(geometry::sectionOutline(sections[1], firstOfGear2), drawing.centre2);
    drawing.outerRadius2 = inside ? root[1] + 2.5 * mt : 0;

    const double rb1 = sections[0].baseRadius, rb2 = sections[1].baseRadius;
    const char* const number[] = {"1", "2"};
    for (int i = 0; i < 2; ++i) {
        const double working = i == 0 ? *r.workingDiameter1 : *r.workingDiameter2;
        drawing.circles.push_back({PairCircle::Role::Tip, i + 1, std::string("da") + number[i], 2 * tip[i]});
        drawing.circles.push_back({PairCircle::Role::Working, i + 1, std::string("dw") + number[i], working});
        drawing.circles.push_back(
            {PairCircle::Role::Base, i + 1, std::string("db") + number[i], 2 * sections[i].baseRadius});
        drawing.circles.push_back({PairCircle::Role::Root, i + 1, std::string("df") + number[i], 2 * root[i]});
        // Where the involute begins: contact below it is interference.
        if (form[i] && std::isfinite(*form[i]) && *form[i] != 2 * root[i])
            drawing.circles.push_back({PairCircle::Role::Form, i + 1, std::string("dFf") + number[i], *form[i]});
    }

    // The line of action through the pitch point, tangent to both base circles; t runs from T1
    // towards the pitch point.
    const Point normal{std::cos(alphaW), std::sin(alphaW)}, towardsT1{-std::sin(alphaW), std::cos(alphaW)};
    drawing.tangentPoint1 = {rb1 * normal.x, rb1 * normal.y};
    drawing.tangentPoint2 = inside ? Point{drawing.centre2.x + rb2 * normal.x, drawing.centre2.y + rb2 * normal.y}
                                   : Point{drawing.centre2.x - rb2 * normal.x, drawing.centre2.y - rb2 * normal.y};
    auto onLine = [&](double t) {
        return Point{drawing.tangentPoint1.x - t * towardsT1.x, drawing.tangentPoint1.y - t * towardsT1.y};
    };
    // The pitch point where the working pitch circles touch, on the line of centres.
    drawing.pitchPoint = {*r.workingDiameter1 / 2, 0};
    double reach = 0;
    if (r.contactStartFromT1 && std::isfinite(*r.contactStartFromT1)) {
        drawing.contactStart = onLine(*r.contactStartFromT1);
        reach = std::max(reach, std::hypot(drawing.contactStart->x - drawing.pitchPoint.x,
                                           drawing.contactStart->y - drawing.pitchPoint.y));
    }
    if (r.contactEndFromT1 && std::isfinite(*r.contactEndFromT1)) {
        drawing.contactEnd = onLine(*r.contactEndFromT1);
        reach = std::max(reach, std::hypot(drawing.contactEnd->x - drawing.pitchPoint.x,
                                           drawing.contactEnd->y - drawing.pitchPoint.y));
    }
    drawing.focus = drawing.pitchPoint;
    drawing.focusRadius = std::max(3.0 * mt, 1.3 * reach);

    if (inside) {
        const double outer = drawing.outerRadius2;
        drawing.left = drawing.centre2.x - outer;
        drawing.right = drawing.centre2.x + outer;
        drawing.top = outer;
    } else {
        drawing.left = -tip[0];
        drawing.right = a + tip[1];
        drawing.top = std::max(tip[0], tip[1]);
    }
    drawing.bottom = -drawing.top;
    drawing.drawable = true;
    return drawing;
}

}  // namespace gear::pair
