// A gear sheet as its copy and its record read it: each box with its row of the sheet's table,
// the mode shown, and what the runs since the last calculation did. Plain data, filled by the sheet
// window; the copy and the record make no lookups of their own.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "kernel/sheet.h"

class QLabel;
class QLineEdit;

namespace gear::ui {

// What the copy and the record read of a box's row in its sheet's table, for either sheet: the
// boxes it names stand by their place in the table.
struct BoxFacts {
    std::string_view name;
    Section section;
    Modes typedIn;
    PerMode<std::string_view> rowName;
    PerMode<Unit> unit;
    PerMode<Deviation<std::size_t>> deviationOf;
};

template <class Box>
inline constexpr auto boxFacts = [] {
    std::array<BoxFacts, boxCount<Box>> facts{};
    for (std::size_t i = 0; i < facts.size(); ++i) {
        const auto& spec = SheetLayout<Box>::boxes[i];
        std::array<Deviation<std::size_t>, maxModes + 1> deviations{};
        for (int mode = 0; mode <= maxModes; ++mode) {
            const auto deviation = spec.deviationOf[mode];
            deviations[static_cast<std::size_t>(mode)] = {deviation.bound, static_cast<std::size_t>(deviation.of)};
        }
        facts[i] = {spec.name,    spec.section, spec.typedIn,
                    spec.rowName, spec.unit,    PerMode<Deviation<std::size_t>>::fromEntries(deviations)};
    }
    return facts;
}();

struct BoxView {
    const BoxFacts* spec;
    QLineEdit* box;
    const QLabel* label;  // the label the table names, or none
};

struct SheetState {
    QString title;               // the window's title
    QString gearName;            // 外齿轮 or 内齿轮
    std::vector<BoxView> boxes;  // in the table's order: a box's place in it is its place in the table
    int shownMode = 0;           // the mode whose calculate button a click would hit
    // The last calculate run and the re-checks after it: the mode it served, what each did, and
    // every box they read.
    int runMode = 0;
    QStringList runs;
    std::set<const QLineEdit*> read;
    // Where the checks cannot judge the gear of the last calculation: the boxes those runs read
    // that were changed since, with the text they read (the checks are stale), and the runs that
    // ended with the error box.
    std::map<const QLineEdit*, QString> changedSinceRun;
    QStringList failedRuns;

    bool visible(const BoxView& view) const;  // shown on the sheet as it stands
};

// Its name in the record and the copy for `mode`: the table's row name, or else its label's text
// without inner blanks ("齿 数" is 齿数). The sheet's labels keep their blanks.
QString rowName(const BoxView& view, int mode);
QString unitOf(const BoxView& view, int mode);

}  // namespace gear::ui
