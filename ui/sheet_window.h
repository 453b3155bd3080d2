// What the two gear sheets share, as a window: the designed sheet inside an area that scrolls where
// the screen is too small for it; the calculate and re-check buttons start runs on the window's own
// boxes, and a run that failed asks for the error box; Enter calculates; the keys and the menu for
// copying the table (ui/sheet_table_copy.h), printing or saving the record (ui/record_document.h);
// and 校核 with its check window. What each file does is in its own header; no slot computes.
#pragma once

#include <QAbstractButton>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#ifndef Q_MOC_RUN  // moc does not read the sheets' Chinese box names
#include "checks/measurement_checks.h"
#endif
#include "kernel/sheet.h"
#include "ui/check_window.h"
#include "ui/controls.h"
#include "ui/result_freshness.h"
#include "ui/sheet_state.h"

class QLabel;
class QLineEdit;
class QPrinter;

namespace gear::ui {

class SheetWindow : public QWidget {
    Q_OBJECT
public:
    explicit SheetWindow(QWidget* parent = nullptr);
    ~SheetWindow() override;

    // The sheet as a table: section, name, value, unit, and the checks; tab-separated and HTML.
    QString tableText() const;
    QString tableHtml() const;
    void copyTable() const;

    // The measurement record (ui/record_document.h).
    void printRecord(QPrinter& printer) const;
    bool saveRecordPdf(const QString& path) const;
    QString recordFilePath() const;

    SheetState state() const;

    // The measurement checks of the sheet as it stands, and their window (made at the first
    // click on 校核, one per sheet, closed with the sheet). Where a box that the last runs read has
    // changed since, the checks of those runs, without verdicts.
    CheckContent checkContent(bool withDrawing = true) const;
    CheckWindow* checkWindow() const { return checkWindow_.get(); }
    void showChecks();

signals:
    void runFailed();          // a run ended with its failure flag set: the error box is due
    void helpPageRequested();  // F1 or the menu: the help page

protected:
    // The designed sheet: every frame and control stands in it, at its designed place.
    QWidget* content() const { return content_; }
    // The client area as designed; the window may be smaller, where the sheet scrolls.
    void setDesignedSize(int widthTwips, int heightTwips);

    struct SheetSetup {
        QString gearName;  // 外齿轮, 内齿轮: the record's file name starts with it
        std::vector<QLineEdit*> angleBoxes;
        QWidget* calculateFrame;  // Enter clicks what a click at this spot would hit
        QPoint calculateSpot;
        std::vector<std::pair<QLineEdit*, QAbstractButton*>> enterButtons;  // boxes whose Enter re-checks
    };

    // Every box and run button of the sheet's list, after the controls are made.
    template <class Controls>
    void setUpSheet(const Controls& controls, TextBoxes<typename Controls::Box>& boxes, SheetSetup setup)
    {
        using Layout = typename Controls::Layout;
        std::vector<BoxView> views;
        for (std::size_t i = 0; i < Layout::boxes.size(); ++i) {
            const BoxSpec& spec = Layout::boxes[i];
            const QLabel* label = spec.label.empty() ? nullptr : requiredControl<QLabel>(content_, spec.label);
            views.push_back({&spec, controls.box(static_cast<typename Controls::Box>(i)), label});
        }
        std::vector<RunButton> runs;
        for (std::size_t i = 0; i < Layout::buttons.size(); ++i) {
            const auto& spec = Layout::buttons[i];
            if (spec.kind != ButtonKind::Run) continue;
            runs.push_back({controls.button(static_cast<typename Controls::Button>(i)), spec.mode,
                            qtText(spec.description), [run = spec.run, &boxes] { return run(boxes); }});
        }
        finishSetUp(std::move(views), std::move(runs), std::move(setup));
    }

    // What 校核 shows, from the sheet's boxes and what is typed into the check window.
    using ChecksOf = std::function<CheckContent(checks::TypedInputs, bool withDrawing)>;
    void setUpChecks(QAbstractButton* button, ChecksOf checksOf);

    ResultFreshness& freshness() { return freshness_; }

    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct RunButton {
        QAbstractButton* button;
        int mode;  // the calculate button's mode; 0 for a re-check
        QString description;
        std::function<bool()> run;
    };
    void fitSheet();
    void finishSetUp(std::vector<BoxView> views, std::vector<RunButton> runs, SheetSetup setup);
    void runClicked(const RunButton& button);
    void refreshChecks();
    void refreshStanding();
    void enterPressed(QLineEdit* box);
    int shownMode() const;
    void print();
    void savePdf();

    QWidget* content_;
    ResultFreshness freshness_;
    SheetSetup setup_;
    std::vector<BoxView> views_;
    std::vector<RunButton> runs_;
    // What the last calculate run and the re-checks after it did, for the record.
    int runMode_ = 0;
    QStringList runDescriptions_;
    std::set<const QLineEdit*> runReads_;
    QStringList failedRuns_;  // of those, the ones that ended with the error box
    // The checks as last judged on boxes that the runs had just read; shown without verdicts once
    // one of those boxes changes.
    std::optional<CheckContent> lastJudged_;
    bool inRun_ = false;
    bool shownStale_ = false;
    bool fitted_ = false;
    QAbstractButton* checksButton_ = nullptr;
    ChecksOf checksOf_;
    std::unique_ptr<CheckWindow> checkWindow_;
};

}  // namespace gear::ui
