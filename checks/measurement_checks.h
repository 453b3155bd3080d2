// Whether the measurement that a sheet gives can be taken: where the pins or balls and the span's
// anvils touch the flanks, whether the pins stand out beyond the tip, which pin would touch on the
// circle d + 2xm, and whether the gear is undercut or pointed. Computed from the numbers in the
// sheet's boxes in full double precision with the true π: engineering estimates beside the sheet's
// runs, which they never change. A box that is empty or unreadable makes what needs it unknown.
#pragma once

#include <optional>
#include <string_view>

#include "external/form2_sheet.h"
#include "internal/form5_sheet.h"

namespace gear::checks {

enum class Verdict { Ok, TipSide, RootSide, Undercut, Thin, Pointed, NotBeyondTip, Unknown };

// "ok", "tip_side", ... as the batch tool writes them.
std::string_view verdictName(Verdict verdict);

// Whether the verdict says the measurement or the gear needs a change: anything but ok or unknown.
constexpr bool warns(Verdict verdict) { return verdict != Verdict::Ok && verdict != Verdict::Unknown; }

using Value = std::optional<double>;

// What the user typed beside the sheet (texts, read by the number reader): the tip and root
// diameters, the generating rack's dedendum and tip radius coefficients, and the root form diameter.
// An empty or unreadable one is replaced by its standard value.
struct TypedInputs {
    std::string_view tip{}, root{}, toolDedendum{}, toolTipRadius{}, formDiameter{};
};

// The gear and its measurement as read from a sheet, for the checks and for drawing them.
struct GearReading {
    Value teeth, module, pressureAngle, helixAngle, shift, thickness;  // thickness: s, or e inside
    Value pinDiameter, overPins, span, baseTangent;
};

// What both sheets check: the circles, and the pins or balls of the dimension over or between them.
struct SheetChecks {
    GearReading gear;
    Value referenceDiameter, baseDiameter, tipDiameter, rootDiameter;
    bool tipAssumed = true, rootAssumed = true;
    Value pinCentreDiameter, pinContactDiameter;
    Verdict pinContact = Verdict::Unknown;
    Value pinProtrusion;
    Verdict pinProtrudes = Verdict::Unknown;
    Value idealPinDiameter;
};

struct ExternalChecks : SheetChecks {
    Value transversePressureAngle, baseHelixAngle;  // radians
    Value spanContactDiameter;
    Verdict spanContact = Verdict::Unknown;
    Value minFaceWidth;
    Value undercutLimitX;
    Verdict undercut = Verdict::Unknown;
    Value tipThickness;
    Verdict tip = Verdict::Unknown;

    bool warns() const;
};

struct InternalChecks : SheetChecks {
    bool warns() const;
};

ExternalChecks externalChecks(const TextBoxes<Form2Box>& sheet, TypedInputs typed = {});
InternalChecks internalChecks(const TextBoxes<Form5Box>& sheet, TypedInputs typed = {});

// The number in a box's text, or nothing when the text holds no number (empty, letters) or one
// beyond the double range.
Value readNumber(std::string_view text);

}  // namespace gear::checks
