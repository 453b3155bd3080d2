// The gear pair in a gear sheet's copy and record: the pair shown in the pair window, where this
// sheet's gear is one of its two gears (the gear the window was opened from, or the mate taken from
// this sheet). Its rows are the pair window's own; where the pair is not that of the sheet's gear as
// it stands (a box changed since the calculation, or the pair holds other values for the gear than
// the sheet), it says so and gives no verdicts and no drawing, as the measurement checks do.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#ifndef Q_MOC_RUN
#include "accuracy/data_table.h"
#endif
#include "ui/pair/pair_link.h"
#include "ui/pair/pair_record.h"
#include "ui/record/sheet_state.h"

namespace gear::ui {

// What the pair window holds of one sheet's gear, and the gear as the sheet's boxes hold it.
struct PairInSheet {
    // A text the pair takes from the sheet, as the pair names it, e.g. "齿数 z1", and as it holds it now.
    struct Held {
        QString name;
        QString SheetGear::*field;
        QString text;
        double tolerance = 0;  // for a value the pair computes and shows rounded
    };
    PairRecord record;  // as the pair window copies and records it
    std::vector<Held> held;
    SheetGear sheetGear;  // the sheet's boxes as they stand
    // The mate and the centre distance with its allowances, as the gear's data table states them;
    // none where the pair has no centre distance.
    std::optional<accuracy::MateData> mate;
    std::optional<double> tipDiameter;  // the pair's, of this gear
};

// The pair as the sheet's copy and record carry it.
struct SheetPairPart {
    PairRecord record;
    QStringList standing;  // why the pair is not that of the sheet's gear as it stands; empty when it is
    std::optional<accuracy::MateData> mate;  // as PairInSheet has it
    // The pair's tip diameter of the sheet's gear, where the pair is that of the gear as it stands:
    // the sheet's checks take it.
    std::optional<double> tipDiameter;
};

SheetPairPart sheetPairPart(const PairInSheet& pair, const SheetState& sheet);

// The sheet's copy with the pair's after it, a table of its own under the pair window's title.
QString tableTextWithPair(const QString& sheetText, const SheetPairPart& part);
QString tableHtmlWithPair(const QString& sheetHtml, const SheetPairPart& part);

}  // namespace gear::ui
