// The text boxes of the internal gear sheet, by their control names.
#pragma once

#include <array>
#include <string_view>

#include "kernel/run.h"

namespace gear {

enum class Form5Box {
    Text1,   // z
    Text2,   // module m
    Text3,   // pressure angle α, degrees
    Text4,   // x, e or the pin diameter of the measurement, by mode
    Text5,   // upper deviation of e, or M as measured
    Text6,   // lower deviation of e, or upper deviation of M
    Text7,   // lower deviation of M
    Text8,   // x
    Text9,   // space width e
    Text10,  // upper deviation of e
    Text11,  // lower deviation of e
    Text12,  // pin diameter dp
    Text13,  // M between pins
    Text14,  // upper deviation of M
    Text15,  // lower deviation of M
};

template <>
struct SheetLayout<Form5Box> {
    static constexpr std::string_view sheetName = "Form5";
    static constexpr std::array<std::string_view, 15> names{
        "Text1", "Text2", "Text3",  "Text4",  "Text5",  "Text6",  "Text7",  "Text8",
        "Text9", "Text10", "Text11", "Text12", "Text13", "Text14", "Text15",
    };
    static constexpr std::array<std::string_view, 15> designedTexts{};
};

}  // namespace gear
