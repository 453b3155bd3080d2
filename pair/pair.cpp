#include "pair/pair.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>
#include <utility>

#include "geometry/basic_rack.h"
#include "geometry/cylinder_gear.h"
#include "geometry/involute.h"
#include "geometry/mesh.h"
#include "geometry/root_form.h"
#include "geometry/tooth_thickness.h"
#include "geometry/undercut_form.h"
#include "kernel/number.h"
#include "kernel/number_text.h"

namespace gear::pair {

namespace geo = gear::geometry;

namespace {

constexpr geo::BasicRack rack = geo::standardBasicRack;

double degrees(double radians) { return radians * (180 / std::numbers::pi); }

Value finite(double value) { return std::isfinite(value) ? Value(value) : std::nullopt; }

// Reads the boxes' texts with the sheets' number rule; the first text that holds no number (or one
// beyond the double range) becomes the refusal.
class Reader {
public:
    // Nothing for a text that is empty or blank: not given. `owner` ("gear 1's ") goes before the
    // name in a refusal, which alone builds the text.
    Value optional(std::string_view text, std::string_view what, std::string_view owner = {})
    {
        if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
        if (const std::optional<Num> number = numberInText(text)) {
            if (!number->failed()) return number->value();
            refuse(PairRefusalKind::BeyondRange, owner, what, " is beyond the range of a double");
            return std::nullopt;
        }
        refuse(PairRefusalKind::NoNumber, owner, what, " holds no number");
        return std::nullopt;
    }
    double required(std::string_view text, std::string_view what, std::string_view owner = {})
    {
        const Value value = optional(text, what, owner);
        if (!value) refuse(PairRefusalKind::NotGiven, owner, what, " is not given");
        return value.value_or(0);
    }
    void refuse(PairRefusalKind kind, std::string_view owner, std::string_view what, std::string_view why)
    {
        if (refused) return;
        refused = true;
        refusal = {kind, std::string(owner) + std::string(what) + std::string(why), owner, what, {}, {}, {}};
    }
    bool refused = false;
    PairRefusal refusal;
};

// A length as the sheets show it, to 4 decimals.
std::string shownText(double value)
{
    const Num rounded = roundedTo(Num(value), 4);
    return numberToText(rounded.failed() ? value : rounded.value());
}

PairRefusal refuse(PairRefusalKind kind, std::string message, std::string value1 = {}, std::string value2 = {})
{
    return {kind, std::move(message), {}, {}, std::move(value1), std::move(value2), {}};
}

// One gear as read.
struct GearInput {
    double teeth = 0;
    Value shift, thicknessUpper, thicknessLower, tip, root, form;
};

GearInput readGear(Reader& in, const GearTexts& texts, std::string_view owner)
{
    GearInput gear;
    gear.teeth = in.required(texts.z, "z", owner);
    gear.shift = in.optional(texts.x, "x", owner);
    gear.thicknessUpper = in.optional(texts.thicknessUpper, "upper deviation", owner);
    gear.thicknessLower = in.optional(texts.thicknessLower, "lower deviation", owner);
    gear.tip = in.optional(texts.tipDiameter, "tip diameter", owner);
    gear.root = in.optional(texts.rootDiameter, "root diameter", owner);
    gear.form = in.optional(texts.formDiameter, "root form diameter", owner);
    return gear;
}

// What the pair's circles are for given shifts.
struct Circles {
    double tip1 = 0, tip2 = 0, root1 = 0, root2 = 0, form1 = 0, form2 = 0;  // diameters
    double thickness1 = 0, thickness2 = 0;  // nominal normal s1, and s2 or the ring's space e2
    geo::FlankBand band1, band2;
    double top1 = 0, top2 = 0;  // radii
};

struct Pair {
    bool internal = false;
    geo::CylinderGear gear1, gear2;
    GearInput in1, in2;
    double toolDedendum = rack.dedendum, toolTipRadius = rack.tipRadius;
    // tan αn, inv αt and cos β, which every circle needs.
    double tanNormal = 0, transverseInvolute = 0, cosHelix = 1;

    // The tips and the tops of the teeth (the tip circle, or where a pointed tooth's flanks meet).
    Circles tops(double x1, double x2, double tipShortening) const
    {
        Circles c;
        const double mn = gear1.normalModule, tanN = tanNormal;
        const double d1 = gear1.referenceDiameter, d2 = gear2.referenceDiameter;
        c.thickness1 = mn * (std::numbers::pi / 2 + 2 * x1 * tanN);
        c.thickness2 = mn * (std::numbers::pi / 2 + 2 * x2 * tanN);
        if (internal) {
            c.tip1 = in1.tip.value_or(d1 + 2 * mn * (rack.addendum + x1));
            c.tip2 = in2.tip.value_or(d2 - 2 * mn * (rack.addendum - x2));
        } else {
            c.tip1 = in1.tip.value_or(d1 + 2 * mn * (rack.addendum + x1 - tipShortening));
            c.tip2 = in2.tip.value_or(d2 + 2 * mn * (rack.addendum + x2 - tipShortening));
        }
        c.top1 = externalTop(gear1, c.tip1, c.thickness1);
        const double rb2 = gear2.baseDiameter / 2;
        if (internal) {
            c.top2 = std::fmax(std::fmax(c.tip2 / 2, rb2), ringPointedRadius(c.tip2, c.thickness2));
        } else {
            c.top2 = externalTop(gear2, c.tip2, c.thickness2);
        }
        return c;
    }

    Circles circles(double x1, double x2, double tipShortening) const
    {
        Circles c = tops(x1, x2, tipShortening);
        const double mn = gear1.normalModule;
        const double d1 = gear1.referenceDiameter, d2 = gear2.referenceDiameter;
        c.root1 = in1.root.value_or(d1 - 2 * mn * (toolDedendum - x1));
        c.form1 = in1.form ? *in1.form : cutFormDiameter(gear1, x1);
        if (internal) {
            c.root2 = in2.root.value_or(d2 + 2 * mn * (toolDedendum + x2));
            c.form2 = in2.form.value_or(c.root2);
        } else {
            c.root2 = in2.root.value_or(d2 - 2 * mn * (toolDedendum - x2));
            c.form2 = in2.form ? *in2.form : cutFormDiameter(gear2, x2);
        }
        const double rb1 = gear1.baseDiameter / 2, rb2 = gear2.baseDiameter / 2;
        c.band1 = {rb1, std::fmax(c.form1 / 2, rb1), c.top1};
        c.band2 = internal ? geo::FlankBand{rb2, c.top2, c.form2 / 2}
                           : geo::FlankBand{rb2, std::fmax(c.form2 / 2, rb2), c.top2};
        return c;
    }

    // Where the rack cuts an external gear's involute from: the end of its straight flank, or on an
    // undercut gear where the trochoid of its tip rounding crosses the involute; the base circle
    // where the rack's two tip roundings do not fit on its tooth.
    double cutFormDiameter(const geo::CylinderGear& gear, double shift) const
    {
        const double formHeight = geo::rackFormHeight(toolDedendum, toolTipRadius, gear.normalPressureAngle);
        if (geo::rootFormBracket(gear, shift, formHeight) > 0) return geo::rootFormDiameter(gear, shift, formHeight);
        const double crossing = geo::undercutFormDiameter(gear, shift, toolDedendum, toolTipRadius);
        return std::isfinite(crossing) ? crossing : gear.baseDiameter;
    }

    // The tip circle, or lower where the flanks meet; the base circle for a tooth with no flank.
    // st/d + inv αt for a normal arc, with the pair's constants.
    double halfAngleAtBase(const geo::CylinderGear& gear, double normalArc) const
    {
        return normalArc / cosHelix / gear.referenceDiameter + transverseInvolute;
    }
    // inv α at a radius beyond the base circle.
    static double involuteAt(double baseRadius, double radius)
    {
        return geo::involuteOfRoll(geo::rollAt(baseRadius, radius));
    }

    // Where the ring's tooth comes to a point outside its tip circle, for a normal space width; 0
    // where it still has a width on the tip circle (its flanks meet nowhere above it: the tooth
    // narrows inward) or its flanks meet inside the base circle.
    double ringPointedRadius(double tip, double space) const
    {
        const double rb2 = gear2.baseDiameter / 2;
        const double spaceHalfAngle = halfAngleAtBase(gear2, space);
        const bool wideAtTip =
            tip / 2 > rb2 && std::numbers::pi / gear2.teeth - spaceHalfAngle + involuteAt(rb2, tip / 2) > 0;
        return wideAtTip ? 0 : geo::internalPointedRadius(rb2, spaceHalfAngle, gear2.teeth);
    }
    // A tooth's top for a normal thickness (the ring's for its space width): the tip circle, or
    // where the flanks meet below it (outside it for the ring). The ring's top is not held to its
    // base circle here: its tooth reaches its tip circle, involute or not.
    double top1For(double thickness, double tip) const { return externalTop(gear1, tip, thickness); }
    double top2For(double thickness, double tip) const
    {
        return internal ? std::fmax(tip / 2, ringPointedRadius(tip, thickness)) : externalTop(gear2, tip, thickness);
    }

    double externalTop(const geo::CylinderGear& gear, double tip, double thickness) const
    {
        const double baseRadius = gear.baseDiameter / 2, halfAngle = halfAngleAtBase(gear, thickness);
        // The tooth still has a width on the tip circle: no need to find where its flanks meet.
        if (tip / 2 > baseRadius && halfAngle - involuteAt(baseRadius, tip / 2) > 0) return tip / 2;
        const double pointed = geo::pointedRadius(baseRadius, halfAngle);
        if (std::isnan(pointed)) return baseRadius;
        return std::fmin(tip / 2, pointed);
    }

    // Gear 1's specific sliding where gear 2's top reaches it, less gear 2's where gear 1's top
    // reaches it: zero for the split by sliding.
    double slidingDifference(double x1, double shiftSum, double tangentPoints, double tipShortening) const
    {
        const double x2 = internal ? shiftSum + x1 : shiftSum - x1;
        // Only the tops matter where each reaches the mate's flank.
        const Circles c = tops(x1, x2, tipShortening);
        const double rb1 = gear1.baseDiameter / 2, rb2 = gear2.baseDiameter / 2;
        const geo::FlankBand top1{rb1, rb1, c.top1};
        const geo::FlankBand top2 = internal ? geo::FlankBand{rb2, c.top2, c.top2} : geo::FlankBand{rb2, rb2, c.top2};
        const geo::LineOfAction line = geo::lineOfActionFrom(tangentPoints, 0, top1, top2, internal);
        const double s1 = line.mateTopOnGear1, s2 = line.gear1TopOnMate;
        const double root1 = geo::specificSliding(s1, geo::rollOnGear2(line, s1, internal), rb1, rb2);
        const double root2 = geo::specificSliding(geo::rollOnGear2(line, s2, internal), s2, rb2, rb1);
        return root1 - root2;
    }
};

// x1 for which both roots slide alike: scanned outward from the even split for a change of sign
// and bisected; a change across a pole (a top reaching the mate's tangent point) is passed over.
std::optional<double> splitBySliding(const Pair& pair, double shiftSum, double a, double alphaW, double k)
{
    const double tangentPoints = a * std::sin(alphaW);
    const auto f = [&](double x1) { return pair.slidingDifference(x1, shiftSum, tangentPoints, k); };
    // False position, the Illinois way: the end that stays has its value halved, so that both ends
    // close in; it ends when the bracket is down to neighbouring doubles or a value is zero. From
    // the ends and their values; gives the end it settles on and its value (unhalved).
    struct Settled {
        double x, value;
    };
    const auto bisect = [&](double lo, double hi, double fLo, double fHi) -> std::optional<Settled> {
        double valueLo = fLo, valueHi = fHi;
        int kept = 0;
        for (int i = 0; i < 200; ++i) {
            double x = hi - fHi * (hi - lo) / (fHi - fLo);
            if (!(x > lo && x < hi)) x = lo + (hi - lo) / 2;
            if (x <= lo || x >= hi) break;
            const double value = f(x);
            if (!std::isfinite(value)) return std::nullopt;
            if (value == 0) return Settled{x, value};
            if ((value > 0) == (fLo > 0)) {
                lo = x;
                fLo = valueLo = value;
                if (kept == -1) fHi /= 2;
                kept = -1;
            } else {
                hi = x;
                fHi = valueHi = value;
                if (kept == 1) fLo /= 2;
                kept = 1;
            }
            if (hi - lo <= 4 * std::numeric_limits<double>::epsilon() * std::fmax(std::fabs(lo), std::fabs(hi))) break;
        }
        return std::fabs(fLo) < std::fabs(fHi) ? Settled{lo, valueLo} : Settled{hi, valueHi};
    };
    const double middle = pair.internal ? -shiftSum / 2 : shiftSum / 2;
    constexpr double step = 0.05;
    constexpr int steps = 120;
    const double atMiddle = f(middle);
    double lastF[2] = {atMiddle, atMiddle};
    if (lastF[0] == 0) return middle;
    for (int i = 1; i <= steps; ++i) {
        for (const int side : {1, -1}) {
            double& inner = lastF[side > 0 ? 0 : 1];
            const double x = middle + side * i * step;
            const double value = f(x);
            double other = middle + side * (i - 1) * step;
            if (std::isfinite(value) != std::isfinite(inner)) {
                // Across where the sliding can first be had (a top reaching the mate's tangent
                // point): from the last x at which it can, as near that edge as bisection goes.
                double known = std::isfinite(value) ? x : other, unknown = std::isfinite(value) ? other : x;
                double atKnown = std::isfinite(value) ? value : inner;
                for (int n = 0; n < 100 && known != unknown; ++n) {
                    const double mid = known + (unknown - known) / 2;
                    if (mid == known || mid == unknown) break;
                    if (const double atMid = f(mid); std::isfinite(atMid)) {
                        known = mid;
                        atKnown = atMid;
                    } else {
                        unknown = mid;
                    }
                }
                if (std::isfinite(value)) {
                    other = known;
                    inner = atKnown;
                } else {
                    inner = value;
                    continue;
                }
            }
            if (std::isfinite(value) && std::isfinite(inner) && (value > 0) != (inner > 0)) {
                const double lo = std::fmin(x, other), hi = std::fmax(x, other);
                if (const std::optional<Settled> found =
                        bisect(lo, hi, x < other ? value : inner, x < other ? inner : value)) {
                    // A true root leaves the roots' sliding equal to its digits, a pole does not.
                    const double residual = std::fabs(found->value);
                    if (residual <= 1e-9 * std::fmax(1.0, std::fabs(value - inner))) return found->x;
                }
            }
            inner = value;
        }
    }
    return std::nullopt;
}

}  // namespace

PairAnswer computePair(const PairTexts& texts)
{
    Reader in;
    const double mn = in.required(texts.normalModule, "the normal module");
    const double alphaNDegrees = in.required(texts.pressureAngle, "the pressure angle");
    const double betaDegrees = in.optional(texts.helixAngle, "the helix angle").value_or(0);
    const Value faceWidth = in.optional(texts.faceWidth, "the face width");
    const Value givenCentreDistance = in.optional(texts.centreDistance, "the centre distance");
    const double allowanceUpper =
        in.optional(texts.centreDistanceUpper, "the centre distance's upper allowance").value_or(0);
    const double allowanceLower =
        in.optional(texts.centreDistanceLower, "the centre distance's lower allowance").value_or(0);
    Pair setup;
    setup.internal = texts.kind == PairKind::Internal;
    setup.toolDedendum = in.optional(texts.toolDedendum, "the tool's dedendum").value_or(rack.dedendum);
    setup.toolTipRadius = in.optional(texts.toolTipRadius, "the tool's tip radius").value_or(rack.tipRadius);
    setup.in1 = readGear(in, texts.gear1, "gear 1's ");
    setup.in2 = readGear(in, texts.gear2, "gear 2's ");
    if (in.refused) return in.refusal;

    const bool internal = setup.internal;
    const GearInput& g1 = setup.in1;
    const GearInput& g2 = setup.in2;
    if (!(mn > 0)) return refuse(PairRefusalKind::ModuleNotPositive, "the normal module must be above 0");
    if (!(alphaNDegrees > 0 && alphaNDegrees < 90))
        return refuse(PairRefusalKind::PressureAngleOutOfRange, "the pressure angle must lie between 0 and 90°");
    if (!(std::fabs(betaDegrees) < 90))
        return refuse(PairRefusalKind::HelixAngleOutOfRange, "the helix angle must lie between -90 and 90°");
    if (internal && betaDegrees != 0)
        return refuse(PairRefusalKind::HelicalInternal,
                      "a helical internal pair is not calculated: give helix angle 0");
    if (faceWidth && !(*faceWidth > 0))
        return refuse(PairRefusalKind::FaceWidthNotPositive, "the face width must be above 0");
    if (!(g1.teeth > 0) || !(g2.teeth > 0))
        return refuse(PairRefusalKind::TeethNotPositive, "z1 and z2 must be above 0");
    if (internal && !(g2.teeth > g1.teeth))
        return refuse(PairRefusalKind::RingTeethTooFew, "the ring (gear 2) needs more teeth than the pinion");
    if (!(setup.toolDedendum >= 0) || !(setup.toolTipRadius >= 0))
        return refuse(PairRefusalKind::ToolNegative, "the tool's dedendum and tip radius must not be negative");
    for (const GearInput* g : {&g1, &g2}) {
        for (const Value& diameter : {g->tip, g->root, g->form}) {
            if (diameter && !(*diameter > 0))
                return refuse(PairRefusalKind::DiameterNotPositive, "a typed diameter must be above 0");
        }
    }
    if (givenCentreDistance && !(*givenCentreDistance > 0))
        return refuse(PairRefusalKind::CentreDistanceNotPositive, "the centre distance must be above 0");

    // Which of x1, x2 and a are known.
    const bool haveA = givenCentreDistance.has_value();
    if (g1.shift && g2.shift && haveA)
        return refuse(PairRefusalKind::ShiftsAndCentreDistance,
                      "x1, x2 and the centre distance are all given: give x1 and x2, or the centre distance and x1");
    if (texts.splitBySliding && (g1.shift || g2.shift))
        return refuse(PairRefusalKind::SplitWithShifts,
                      "the split by sliding finds both shifts: give neither x1 nor x2 with it");
    if (texts.splitBySliding && !haveA)
        return refuse(PairRefusalKind::SplitWithoutCentreDistance, "the split by sliding needs the centre distance");
    if (haveA && !g1.shift && !texts.splitBySliding)
        return refuse(PairRefusalKind::CentreDistanceWithoutShift,
                      "a centre distance needs x1, or the split by sliding");
    if (!haveA && !(g1.shift && g2.shift))
        return refuse(PairRefusalKind::ShiftsNotGiven, "give x1 and x2, or the centre distance");

    const double alphaN = geo::radians(alphaNDegrees), beta = geo::radians(std::fabs(betaDegrees));
    setup.gear1 = geo::cylinderGear(g1.teeth, mn, alphaN, beta);
    setup.gear2 = geo::cylinderGear(g2.teeth, mn, alphaN, beta);
    setup.tanNormal = std::tan(alphaN);
    setup.transverseInvolute = geo::involute(setup.gear1.transversePressureAngle);
    setup.cosHelix = std::cos(beta);
    const geo::CylinderGear& c1 = setup.gear1;
    const geo::CylinderGear& c2 = setup.gear2;
    const double alphaT = c1.transversePressureAngle;
    const double mt = mn / std::cos(beta);
    const double d1 = c1.referenceDiameter, d2 = c2.referenceDiameter;
    const double rb1 = c1.baseDiameter / 2, rb2 = c2.baseDiameter / 2;
    const double teethSum = internal ? g2.teeth - g1.teeth : g1.teeth + g2.teeth;
    const double a0 = internal ? (d2 - d1) / 2 : (d1 + d2) / 2;

    double a = 0, alphaW = 0, shiftSum = 0, x1 = 0, x2 = 0;
    // The centre distance for a working involute, once found (the tight mesh asks for the same
    // involutes again: the most and the least material's, and the shifts' own without deviations).
    double knownInvolute = std::numeric_limits<double>::quiet_NaN(), knownDistance = 0;
    if (!haveA) {
        x1 = *g1.shift;
        x2 = *g2.shift;
        shiftSum = internal ? x2 - x1 : x1 + x2;
        const double inv = geo::workingInvoluteFromShifts(alphaT, alphaN, shiftSum, teethSum);
        if (!(inv > 0))
            return refuse(PairRefusalKind::WorkingInvoluteNotPositive,
                          "inv αwt = " + numberToText(inv) +
                              " is not above 0: no centre distance meshes these shifts without backlash",
                          numberToText(inv));
        alphaW = geo::inverseInvolute(inv);
        if (std::isnan(alphaW))
            return refuse(PairRefusalKind::ShiftsTooLarge, "the shifts are too large for a working pressure angle");
        a = geo::centreDistanceAt(a0, alphaT, alphaW);
        knownInvolute = inv;
        knownDistance = a;
    } else {
        a = *givenCentreDistance;
        alphaW = geo::workingAngleAt(a0, alphaT, a);
        if (std::isnan(alphaW)) {
            const double reach = internal ? rb2 - rb1 : rb1 + rb2;
            PairRefusal refusal = refuse(PairRefusalKind::BelowBaseReach,
                                         "the centre distance " + numberToText(a) +
                                             " does not exceed the base circles' reach " + numberToText(reach),
                                         shownText(a), shownText(reach));
            refusal.value3 = shownText(a0);
            return refusal;
        }
        shiftSum = geo::shiftSumFromWorkingAngle(alphaT, alphaN, alphaW, teethSum);
    }
    const double y = (a - a0) / mn;
    const double k = internal ? 0 : shiftSum - y;
    if (haveA) {
        if (texts.splitBySliding) {
            const std::optional<double> split = splitBySliding(setup, shiftSum, a, alphaW, k);
            if (!split)
                return refuse(PairRefusalKind::NoSplit,
                              "no split of the shifts gives both roots the same specific sliding");
            x1 = *split;
        } else {
            x1 = *g1.shift;
        }
        x2 = internal ? shiftSum + x1 : shiftSum - x1;
    }

    PairResult r;
    r.kind = texts.kind;
    r.transverseModule = mt;
    r.transversePressureAngle = degrees(alphaT);
    r.baseHelixAngle = degrees(c1.baseHelixAngle);
    r.referenceDiameter1 = d1;
    r.referenceDiameter2 = d2;
    r.baseDiameter1 = c1.baseDiameter;
    r.baseDiameter2 = c2.baseDiameter;
    r.gearRatio = g2.teeth / g1.teeth;
    r.referenceCentreDistance = a0;
    r.centreDistance = a;
    r.workingPressureAngle = degrees(alphaW);
    r.shift1 = x1;
    r.shift2 = x2;
    r.centreDistanceModification = y;
    r.tipShortening = k;
    const double workingScale = std::cos(alphaT) / std::cos(alphaW);
    r.workingDiameter1 = d1 * workingScale;
    r.workingDiameter2 = d2 * workingScale;

    const Circles c = setup.circles(x1, x2, k);
    for (const auto& [diameter, owner, what] :
         {std::tuple{c.tip1, "gear 1's ", "tip"}, std::tuple{c.tip2, "gear 2's ", "tip"},
          std::tuple{c.root1, "gear 1's ", "root"}, std::tuple{c.root2, "gear 2's ", "root"}}) {
        if (!(diameter > 0)) {
            PairRefusal refusal = refuse(PairRefusalKind::CircleNotPositive,
                                         std::string(owner) + what + " circle comes out at " + numberToText(diameter),
                                         numberToText(diameter));
            refusal.owner = owner;
            refusal.box = what;
            return refusal;
        }
    }
    r.tipDiameter1 = c.tip1;
    r.tipDiameter2 = c.tip2;
    r.rootDiameter1 = c.root1;
    r.rootDiameter2 = c.root2;
    r.rootFormDiameter1 = c.form1;
    r.rootFormDiameter2 = c.form2;
    r.topDiameter1 = 2 * c.top1;
    r.topDiameter2 = 2 * c.top2;
    r.toolDedendum = setup.toolDedendum;
    r.toolTipRadius = setup.toolTipRadius;
    r.rackCutRoot1 = !setup.in1.root && !setup.in1.form;
    r.rackCutRoot2 = !internal && !setup.in2.root && !setup.in2.form;

    // Each gear's own limits, as the checks judge them: undercut by the rack (not the ring, which
    // no rack cuts), and its tip's thickness.
    const double formHeight = geo::rackFormHeight(setup.toolDedendum, setup.toolTipRadius, alphaN);
    const auto undercut = [&](const geo::CylinderGear& gear, double shift, Value& limit, PairVerdict& verdict) {
        limit = finite(geo::undercutLimitShift(gear, formHeight));
        if (limit) verdict = geo::undercutByRack(shift, *limit) ? PairVerdict::Undercut : PairVerdict::Ok;
    };
    undercut(c1, x1, r.undercutLimitShift1, r.undercut1);
    if (internal) {
        r.undercut2 = PairVerdict::NotJudged;
    } else {
        undercut(c2, x2, r.undercutLimitShift2, r.undercut2);
    }
    const auto tip = [&](Value thickness, Value& into, PairVerdict& verdict) {
        into = thickness;
        if (!thickness) return;
        const geo::TipWidth width = geo::tipWidth(*thickness, mn);
        verdict = width == geo::TipWidth::Pointed ? PairVerdict::Pointed
                  : width == geo::TipWidth::Thin  ? PairVerdict::Thin
                                                  : PairVerdict::Ok;
    };
    // On a tip circle outside the base circle, where the flank is an involute.
    if (c.tip1 > c1.baseDiameter)
        tip(finite(geo::normalThicknessAt(c1, c.thickness1, c.tip1)), r.tipThickness1, r.tip1);
    if (c.tip2 > c2.baseDiameter) {
        tip(finite(internal ? geo::internalNormalThicknessAt(c2, c.thickness2, c.tip2)
                            : geo::normalThicknessAt(c2, c.thickness2, c.tip2)),
            r.tipThickness2, r.tip2);
    }

    // Each top against the mate's root, at a centre distance (radii).
    const auto clearancesOfTops = [&](double distance, double top1, double top2) {
        if (internal) return std::pair{c.root2 / 2 - distance - top1, top2 - distance - c.root1 / 2};
        return std::pair{distance - top1 - c.root2 / 2, distance - top2 - c.root1 / 2};
    };
    const auto [clearance1, clearance2] = clearancesOfTops(a, c.tip1 / 2, c.tip2 / 2);
    r.tipClearance1 = clearance1;
    r.tipClearance2 = clearance2;
    r.clearance1 = clearance1 < 0 ? PairVerdict::Interference : PairVerdict::Ok;
    r.clearance2 = clearance2 < 0 ? PairVerdict::Interference : PairVerdict::Ok;

    const geo::LineOfAction line = geo::lineOfAction(a, alphaW, c.band1, c.band2, internal);
    r.tangentPointsDistance = line.tangentPointsDistance;
    r.contactStartFromT1 = line.start;
    r.contactEndFromT1 = line.end;
    r.lengthOfAction = line.length();
    r.contactRatio = line.length() / (std::numbers::pi * mt * std::cos(alphaT));
    const bool helical = beta != 0;
    if (!helical) {
        r.overlapRatio = 0;
    } else if (faceWidth) {
        r.overlapRatio = *faceWidth * std::sin(beta) / (std::numbers::pi * mn);
    }
    if (r.overlapRatio) r.totalContactRatio = *r.contactRatio + *r.overlapRatio;
    if (r.totalContactRatio) {
        r.continuousContact = *r.totalContactRatio < 1 ? PairVerdict::BelowOne : PairVerdict::Ok;
    } else if (*r.contactRatio >= 1) {
        r.continuousContact = PairVerdict::Ok;
    }

    // Where each mate's top reaches the flank, against the flank's involute band.
    const double top2OnGear1 = line.mateTopOnGear1;
    if (top2OnGear1 >= 0) r.activeStartDiameter1 = 2 * std::hypot(rb1, top2OnGear1);
    bool interferes1 = top2OnGear1 < geo::rollDistance(rb1, c.band1.low);
    if (internal) interferes1 = interferes1 || !(c.tip2 > c2.baseDiameter);
    r.interference1 = interferes1 ? PairVerdict::Interference : PairVerdict::Ok;
    const double top1OnGear2 = geo::rollOnGear2(line, line.gear1TopOnMate, internal);
    if (top1OnGear2 >= 0) r.activeStartDiameter2 = 2 * std::hypot(rb2, top1OnGear2);
    const bool interferes2 = internal ? top1OnGear2 > geo::rollDistance(rb2, c.band2.high)
                                      : top1OnGear2 < geo::rollDistance(rb2, c.band2.low);
    r.interference2 = interferes2 ? PairVerdict::Interference : PairVerdict::Ok;
    if (internal) {
        // The tops as they are: the ring's where its tooth ends, inside its base circle too.
        const double top1 = c.top1, top2 = setup.top2For(c.thickness2, c.tip2);
        r.tipInterferenceGs = finite(geo::internalTipInterference(g1.teeth, g2.teeth, rb1, rb2, top1, top2, a, alphaW));
        if (r.tipInterferenceGs) {
            r.tipInterference = *r.tipInterferenceGs < 0 ? PairVerdict::Interference : PairVerdict::Ok;
        } else if (!(top1 >= rb1 && top2 >= rb2)) {
            r.tipInterference = PairVerdict::Unknown;  // a top without involute flanks
        } else {
            // The circles do not cross: the pinion's tops run inside the ring's and never meet them,
            // or they enclose the ring's and collide with every tooth.
            r.tipInterference = top1 + a <= top2 ? PairVerdict::Ok : PairVerdict::Interference;
        }
    }
    if (line.end > line.start) {
        r.specificSlidingRoot1 =
            finite(geo::specificSliding(line.start, geo::rollOnGear2(line, line.start, internal), rb1, rb2));
        r.specificSlidingRoot2 =
            finite(geo::specificSliding(geo::rollOnGear2(line, line.end, internal), line.end, rb2, rb1));
    }

    // Backlash: least material and the opening allowance for the most, the other way for the least.
    const double dev1Low = std::fmin(g1.thicknessUpper.value_or(0), g1.thicknessLower.value_or(0));
    const double dev1High = std::fmax(g1.thicknessUpper.value_or(0), g1.thicknessLower.value_or(0));
    const double dev2Low = std::fmin(g2.thicknessUpper.value_or(0), g2.thicknessLower.value_or(0));
    const double dev2High = std::fmax(g2.thicknessUpper.value_or(0), g2.thicknessLower.value_or(0));
    // inv αw″ − inv αt = (st1 + st2 − π·mt)/(d1 + d2) outside, (et2 − st1)/(d2 − d1) inside: the
    // shifts' part, the same as the working involute's for these shifts, and the deviations' part.
    const double shiftExcess = geo::shiftInvoluteExcess(alphaN, shiftSum, teethSum);
    const double diameterSum = internal ? d2 - d1 : d1 + d2;
    // The ring's least material is its widest space.
    const double dev2Least = internal ? dev2High : dev2Low, dev2Most = internal ? dev2Low : dev2High;
    const auto tightExcess = [&](double dev1, double dev2) {
        return shiftExcess +
               (internal ? c2.transverse(dev2) - c1.transverse(dev1) : c1.transverse(dev1) + c2.transverse(dev2)) /
                   diameterSum;
    };
    const double excessLeast = tightExcess(dev1Low, dev2Least), excessMost = tightExcess(dev1High, dev2Most);
    // A larger centre distance opens an external mesh and closes an internal one.
    const double allowanceHigh = std::fmax(allowanceUpper, allowanceLower);
    const double allowanceLow = std::fmin(allowanceUpper, allowanceLower);
    const double opening = a + (internal ? allowanceLow : allowanceHigh);
    const double closing = a + (internal ? allowanceHigh : allowanceLow);
    // At the centre distance itself the working involute's excess is the shifts' part.
    const auto angleAt = [&](double distance) {
        return distance == a ? alphaW : geo::workingAngleAt(a0, alphaT, distance);
    };
    const auto excessAt = [&](double distance, double angle) {
        return distance == a ? shiftExcess : geo::involute(angle) - setup.transverseInvolute;
    };
    const double alphaOpen = angleAt(opening), alphaClose = angleAt(closing);
    const double betaB = c1.baseHelixAngle;
    r.circumferentialBacklashMax = finite(
        geo::circumferentialBacklash(alphaT, d1, d2, alphaOpen, excessAt(opening, alphaOpen), excessLeast, internal));
    r.circumferentialBacklashMin = finite(
        geo::circumferentialBacklash(alphaT, d1, d2, alphaClose, excessAt(closing, alphaClose), excessMost, internal));
    if (r.circumferentialBacklashMax)
        r.normalBacklashMax = geo::normalBacklash(*r.circumferentialBacklashMax, alphaOpen, betaB);
    if (r.circumferentialBacklashMin) {
        r.normalBacklashMin = geo::normalBacklash(*r.circumferentialBacklashMin, alphaClose, betaB);
        r.backlash = *r.circumferentialBacklashMin > 0 ? PairVerdict::Ok : PairVerdict::None;
    }
    const auto distanceFor = [&](double workingInvolute) {
        if (workingInvolute != knownInvolute) {
            knownInvolute = workingInvolute;
            knownDistance = geo::centreDistanceAt(a0, alphaT, geo::inverseInvolute(workingInvolute));
        }
        return knownDistance;
    };
    const Value tightLeast = finite(distanceFor(setup.transverseInvolute + excessLeast));
    const Value tightMost = finite(distanceFor(setup.transverseInvolute + excessMost));
    // More material meshes tight farther apart outside, nearer inside.
    r.tightMeshCentreDistanceMax = internal ? tightLeast : tightMost;
    r.tightMeshCentreDistanceMin = internal ? tightMost : tightLeast;
    if (tightLeast && tightMost) {
        // Each tooth's top at the thickness it has at that tight mesh: a pointed tooth's top lies
        // where its flanks meet, lower for the thinner tooth.
        bool touch = false;
        for (const auto& [distance, dev1, dev2] :
             {std::tuple{*tightLeast, dev1Low, dev2Least}, std::tuple{*tightMost, dev1High, dev2Most}}) {
            const auto [gap1, gap2] = clearancesOfTops(distance, setup.top1For(c.thickness1 + dev1, c.tip1),
                                                       setup.top2For(c.thickness2 + dev2, c.tip2));
            touch = touch || gap1 < 0 || gap2 < 0;
        }
        r.tightMeshClearance = touch ? PairVerdict::TipsTouch : PairVerdict::Ok;
    }
    return r;
}

}  // namespace gear::pair
