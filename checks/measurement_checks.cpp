#include "checks/measurement_checks.h"

#include <cmath>
#include <numbers>
#include <string>

#include "kernel/number_text.h"

namespace gear::checks {
namespace {

constexpr double pi = std::numbers::pi;

double radians(double degrees) { return degrees * (pi / 180); }
double involute(double angle) { return std::tan(angle) - angle; }

bool known(std::initializer_list<Value> values)
{
    for (const Value& v : values) {
        if (!v) return false;
    }
    return true;
}

Value finite(double v) { return std::isfinite(v) ? Value(v) : std::nullopt; }

// ok inside (low, high), else the side it lies on.
Verdict between(Value value, double low, double high)
{
    if (!value) return Verdict::Unknown;
    if (*value >= high) return Verdict::TipSide;
    if (*value <= low) return Verdict::RootSide;
    return Verdict::Ok;
}

// An arc cosine that is only taken inside its range.
Value arcCosine(double c)
{
    if (!(c >= -1 && c <= 1)) return std::nullopt;
    return std::acos(c);
}

template <class Box>
Value number(const TextBoxes<Box>& sheet, Box box)
{
    return readNumber(sheet.text(box));
}

// An odd number of teeth puts the two pins in spaces that do not face each other: the pin-centre
// circle is the distance of the pins' centres over cos(90°/z).
double pinCentreCircle(double z, double centreDistance)
{
    return isEven(z) ? centreDistance : centreDistance / std::cos(pi / (2 * z));
}

// The tip or root diameter as typed, or else the standard proportion (unknown without a shift).
void diameter(std::string_view typed, Value standard, Value& out, bool& assumed)
{
    if (const Value given = readNumber(typed)) {
        out = given;
        assumed = false;
    } else {
        out = standard;
    }
}

bool anyWarns(std::initializer_list<Verdict> verdicts)
{
    for (Verdict v : verdicts) {
        if (warns(v)) return true;
    }
    return false;
}

}  // namespace

std::string_view verdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Ok:
        return "ok";
    case Verdict::TipSide:
        return "tip_side";
    case Verdict::RootSide:
        return "root_side";
    case Verdict::Undercut:
        return "undercut";
    case Verdict::Thin:
        return "thin";
    case Verdict::Pointed:
        return "pointed";
    case Verdict::NotBeyondTip:
        return "not_beyond_tip";
    case Verdict::Invalid:
        return "invalid";
    case Verdict::BelowBase:
        return "below_base";
    case Verdict::Unknown:
        break;
    }
    return "unknown";
}

Value readNumber(std::string_view text)
{
    // The text-to-number rule reads 0 from a text without a number; here that is "unknown".
    try {
        const std::optional<Num> number = numberInText(text);
        return number ? Value(number->value()) : std::nullopt;
    } catch (const StepFailed&) {
        return std::nullopt;
    }
}

bool ExternalChecks::warns() const { return anyWarns({spanContact, pinContact, pinProtrudes, undercut, tip}); }

bool InternalChecks::warns() const { return anyWarns({pinContact, pinProtrudes}); }

ExternalChecks externalChecks(const TextBoxes<Form2Box>& sheet, TypedInputs typed)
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
    g.pinDiameter = number(sheet, Text7);
    g.overPins = number(sheet, Text8);
    g.span = number(sheet, Text11);
    g.baseTangent = number(sheet, Text12);

    if (!known({g.teeth, g.module, g.pressureAngle, g.helixAngle}) || *g.teeth <= 0 || *g.module <= 0) return c;
    const double z = *g.teeth, m = *g.module, beta = radians(*g.helixAngle);
    const double alphaT = std::atan(std::tan(radians(*g.pressureAngle)) / std::cos(beta));
    const double d = z * m / std::cos(beta);
    const double db = d * std::cos(alphaT);
    const double betaB = std::atan(std::tan(beta) * std::cos(alphaT));
    c.transversePressureAngle = alphaT;
    c.baseHelixAngle = betaB;
    c.referenceDiameter = finite(d);
    c.baseDiameter = finite(db);
    if (!c.referenceDiameter || !c.baseDiameter) return c;

    // Tip and root: as typed, or the standard proportions for the shift.
    diameter(typed.tip, g.shift ? Value(d + 2 * m * (1 + *g.shift)) : std::nullopt, c.tipDiameter, c.tipAssumed);
    diameter(typed.root, g.shift ? Value(d - 2 * m * (1.25 - *g.shift)) : std::nullopt, c.rootDiameter, c.rootAssumed);
    const Value& da = c.tipDiameter;
    const Value& df = c.rootDiameter;
    const double lowest = df ? std::max(db, *df) : db;

    // The span's anvils touch where the base tangent of length W / cos βb meets the flanks.
    if (g.baseTangent) {
        const double wt = *g.baseTangent / std::cos(betaB);
        c.spanContactDiameter = std::sqrt(db * db + wt * wt);
        c.minFaceWidth = *g.baseTangent * std::sin(std::fabs(betaB));
        if (da) c.spanContact = between(c.spanContactDiameter, lowest, *da);
    }

    // Pins or balls: the pin-centre circle from M, then where a pin of that diameter touches.
    if (known({g.pinDiameter, g.overPins})) {
        const double dp = *g.pinDiameter;
        const double centre = pinCentreCircle(z, *g.overPins - dp);
        c.pinCentreDiameter = finite(centre);
        if (const Value alphaM = arcCosine(db / centre)) {
            const double tanContact = std::tan(*alphaM) - dp / (db * std::cos(betaB));
            if (tanContact > 0) {
                c.pinContactDiameter = db / std::cos(std::atan(tanContact));
                if (da) c.pinContact = between(c.pinContactDiameter, lowest, *da);
            } else {
                c.pinContact = Verdict::RootSide;  // it would touch below the base circle
            }
        }
        if (da && c.pinCentreDiameter) {
            c.pinProtrusion = (centre + dp - *da) / 2;
            c.pinProtrudes = *c.pinProtrusion > 0 ? Verdict::Ok : Verdict::NotBeyondTip;
        }
    }

    // The pin that touches on the circle d + 2xm.
    if (known({g.shift, g.thickness})) {
        const double contactDiameter = d + 2 * *g.shift * m;
        const double st = *g.thickness / std::cos(beta);
        if (const Value alphaY = arcCosine(db / contactDiameter)) {
            const double alphaM = std::tan(*alphaY) + pi / z - involute(alphaT) - st / d;
            c.idealPinDiameter = finite(db * std::cos(betaB) * (std::tan(alphaM) - std::tan(*alphaY)));
        }
    }

    // Undercut by the standard rack.
    c.undercutLimitX = 1 - z * std::sin(alphaT) * std::sin(alphaT) / (2 * std::cos(beta));
    if (g.shift) c.undercut = *g.shift < *c.undercutLimitX ? Verdict::Undercut : Verdict::Ok;

    // The normal tooth thickness at the tip circle.
    if (da && g.thickness) {
        const double st = *g.thickness / std::cos(beta);
        if (const Value alphaAt = arcCosine(db / *da)) {
            const double sat = *da * (st / d + involute(alphaT) - involute(*alphaAt));
            const double betaA = std::atan(std::tan(beta) * *da / d);
            c.tipThickness = sat * std::cos(betaA);
            c.tip = *c.tipThickness <= 0 ? Verdict::Pointed : *c.tipThickness < 0.25 * m ? Verdict::Thin : Verdict::Ok;
        }
    }
    return c;
}

InternalChecks internalChecks(const TextBoxes<Form5Box>& sheet, TypedInputs typed)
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
    g.pinDiameter = number(sheet, Text12);
    g.overPins = number(sheet, Text13);

    if (!known({g.teeth, g.module, g.pressureAngle}) || *g.teeth <= 0 || *g.module <= 0) return c;
    const double z = *g.teeth, m = *g.module, alpha = radians(*g.pressureAngle);
    const double d = z * m;
    const double db = d * std::cos(alpha);
    c.referenceDiameter = finite(d);
    c.baseDiameter = finite(db);
    if (!c.referenceDiameter || !c.baseDiameter) return c;

    // The tip circle lies inside, the root circle outside.
    diameter(typed.tip, g.shift ? Value(d - 2 * m * (1 - *g.shift)) : std::nullopt, c.tipDiameter, c.tipAssumed);
    diameter(typed.root, g.shift ? Value(d + 2 * m * (1.25 + *g.shift)) : std::nullopt, c.rootDiameter, c.rootAssumed);
    const Value& da = c.tipDiameter;
    const Value& df = c.rootDiameter;

    if (known({g.pinDiameter, g.overPins})) {
        const double dp = *g.pinDiameter;
        const double centre = pinCentreCircle(z, *g.overPins + dp);
        c.pinCentreDiameter = finite(centre);
        if (const Value alphaM = arcCosine(db / centre)) {
            c.pinContactDiameter = db / std::cos(std::atan(std::tan(*alphaM) + dp / db));
            if (da && df) {
                const double contact = *c.pinContactDiameter;
                c.pinContact = contact <= *da ? Verdict::TipSide : contact >= *df ? Verdict::RootSide : Verdict::Ok;
            }
        }
        if (da && c.pinCentreDiameter) {
            c.pinProtrusion = (*da - (centre - dp)) / 2;
            c.pinProtrudes = *c.pinProtrusion > 0 ? Verdict::Ok : Verdict::NotBeyondTip;
        }
    }

    if (known({g.shift, g.thickness})) {
        const double contactDiameter = d + 2 * *g.shift * m;
        if (const Value alphaY = arcCosine(db / contactDiameter)) {
            const double alphaM = std::tan(*alphaY) - involute(alpha) - *g.thickness / d;
            if (alphaM > 0) c.idealPinDiameter = finite(db * (std::tan(*alphaY) - std::tan(alphaM)));
        }
    }
    return c;
}

}  // namespace gear::checks
