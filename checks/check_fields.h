// The checks as named fields, in the order an answer lists them: the batch tool writes them as
// JSON, and its help and the documentation are held to the same names. A sink has
// number(name, Value), verdict(name, Verdict) and flag(name, bool).
#pragma once

#include "checks/measurement_checks.h"

namespace gear::checks {

// The fields both sheets have, in the order the answer lists them: the circles, then the pins.
template <class Sink>
void circleFields(const SheetChecks& c, Sink& o)
{
    o.number("reference_diameter", c.referenceDiameter);
    o.number("base_diameter", c.baseDiameter);
    o.number("tip_diameter", c.tipDiameter);
    o.number("root_diameter", c.rootDiameter);
    o.flag("tip_assumed", c.tipAssumed);
    o.flag("root_assumed", c.rootAssumed);
}

template <class Sink>
void pinFields(const SheetChecks& c, Sink& o)
{
    o.number("pin_centre_diameter", c.pinCentreDiameter);
    o.number("pin_contact_diameter", c.pinContactDiameter);
    o.verdict("pin_contact", c.pinContact);
    o.number("pin_protrusion", c.pinProtrusion);
    o.verdict("pin_protrudes", c.pinProtrudes);
    o.number("ideal_pin_diameter", c.idealPinDiameter);
}

template <class Sink>
void forEachField(const ExternalChecks& c, Sink& o)
{
    circleFields(c, o);
    o.number("span_contact_diameter", c.spanContactDiameter);
    o.verdict("span_contact", c.spanContact);
    o.number("min_face_width", c.minFaceWidth);
    pinFields(c, o);
    o.number("undercut_limit_x", c.undercutLimitX);
    o.verdict("undercut", c.undercut);
    o.number("tip_thickness", c.tipThickness);
    o.verdict("tip", c.tip);
}

template <class Sink>
void forEachField(const InternalChecks& c, Sink& o)
{
    circleFields(c, o);
    pinFields(c, o);
}

}  // namespace gear::checks
