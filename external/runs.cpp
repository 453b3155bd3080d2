#include "external/external_sheet_table.h"

#include "external/formulas.h"
#include "kernel/inverse_involute.h"

namespace gear::external {
namespace {

using enum Form2Box;
using Form2Run = Run<Form2Box>;

// The gear data of Frame1, read one step each.
struct GearData {
    Val z, m, alpha, beta;

    explicit GearData(Form2Run& run)
    {
        run.let(z, [&] { return run.number(齿数); });
        run.let(m, [&] { return run.number(模数); });
        run.let(alpha, [&] { return run.number(压力角); });
        run.let(beta, [&] { return run.number(螺旋角); });
    }
};

// The profile shifts of the arc tooth thickness in Frame4 and of its two limits (T1), as the
// re-checks take them: each limit's sum is formed first.
struct ShiftsFromFrame4 {
    Val x, xUp, xLo;

    ShiftsFromFrame4(Form2Run& run, const GearData& g)
    {
        run.let(x, [&] { return shiftFromThickness(run.number(Text4), g.m, g.alpha); });
        run.let(xUp, [&] { return shiftFromThickness(run.number(Text4) + run.number(Text5), g.m, g.alpha); });
        run.let(xLo, [&] { return shiftFromThickness(run.number(Text4) + run.number(Text6), g.m, g.alpha); });
    }
};

// One set of chain values, which the nominal chain fills and each limit chain overwrites: a step
// that fails in a limit chain leaves the value of the chain before it.
class DimensionChain {
public:
    DimensionChain(Form2Run& run, const GearData& g) : run_(run), g_(g) {}

    // The nominal chain for x: span and W, then M over the pin in Text7.
    void nominal(const Val& x)
    {
        transverse();
        spanAngle(x);
        writeSpan();
        writeBaseTangentLength(x);
        pinCentreInvolute(x);
        pinCentreAngleAndDiameter();
        writeDimensionOverPins();
    }

    // A limit chain over the nominal span and pin: the deviations of W and of M against the
    // nominals as the sheet shows them.
    void limit(const Val& xLimit, Form2Box baseTangentDeviation, Form2Box overPinsDeviation)
    {
        transverse();
        writeBaseTangentDeviation(xLimit, baseTangentDeviation);
        pinCentreInvolute(xLimit);
        pinCentreAngleAndDiameter();
        writeDimensionOverPinsDeviation(overPinsDeviation);
    }

    // τ (E1), invt (E2).
    void transverse()
    {
        run_.let(tau_, [&] { return transverseTangent(g_.alpha, g_.beta); });
        run_.let(invt_, [&] { return transverseInvolute(tau_); });
    }

    // invn (E3), z′ (E4), cαx (E5).
    void spanAngle(const Val& x)
    {
        run_.let(invn_, [&] { return normalInvolute(g_.alpha); });
        run_.let(zVirtual_, [&] { return virtualTeeth(g_.z, invt_, invn_); });
        run_.let(spanCosine_, [&] { return spanAngleCosine(zVirtual_, g_.alpha, x); });
    }

    // E6; every later use of k is the number in Text11.
    void writeSpan()
    {
        run_.write(Text11, [&] { return WholeNumber{span(zVirtual_, spanCosine_)}; });
    }

    // E8 over the span in Text11.
    void writeBaseTangentLength(const Val& x)
    {
        run_.write(Text12, [&] { return roundedTo(baseTangentLengthFor(x), 3); });
    }

    // The limit's own W unrounded, less the nominal W as Text12 shows it.
    void writeBaseTangentDeviation(const Val& xLimit, Form2Box box)
    {
        run_.write(box, [&] { return roundedTo(baseTangentLengthFor(xLimit) - run_.number(Text12), 3); });
    }

    // invM (E10) over the pin in Text7.
    void pinCentreInvolute(const Val& x)
    {
        run_.let(invM_,
                 [&] { return external::pinCentreInvolute(invt_, run_.number(Text7), g_.m, g_.z, g_.alpha, x); });
    }

    // φ1 to φ4 from α (E11), then D (E12).
    void pinCentreAngleAndDiameter()
    {
        inverseInvolute(run_, invM_, g_.alpha, phi_);
        run_.let(pinCentreDiameter_, [&] { return pinCentreDiameter(g_.m, g_.beta, g_.z, tau_, phi_[3]); });
    }

    // E13 over the pin in Text7, into Text8: the parity test, then M.
    void writeDimensionOverPins()
    {
        const bool even = isEven(g_.z);
        run_.write(Text8, [&] { return roundedTo(dimensionOverPinsFor(even), 3); });
    }

    // The limit's own M unrounded, less the nominal M as Text8 shows it.
    void writeDimensionOverPinsDeviation(Form2Box box)
    {
        const bool even = isEven(g_.z);
        run_.write(box, [&] { return roundedTo(dimensionOverPinsFor(even) - run_.number(Text8), 3); });
    }

private:
    Num baseTangentLengthFor(const Val& x) const
    {
        return baseTangentLength(g_.m, g_.alpha, run_.number(Text11), g_.z, invt_, x);
    }
    Num dimensionOverPinsFor(bool even) const
    {
        return dimensionOverPins(even, pinCentreDiameter_, g_.z, run_.number(Text7));
    }

    Form2Run& run_;
    const GearData& g_;
    Val tau_, invt_, invn_, zVirtual_, spanCosine_, invM_, phi_[4], pinCentreDiameter_;
};

// The default pin diameter (E9), unrounded; later steps read it back from Text7.
void writeDefaultPin(Form2Run& run, const GearData& g)
{
    run.write(Text7, [&] { return defaultPinDiameter(g.m); });
}

// x to 4 decimals, then s and its deviations as differences of unrounded thicknesses, to 3 decimals:
// Frame4 as the runs from W and from M fill it.
void writeShiftAndThickness(Form2Run& run, const GearData& g, const Val& x, const Val& xUp, const Val& xLo)
{
    run.write(Text3, [&] { return roundedTo(x, 4); });
    run.write(Text4, [&] { return roundedTo(thicknessOfShift(g.m, g.alpha, x), thicknessDecimalsFromMeasurement); });
    run.write(Text5,
              [&] { return roundedTo(thicknessOfShift(g.m, g.alpha, xUp) - thicknessOfShift(g.m, g.alpha, x), 3); });
    run.write(Text6,
              [&] { return roundedTo(thicknessOfShift(g.m, g.alpha, xLo) - thicknessOfShift(g.m, g.alpha, x), 3); });
}

// The default pin, then the nominal chain and the two limit chains over one set of chain values:
// the pins and span frames as the runs from s, W and M fill them.
void fillPinsAndSpan(Form2Run& run, const GearData& g, const Val& x, const Val& xUp, const Val& xLo)
{
    writeDefaultPin(run, g);
    DimensionChain chain(run, g);
    chain.nominal(x);
    chain.limit(xUp, Text13, Text9);
    chain.limit(xLo, Text14, Text10);
}

// One profile shift chain of the known dimension over pins: P1 for a dimension less the pin of the
// measurement, then P2. Each chain keeps its own c, αM, invM and x; q and h are shared.
struct PinShiftChain {
    Val c, pinCentreAngle, invM, x;
};

struct PinShiftSolver {
    Form2Run& run;
    const GearData& g;
    Val d, transverseCos, invt, q, h;

    template <class DimensionLessPin>
    void pinCentreAngle(PinShiftChain& chain, DimensionLessPin dimensionLessPin)
    {
        const bool even = isEven(g.z);
        run.let(chain.c, [&] { return pinCentreCosine(even, g.z, transverseCos, d, dimensionLessPin()); });
        run.let(chain.pinCentreAngle, [&] { return pinCentreAngleFromCosine(chain.c); });
        run.let(chain.invM, [&] { return involuteOfDegrees(chain.pinCentreAngle); });
    }

    void shift(PinShiftChain& chain)
    {
        run.let(q, [&] { return pinTerm(run.number(变项A), g.alpha, g.z, g.m); });
        run.let(h, [&] { return halfPitchAngle(g.z); });
        run.let(chain.x, [&] { return shiftFromPinCentreInvolute(chain.invM, invt, q, h, g.z, g.alpha); });
    }
};

}  // namespace

bool knownProfileShift(Form2Boxes& boxes)
{
    Form2Run run(boxes);
    const GearData g(run);
    Val x;
    run.let(x, [&] { return run.number(变项A); });
    DimensionChain chain(run, g);
    chain.transverse();
    chain.spanAngle(x);
    run.write(Text3, [&] { return x; });
    run.write(Text4, [&] { return roundedTo(arcThickness(g.m, g.alpha, x), thicknessDecimalsFromShift); });
    // A bare x carries no tolerance.
    for (Form2Box deviation : {Text5, Text6, Text9, Text10, Text13, Text14}) run.writeWholeNumber(deviation, 0);
    writeDefaultPin(run, g);
    chain.pinCentreInvolute(x);
    chain.writeSpan();
    chain.writeBaseTangentLength(x);
    chain.pinCentreAngleAndDiameter();
    chain.writeDimensionOverPins();
    return run.failed();
}

bool pinRecheck(Form2Boxes& boxes)
{
    Form2Run run(boxes);
    const GearData g(run);
    const ShiftsFromFrame4 shifts(run, g);
    DimensionChain chain(run, g);
    chain.transverse();
    chain.pinCentreInvolute(shifts.x);
    chain.pinCentreAngleAndDiameter();
    chain.writeDimensionOverPins();
    for (auto [xLimit, deviation] : {std::pair{&shifts.xUp, Text9}, std::pair{&shifts.xLo, Text10}}) {
        chain.transverse();
        chain.pinCentreInvolute(*xLimit);
        chain.pinCentreAngleAndDiameter();
        chain.writeDimensionOverPinsDeviation(deviation);
    }
    return run.failed();
}

bool spanRecheck(Form2Boxes& boxes)
{
    Form2Run run(boxes);
    const GearData g(run);
    const ShiftsFromFrame4 shifts(run, g);
    DimensionChain chain(run, g);
    chain.transverse();
    chain.writeBaseTangentLength(shifts.x);
    chain.transverse();
    chain.writeBaseTangentDeviation(shifts.xUp, Text13);
    chain.transverse();
    chain.writeBaseTangentDeviation(shifts.xLo, Text14);
    return run.failed();
}

bool knownArcThickness(Form2Boxes& boxes)
{
    Form2Run run(boxes);
    const GearData g(run);
    Val s, x, xUp, xLo;
    run.let(s, [&] { return run.number(变项A); });
    // s and its deviations are shown as typed; the limits are then taken from the copies.
    run.write(Text4, [&] { return run.text(变项A); });
    run.write(Text5, [&] { return run.text(Text1); });
    run.write(Text6, [&] { return run.text(Text2); });
    run.let(x, [&] { return shiftFromThickness(s, g.m, g.alpha); });
    run.let(xUp, [&] { return shiftFromThickness(s + run.number(Text5), g.m, g.alpha); });
    run.let(xLo, [&] { return shiftFromThickness(s + run.number(Text6), g.m, g.alpha); });
    run.write(Text3, [&] { return roundedTo(x, 4); });
    fillPinsAndSpan(run, g, x, xUp, xLo);
    return run.failed();
}

bool knownBaseTangentLength(Form2Boxes& boxes)
{
    Form2Run run(boxes);
    const GearData g(run);
    Val typedSpan, w, x, xUp, xLo;
    run.let(typedSpan, [&] { return run.number(变项A); });
    run.let(w, [&] { return run.number(变项B); });
    run.let(x, [&] { return shiftFromBaseTangent(w, typedSpan, g.m, g.alpha, g.beta, g.z); });
    run.let(xUp, [&] { return shiftFromBaseTangent(w + run.number(Text1), typedSpan, g.m, g.alpha, g.beta, g.z); });
    run.let(xLo, [&] { return shiftFromBaseTangent(w + run.number(Text2), typedSpan, g.m, g.alpha, g.beta, g.z); });
    writeShiftAndThickness(run, g, x, xUp, xLo);
    fillPinsAndSpan(run, g, x, xUp, xLo);
    return run.failed();
}

bool knownDimensionOverPins(Form2Boxes& boxes)
{
    Form2Run run(boxes);
    const GearData g(run);
    PinShiftSolver solver{run, g, {}, {}, {}, {}, {}};
    run.let(solver.d, [&] { return referenceDiameter(g.z, g.m, g.beta); });
    run.let(solver.transverseCos, [&] { return transverseCosine(g.alpha, g.beta); });
    PinShiftChain nominal, upper, lower;
    solver.pinCentreAngle(nominal, [&] { return run.number(变项B) - run.number(变项A); });
    run.let(solver.invt, [&] { return transverseInvolute(transverseTangent(g.alpha, g.beta)); });
    solver.shift(nominal);
    solver.pinCentreAngle(upper, [&] { return (run.number(变项B) + run.number(Text1)) - run.number(变项A); });
    solver.shift(upper);
    solver.pinCentreAngle(lower, [&] { return (run.number(变项B) + run.number(Text2)) - run.number(变项A); });
    solver.shift(lower);

    writeShiftAndThickness(run, g, nominal.x, upper.x, lower.x);
    fillPinsAndSpan(run, g, nominal.x, upper.x, lower.x);
    return run.failed();
}

}  // namespace gear::external
