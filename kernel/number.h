// Checked doubles for calculation runs.
//
// Every arithmetic operation of a run is one IEEE double operation. An operation that divides by
// zero, leaves the finite double range or takes the square root of a negative number fails the
// step it belongs to: its result is a failed number, and every operation on a failed number fails
// too, so the step's result carries the failure to the run's step helper (kernel/run.h), which
// then assigns and writes nothing. A number that has not failed is always finite.
#pragma once

#include <cmath>
#include <limits>

namespace gear {

// A finite double inside a step's expression, or the failure of that step: any infinity or NaN.
class Num {
public:
    constexpr Num(double value = 0.0) : value_(value) {}  // NOLINT: literals mix freely with Num
    static constexpr Num failure() { return Num(std::numeric_limits<double>::quiet_NaN()); }
    // The value of a number that has not failed.
    constexpr double value() const { return value_; }
    bool failed() const { return !std::isfinite(value_); }

private:
    double value_;
};

// IEEE arithmetic never turns an infinity or NaN back into a finite number in +, − and ×, nor in
// sin, cos, tan, floor, |x| and √ (the infinity of an overflow stays one, or becomes NaN), so
// these need no test of their own. The two operations that would, a division by an infinity and
// the arc tangent of one, fail explicitly.
inline Num operator+(Num a, Num b) { return Num(a.value() + b.value()); }
inline Num operator-(Num a, Num b) { return Num(a.value() - b.value()); }
inline Num operator*(Num a, Num b) { return Num(a.value() * b.value()); }
// A division by zero, 0/0 too, gives an infinity or NaN, and so fails.
inline Num operator/(Num a, Num b) { return std::isfinite(b.value()) ? Num(a.value() / b.value()) : Num::failure(); }
inline Num operator-(Num a) { return Num(-a.value()); }

// Comparisons are only ever asked of numbers that have not failed.
inline bool operator<(Num a, Num b) { return a.value() < b.value(); }
inline bool operator>(Num a, Num b) { return a.value() > b.value(); }
inline bool operator<=(Num a, Num b) { return a.value() <= b.value(); }
inline bool operator>=(Num a, Num b) { return a.value() >= b.value(); }
inline bool operator==(Num a, Num b) { return a.value() == b.value(); }

// The elementary functions never fail on finite arguments.
inline Num sin(Num a) { return Num(std::sin(a.value())); }
inline Num cos(Num a) { return Num(std::cos(a.value())); }
inline Num tan(Num a) { return Num(std::tan(a.value())); }
inline Num atan(Num a) { return std::isfinite(a.value()) ? Num(std::atan(a.value())) : Num::failure(); }
inline Num floor(Num a) { return Num(std::floor(a.value())); }
inline Num abs(Num a) { return Num(std::fabs(a.value())); }
inline Num sqrt(Num a) { return a.value() < 0.0 ? Num::failure() : Num(std::sqrt(a.value())); }

// The same functions on bare doubles, so that one formula template serves both (the benchmarks
// measure the formulas without the run machinery).
inline double sin(double a) { return std::sin(a); }
inline double cos(double a) { return std::cos(a); }
inline double tan(double a) { return std::tan(a); }
inline double atan(double a) { return std::atan(a); }
inline double sqrt(double a) { return std::sqrt(a); }

// A run value: a double, or unassigned until a step of this run assigns it. Unassigned counts as 0
// in every operation and is written as the empty text.
class Val {
public:
    Val() = default;
    Val(Num n) : value_(n.value()), assigned_(true) {}              // NOLINT: a step's result assigns a run value
    operator Num() const { return Num(assigned_ ? value_ : 0.0); }  // NOLINT
    bool assigned() const { return assigned_; }

private:
    double value_ = 0.0;
    bool assigned_ = false;
};

// The program's π: the double nearest to 3.14159265358979, a few units in the last place below
// the double nearest to π. Every formula that says π uses it.
inline constexpr double programPi = 3.14159265358979;

}  // namespace gear
