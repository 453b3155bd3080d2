// A gear sheet as its copy and its record read it: each box with its row of the sheet's table,
// the mode shown, and what the runs since the last calculation did. Plain data, filled by the sheet
// window; the copy and the record make no lookups of their own.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <vector>

#include "kernel/sheet.h"

class QLabel;
class QLineEdit;

namespace gear::ui {

struct BoxView {
    const BoxSpec* spec;
    QLineEdit* box;
    const QLabel* label;  // the label the table names, or none
};

struct SheetState {
    QString title;               // the window's title
    QString gearName;            // 外齿轮 or 内齿轮
    std::vector<BoxView> boxes;  // in the table's order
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
