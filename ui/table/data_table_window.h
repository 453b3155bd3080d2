// 参数表: the gear's data table for its drawing, one window per sheet. What the table needs beyond
// the sheet's boxes is typed here: the accuracy grade, the face width (for the helix tolerances),
// the hand of a helical gear, ha*, and the tolerances chosen for inspection. It follows its sheet:
// the sheet asks it to show the table again after every run and whenever the pair changes, and
// gives it the table from its boxes as its last run left them, with the mate and the centre
// distance where the pair window holds the sheet's gear. The table exports as DXF and SVG, drawn
// to a drawing's sizes. It opens beside its sheet. No slot computes.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#ifndef Q_MOC_RUN  // moc does not read the sheets' Chinese box names
#include "accuracy/data_table.h"
#include "accuracy/tolerance_tables.h"
#endif
#include "ui/table/table_part.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace gear::ui {

// The table of a sheet: from its boxes, what the window typed and the pair its gear is in.
struct SheetTable {
    accuracy::DataTable table;
    bool helical = false;  // the hand is asked for
    QString mateLine;      // where the mate and the centre distance come from, or why there are none
    QStringList standing;  // where the table is not that of the sheet as it stands: not calculated, changed since
    QString filePath;      // the sheet's record file, whose name the exports take
};

class DataTableWindow : public QWidget {
    Q_OBJECT
public:
    using TableOf = std::function<SheetTable(const accuracy::DataTableInput&)>;
    // `sheet`: the window it belongs to and opens beside (not its parent: both stay top-level);
    // `internal`: the internal sheet's table.
    DataTableWindow(QWidget* sheet, bool internal, TableOf tableOf);

    // The table again, from the sheet as it stands and what is typed here.
    void refresh();

    // What the table takes from the window; a text that holds no valid value is left out.
    accuracy::DataTableInput input() const;
    const accuracy::DataTable& table() const { return shown_.table; }
    QTableWidget* rows() const { return rows_; }
    // What the window says in the warning colour: inputs not taken, a sheet changed since its run.
    QStringList standing() const;
    QString mateLine() const { return shown_.mateLine; }
    DataTablePart part() const;

    // The exports, drawn to the table's sizes in mm; false when the file cannot be written.
    bool saveDxf(const QString& path) const;
    bool saveSvg(const QString& path) const;
    // What the save dialogs propose: the sheet's record name with 参数表 and the suffix.
    QString exportPath(const QString& suffix) const;
    QString tableText() const;
    QString tableHtml() const;
    void copyTable() const;

signals:
    void helpPageRequested();  // F1: the help page

protected:
    void showEvent(QShowEvent* event) override;

private:
    void placeBesideSheet();
    void exportAs(const QString& suffix);

    QPointer<QWidget> sheet_;
    bool internal_;
    TableOf tableOf_;
    SheetTable shown_;
    bool placed_ = false;
    QLineEdit *grade_, *faceWidth_, *addendum_;
    QRadioButton *right_, *left_;
    QButtonGroup* hand_;
    QLabel* handNote_;
    std::array<QCheckBox*, accuracy::toleranceFormulas.size()> inspected_{};
    QLabel* notice_;
    QLabel* mate_;
    QTableWidget* rows_;
    QLabel* notes_;
    QPushButton *copy_, *dxf_, *svg_;
};

}  // namespace gear::ui
