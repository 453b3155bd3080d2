/*
 * Computes the results of the internal gear sheet: profile shift, space width and dimension
 * between pins, with deviations. Each run reads z, m and α into GearData, takes or derives a space
 * width e, and sends it through a BetweenPinsChain, once for the nominal and, where deviations are
 * read, once for each limit. Intermediate values stay unrounded in Val variables, but the boxes
 * carry state too: a chain reads the pin back from Text12 and a limit reads the nominal M from
 * Text13. So the pin must be in its box before any dimension, and the nominal M before any limit.
 */
#include "internal/internal_sheet_table.h"

#include "internal/formulas.h"
#include "kernel/inverse_involute.h"

namespace gear::internal {
namespace {

using enum Form5Box;
using Form5Run = Run<Form5Box>;

// z, m and α, read one step each.
struct GearData {
    Val z, m, alpha;

    explicit GearData(Form5Run& run)
    {
        run.let(z, [&] { return run.number(Text1); });
        run.let(m, [&] { return run.number(Text2); });
        run.let(alpha, [&] { return run.number(Text3); });
    }
};

// One dimension chain between pins for a space width: its own pin-centre involute, angles and
// diameter. No chain of this sheet reuses another chain's values.
class BetweenPinsChain {
public:
    BetweenPinsChain(Form5Run& run, const GearData& g, const Val& pressureInvolute)
        : run_(run), g_(g), pressureInvolute_(pressureInvolute)
    {
    }

    // I3, step 2.
    void pinCentreInvolute(const Val& e, const Val& dp)
    {
        run_.let(invM_, [&] { return internal::pinCentreInvolute(pressureInvolute_, e, dp, g_.z, g_.m, g_.alpha); });
    }

    // I4 from α, then I5 step 1.
    void pinCentreAngleAndDiameter()
    {
        // The search leaves its successive angles in phi_; the last, phi_[3], is the pin-centre
        // angle in degrees used for the diameter.
        inverseInvolute(run_, invM_, g_.alpha, phi_);
        run_.let(pinCentreDiameter_, [&] { return pinCentreDiameter(g_.alpha, g_.z, g_.m, phi_[3]); });
    }

    // I5, step 2: the parity test, then M less the pin in Text12, into Text13.
    void writeDimension()
    {
        // Parity picks the formula: z = 25 scales the pin-centre diameter by cos(90°/25) = cos
        // 3.6°, about 0.998, while an even z leaves it whole.
        const bool even = isEven(g_.z);
        run_.write(Text13, [&] { return roundedTo(dimensionFor(even), 3); });
    }

    // I7, steps 4 and 5: the limit dimension kept unrounded, then less the nominal as Text13 shows it.
    void writeDeviation(Form5Box box)
    {
        const bool even = isEven(g_.z);
        run_.let(limitDimension_, [&] { return dimensionFor(even); });
        // Subtracting the displayed M makes the shown figures add up: a limit of 95.0468 less a
        // displayed 95.012 is 0.0348, written as 0.035, and 95.012 + 0.035 is the limit to three
        // decimals.
        run_.write(box, [&] { return roundedTo(limitDimension_ - run_.number(Text13), 3); });
    }

    // The nominal chain, I3 step 2 to I5.
    void nominal(const Val& e, const Val& dp)
    {
        pinCentreInvolute(e, dp);
        pinCentreAngleAndDiameter();
        writeDimension();
    }

    // A limit chain, I7.
    void limit(const Val& eLimit, const Val& dp, Form5Box box)
    {
        pinCentreInvolute(eLimit, dp);
        pinCentreAngleAndDiameter();
        writeDeviation(box);
    }

private:
    Num dimensionFor(bool even) const
    {
        // The pin subtracted here comes from Text12, while the involute used the dp handed in by
        // the run. Both must be the same pin, or M would mix two diameters.
        return dimensionBetweenPins(even, pinCentreDiameter_, g_.z, run_.number(Text12));
    }

    // These three are held by reference, so the run, the gear data and the pressure involute must
    // outlive the chain.
    Form5Run& run_;
    const GearData& g_;
    const Val& pressureInvolute_;
    Val invM_, phi_[4], pinCentreDiameter_, limitDimension_;
};

void writeDefaultPin(Form5Run& run, const GearData& g)
{
    // Not rounded, because the runs compute their dp as the same product: m = 2.5 gives 4.32 in
    // both places.
    run.write(Text12, [&] { return defaultPinDiameter(g.m); });
}

}  // namespace

bool knownProfileShift(Form5Boxes& boxes)
{
    Form5Run run(boxes);
    const GearData g(run);
    Val x, e, dp, pressureInvolute;
    run.let(x, [&] { return run.number(Text4); });
    run.write(Text8, [&] { return x; });
    // For m = 2, α = 20° and x = 0.5 this is 3.14159 + 0.36397 × 2 = 3.86953, shown as 3.8695. The
    // chain below goes on with the unrounded value.
    run.let(e, [&] { return spaceWidthFromShift(g.m, g.alpha, x); });
    run.write(Text9, [&] { return roundedTo(e, spaceWidthDecimalsFromShift); });
    run.let(dp, [&] { return defaultPinDiameter(g.m); });
    run.let(pressureInvolute, [&] { return pressureAngleInvolute(g.alpha); });
    BetweenPinsChain chain(run, g, pressureInvolute);
    chain.pinCentreInvolute(e, dp);
    // A bare x carries no tolerance.
    run.writeWholeNumber(Text10, 0);
    run.writeWholeNumber(Text11, 0);
    writeDefaultPin(run, g);
    run.writeWholeNumber(Text14, 0);
    run.writeWholeNumber(Text15, 0);
    chain.pinCentreAngleAndDiameter();
    chain.writeDimension();
    return run.failed();
}

bool knownSpaceWidth(Form5Boxes& boxes)
{
    Form5Run run(boxes);
    const GearData g(run);
    Val e, x, dp, pressureInvolute, eUp, eLo;
    run.let(e, [&] { return run.number(Text4); });
    run.write(Text9, [&] { return e; });
    // For m = 2, α = 20° and e = 3.87 this is (3.87 − 3.14159) / (0.36397 × 4), shown as 0.5003.
    run.let(x, [&] { return shiftFromSpaceWidth(e, g.m, g.alpha); });
    run.write(Text8, [&] { return roundedTo(x, 4); });
    run.let(dp, [&] { return defaultPinDiameter(g.m); });
    run.let(pressureInvolute, [&] { return pressureAngleInvolute(g.alpha); });
    BetweenPinsChain nominal(run, g, pressureInvolute);
    nominal.pinCentreInvolute(e, dp);
    run.write(Text10, [&] { return run.number(Text5); });
    run.write(Text11, [&] { return run.number(Text6); });
    writeDefaultPin(run, g);
    // Placeholders until the deviations are formed; a failing deviation leaves its "0".
    run.writeWholeNumber(Text14, 0);
    run.writeWholeNumber(Text15, 0);
    nominal.pinCentreAngleAndDiameter();
    nominal.writeDimension();
    // Deviations are signed and added: e = 3.87 with 0.05 in Text5 gives 3.92, and a lower limit
    // below e needs a negative number in Text6.
    run.let(eUp, [&] { return e + run.number(Text5); });
    BetweenPinsChain(run, g, pressureInvolute).limit(eUp, dp, Text14);
    run.let(eLo, [&] { return e + run.number(Text6); });
    BetweenPinsChain(run, g, pressureInvolute).limit(eLo, dp, Text15);
    return run.failed();
}

// Recalculates M for the pin now in Text12, taking e and its deviations from the result boxes with
// their displayed rounding, so M can differ in its last decimal from the run that filled them.
// Only Text13 to Text15 are written.
bool pinMeasurement(Form5Boxes& boxes)
{
    Form5Run run(boxes);
    const GearData g(run);
    Val pressureInvolute, dp, e, eUp, eLo;
    run.let(pressureInvolute, [&] { return pressureAngleInvolute(g.alpha); });
    run.let(dp, [&] { return run.number(Text12); });
    run.let(e, [&] { return run.number(Text9); });
    run.let(eUp, [&] { return run.number(Text9) + run.number(Text10); });
    run.let(eLo, [&] { return run.number(Text9) + run.number(Text11); });
    // If a limit went first, it would be measured against the M an earlier run left in Text13.
    BetweenPinsChain(run, g, pressureInvolute).nominal(e, dp);
    BetweenPinsChain(run, g, pressureInvolute).limit(eUp, dp, Text14);
    BetweenPinsChain(run, g, pressureInvolute).limit(eLo, dp, Text15);
    return run.failed();
}

bool knownDimensionBetweenPins(Form5Boxes& boxes)
{
    Form5Run run(boxes);
    const GearData g(run);
    Val pressureInvolute;
    run.let(pressureInvolute, [&] { return pressureAngleInvolute(g.alpha); });

    // Q1 and Q2 for a dimension between pins that includes a deviation or not; each its own values.
    auto spaceWidthFor = [&](Val& pinCentreAngle, Val& e, auto dimensionPlusPin) {
        const bool even = isEven(g.z);
        // The sum arrives as a callable so that its boxes are read inside this step, not before
        // it.
        run.let(pinCentreAngle,
                [&] { return pinCentreAngleFromDimension(even, g.z, g.m, g.alpha, dimensionPlusPin()); });
        run.let(e, [&] {
            return spaceWidthFromPinCentreAngle(pinCentreAngle, pressureInvolute, run.number(Text4), g.alpha, g.z, g.m);
        });
    };
    Val angle, angleUp, angleLo, e, eUp, eLo, x, dp;
    spaceWidthFor(angle, e, [&] { return run.number(Text5) + run.number(Text4); });
    run.write(Text9, [&] { return roundedTo(e, spaceWidthDecimalsFromMeasurement); });
    spaceWidthFor(angleUp, eUp, [&] { return (run.number(Text5) + run.number(Text6)) + run.number(Text4); });
    // Unrounded widths are subtracted and the difference rounded once: 3.9204 − 3.8696 = 0.0508
    // shows as 0.051, where the displayed 3.870 would have given 0.050.
    run.write(Text10, [&] { return roundedTo(eUp - e, 3); });
    spaceWidthFor(angleLo, eLo, [&] { return (run.number(Text5) + run.number(Text7)) + run.number(Text4); });
    run.write(Text11, [&] { return roundedTo(eLo - e, 3); });
    run.let(x, [&] { return shiftFromSpaceWidth(e, g.m, g.alpha); });
    run.write(Text8, [&] { return roundedTo(x, 4); });

    // M between the default pins, whatever pin the measurement used.
    run.let(dp, [&] { return defaultPinDiameter(g.m); });
    BetweenPinsChain nominal(run, g, pressureInvolute);
    nominal.pinCentreInvolute(e, dp);
    writeDefaultPin(run, g);
    nominal.pinCentreAngleAndDiameter();
    nominal.writeDimension();
    // The limit widths found with the measuring pin are converted again over the default pin, so
    // Text14 and Text15 need not equal the deviations typed in Text6 and Text7.
    BetweenPinsChain(run, g, pressureInvolute).limit(eUp, dp, Text14);
    BetweenPinsChain(run, g, pressureInvolute).limit(eLo, dp, Text15);
    return run.failed();
}

}  // namespace gear::internal
