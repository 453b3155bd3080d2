// Two gears in mesh (齿轮副): an external pair (spur or helical, the same mn, αn and β, opposite
// hands) or an external pinion in an internal spur gear (the ring is gear 2). From the texts typed
// in the pair's boxes: the working pressure angle and centre distance, or the shifts for a given
// centre distance, the tip and root circles and the clearances, the part of the line of action on
// which both flanks are involutes, the specific sliding at the ends of contact, the backlash from
// the thickness deviations and the centre distance allowances, and the double-flank (tight-mesh)
// centre distances. Plain double with the true π (geometry/mesh.h holds the mesh itself). Lengths
// in mm, angles in degrees.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace gear::pair {

enum class PairKind { External, Internal };

// One gear's boxes, as typed. An empty box is "not given": the shift is then found (from the centre
// distance, or by the split), a deviation counts as 0, a diameter takes its standard value. For the
// ring of an internal pair, thicknessUpper/thicknessLower are the deviations of its space width e
// (as on the internal sheet, where a positive x widens the spaces); for every other gear those of
// the normal tooth thickness s.
struct GearTexts {
    std::string z, x, thicknessUpper, thicknessLower, tipDiameter, rootDiameter, formDiameter;
};

// What is known, as on the sheets: x1 and x2 (no centre distance); the centre distance and x1; or
// the centre distance alone with splitBySliding. The centre distance allowances are added to it
// (lower ≤ upper, either sign; empty is 0). toolDedendum and toolTipRadius are the generating
// rack's h*fP and ρ*fP (empty: 1.25 and 0.38). helixAngle and faceWidth may be empty (spur; no
// overlap ratio).
struct PairTexts {
    PairKind kind = PairKind::External;
    std::string normalModule, pressureAngle, helixAngle, faceWidth, centreDistance, centreDistanceUpper,
        centreDistanceLower;
    bool splitBySliding = false;
    std::string toolDedendum, toolTipRadius;
    GearTexts gear1, gear2;  // gear 2 is the ring of an internal pair
};

// The verdicts, with their batch names, Chinese texts and advice in pair_fields.h.
//   Interference: a tip below zero clearance to the mate's root (clearance_1/_2), or the mate's top
//     working below the root form or base circle (interference_1/_2).
//   BelowOne: εα (spur) or εγ (helical) below 1.  None: the least backlash is not positive.
//   TipsTouch: at a tight-mesh centre distance a tooth's top does not clear the mate's root.
//   Undercut, Thin, Pointed: one gear's own limits, as the checks judge them (geometry/).
//   NotJudged: the verdict does not apply to this pair or gear (the batch tool writes null).
enum class PairVerdict { Ok, Interference, BelowOne, None, TipsTouch, Undercut, Thin, Pointed, Unknown, NotJudged };

using Value = std::optional<double>;

// Every answer; a value that cannot be had is empty. Index 1 and 2 are gear 1 and gear 2.
struct PairResult {
    PairKind kind = PairKind::External;
    Value transverseModule, transversePressureAngle, baseHelixAngle;
    Value referenceDiameter1, referenceDiameter2, baseDiameter1, baseDiameter2;
    Value gearRatio;  // u = z2/z1
    Value referenceCentreDistance, centreDistance, workingPressureAngle;
    Value shift1, shift2;
    Value centreDistanceModification, tipShortening;  // y and k = Σx − y (inside k = 0)
    Value workingDiameter1, workingDiameter2;

    Value tipDiameter1, tipDiameter2, rootDiameter1, rootDiameter2, rootFormDiameter1, rootFormDiameter2;
    // Each gear's own limits: the least shift the rack cuts without undercut (x_min, not for the
    // ring), and the normal tooth thickness on the tip circle (the ring's tooth at its inner tip).
    Value undercutLimitShift1, undercutLimitShift2, tipThickness1, tipThickness2;
    PairVerdict undercut1 = PairVerdict::Unknown, undercut2 = PairVerdict::Unknown;
    PairVerdict tip1 = PairVerdict::Unknown, tip2 = PairVerdict::Unknown;
    // The clearance between gear i's tip circle and the mate's root circle at the centre distance.
    Value tipClearance1, tipClearance2;
    PairVerdict clearance1 = PairVerdict::Unknown, clearance2 = PairVerdict::Unknown;

    // The part of the line of action on which both flanks are involutes.
    Value lengthOfAction, contactRatio, overlapRatio, totalContactRatio;
    PairVerdict continuousContact = PairVerdict::Unknown;

    // Where the mate's top reaches gear i's flank (the start of its active profile), against its
    // root form diameter; empty when the mate's top reaches past the tangent point T_i.
    Value activeStartDiameter1, activeStartDiameter2;
    PairVerdict interference1 = PairVerdict::Unknown, interference2 = PairVerdict::Unknown;
    // An internal pair's tips beyond the line of action (geometry/mesh.h): Gs ≥ 0 clears; empty
    // where the circles of the tops do not cross. Not judged for an external pair.
    Value tipInterferenceGs;
    PairVerdict tipInterference = PairVerdict::NotJudged;
    // (v_i − v_mate)/v_i of the flanks' rolling speeds where contact begins on gear i's flank (its
    // root end), negative where the mate's flank is the faster.
    Value specificSlidingRoot1, specificSlidingRoot2;

    // Backlash on the working pitch circle (circumferential) and normal to the flanks: most from the
    // least material and the allowance that opens the mesh, least from the most material and the
    // allowance that closes it.
    Value circumferentialBacklashMax, circumferentialBacklashMin, normalBacklashMax, normalBacklashMin;
    PairVerdict backlash = PairVerdict::Unknown;
    // The centre distance at which the flanks touch on both sides, for the most and the least
    // material; _max the larger.
    Value tightMeshCentreDistanceMax, tightMeshCentreDistanceMin;
    PairVerdict tightMeshClearance = PairVerdict::Unknown;

    // For the drawing: the tip circles' tops as used (the tip circle, or lower where a pointed
    // tooth's flanks meet; the ring's never inside its base circle), as diameters, and the line of
    // action in the transverse section measured from T1 towards T2 (outside) or away from T2
    // (inside: T2 lies beyond T1 from the contact, at −T1T2): T1T2, the contact's start and end
    // (start nearer T1, on gear 1's root).
    Value topDiameter1, topDiameter2;
    Value tangentPointsDistance, contactStartFromT1, contactEndFromT1;
    // The generating rack's h*fP and ρ*fP, and for each external gear whether its root and root
    // form circles are those the rack cuts (neither typed): an undercut root is drawn from them.
    double toolDedendum = 0, toolTipRadius = 0;
    bool rackCutRoot1 = false, rackCutRoot2 = false;
};

// Why a pair is refused. The reader's kinds name the box (`box`, as the English message names it,
// and `owner`, "gear 1's " or "gear 2's " or empty); the others may carry numbers for the text.
enum class PairRefusalKind {
    NoNumber,
    BeyondRange,
    NotGiven,
    ModuleNotPositive,
    PressureAngleOutOfRange,
    HelixAngleOutOfRange,
    HelicalInternal,
    FaceWidthNotPositive,
    TeethNotPositive,
    RingTeethTooFew,
    ToolNegative,
    DiameterNotPositive,
    CentreDistanceNotPositive,
    ShiftsAndCentreDistance,
    SplitWithShifts,
    SplitWithoutCentreDistance,
    CentreDistanceWithoutShift,
    ShiftsNotGiven,
    WorkingInvoluteNotPositive,
    ShiftsTooLarge,
    BelowBaseReach,
    NoSplit,
    CircleNotPositive,
};

// The kind with the English message the batch tool prints; pair_refusals.h words it in Chinese.
struct PairRefusal {
    PairRefusalKind kind = PairRefusalKind::NotGiven;
    std::string message;
    std::string_view owner, box;
    std::string value1, value2, value3;  // numbers for the Chinese text
};

using PairAnswer = std::variant<PairResult, PairRefusal>;

PairAnswer computePair(const PairTexts& texts);

}  // namespace gear::pair
