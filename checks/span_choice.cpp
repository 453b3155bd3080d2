#include "checks/span_choice.h"

#include <cmath>

#include "geometry/span.h"

namespace gear::checks {
namespace {

// Where the anvils over k teeth touch, for the span from the thickness. It rises with k.
double contactOver(const geometry::CylinderGear& gear, double s, long k)
{
    return geometry::spanContactDiameter(gear, geometry::spanLength(gear, s, static_cast<double>(k)));
}

// The least k in [lo, hi] for which `holds` (false below, true from there on), or hi + 1.
template <class Holds>
long firstHolding(long lo, long hi, Holds holds)
{
    while (lo <= hi) {
        const long mid = lo + (hi - lo) / 2;
        if (holds(mid)) {
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    return lo;
}

}  // namespace

std::optional<long> recommendedSpan(const geometry::CylinderGear& gear, double s, double target, double bandFrom,
                                    double bandTo)
{
    // The greatest whole k below z (z need not be whole).
    const long most = static_cast<long>(std::ceil(gear.teeth)) - 1;
    if (most < 1 || !std::isfinite(target)) return std::nullopt;
    auto contact = [&](long k) { return contactOver(gear, s, k); };
    const long first = firstHolding(1, most, [&](long k) { return contact(k) > bandFrom; });
    const long last = firstHolding(1, most, [&](long k) { return contact(k) >= bandTo; }) - 1;
    if (first > last || !std::isfinite(contact(first))) return std::nullopt;
    // The first k at or beyond the target, and the one before it: the nearer wins, the smaller k on a tie.
    const long above = firstHolding(first, last, [&](long k) { return contact(k) >= target; });
    if (above > last) return last;
    if (above == first) return first;
    return std::fabs(contact(above) - target) < std::fabs(contact(above - 1) - target) ? above : above - 1;
}

}  // namespace gear::checks
