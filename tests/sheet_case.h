// Table rows for sheet runs: box texts typed, buttons clicked, box texts expected, error box due.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/run.h"

namespace gear::testing_support {

template <class Box>
struct SheetCase {
    const char* name;
    std::vector<std::pair<std::string_view, std::string>> typed;
    std::vector<RunFunction<Box>> clicks;
    std::vector<std::pair<std::string_view, std::string>> expected;
    bool errorBox = false;  // after the last click
};

template <class Box>
void PrintTo(const SheetCase<Box>& row, std::ostream* out)
{
    *out << row.name;
}

// A box of a test row by its control name; a misspelt name fails the row.
template <class Box>
Box rowBox(std::string_view name)
{
    if (const auto box = gear::boxNamed<Box>(name)) return *box;
    ADD_FAILURE() << "no box " << name;
    return Box{};
}

template <class Box>
void checkSheetCase(const SheetCase<Box>& row)
{
    BoxModel<Box> boxes;
    for (const auto& [name, text] : row.typed) boxes.setText(rowBox<Box>(name), text);
    bool errorBox = false;
    for (auto click : row.clicks) errorBox = click(boxes);
    for (const auto& [name, text] : row.expected) {
        EXPECT_EQ(boxes.text(rowBox<Box>(name)), text) << "box " << name;
    }
    EXPECT_EQ(errorBox, row.errorBox) << "error box";
}

template <class Box>
std::string caseName(const testing::TestParamInfo<SheetCase<Box>>& info)
{
    return info.param.name;
}

}  // namespace gear::testing_support
