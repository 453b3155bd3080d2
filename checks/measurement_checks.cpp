#include "checks/measurement_checks.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "checks/span_choice.h"
#include "geometry/ball.h"
#include "geometry/basic_rack.h"
#include "geometry/chords.h"
#include "geometry/cylinder_gear.h"
#include "geometry/flank.h"
#include "geometry/involute.h"
#include "geometry/reach.h"
#include "geometry/root_form.h"
#include "geometry/span.h"
#include "geometry/tooth_thickness.h"
#include "geometry/undercut_form.h"
#include "kernel/number_text.h"

namespace gear::checks {
namespace {

namespace geo = geometry;
constexpr double pi = std::numbers::pi;

bool known(std::initializer_list<Length> values)
{
    for (const Length& v : values) {
        if (!v) return false;
    }
    return true;
}

Length finite(double v) { return std::isfinite(v) ? Length(v) : std::nullopt; }
// A length: finite and positive, or unknown.
Length length(double v) { return std::isfinite(v) && v > 0 ? Length(v) : std::nullopt; }
Length length(Length v) { return v ? length(*v) : std::nullopt; }

template <class Box>
Length number(const TextBoxes<Box>& sheet, Box box)
{
    return readNumber(sheet.text(box));
}

// A diameter as typed, or else the standard one; a typed text that holds no positive number counts
// as not typed.
void diameter(std::string_view typed, Length standard, Length& out, bool& assumed)
{
    if (const Length given = length(readNumber(typed))) {
        out = given;
        assumed = false;
    } else {
        out = length(standard);
    }
}

// A coefficient of the generating rack as typed, or its standard value.
void coefficient(std::string_view typed, double standard, double& out, bool& assumed)
{
    if (const Length given = readNumber(typed); given && std::isfinite(*given) && *given >= 0) {
        out = *given;
        assumed = false;
    } else {
        out = standard;
    }
}

// A contact against the involute band [low, high] (diameters): on or beyond an end is that end's
// side; `lowSide` names the low end's side (root outside, tip inside).
Verdict judge(Length contact, Length low, Length high, Verdict lowSide, Verdict highSide)
{
    if (!contact) return Verdict::Unknown;
    if (high && *contact >= *high) return highSide;
    if (low && *contact <= *low) return lowSide;
    return low && high ? Verdict::Ok : Verdict::Unknown;
}

bool anyWarns(std::initializer_list<Verdict> verdicts)
{
    for (Verdict v : verdicts) {
        if (warns(v)) return true;
    }
    return false;
}

// Half a unit in the last decimal of the thickness box as the last run rounded it; 0 where it holds
// the thickness as typed.
double thicknessHalfUnit(const MeasuredBoxes& measured)
{
    return measured.thicknessDecimals ? 0.5 * std::pow(10.0, -*measured.thicknessDecimals) : 0.0;
}

// How far a box may lie from the size the geometry gives: unknown without that size. `rate` is the
// size's growth with the thickness; it counts only where the thickness box was rounded.
Length tolerance(Length fromGeometry, double rate, double halfUnit)
{
    if (!fromGeometry) return std::nullopt;
    const double own = boxToleranceMm + boxToleranceRelative * std::fabs(*fromGeometry);
    return halfUnit > 0 ? own + std::fabs(rate) * halfUnit : own;
}

// A box against the size the geometry gives: unknown when either is missing.
Verdict compared(Length box, Length fromGeometry, Length within)
{
    if (!box || !fromGeometry || !within) return Verdict::Unknown;
    return std::fabs(*box - *fromGeometry) <= *within ? Verdict::Ok : Verdict::Differs;
}

void range(SheetChecks& c, Length low, Length high)
{
    if (low && high && *low < *high) {
        c.pinRangeMin = low;
        c.pinRangeMax = high;
    }
}

}  // namespace

Length readNumber(std::string_view text)
{
    // The text-to-number rule reads 0 from a text without a number; here that is "unknown", as is a
    // number beyond the double range.
    const std::optional<Num> number = numberInText(text);
    return number && !number->failed() ? Length(number->value()) : std::nullopt;
}

bool ExternalChecks::warns() const
{
    return anyWarns(
        {spanLength, spanContact, pinDimension, pinContact, pinProtrudes, undercut, tip, constantChordContact});
}

bool InternalChecks::warns() const { return anyWarns({pinDimension, pinContact, pinProtrudes, tip}); }

ExternalChecks externalChecks(const TextBoxes<Form2Box>& sheet, TypedInputs typed, MeasuredBoxes measured)
{
    using enum Form2Box;
    ExternalChecks c;
    GearReading& g = c.gear;
    g.teeth = number(sheet, 齿数);
    g.module = number(sheet, 模数);
    g.pressureAngle = number(sheet, 压力角);
    g.helixAngle = number(sheet, 螺旋角);
    g.shift = number(sheet, Text3);
    g.thickness = number(sheet, Text4);
    g.thicknessUpper = number(sheet, Text5);
    g.thicknessLower = number(sheet, Text6);
    g.measured = measured;
    const bool pinKnown = measured.pin == MeasuredIn::Known, spanKnown = measured.span == MeasuredIn::Known;
    g.pinDiameter = number(sheet, pinKnown ? 变项A : Text7);
    g.overPins = number(sheet, pinKnown ? 变项B : Text8);
    g.span = number(sheet, spanKnown ? 变项A : Text11);
    g.baseTangent = number(sheet, spanKnown ? 变项B : Text12);
    coefficient(typed.toolDedendum, geo::standardBasicRack.dedendum, c.toolDedendum, c.toolDedendumAssumed);
    coefficient(typed.toolTipRadius, geo::standardBasicRack.tipRadius, c.toolTipRadius, c.toolTipRadiusAssumed);

    // A gear: two teeth at least (for two pins to face each other) and at most a million (beyond, a
    // pitch angle is too small against the diameters for the involute to keep its digits), a
    // positive module, 0° < αn < 90°, |β| < 90°.
    if (!known({g.teeth, g.module, g.pressureAngle, g.helixAngle}) || !(*g.teeth >= 2 && *g.teeth <= 1e6) ||
        !(*g.module > 0) || !(*g.pressureAngle > 0 && *g.pressureAngle < 90) || !(std::fabs(*g.helixAngle) < 90)) {
        return c;
    }
    const double z = *g.teeth, m = *g.module;
    const geo::CylinderGear gear = geo::cylinderGear(z, m, geo::radians(*g.pressureAngle), geo::radians(*g.helixAngle));
    const double d = gear.referenceDiameter, db = gear.baseDiameter;
    if (!length(d) || !length(db)) return c;
    c.transversePressureAngle = gear.transversePressureAngle;
    c.baseHelixAngle = gear.baseHelixAngle;
    c.referenceDiameter = d;
    c.baseDiameter = db;
    const bool helical = gear.helixAngle != 0;
    const Length& x = g.shift;
    // A thickness that leaves no space on the reference circle (s ≥ π·mn) is no gear's: unknown.
    const Length s = g.thickness && *g.thickness < pi * m ? length(g.thickness) : std::nullopt;

    // Tip and root: as typed, or the standard proportions for the shift and the rack's dedendum.
    diameter(typed.tip, x ? Length(d + 2 * m * (geo::standardBasicRack.addendum + *x)) : std::nullopt, c.tipDiameter,
             c.tipAssumed);
    diameter(typed.root, x ? Length(d - 2 * m * (c.toolDedendum - *x)) : std::nullopt, c.rootDiameter, c.rootAssumed);
    const Length& da = c.tipDiameter;

    // The root form circle, and the band of the flank that is involute: up to the tip, or to where
    // a pointed tooth's flanks meet.
    const double formHeight = geo::rackFormHeight(c.toolDedendum, c.toolTipRadius, gear.normalPressureAngle);
    if (const Length typedForm = length(readNumber(typed.formDiameter))) {
        c.rootFormDiameter = typedForm;
        c.rootFormAssumed = false;
    } else if (x) {
        c.toolTipRoundingsFit = geo::rackTipRoundingsFit(c.toolDedendum, c.toolTipRadius, gear.normalPressureAngle);
        if (geo::rootFormBracket(gear, *x, formHeight) > 0) {
            c.rootFormDiameter = length(geo::rootFormDiameter(gear, *x, formHeight));
        } else {
            // Undercut: the involute starts where the rounding's trochoid crosses it.
            const double crossing = geo::undercutFormDiameter(gear, *x, c.toolDedendum, c.toolTipRadius);
            c.rootFormFromUndercut = std::isfinite(crossing);
            c.rootFormDiameter = length(c.rootFormFromUndercut ? crossing : db);
        }
    }
    if (c.rootFormDiameter) c.bandFrom = std::max(db, *c.rootFormDiameter);
    const geo::TransverseFlank flank =
        geo::toothFlank(db, s ? gear.halfAngleAtBase(*s) : std::numeric_limits<double>::quiet_NaN(), 0, 1);
    if (da) {
        c.bandTo = da;
        if (s) {
            const double meeting = 2 * flank.meetingRadius();
            if (std::isfinite(meeting) && meeting < *da) c.bandTo = meeting;
        }
    }
    auto judged = [&](Length contact) {
        return judge(contact, c.bandFrom, c.bandTo, Verdict::RootSide, Verdict::TipSide);
    };

    // The span over k teeth, 1 ≤ k < z a whole number, from the thickness; the W box is compared.
    if (g.span && !(*g.span == std::floor(*g.span) && *g.span >= 1 && *g.span < z)) {
        c.spanContact = Verdict::Invalid;
    } else if (g.span && s) {
        c.spanLengthFromThickness = length(geo::spanLength(gear, *s, *g.span));
        if (c.spanLengthFromThickness) {
            c.spanContactDiameter = length(geo::spanContactDiameter(gear, *c.spanLengthFromThickness));
            c.minFaceWidth = finite(geo::spanMinFaceWidth(gear, *c.spanLengthFromThickness));
        }
        c.spanContact = judged(c.spanContactDiameter);
        c.spanLengthTolerance =
            tolerance(c.spanLengthFromThickness, geo::spanLengthRate(gear), thicknessHalfUnit(measured));
        c.spanLength = compared(g.baseTangent, c.spanLengthFromThickness, c.spanLengthTolerance);
    }
    if (s && x && c.bandFrom && c.bandTo) {
        if (const auto k = recommendedSpan(gear, *s, d + 2 * *x * m, *c.bandFrom, *c.bandTo))
            c.spanRecommended = static_cast<double>(*k);
    }

    // The teeth's reach along the measuring line through both pin centres.
    if (da) {
        c.toothReach = *da / 2;
        if (!helical && s && *da > db) c.toothReach = geo::toothReach(flank, *da / 2, geo::measuringLineToTooth(z));
    }
    const double chord = geo::measuringChordFactor(z);

    // Pins or balls of the chosen diameter seated by the thickness: where they touch and whether
    // they stand out; the M box is compared with the dimension over them.
    if (g.pinDiameter && !(*g.pinDiameter > 0)) {
        c.pinContact = c.pinProtrudes = Verdict::Invalid;
    } else if (g.pinDiameter && s) {
        const double dp = *g.pinDiameter;
        const geo::BallSeat seat = geo::externalBallSeat(gear, *s, dp);
        if (seat.rest == geo::BallSeat::Rest::BelowBase) {
            c.pinContact = Verdict::BelowBase;
        } else if (seat.rests()) {
            c.pinCentreDiameter = seat.centre;
            c.pinContactDiameter = seat.contact;
            c.pinContact = judged(seat.contact);
            c.pinDimensionFromThickness = length(*seat.centre * chord + dp);
            c.pinDimensionTolerance =
                tolerance(c.pinDimensionFromThickness, chord * geo::ballCentreRate(gear, *seat.centre),
                          thicknessHalfUnit(measured));
            if (c.toothReach && c.pinDimensionFromThickness) {
                c.pinProtrusion = finite(*c.pinDimensionFromThickness / 2 - *c.toothReach);
                if (c.pinProtrusion) c.pinProtrudes = *c.pinProtrusion > 0 ? Verdict::Ok : Verdict::NotBeyondTip;
            }
        }
        c.pinDimension = compared(g.overPins, c.pinDimensionFromThickness, c.pinDimensionTolerance);
    }

    // The pin or ball that touches on the circle d + 2x·mn.
    if (x && s) c.idealPinDiameter = length(geo::idealExternalBall(gear, *s, d + 2 * *x * m));

    // The pins that touch within the band and stand out: the contact and M both rise with dp, so
    // the range runs from the ball that touches on the band's low end (or stands just out) to the
    // one that touches on its top, none beyond 100·d.
    if (s && c.bandFrom && c.bandTo && c.toothReach) {
        c.pinRangeSearched = true;
        const double limit = 100 * d;
        auto within = [&](Length dp) { return dp && *dp <= limit ? dp : std::nullopt; };
        auto touchingAt = [&](double diameter) -> Length {
            // No ball touches below the base circle; where the space is shut, every ball touches higher.
            diameter = std::max(diameter, db);
            if (pi / z - flank.halfAngle(diameter / 2) <= 0) return geo::leastExternalBall(gear, *s);
            return within(geo::idealExternalBall(gear, *s, diameter));
        };
        const Length low = touchingAt(*c.bandFrom);
        const Length out = within(geo::externalBallForDimension(gear, *s, 2 * *c.toothReach, chord));
        const Length high = touchingAt(*c.bandTo);
        if (low && out) range(c, std::max(*low, *out), high);
    }

    // Undercut by the generating rack: x exactly on the limit is not undercut.
    c.undercutLimitX = finite(geo::undercutLimitShift(gear, formHeight));
    if (x && c.undercutLimitX)
        c.undercut = geo::undercutByRack(*x, *c.undercutLimitX) ? Verdict::Undercut : Verdict::Ok;

    // The normal tooth thickness on the tip circle.
    if (da && s && *da > db) {
        const double normal = geo::normalThicknessAt(gear, *s, *da);
        c.tipThickness = length(normal);
        const geo::TipWidth width = geo::tipWidth(normal, m);
        c.tip = width == geo::TipWidth::Pointed ? Verdict::Pointed
                : width == geo::TipWidth::Thin  ? Verdict::Thin
                                                : Verdict::Ok;
    }

    // Odd z, helical: two balls opposite each other, half a pitch apart along the axis.
    if (helical && !geo::evenTeeth(z)) {
        c.offsetBallAxialDistance = length(geo::offsetBallAxialDistance(gear));
        if (s && g.pinDiameter && *g.pinDiameter > 0) {
            const double dp = *g.pinDiameter;
            // Null where that thickness lets the ball fall past the base circle.
            auto over = [&](double thickness) -> Length {
                const geo::BallSeat seat = geo::externalBallSeat(gear, thickness, dp);
                return seat.rests() ? finite(*seat.centre + dp) : std::nullopt;
            };
            c.offsetBallDimension = over(*s);
            if (c.offsetBallDimension) {
                if (g.thicknessUpper) {
                    if (const Length up = over(*s + *g.thicknessUpper))
                        c.offsetBallUpperDeviation = *up - *c.offsetBallDimension;
                }
                if (g.thicknessLower) {
                    if (const Length lo = over(*s + *g.thicknessLower))
                        c.offsetBallLowerDeviation = *lo - *c.offsetBallDimension;
                }
            }
        }
    }

    // Chordal thickness and constant chord, in the normal section.
    if (s) {
        const double addendum = da ? (*da - d) / 2 : std::numeric_limits<double>::quiet_NaN();
        const geo::Chord chordal = geo::chordalTooth(gear, *s, addendum);
        c.chordalThickness = length(chordal.thickness);
        if (da) c.chordalHeight = length(chordal.height);
        // Unknown where the limit thickness leaves no tooth, or no space, on the reference circle.
        auto chordalDeviation = [&](Length e) -> Length {
            if (!e || !c.chordalThickness || !(*s + *e > 0 && *s + *e < pi * m)) return std::nullopt;
            return finite(geo::chordalTooth(gear, *s + *e, addendum).thickness - *c.chordalThickness);
        };
        c.chordalThicknessUpperDeviation = chordalDeviation(g.thicknessUpper);
        c.chordalThicknessLowerDeviation = chordalDeviation(g.thicknessLower);

        const geo::Chord constant = geo::constantChord(gear, *s, addendum);
        const double cosN = std::cos(gear.normalPressureAngle);
        c.constantChord = length(constant.thickness);
        if (da) c.constantChordHeight = length(constant.height);
        if (g.thicknessUpper) c.constantChordUpperDeviation = finite(*g.thicknessUpper * cosN * cosN);
        if (g.thicknessLower) c.constantChordLowerDeviation = finite(*g.thicknessLower * cosN * cosN);
        c.constantChordContactDiameter = length(geo::constantChordContactDiameter(gear, *s));
        c.constantChordContact = judged(c.constantChordContactDiameter);
    }
    return c;
}

InternalChecks internalChecks(const TextBoxes<Form5Box>& sheet, TypedInputs typed, MeasuredBoxes measured)
{
    using enum Form5Box;
    InternalChecks c;
    GearReading& g = c.gear;
    g.teeth = number(sheet, Text1);
    g.module = number(sheet, Text2);
    g.pressureAngle = number(sheet, Text3);
    g.helixAngle = 0.0;
    g.shift = number(sheet, Text8);
    g.thickness = number(sheet, Text9);
    g.thicknessUpper = number(sheet, Text10);
    g.thicknessLower = number(sheet, Text11);
    g.measured = measured;
    const bool pinKnown = measured.pin == MeasuredIn::Known;
    g.pinDiameter = number(sheet, pinKnown ? Text4 : Text12);
    g.overPins = number(sheet, pinKnown ? Text5 : Text13);
    coefficient(typed.toolDedendum, geo::standardBasicRack.dedendum, c.toolDedendum, c.toolDedendumAssumed);
    coefficient(typed.toolTipRadius, geo::standardBasicRack.tipRadius, c.toolTipRadius, c.toolTipRadiusAssumed);

    if (!known({g.teeth, g.module, g.pressureAngle}) || !(*g.teeth >= 2 && *g.teeth <= 1e6) || !(*g.module > 0) ||
        !(*g.pressureAngle > 0 && *g.pressureAngle < 90)) {
        return c;
    }
    const double z = *g.teeth, m = *g.module;
    const geo::CylinderGear gear = geo::cylinderGear(z, m, geo::radians(*g.pressureAngle), 0);
    const double d = gear.referenceDiameter, db = gear.baseDiameter;
    if (!length(d) || !length(db)) return c;
    c.referenceDiameter = d;
    c.baseDiameter = db;
    const Length& x = g.shift;
    // A space that leaves no tooth on the reference circle (e ≥ π·m) is no gear's: unknown.
    const Length e = g.thickness && *g.thickness < pi * m ? length(g.thickness) : std::nullopt;

    // The tip circle lies inside, the root circle outside.
    diameter(typed.tip, x ? Length(d - 2 * m * (geo::standardBasicRack.addendum - *x)) : std::nullopt, c.tipDiameter,
             c.tipAssumed);
    diameter(typed.root, x ? Length(d + 2 * m * (c.toolDedendum + *x)) : std::nullopt, c.rootDiameter, c.rootAssumed);
    const Length& da = c.tipDiameter;
    if (da) c.tip = *da <= db ? Verdict::BelowBase : Verdict::Ok;

    // Inside, the involute runs from the tip (or the base circle) out to the root form circle.
    if (const Length typedForm = length(readNumber(typed.formDiameter))) {
        c.rootFormDiameter = typedForm;
        c.rootFormAssumed = false;
    } else {
        c.rootFormDiameter = c.rootDiameter;
    }
    if (da) c.bandFrom = std::max(*da, db);
    c.bandTo = c.rootFormDiameter;
    auto judged = [&](Length contact) {
        return judge(contact, c.bandFrom, c.bandTo, Verdict::TipSide, Verdict::RootSide);
    };

    const double chord = geo::measuringChordFactor(z);
    if (g.pinDiameter && !(*g.pinDiameter > 0)) {
        c.pinContact = c.pinProtrudes = Verdict::Invalid;
    } else if (g.pinDiameter && e) {
        const double dp = *g.pinDiameter;
        const geo::BallSeat seat = geo::internalPinSeat(gear, *e, dp);
        if (seat.rest == geo::BallSeat::Rest::BelowBase) {
            c.pinContact = Verdict::BelowBase;
        } else if (seat.rests()) {
            const double centre = *seat.centre;
            c.pinCentreDiameter = centre;
            c.pinContactDiameter = seat.contact;
            c.pinContact = judged(seat.contact);
            c.pinDimensionFromThickness = length(centre * chord - dp);
            c.pinDimensionTolerance = tolerance(c.pinDimensionFromThickness, chord * geo::ballCentreRate(gear, centre),
                                                thicknessHalfUnit(measured));
            if (da) {
                c.pinProtrusion = finite((*da - (centre - dp)) / 2);
                if (c.pinProtrusion) c.pinProtrudes = *c.pinProtrusion > 0 ? Verdict::Ok : Verdict::NotBeyondTip;
            }
        }
        c.pinDimension = compared(g.overPins, c.pinDimensionFromThickness, c.pinDimensionTolerance);
    }

    if (x && e) c.idealPinDiameter = length(geo::idealInternalPin(gear, *e, d + 2 * *x * m));

    // Inside, a larger pin touches lower (nearer the tip) and stands out farther; the largest pin
    // that touches the involute has its centre on the base circle.
    if (e && da && c.bandFrom && c.bandTo) {
        c.pinRangeSearched = true;
        if (const Length largest = geo::largestInternalPin(gear, *e)) {
            // The least pin touches where the flanks meet (inv αM = inv αt + e/d), the largest on
            // the base circle; between them the pin that touches on a diameter is the ideal pin's.
            const double smallestTouches = 2 * geo::toothFlank(db, gear.halfAngleAtBase(*e), 0, 1).meetingRadius();
            const Length atLargest = geo::internalPinContact(gear, db, *largest);
            auto touchingAt = [&](double diameter) -> Length {
                return diameter >= smallestTouches ? Length(0.0) : geo::idealInternalPin(gear, *e, diameter);
            };
            const Length low = touchingAt(*c.bandTo);
            const Length high = atLargest && *atLargest > *c.bandFrom ? largest : touchingAt(*c.bandFrom);
            const Length out = geo::internalPinForInnerSpan(gear, *e, *da);
            if (low && out) range(c, std::max(*low, *out), high);
        }
    }
    return c;
}

}  // namespace gear::checks
