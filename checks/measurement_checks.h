// Whether the measurement that a sheet gives can be taken, and the sizes an inspector measures:
// where the pins or balls and the span's anvils touch the flanks (against the band of the flank that
// is involute, from the root form circle to the tip), whether the pins stand out beyond the teeth
// along the measuring line, which pins can be used at all, the ideal pin, the balls of an odd
// helical gear set half a pitch apart along the axis, undercut by the generating rack, the tooth's
// thickness at the tip, the chordal thickness and the constant chord. Computed in full double
// precision with the true π (geometry/ holds the shape) from the gear, its tooth thickness and the
// pin or span chosen: the dimension over pins and the span in the sheet's boxes are only compared
// with what the geometry gives, since a failed run, an earlier pin or span, or a typed number may
// have left them. Estimates beside the sheet's runs, which they never change. A box that is empty
// or unreadable makes what needs it unknown; a value that cannot be had is unknown (never a
// negative length).
#pragma once

#include <optional>
#include <string_view>

#include "checks/measured_boxes.h"
#include "checks/verdicts.h"
#include "external/external_sheet_table.h"
#include "geometry/basic_rack.h"
#include "geometry/length.h"
#include "internal/internal_sheet_table.h"

namespace gear::checks {

// How far a box may lie from the size the geometry gives and still agree with it: 0.001 mm + 1e-6 of
// the size for its own rounding to three decimals, plus what the thickness box's rounding allows.
// A run from a known x, W or M computes M and W from the unrounded thickness and then shows it
// rounded (checks/measured_boxes.h): the thickness the checks read may lie half a unit in its last
// decimal from the one M and W came from, and M moves by |dM/ds| times that (|dW/ds| = cos αn).
inline constexpr double boxToleranceMm = 0.001;
inline constexpr double boxToleranceRelative = 1e-6;

// Every number the checks read from a box or find: mostly lengths in mm, also the teeth, the angles
// and the shift as read.
using geometry::Length;

// What the user typed beside the sheet (texts, read by the number reader): the tip and root
// diameters, the generating rack's dedendum and tip radius coefficients, and the root form diameter.
// An empty or unreadable one is replaced by its standard value.
struct TypedInputs {
    std::string_view tip{}, root{}, toolDedendum{}, toolTipRadius{}, formDiameter{};
};

// The gear and its measurement as read from a sheet, for the checks and for drawing them.
struct GearReading {
    Length teeth, module, pressureAngle, helixAngle, shift, thickness;  // thickness: s, or e inside
    Length pinDiameter, overPins, span, baseTangent;
    Length thicknessUpper, thicknessLower;  // the deviations of s (or e) in the sheet
    MeasuredBoxes measured;                 // which boxes the pin and span above were read from
};

// What both sheets check: the circles, the involute band, and the pins or balls of the dimension
// over or between them. Diameters in mm, angles in radians.
struct SheetChecks {
    GearReading gear;
    Length referenceDiameter, baseDiameter, tipDiameter, rootDiameter;
    bool tipAssumed = true, rootAssumed = true;

    // The generating rack, h*fP and ρ*fP as typed or standard, and the root form circle d_Ff where
    // its straight flank stops generating the involute (typed, or from the rack; inside, typed or df).
    double toolDedendum = geometry::standardBasicRack.dedendum, toolTipRadius = geometry::standardBasicRack.tipRadius;
    bool toolDedendumAssumed = true, toolTipRadiusAssumed = true;
    Length rootFormDiameter;
    bool rootFormAssumed = true;
    // Outside, for a gear the rack undercuts: d_Ff is where the trochoid of the rack's tip rounding
    // crosses the involute (rootFormFromUndercut), or db where the rack's two tip roundings do not
    // fit on its tooth (toolTipRoundingsFit false), which leaves that trochoid unknown.
    bool rootFormFromUndercut = false;
    bool toolTipRoundingsFit = true;
    // The band of the flank that is involute, every contact is judged against it: from
    // max(db, d_Ff) to the tip (or where a pointed tooth's flanks meet) outside, from max(da, db)
    // to d_Ff inside. bandFrom < bandTo when both are known.
    Length bandFrom, bandTo;

    // The pins or balls of the diameter chosen, seated in the spaces by the tooth thickness: their
    // centre circle D and contact (unknown when they cannot rest on the involutes, pinContact then
    // below_base), the dimension over (inside: between) them that follows, and the sheet's M box
    // against it.
    Length pinCentreDiameter, pinContactDiameter;
    Verdict pinContact = Verdict::Unknown;
    Length pinDimensionFromThickness;
    Verdict pinDimension = Verdict::Unknown;
    // How far the M box may lie from it: the box tolerance above, with dM/ds (inside dM/de) times
    // half a unit in the last decimal of the thickness box when a run rounded it.
    Length pinDimensionTolerance;
    // The teeth's greatest reach from the axis along the measuring line through both pin centres (a
    // radius; outside only), and how far the pins stand out beyond it: M/2 − reach (inside, the
    // pins' inner faces against the tip circle, (da − (D − dp))/2).
    Length toothReach;
    Length pinProtrusion;
    Verdict pinProtrudes = Verdict::Unknown;
    Length idealPinDiameter;
    // The least and greatest pin (ball) diameter that touches within the band and stands out.
    Length pinRangeMin, pinRangeMax;
    bool pinRangeSearched = false;  // the gear was known well enough to look: no range means none exists
};

struct ExternalChecks : SheetChecks {
    Length transversePressureAngle, baseHelixAngle;  // radians
    // The span over the chosen number of teeth from the tooth thickness, the sheet's W box against
    // it, and where the anvils touch.
    Length spanLengthFromThickness;
    Verdict spanLength = Verdict::Unknown;
    Length spanLengthTolerance;  // as pinDimensionTolerance, with dW/ds
    Length spanContactDiameter;
    Verdict spanContact = Verdict::Unknown;
    Length minFaceWidth;
    // The k whose anvils touch inside the band nearest to d + 2x·mn (checks/span_choice.h).
    Length spanRecommended;
    Length undercutLimitX;
    Verdict undercut = Verdict::Unknown;
    Length tipThickness;  // normal, on the tip circle: s_at·cos βa
    Verdict tip = Verdict::Unknown;

    // Odd z, helical: two balls diametrically opposite, half a pitch apart along the axis, for the
    // sheet's s and pin diameter; the dimension over them with the deviations of s carried through.
    Length offsetBallDimension, offsetBallUpperDeviation, offsetBallLowerDeviation, offsetBallAxialDistance;

    // Chordal tooth thickness and height on the reference cylinder in the normal plane through the
    // tooth's middle (geometry/chords.h); the deviations from those of s.
    Length chordalThickness, chordalHeight, chordalThicknessUpperDeviation, chordalThicknessLowerDeviation;

    // Constant chord s·cos²αn at the height ha − (s/2)·sin αn·cos αn below the tip, its deviations,
    // and the diameter where the caliper's jaws touch the flanks in the normal section through the
    // tooth's middle, judged against the band.
    Length constantChord, constantChordHeight, constantChordUpperDeviation, constantChordLowerDeviation;
    Length constantChordContactDiameter;
    Verdict constantChordContact = Verdict::Unknown;

    bool warns() const;
};

struct InternalChecks : SheetChecks {
    Verdict tip = Verdict::Unknown;  // below_base when da ≤ db

    bool warns() const;
};

// `measured`: which boxes hold the pin and the span to judge (checks/measured_boxes.h).
ExternalChecks externalChecks(const TextBoxes<Form2Box>& sheet, TypedInputs typed = {}, MeasuredBoxes measured = {});
InternalChecks internalChecks(const TextBoxes<Form5Box>& sheet, TypedInputs typed = {}, MeasuredBoxes measured = {});

// The number in a box's text, or nothing when the text holds no number (empty, letters) or one
// beyond the double range.
Length readNumber(std::string_view text);

}  // namespace gear::checks
