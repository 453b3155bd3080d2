// Angles as drawings give them, in degrees, minutes and seconds ("8°06′34″", "8°6'34\"", "20°30′"),
// turned into the decimal degrees that the runs read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gear {

// The decimal degrees of a degrees-minutes-seconds text, by the number-to-text rule, or nothing
// for any other text (a plain "20.5" included): such a text is left as the user typed it. The
// degree sign is required; minutes take ′ or ', seconds ″ or "; minutes and seconds are below 60.
std::optional<std::string> decimalDegreesText(std::string_view text);

}  // namespace gear
