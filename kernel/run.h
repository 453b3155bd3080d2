// The run machinery: a sheet seen as named text boxes, and the step helper that carries the failure
// rule. A step evaluates its whole expression and only then assigns or writes; when any operation in
// it fails, it assigns and writes nothing, the run's failure flag is set, and the run goes on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "kernel/involute.h"
#include "kernel/number.h"
#include "kernel/number_text.h"

namespace gear {

// What a run needs of a sheet: reading gives a box's current text, writing replaces it whole.
// The headless model below and the windows both provide it.
template <class Box>
class TextBoxes {
public:
    virtual ~TextBoxes() = default;
    virtual std::string text(Box box) const = 0;
    virtual void setText(Box box, std::string text) = 0;
};

// A sheet's boxes: their control names and designed texts, in the order the sheet lists them.
// Each sheet specialises this for its Box enum.
template <class Box>
struct SheetLayout;

template <class Box>
inline constexpr std::size_t boxCount = SheetLayout<Box>::names.size();

// Headless text boxes, as a freshly opened sheet has them.
template <class Box>
class BoxModel final : public TextBoxes<Box> {
public:
    BoxModel()
    {
        for (std::size_t i = 0; i < boxCount<Box>; ++i) texts_[i] = std::string(SheetLayout<Box>::designedTexts[i]);
    }
    std::string text(Box box) const override { return texts_[index(box)]; }
    void setText(Box box, std::string text) override { texts_[index(box)] = std::move(text); }

private:
    static std::size_t index(Box box) { return static_cast<std::size_t>(box); }
    std::array<std::string, boxCount<Box>> texts_;
};

// The whole-number text a step writes, as opposed to a number written by the number-to-text rule.
struct WholeNumber {
    std::int16_t value;
};

template <class Box>
class Run {
public:
    explicit Run(TextBoxes<Box>& boxes) : boxes_(boxes) {}
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The number in a box, read when the step runs; fails the step when it overflows. During a run
    // only the run itself changes a box, so a box is read once until the run writes it again.
    Num number(Box box) const
    {
        CachedNumber& cached = numbers_[index(box)];
        if (!cached.read) {
            cached.read = true;
            try {
                cached.value = numberFromText(boxes_.text(box));
                cached.overflows = false;
            } catch (const StepFailed&) {
                cached.overflows = true;
            }
        }
        if (cached.overflows) failStep();
        return cached.value;
    }
    std::string text(Box box) const { return boxes_.text(box); }

    // One step that assigns a run value.
    template <class Step>
    void let(Val& target, Step&& step)
    {
        try {
            const Num result = step();
            target = result;
        } catch (const StepFailed&) {
            failed_ = true;
        }
    }

    // One step that writes a box: a Num or Val by the number-to-text rule, a WholeNumber as
    // whole-number text, a string as it stands.
    template <class Step>
    void write(Box box, Step&& step)
    {
        try {
            auto result = step();
            boxes_.setText(box, toText(std::move(result)));
            numbers_[index(box)].read = false;
        } catch (const StepFailed&) {
            failed_ = true;
        }
    }

    // One step that writes a whole number, such as the "0" of a deviation box.
    void writeWholeNumber(Box box, std::int16_t value)
    {
        write(box, [value] { return WholeNumber{value}; });
    }

    // The four-step inverse involute from φ0 to φ4, one step each, and where the steps have not
    // settled the pin-centre angle that really belongs to c. While no step of this run has failed, φ5
    // is formed as a check only: |φ5 − φ4| ≤ 10⁻⁶ degrees keeps φ4 bit for bit. Otherwise φ4 becomes
    // the root of inv(φ) = c by bisection, and for c ≤ 0, where no pin fits the space, φ4 stands and
    // the run fails.
    void inverseInvolute(const Val& c, Num start, Val (&phi)[4])
    {
        let(phi[0], [&] { return inverseInvoluteStep(c, start); });
        let(phi[1], [&] { return inverseInvoluteStep(c, phi[0]); });
        let(phi[2], [&] { return inverseInvoluteStep(c, phi[1]); });
        let(phi[3], [&] { return inverseInvoluteStep(c, phi[2]); });
        if (failed_) return;
        try {
            const Num phi5 = inverseInvoluteStep(c, phi[3]);
            if (abs(phi5 - phi[3]) <= 1e-6) return;
        } catch (const StepFailed&) {
            // no φ5: the steps have not settled
        }
        if (Num(c) <= 0) {
            failed_ = true;
            return;
        }
        let(phi[3], [&] { return involuteRootByBisection(c); });
    }

    bool failed() const { return failed_; }

private:
    static std::string toText(std::string text) { return text; }
    static std::string toText(WholeNumber whole) { return wholeNumberText(whole.value); }
    static std::string toText(Num value) { return numberToText(value.value()); }
    static std::string toText(Val value) { return numberToText(value); }

    static std::size_t index(Box box) { return static_cast<std::size_t>(box); }

    struct CachedNumber {
        bool read = false;
        bool overflows = false;
        Num value;
    };

    TextBoxes<Box>& boxes_;
    mutable std::array<CachedNumber, boxCount<Box>> numbers_{};
    bool failed_ = false;
};

}  // namespace gear
