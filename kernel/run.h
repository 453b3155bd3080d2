// The run machinery: the step helper that carries the failure rule, and a headless sheet. A step
// evaluates its whole expression and only then assigns or writes; when any operation in it fails,
// it assigns and writes nothing, the run's failure flag is set, and the run goes on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "kernel/number.h"
#include "kernel/number_text.h"
#include "kernel/sheet.h"

namespace gear {

// Headless text boxes, as a freshly opened sheet has them.
template <class Box>
class BoxModel final : public TextBoxes<Box> {
public:
    BoxModel()
    {
        for (std::size_t i = 0; i < boxCount<Box>; ++i)
            texts_[i] = std::string(SheetLayout<Box>::boxes[i].designedText);
    }
    std::string text(Box box) const override { return texts_[index(box)]; }
    void setText(Box box, std::string text) override { texts_[index(box)] = std::move(text); }

private:
    static std::size_t index(Box box) { return static_cast<std::size_t>(box); }
    std::array<std::string, boxCount<Box>> texts_;
};

// The whole-number text a step writes, as opposed to a number written by the number-to-text rule:
// a 16-bit whole number, or a failed number.
struct WholeNumber {
    Num value;
};

template <class Box>
class Run {
public:
    explicit Run(TextBoxes<Box>& boxes) : boxes_(boxes) {}
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The number in a box, read when the step runs; a failed number when it overflows. During a run
    // only the run itself changes a box, so a box is read once until the run writes it again.
    Num number(Box box) const
    {
        CachedNumber& cached = numbers_[index(box)];
        if (!cached.read) {
            cached.read = true;
            cached.value = numberFromText(boxes_.text(box));
        }
        return cached.value;
    }
    std::string text(Box box) const { return boxes_.text(box); }

    // One step that assigns a run value.
    template <class Step>
    void let(Val& target, Step&& step)
    {
        const Num result = step();
        if (result.failed()) {
            failed_ = true;
        } else {
            target = result;
        }
    }

    // One step that writes a box: a Num or Val by the number-to-text rule, a WholeNumber as
    // whole-number text, a string as it stands.
    template <class Step>
    void write(Box box, Step&& step)
    {
        auto result = step();
        if (failedResult(result)) {
            failed_ = true;
            return;
        }
        boxes_.setText(box, toText(std::move(result)));
        numbers_[index(box)].read = false;
    }

    // One step that writes a whole number, such as the "0" of a deviation box.
    void writeWholeNumber(Box box, std::int16_t value)
    {
        write(box, [value] { return WholeNumber{Num(value)}; });
    }

    // Sets the failure flag without a step: for a check that runs after its steps, such as whether
    // an iteration has settled.
    void markFailed() { failed_ = true; }

    bool failed() const { return failed_; }

private:
    static bool failedResult(const std::string&) { return false; }
    static bool failedResult(WholeNumber whole) { return whole.value.failed(); }
    static bool failedResult(Num value) { return value.failed(); }
    static bool failedResult(Val) { return false; }  // a run value holds no failure

    static std::string toText(std::string text) { return text; }
    static std::string toText(WholeNumber whole)
    {
        return wholeNumberText(static_cast<std::int16_t>(whole.value.value()));
    }
    static std::string toText(Num value) { return numberToText(value.value()); }
    static std::string toText(Val value) { return numberToText(value); }

    static std::size_t index(Box box) { return static_cast<std::size_t>(box); }

    struct CachedNumber {
        bool read = false;
        Num value;  // failed when the text overflows
    };

    TextBoxes<Box>& boxes_;
    mutable std::array<CachedNumber, boxCount<Box>> numbers_{};
    bool failed_ = false;
};

}  // namespace gear
