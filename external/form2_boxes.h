// The text boxes of the external gear sheet, by their control names.
#pragma once

#include <array>
#include <string_view>

#include "kernel/run.h"

namespace gear {

enum class Form2Box {
    齿数,    // z
    模数,    // normal module m
    压力角,  // normal pressure angle α, degrees
    螺旋角,  // helix angle β, degrees
    变项A,   // first known quantity: x, s, span kA or pin diameter, by mode
    变项B,   // second known quantity: W or M over pins
    Text1,   // upper deviation of the known size
    Text2,   // lower deviation of the known size
    Text3,   // x
    Text4,   // s
    Text5,   // upper deviation of s
    Text6,   // lower deviation of s
    Text7,   // pin diameter dp
    Text8,   // M over pins
    Text9,   // upper deviation of M
    Text10,  // lower deviation of M
    Text11,  // span k
    Text12,  // W over k teeth
    Text13,  // upper deviation of W
    Text14,  // lower deviation of W
};

template <>
struct SheetLayout<Form2Box> {
    static constexpr std::string_view sheetName = "Form2";
    static constexpr std::array<std::string_view, 20> names{
        "齿数",  "模数",  "压力角", "螺旋角", "变项A",  "变项B",  "Text1",  "Text2",  "Text3",  "Text4",
        "Text5", "Text6", "Text7",  "Text8",  "Text9",  "Text10", "Text11", "Text12", "Text13", "Text14",
    };
    static constexpr std::array<std::string_view, 20> designedTexts{
        "", "", "", "0", "", "", "0", "0", "", "", "", "", "", "", "", "", "", "", "", "",
    };
};

}  // namespace gear
