// A sheet as the core sees it: named text boxes, and buttons that start runs on them. Each sheet
// describes itself once, in typed constexpr tables in its own folder (external/external_sheet_table.h,
// internal/internal_sheet_table.h): its frames, its boxes with their labels, and its buttons. The
// windows, the batch tool, the tests and the fuzz targets read those tables; nothing about a sheet's
// structure is written as text to be taken apart at run time.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <initializer_list>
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

// The names of a sheet's boxes, buttons or frames, in the order of their enum: the control names
// (objectName, box model key, JSON key). Specialised by GEARCALC_CONTROLS below.
template <class Enum>
struct ControlNames;

template <class Enum>
constexpr std::string_view controlName(Enum control)
{
    return ControlNames<Enum>::names[static_cast<std::size_t>(control)];
}

// The enums of a sheet's buttons and frames, found from its box enum. Specialised by each sheet.
template <class Box>
struct SheetParts;

// A designed place in twips (1440 per inch), relative to the frame it stands in.
struct Twips {
    int left, top, width, height;
};

// A sheet's option buttons choose its mode, 1 for the first of them. Before one is chosen the sheet
// is in no mode.
inline constexpr int noModeChosen = 0;
inline constexpr int maxModes = 4;

// A set of modes.
class Modes {
public:
    constexpr Modes() = default;
    constexpr Modes(std::initializer_list<int> modes)
    {
        for (int mode : modes) {
            if (mode < noModeChosen || mode > maxModes) throw "a sheet has modes 1 to 4";
            bits_ |= 1u << mode;
        }
    }
    static constexpr Modes every() { return {0, 1, 2, 3, 4}; }
    constexpr bool contains(int mode) const { return mode >= 0 && mode <= maxModes && ((bits_ >> mode) & 1u) != 0; }
    constexpr bool operator==(const Modes&) const = default;

private:
    unsigned bits_ = 0;
};

// What a label says before any mode is chosen, where that is not what it says in the first mode.
struct BeforeAnyMode {
    std::string_view text;
};

// One value for every mode, or one for each mode from the first on; before a mode is chosen, the
// first mode's value unless given apart (BeforeAnyMode). Modes a sheet lacks hold T{}.
template <class T>
class PerMode {
public:
    constexpr PerMode() = default;
    constexpr PerMode(T every) : entries_{every, every, every, every, every} {}
    constexpr PerMode(const char* every) requires std::same_as<T, std::string_view> : PerMode(T(every)) {}
    constexpr PerMode(T first, T second, T third, T fourth = T{}) : entries_{first, first, second, third, fourth} {}
    constexpr PerMode(BeforeAnyMode before, T first, T second, T third,
                      T fourth = T{}) requires std::same_as<T, std::string_view>
        : entries_{before.text, first, second, third, fourth}
    {
    }
    static constexpr PerMode fromEntries(const std::array<T, maxModes + 1>& entries)
    {
        PerMode perMode;
        perMode.entries_ = entries;
        return perMode;
    }

    constexpr const T& operator[](int mode) const
    {
        return entries_[mode >= 0 && mode <= maxModes ? static_cast<std::size_t>(mode) : 0];
    }
    // The same value in every mode and before one is chosen.
    constexpr bool constant() const
    {
        for (const T& entry : entries_) {
            if (!(entry == entries_[0])) return false;
        }
        return true;
    }
    constexpr bool operator==(const T& every) const { return constant() && entries_[0] == every; }

private:
    std::array<T, maxModes + 1> entries_{};
};

// Boxes the user types into are drawn light cyan, boxes that the runs fill light yellow.
enum class BoxRole { Input, Output };

// Where a box belongs when the sheet is read as a record: the gear, the known size, what the
// calculation gives, and the measurement over pins or a span.
enum class Section { GearData, Known, Result, Measurement };

enum class Unit { none, mm, degree };

constexpr std::string_view unitText(Unit unit)
{
    switch (unit) {
    case Unit::mm:
        return "mm";
    case Unit::degree:
        return "°";
    case Unit::none:
        break;
    }
    return {};
}

// A box that holds the upper or lower deviation of another box, named by `Ref` (its enum, or its
// place in the table).
enum class Bound { none, upper, lower };

template <class Ref>
struct Deviation {
    Bound bound = Bound::none;
    Ref of{};
    constexpr explicit operator bool() const { return bound != Bound::none; }
    constexpr bool operator==(const Deviation&) const = default;
};

template <class Box>
constexpr Deviation<Box> upperOf(Box box)
{
    return {Bound::upper, box};
}
template <class Box>
constexpr Deviation<Box> lowerOf(Box box)
{
    return {Bound::lower, box};
}

// A few boxes of one sheet.
template <class Box>
class BoxList {
public:
    constexpr BoxList() = default;
    constexpr BoxList(std::initializer_list<Box> boxes)
    {
        if (boxes.size() > items_.size()) throw "a BoxList holds at most six boxes";
        for (Box box : boxes) items_[count_++] = box;
    }
    constexpr const Box* begin() const { return items_.data(); }
    constexpr const Box* end() const { return items_.data() + count_; }
    constexpr bool empty() const { return count_ == 0; }

private:
    std::array<Box, 6> items_{};
    std::size_t count_ = 0;
};

// What a run may compute a box from: its result goes stale when one of them that the run read is
// edited.
template <class Box>
struct Reads {
    bool gearData = false;  // every box of Section::GearData
    bool known = false;     // every box of Section::Known
    BoxList<Box> boxes = {};
};

// The label beside a box, which names it on the sheet; it stands in the box's frame.
struct Label {
    std::string_view name;  // its control name
    Twips place;
    PerMode<std::string_view> caption = {};
};

template <class Box>
struct BoxSpec {
    using Frame = typename SheetParts<Box>::Frame;

    Box box;
    std::string_view name = controlName(box);  // from the enum: objectName, box model key, JSON key
    Frame frame;                               // the frame it stands in
    Twips place;
    BoxRole role;
    std::string_view designedText = {};  // what a freshly opened sheet shows
    std::string_view quantity = {};      // what it holds, in a few words: its tooltip
    Label label = {};
    Section section = Section::Result;  // where it belongs in the record and the copy
    PerMode<Unit> unit = Unit::none;
    Modes typedIn = {};                        // the modes in which a run reads it as typed
    Modes shownIn = Modes::every();            // the modes in which it is shown, noModeChosen as the sheet opens
    PerMode<std::string_view> rowName = {};    // its name in the record and the copied table, unambiguous
    PerMode<Deviation<Box>> deviationOf = {};  // the box whose upper or lower deviation it holds
    Reads<Box> reads = {};                     // what a run may compute it from
};

enum class ButtonKind {
    Run,     // starts a calculation run
    Option,  // sets the mode; changes no box text
    Help,    // shows the notice window
    Checks,  // shows the measurement checks
    Pair,    // opens the gear pair window with this sheet's gear
    Table,   // opens the gear's data table for its drawing (参数表)
};

template <class Box>
using RunFunction = bool (*)(TextBoxes<Box>&);

template <class Box>
struct ButtonSpec {
    using Button = typename SheetParts<Box>::Button;
    using Frame = typename SheetParts<Box>::Frame;

    Button button;
    std::string_view name = controlName(button);  // from the enum: objectName, JSON click
    ButtonKind kind;
    std::string_view caption;
    Frame frame;
    Twips place;
    RunFunction<Box> run = nullptr;     // for ButtonKind::Run
    std::string_view action = {};       // what a click does, in a few words
    int mode = noModeChosen;            // the mode an option sets or a calculate button serves; 0 for every mode
    std::string_view description = {};  // what the run did, as the record tells it
    std::optional<Box> enterIn = {};    // the box in which Enter clicks it
};

template <class Frame>
struct FrameSpec {
    Frame frame;
    std::string_view name = controlName(frame);
    Frame parent;  // the sheet itself (its frame enum's first entry) or a frame listed before it
    Twips place;
};

// A place in the sheet's tab order: a box or a button.
template <class Box>
struct TabStop {
    using Button = typename SheetParts<Box>::Button;
    constexpr TabStop(Box box) : isBox(true), index(static_cast<std::size_t>(box)) {}
    constexpr TabStop(Button button) : isBox(false), index(static_cast<std::size_t>(button)) {}
    bool isBox;
    std::size_t index;
};

// Specialised by each sheet for its Box enum: sheetName, title, gearName, openingMode, frames,
// boxes, buttons, tabOrder.
template <class Box>
struct SheetLayout;

template <class Box>
inline constexpr std::size_t boxCount = SheetLayout<Box>::boxes.size();

template <class Box>
constexpr std::string_view boxName(Box box)
{
    return controlName(box);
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

// What the tables promise their readers: each row stands at its enum's place, every control has a
// row, a frame's parent is made before it, and each deviation names a box of the results.
template <class Box>
constexpr bool wellFormed()
{
    using Layout = SheetLayout<Box>;
    using Frame = typename SheetParts<Box>::Frame;
    if (Layout::boxes.size() != ControlNames<Box>::names.size()) return false;
    if (Layout::buttons.size() != ControlNames<typename SheetParts<Box>::Button>::names.size()) return false;
    if (Layout::frames.size() + 1 != ControlNames<Frame>::names.size()) return false;
    for (std::size_t i = 0; i < Layout::boxes.size(); ++i) {
        if (static_cast<std::size_t>(Layout::boxes[i].box) != i) return false;
        if (Layout::boxes[i].name != controlName(Layout::boxes[i].box)) return false;
        for (int mode = 0; mode <= maxModes; ++mode) {
            const auto deviation = Layout::boxes[i].deviationOf[mode];
            if (deviation && static_cast<std::size_t>(deviation.of) == i) return false;
        }
    }
    for (std::size_t i = 0; i < Layout::buttons.size(); ++i) {
        if (static_cast<std::size_t>(Layout::buttons[i].button) != i) return false;
        if (Layout::buttons[i].name != controlName(Layout::buttons[i].button)) return false;
    }
    for (std::size_t i = 0; i < Layout::frames.size(); ++i) {
        if (static_cast<std::size_t>(Layout::frames[i].frame) != i + 1) return false;
        if (static_cast<std::size_t>(Layout::frames[i].parent) > i) return false;
    }
    return true;
}

}  // namespace gear

// A sheet's enum of boxes, buttons or frames from a list of their names, with the names in
// ControlNames. The list holds names only; every fact about them is in the sheet's tables.
#define GEARCALC_ENUMERATOR(name) name,
#define GEARCALC_NAME(name) #name,
#define GEARCALC_CONTROLS(Enum, LIST)                                                               \
    enum class Enum { LIST(GEARCALC_ENUMERATOR) };                                                  \
    template <>                                                                                     \
    struct ControlNames<Enum> {                                                                     \
        static constexpr std::array names = std::to_array<std::string_view>({LIST(GEARCALC_NAME)}); \
    }
