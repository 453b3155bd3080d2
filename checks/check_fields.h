// The checks as named fields, in the order an answer lists them: the batch tool writes them as
// JSON, its help prints the names with their meaning, and the documentation is held to the same
// names. A sink has number(name, Length, meaning), verdict(name, Verdict, meaning) and
// flag(name, bool, meaning); `meaning` is a short line on what the field is and how it is found.
#pragma once

#include "checks/measurement_checks.h"

namespace gear::checks {

// The fields both sheets have, in the order the answer lists them: the circles, then the pins.
template <class Sink>
void circleFields(const SheetChecks& c, Sink& o)
{
    // Every circle stays empty unless the gear inputs pass first: 2 ≤ z ≤ 1e6, mn > 0, 0° < αn <
    // 90° and, outside, |β| < 90°. A failure ends the calculation there, so the later sizes are
    // empty too.
    o.number("reference_diameter", c.referenceDiameter, "d = z·mn / cos β");
    o.number("base_diameter", c.baseDiameter, "db = d·cos αt");
    o.number("tip_diameter", c.tipDiameter, "da, as typed or the standard proportion");
    o.number("root_diameter", c.rootDiameter, "df, as typed or from the rack's dedendum h*fP");
    // Cleared only when the typed text reads as a finite, positive number; a typed 0 or −5 counts
    // as not typed, and the standard proportion, which needs x, is used.
    o.flag("tip_assumed", c.tipAssumed, "da was not typed");
    o.flag("root_assumed", c.rootAssumed, "df was not typed");
}

// The pin comes from the known-quantity boxes or the result boxes, as MeasuredBoxes says. A pin of
// zero or less makes both verdicts Invalid and leaves the seat's numbers empty.
template <class Sink>
void pinFields(const SheetChecks& c, Sink& o)
{
    o.number("pin_centre_diameter", c.pinCentreDiameter,
             "D, the circle through the pin or ball centres, from the tooth thickness and the pin chosen");
    o.number("pin_contact_diameter", c.pinContactDiameter, "where the pins or balls touch the flanks");
    // A contact exactly on an end of the band already counts as beyond it. Outside, the low end is
    // the root side; inside, it is the tip side.
    o.verdict("pin_contact", c.pinContact,
              "the contact against the flank's involute band; below_base for a pin that cannot rest on the involutes");
    // Inside, the value is (da − (D − dp))/2 and the chord factor for odd z plays no part: da =
    // 100, D = 103, dp = 5 gives 1 mm. Zero protrusion counts as not beyond the tip.
    o.number("pin_protrusion", c.pinProtrusion,
             "how far the pins stand out beyond the teeth along the measuring line, M/2 less the teeth's reach");
    o.verdict("pin_protrudes", c.pinProtrudes, "whether a micrometer reaches the pins");
    o.number("ideal_pin_diameter", c.idealPinDiameter, "the pin or ball that touches on d + 2x·mn");
}

// Appended after the earlier fields: the root form circle and the pins that can be used.
template <class Sink>
void formAndRangeFields(const SheetChecks& c, Sink& o)
{
    o.number("root_form_diameter", c.rootFormDiameter,
             "d_Ff, where the flank's involute ends at the root: typed, or from the generating rack (undercut: where "
             "its tip rounding's trochoid crosses the involute, db where its two tip roundings do not fit; inside: "
             "df)");
    o.flag("root_form_assumed", c.rootFormAssumed, "d_Ff was not typed");
    // Both ends are set together, and only when the least is below the greatest. The least is the
    // larger of two pins: the one touching at an end of the band and the one that just stands out.
    o.number("pin_range_min", c.pinRangeMin,
             "the least pin or ball that touches within the involute band and stands out");
    o.number("pin_range_max", c.pinRangeMax,
             "the greatest pin or ball that touches within the involute band and stands out");
}

// Appended after the earlier fields: the dimension over (inside: between) the pins from the tooth
// thickness, and the sheet's M box against it.
template <class Sink>
void pinDimensionFields(const SheetChecks& c, Sink& o)
{
    o.number("pin_dimension_from_thickness", c.pinDimensionFromThickness,
             "M from the tooth thickness and the pin chosen: D + dp, odd z D·cos(π/2z) + dp (inside: − dp)");
    // For M = 100 and a thickness as typed, the tolerance is 0.001 + 0.0001 = 0.0011 mm. With the
    // thickness rounded to 3 decimals and a rate of 2.5, it grows by 2.5 · 0.0005 to 0.00235 mm.
    o.verdict("pin_dimension", c.pinDimension,
              "the M box against it: ok within 0.001 mm + 1e-6 of the size plus |dM/ds| (inside dM/de) times half a "
              "unit in the last decimal the run rounded the thickness box to, else differs; unknown when empty");
}

// No branch skips a field, so the names and their order are the same for any gear, and a sink must
// accept empty lengths.
template <class Sink>
void forEachField(const ExternalChecks& c, Sink& o)
{
    circleFields(c, o);
    o.number("span_contact_diameter", c.spanContactDiameter,
             "where the span's anvils touch the flanks, for the span from the tooth thickness");
    // Invalid when k is not a whole number from 1 to z − 1: with z = 31, 30 is accepted and 31 is
    // not. The span's sizes are then left empty.
    o.verdict("span_contact", c.spanContact, "the contact against the flank's involute band");
    // Kept when zero, unlike the lengths that must be positive: a spur gear has βb = 0 and needs
    // no least width.
    o.number("min_face_width", c.minFaceWidth, "the least face width the span needs, W·sin|βb|");
    o.number("span_recommended", c.spanRecommended,
             "the span k (1 <= k < z) whose anvils touch inside the involute band nearest to d + 2x·mn; null when "
             "none does");
    pinFields(c, o);
    // May be negative, so it is only required to be finite: h*FfP = 1, z = 31, αt = 20°, β = 0
    // gives 1 − 1.813 = −0.813. An x exactly on the limit is not undercut.
    o.number("undercut_limit_x", c.undercutLimitX,
             "the least x that the generating rack does not undercut: h*FfP − z·sin²αt / (2 cos β)");
    o.verdict("undercut", c.undercut, "x against the undercut limit");
    // A thickness of zero or less leaves this empty, while the tip verdict is still judged from
    // the unfiltered value. Both need da > db.
    o.number("tip_thickness", c.tipThickness, "the normal tooth thickness on the tip circle, s_at·cos βa");
    o.verdict("tip", c.tip, "the tip thickness against 0.25·mn");
    formAndRangeFields(c, o);
    o.number("offset_ball_dimension", c.offsetBallDimension,
             "odd z, helical: Mr = D + dp over two balls set opposite, half a pitch apart along the axis");
    // The ball is seated again at the changed thickness, so this is a true difference and not a
    // rate times the deviation. It is empty if the ball finds no seat there.
    o.number("offset_ball_upper_deviation", c.offsetBallUpperDeviation, "Mr for s plus its upper deviation, less Mr");
    o.number("offset_ball_lower_deviation", c.offsetBallLowerDeviation, "Mr for s plus its lower deviation, less Mr");
    // Needs neither thickness nor pin: mn = 2, β = 15° gives 3.1416 / 0.2588 = 12.14 mm.
    o.number("offset_ball_axial_distance", c.offsetBallAxialDistance,
             "how far apart the two balls sit along the axis, π·mn / (2 sin|β|)");
    o.number("chordal_thickness", c.chordalThickness,
             "chordal tooth thickness on the reference cylinder, normal plane through the tooth's middle: "
             "d·sin φ / cos β, φ + tan²β·sin φ = st/d");
    o.number("chordal_height", c.chordalHeight, "its height below the tip: ha + (d/2)·(1 − cos φ)");
    // Found by recomputing the chord at s plus the deviation; empty unless that thickness lies
    // strictly between 0 and π·mn.
    o.number("chordal_thickness_upper_deviation", c.chordalThicknessUpperDeviation,
             "the chordal thickness for s plus its upper deviation, less the chordal thickness");
    o.number("chordal_thickness_lower_deviation", c.chordalThicknessLowerDeviation,
             "the chordal thickness for s plus its lower deviation, less the chordal thickness");
    o.number("constant_chord", c.constantChord, "s·cos²αn, between the jaws of a rack-shaped caliper");
    o.number("constant_chord_height", c.constantChordHeight, "its height below the tip: ha − (s/2)·sin αn·cos αn");
    // Linear in s, so no second chord is computed: at αn = 20° a deviation of −0.1 becomes
    // −0.0883.
    o.number("constant_chord_upper_deviation", c.constantChordUpperDeviation, "the upper deviation of s times cos²αn");
    o.number("constant_chord_lower_deviation", c.constantChordLowerDeviation, "the lower deviation of s times cos²αn");
    o.number("constant_chord_contact_diameter", c.constantChordContactDiameter,
             "where the jaws touch the flanks in the normal section through the tooth's middle");
    o.verdict("constant_chord_contact", c.constantChordContact, "the jaws' contact against the flank's involute band");
    pinDimensionFields(c, o);
    o.number("span_length_from_thickness", c.spanLengthFromThickness,
             "W over the k teeth chosen from the tooth thickness: db·cos βb·((k − 1)π/z + st/d + inv αt)");
    o.verdict("span_length", c.spanLength,
              "the W box against it: ok within 0.001 mm + 1e-6 of the size plus dW/ds = cos αn times half a unit in "
              "the last decimal the run rounded the thickness box to, else differs; unknown when empty");
}

template <class Sink>
void forEachField(const InternalChecks& c, Sink& o)
{
    circleFields(c, o);
    pinFields(c, o);
    // A tip circle equal to the base circle also counts as below_base; the involute band then
    // starts at db instead of da.
    o.verdict("tip", c.tip, "below_base when the tip circle lies inside the base circle");
    // Inside, a larger pin touches nearer the tip, so the least pin belongs to the root end of the
    // band. If the flanks meet before that end, touching sets no lower limit and only standing out
    // does.
    formAndRangeFields(c, o);
    pinDimensionFields(c, o);
}

}  // namespace gear::checks
