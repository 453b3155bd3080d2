// A length in mm that may be unknown: nothing where it cannot be had (no finite, positive size
// exists, or what it needs is unknown). The checks hold every number they read or find in it.
#pragma once

#include <optional>

namespace gear::geometry {

using Length = std::optional<double>;

}  // namespace gear::geometry
