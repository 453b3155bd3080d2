// What the two gear sheets share: their calculate and re-check buttons start runs on the window's
// own boxes, and a run that failed asks for the error box. Beyond the designed sheet: Enter
// calculates, results that no longer belong to the inputs are drawn muted, angles in degrees,
// minutes and seconds become decimal degrees, and the sheet can be copied as a table, printed or
// saved as a PDF measurement record.
#pragma once

#include <QAbstractButton>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#ifndef Q_MOC_RUN  // moc does not read the sheets' Chinese box names
#include "checks/measurement_checks.h"
#endif
#include "kernel/sheet.h"
#include "ui/check_window.h"
#include "ui/result_freshness.h"

class QLineEdit;
class QPrinter;

namespace gear::ui {

class SheetWindow : public QWidget {
    Q_OBJECT
public:
    explicit SheetWindow(QWidget* parent = nullptr);
    ~SheetWindow() override;

    // The visible boxes in the sheet's order, label and text per row, tab-separated; and as HTML.
    QString tableText() const;
    QString tableHtml() const;
    void copyTable() const;

    // The one-page measurement record: title, date and time, gear data, known size, every result
    // with its deviations and the limits they give.
    void printRecord(QPrinter& printer) const;
    bool saveRecordPdf(const QString& path) const;

    // The measurement checks of the sheet as it stands, and their window (made at the first
    // click on 校核, one per sheet, closed with the sheet).
    CheckContent checkContent(bool withDrawing = true) const;
    CheckWindow* checkWindow() const { return checkWindow_.get(); }
    void showChecks();

signals:
    void runFailed();  // a run ended with its failure flag set: the error box is due

protected:
    template <class Box>
    void connectRun(QAbstractButton* button, bool (*run)(TextBoxes<Box>&), TextBoxes<Box>& boxes)
    {
        connect(button, &QAbstractButton::clicked, this, [this, run, &boxes] {
            const bool failed = run(boxes);
            refreshChecks();
            if (failed) emit runFailed();
        });
    }

    // Every run button of the sheet's list starts its run on the window's own boxes.
    template <class Controls, class Box>
    void connectRuns(const Controls& controls, TextBoxes<Box>& boxes)
    {
        const auto& buttons = Controls::Layout::buttons;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i].kind == ButtonKind::Run) {
                connectRun(controls.button(static_cast<typename Controls::Button>(i)), buttons[i].run, boxes);
            }
        }
    }

    // A box of the sheet, in the sheet's order, with what it holds in a few words.
    struct SheetBox {
        QLineEdit* box;
        QString quantity;
    };
    // A result with its deviations, for the record.
    struct ResultRow {
        QLineEdit* nominal;
        QLineEdit* upper = nullptr;
        QLineEdit* lower = nullptr;
    };
    // Every box of the sheet's list, with its quantity.
    template <class Controls>
    static std::vector<SheetBox> sheetBoxes(const Controls& controls)
    {
        std::vector<SheetBox> boxes;
        for (std::size_t i = 0; i < Controls::Layout::boxes.size(); ++i) {
            const auto box = static_cast<typename Controls::Box>(i);
            boxes.push_back({controls.box(box), Controls::quantity(box)});
        }
        return boxes;
    }
    struct SheetSetup {
        std::vector<SheetBox> boxes;
        std::vector<QLineEdit*> gearData, knownSize;
        std::vector<ResultRow> results;
        std::vector<QLineEdit*> angleBoxes;
        QWidget* calculateFrame;  // Enter clicks what a click at this spot would hit
        QPoint calculateSpot;
        std::vector<std::pair<QLineEdit*, QAbstractButton*>> enterButtons;  // boxes whose Enter re-checks
    };
    void setUpSheet(SheetSetup setup);
    // What 校核 shows, from the sheet's boxes and the diameters typed into the check window.
    using ChecksOf = std::function<CheckContent(checks::TypedInputs, bool withDrawing)>;
    void setUpChecks(QAbstractButton* button, ChecksOf checksOf);
    void refreshChecks();

    ResultFreshness& freshness() { return freshness_; }

    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enterPressed(QLineEdit* box);
    void print();
    void savePdf();
    QString labelOf(const QLineEdit* box) const;
    QString quantityOf(const QLineEdit* box) const;
    std::vector<std::pair<QString, QString>> tableRows() const;

    ResultFreshness freshness_;
    SheetSetup setup_;
    QAbstractButton* checksButton_ = nullptr;
    ChecksOf checksOf_;
    std::unique_ptr<CheckWindow> checkWindow_;
};

}  // namespace gear::ui
