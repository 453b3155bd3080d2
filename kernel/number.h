// Checked doubles for calculation runs.
//
// Every arithmetic operation of a run is one IEEE double operation. An operation that divides by
// zero, leaves the finite double range or takes the square root of a negative number abandons the
// step it belongs to: it throws StepFailed, which the run's step helper catches (kernel/run.h).
// Values never become infinite or NaN, so a failed operation is the only way out of the finite range.
#pragma once

#include <cmath>

namespace gear {

// Thrown by a failing operation; never escapes a step.
struct StepFailed {};

[[noreturn]] inline void failStep() { throw StepFailed{}; }

// A finite double inside a step's expression.
class Num {
public:
    constexpr Num(double value = 0.0) : value_(value) {}  // NOLINT: literals mix freely with Num
    constexpr double value() const { return value_; }

private:
    double value_;
};

inline Num finiteOrFail(double result)
{
    if (!std::isfinite(result)) failStep();
    return Num(result);
}

inline Num operator+(Num a, Num b) { return finiteOrFail(a.value() + b.value()); }
inline Num operator-(Num a, Num b) { return finiteOrFail(a.value() - b.value()); }
inline Num operator*(Num a, Num b) { return finiteOrFail(a.value() * b.value()); }
inline Num operator/(Num a, Num b)
{
    if (b.value() == 0.0) failStep();  // 0/0 too
    return finiteOrFail(a.value() / b.value());
}
inline Num operator-(Num a) { return Num(-a.value()); }

inline bool operator<(Num a, Num b) { return a.value() < b.value(); }
inline bool operator>(Num a, Num b) { return a.value() > b.value(); }
inline bool operator<=(Num a, Num b) { return a.value() <= b.value(); }
inline bool operator>=(Num a, Num b) { return a.value() >= b.value(); }
inline bool operator==(Num a, Num b) { return a.value() == b.value(); }

// The elementary functions never fail on finite arguments.
inline Num sin(Num a) { return Num(std::sin(a.value())); }
inline Num cos(Num a) { return Num(std::cos(a.value())); }
inline Num tan(Num a) { return finiteOrFail(std::tan(a.value())); }
inline Num atan(Num a) { return Num(std::atan(a.value())); }
inline Num floor(Num a) { return Num(std::floor(a.value())); }
inline Num abs(Num a) { return Num(std::fabs(a.value())); }
inline Num sqrt(Num a)
{
    if (a.value() < 0.0) failStep();
    return Num(std::sqrt(a.value()));
}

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
