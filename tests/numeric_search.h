// Plain numeric searches for the constructions the tests build: they find touching points and
// limits on sampled shapes without the formulas under test.
#pragma once

#include <cmath>
#include <functional>

namespace gear::construction {

// The minimum of a function on [lo, hi] by golden-section search.
inline double argMin(const std::function<double(double)>& f, double lo, double hi, int steps = 90)
{
    const double g = (std::sqrt(5.0) - 1) / 2;
    double a = lo, b = hi;
    for (int i = 0; i < steps; ++i) {
        const double c = b - g * (b - a), d = a + g * (b - a);
        if (f(c) < f(d)) {
            b = d;
        } else {
            a = c;
        }
    }
    return (a + b) / 2;
}

// The root of an increasing or decreasing function on [lo, hi] by bisection.
inline double root(const std::function<double(double)>& f, double lo, double hi, int steps = 70)
{
    const bool rising = f(hi) > f(lo);
    for (int i = 0; i < steps; ++i) {
        const double mid = (lo + hi) / 2;
        if ((f(mid) > 0) == rising) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    return (lo + hi) / 2;
}

}  // namespace gear::construction
