// The checks as named fields, in the order an answer lists them: the batch tool writes them as
// JSON, its help prints the names with their meaning, and the documentation is held to the same
// names. A sink has number(name, Value, meaning), verdict(name, Verdict, meaning) and
// flag(name, bool, meaning); `meaning` is a short line on what the field is and how it is found.
#pragma once

#include "checks/measurement_checks.h"

namespace gear::checks {

// The fields both sheets have, in the order the answer lists them: the circles, then the pins.
template <class Sink>
void circleFields(const SheetChecks& c, Sink& o)
{
    o.number("reference_diameter", c.referenceDiameter, "d = z·mn / cos β");
    o.number("base_diameter", c.baseDiameter, "db = d·cos αt");
    o.number("tip_diameter", c.tipDiameter, "da, as typed or the standard proportion");
    o.number("root_diameter", c.rootDiameter, "df, as typed or the standard proportion");
    o.flag("tip_assumed", c.tipAssumed, "da was not typed");
    o.flag("root_assumed", c.rootAssumed, "df was not typed");
}

template <class Sink>
void pinFields(const SheetChecks& c, Sink& o)
{
    o.number("pin_centre_diameter", c.pinCentreDiameter, "D, the circle through the pin or ball centres");
    o.number("pin_contact_diameter", c.pinContactDiameter, "where the pins or balls touch the flanks");
    o.verdict("pin_contact", c.pinContact, "the contact against the flank's involute band");
    o.number("pin_protrusion", c.pinProtrusion, "how far the pins stand out beyond the teeth along the measuring line");
    o.verdict("pin_protrudes", c.pinProtrudes, "whether a micrometer reaches the pins");
    o.number("ideal_pin_diameter", c.idealPinDiameter, "the pin or ball that touches on d + 2x·mn");
}

template <class Sink>
void forEachField(const ExternalChecks& c, Sink& o)
{
    circleFields(c, o);
    o.number("span_contact_diameter", c.spanContactDiameter, "where the span's anvils touch the flanks");
    o.verdict("span_contact", c.spanContact, "the contact against the flank's involute band");
    o.number("min_face_width", c.minFaceWidth, "the least face width the span needs, W·sin|βb|");
    pinFields(c, o);
    o.number("undercut_limit_x", c.undercutLimitX, "the least x without undercut");
    o.verdict("undercut", c.undercut, "x against the undercut limit");
    o.number("tip_thickness", c.tipThickness, "the normal tooth thickness on the tip circle");
    o.verdict("tip", c.tip, "the tip thickness against 0.25·mn");
}

template <class Sink>
void forEachField(const InternalChecks& c, Sink& o)
{
    circleFields(c, o);
    pinFields(c, o);
}

}  // namespace gear::checks
