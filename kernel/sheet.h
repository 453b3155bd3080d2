// A sheet as the core sees it: named text boxes, and buttons that start runs on them. Each sheet
// lists its boxes and buttons once, in its own folder (external/form2_sheet.h,
// internal/form5_sheet.h); the windows, the batch tool, the tests and the fuzz targets read that list.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gear {

// What a run needs of a sheet: reading gives a box's current text, writing replaces it whole.
// The headless model and the windows both provide it.
template <class Box>
class TextBoxes {
public:
    virtual ~TextBoxes() = default;
    virtual std::string text(Box box) const = 0;
    virtual void setText(Box box, std::string text) = 0;
};

// A designed place in twips (1440 per inch), relative to the container.
struct Twips {
    int left, top, width, height;
};

// Boxes the user types into are drawn light cyan, boxes that the runs fill light yellow.
enum class BoxRole { Input, Output };

// Where a box belongs when the sheet is read as a record: the gear, the known size, what the
// calculation gives, and the measurement over pins or a span.
enum class Section { GearData, Known, Result, Measurement };

struct BoxSpec {
    std::string_view name;       // the control name: objectName, box model key, JSON key
    std::string_view container;  // the frame it stands in
    Twips place;
    BoxRole role;
    std::string_view designedText;  // what a freshly opened sheet shows
    std::string_view quantity;      // what it holds, in a few words
    // The columns below may differ by mode: "a|b|c" holds one entry per mode, in the order of the
    // sheet's option buttons; a column without '|' holds in every mode.
    std::string_view label = {};  // the label control beside the box, which names it on the sheet
    Section section = Section::Result;
    std::string_view unit = {};       // "mm", "°" or none
    std::string_view inputIn = {};    // the modes in which a run reads it as typed, e.g. "234"
    std::string_view rowName = {};    // its name in the record and the copied table, unambiguous
    std::string_view deviation = {};  // "+Text4": the upper deviation of Text4, "-Text4" the lower
    // The boxes a run may compute it from, by name, "gear" standing for the gear data and "known"
    // for the known size: its result goes stale when one of them that the run read is edited.
    std::string_view computedFrom = {};
};

enum class ButtonKind {
    Run,     // starts a calculation run
    Option,  // sets the mode; changes no box text
    Help,    // shows the notice window
    Checks,  // shows the measurement checks
};

template <class Box>
using RunFunction = bool (*)(TextBoxes<Box>&);

template <class Box>
struct ButtonSpec {
    std::string_view name;
    ButtonKind kind;
    std::string_view caption;
    std::string_view container;
    Twips place;
    RunFunction<Box> run;               // for ButtonKind::Run
    std::string_view action;            // what a click does, in a few words
    int mode = 0;                       // the mode an option sets or a calculate button serves; 0 for every mode
    std::string_view description = {};  // what the run did, as the record tells it
};

// A column's entry for a mode (1 for the first option button): the whole text where it holds in
// every mode.
constexpr std::string_view entryForMode(std::string_view column, int mode)
{
    if (column.find('|') == std::string_view::npos) return column;
    for (int m = 1; m < mode; ++m) {
        const std::size_t bar = column.find('|');
        if (bar == std::string_view::npos) return {};
        column.remove_prefix(bar + 1);
    }
    return column.substr(0, column.find('|'));
}

constexpr bool isInputIn(const BoxSpec& box, int mode)
{
    return mode > 0 && mode < 10 && box.inputIn.find(static_cast<char>('0' + mode)) != std::string_view::npos;
}

// Specialised by each sheet for its Box enum: sheetName, title, boxes, buttons.
template <class Box>
struct SheetLayout;

template <class Box>
inline constexpr std::size_t boxCount = SheetLayout<Box>::boxes.size();

template <class Box>
constexpr std::string_view boxName(Box box)
{
    return SheetLayout<Box>::boxes[static_cast<std::size_t>(box)].name;
}

template <class Box>
constexpr std::optional<Box> boxNamed(std::string_view name)
{
    const auto& boxes = SheetLayout<Box>::boxes;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].name == name) return static_cast<Box>(i);
    }
    return std::nullopt;
}

template <class Box>
constexpr const ButtonSpec<Box>* buttonNamed(std::string_view name)
{
    for (const auto& button : SheetLayout<Box>::buttons) {
        if (button.name == name) return &button;
    }
    return nullptr;
}

}  // namespace gear

// Expand a sheet's lists: into an enum of its entries, in the list's order, and into the specs of
// SheetLayout<SheetBox>::boxes and ::buttons.
#define GEARCALC_ENUMERATOR(name, ...) name,
#define GEARCALC_BOX_SPEC(name, container, left, top, width, height, role, text, quantity, label, section, unit, \
                          inputIn, rowName, deviation, computedFrom)                                             \
    BoxSpec{#name,                                                                                               \
            container,                                                                                           \
            {left, top, width, height},                                                                          \
            BoxRole::role,                                                                                       \
            text,                                                                                                \
            quantity,                                                                                            \
            label,                                                                                               \
            Section::section,                                                                                    \
            unit,                                                                                                \
            inputIn,                                                                                             \
            rowName,                                                                                             \
            deviation,                                                                                           \
            computedFrom},
#define GEARCALC_BUTTON_SPEC(name, kind, caption, container, left, top, width, height, run, action, mode, description) \
    ButtonSpec<SheetBox>{#name, ButtonKind::kind, caption, container,  {left, top, width, height},                     \
                         run,   action,           mode,    description},
