// What the two gear sheets share, as a window: the designed sheet inside an area that scrolls where
// the screen is too small for it; the calculate and re-check buttons start runs on the window's own
// boxes, and a run that failed asks for the error box; Enter calculates; the keys and the menu for
// copying the table (ui/record/sheet_table_copy.h), printing or saving the record (ui/record/record_document.h);
// and 校核 with its check window. What each file does is in its own header; no slot computes.
#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifndef Q_MOC_RUN  // moc does not read the sheets' Chinese box names
#include "checks/measurement_checks.h"
#endif
#include "kernel/sheet.h"
#include "ui/checks/check_window.h"
#include "ui/common/controls.h"
#include "ui/common/core_texts.h"
#include "ui/common/result_freshness.h"
#include "ui/pair/sheet_pair.h"
#include "ui/record/sheet_state.h"
#include "ui/sheets/sheet_controls.h"
#include "ui/table/data_table_window.h"

class QLabel;
class QMenu;
class QPrinter;
class QTextDocument;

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

    // The measurement record (ui/record/record_document.h), and its documents laid out for the
    // printer: the sheet's, then the pair's part where the pair holds this sheet's gear.
    void printRecord(QPrinter& printer) const;
    std::vector<std::unique_ptr<QTextDocument>> recordDocuments(QPrinter& printer) const;
    bool saveRecordPdf(const QString& path) const;
    QString recordFilePath() const;

    SheetState state() const;

    // The gear pair that this sheet's gear is in, where the pair window shows one; the copy and
    // the record carry it after the sheet's own rows and pages. Without a source, or where it gives
    // none, they are the sheet's alone.
    using PairSource = std::function<std::optional<PairInSheet>()>;
    void setPairSource(PairSource source) { pairSource_ = std::move(source); }
    std::optional<SheetPairPart> pairPart() const;

    // The measurement checks of the sheet as it stands, and their window (made at the first
    // click on 校核, one per sheet, closed with the sheet). Where a box that the last runs read has
    // changed since, the checks of those runs, without verdicts.
    CheckContent checkContent(bool withDrawing = true) const;
    CheckWindow* checkWindow() const { return checkWindow_.get(); }
    void showChecks();
    // The pair window's pair changed, or it was shown or hidden: the checks take its tip diameter
    // while the sheet's gear is in it, the data table its mate and centre distance.
    void pairChanged()
    {
        refreshChecks();
        refreshDataTable();
    }

    // The buttons a job file replays, by name: the option of the last calculation's mode (where one
    // was chosen), that calculation and the runs after it, and the options clicked since.
    const std::vector<std::string>& clicksSinceCalculation() const { return clicks_; }
    // For each of those clicks, the boxes typed since the click before it, with their texts.
    const std::vector<std::map<std::string, std::string>>& typedBeforeClicks() const { return typedBeforeClicks_; }
    // Adds entries before the context menu's own (the job file's).
    void setMenuExtension(std::function<void(QMenu&)> extend) { menuExtension_ = std::move(extend); }
    // 参数表: the gear's data table and its window (made at the first click, one per sheet, closed
    // with the sheet). It follows the sheet's runs and the pair its gear is in; the copy and the
    // record carry the table while the window is shown.
    DataTableWindow* dataTableWindow() const { return tableWindow_.get(); }
    void showDataTable();
    void refreshDataTable();
    std::optional<DataTablePart> dataTablePart() const;

signals:
    void runFailed();          // a run ended with its failure flag set: the error box is due
    void helpPageRequested();  // F1 or the menu: the help page

protected:
    // The designed sheet: every frame and control stands in it, at its designed place.
    QWidget* content() const { return content_; }
    // The client area as designed; the window may be smaller, where the sheet scrolls.
    void setDesignedSize(int widthTwips, int heightTwips);

    // Everything the sheet's tables say, once its controls are made: the window's name and title,
    // the tab order, the option chosen as it opens and the look of that mode, the mode switch, and
    // every box and run button with what Enter, the freshness, the copy and the record need.
    template <class Box>
    void setUpSheet(const SheetControls<Box>& controls, TextBoxes<Box>& boxes)
    {
        using Layout = SheetLayout<Box>;
        setObjectName(qtText(Layout::sheetName));
        content_->setObjectName(objectName());  // the designed controls' container, as the tables name it
        setWindowTitle(sheetText(Layout::title));

        for (std::size_t i = 1; i < Layout::tabOrder.size(); ++i)
            setTabOrder(tabStop(controls, Layout::tabOrder[i - 1]), tabStop(controls, Layout::tabOrder[i]));

        SheetSetup setup;
        setup.gearName = sheetText(Layout::gearName);
        setup.openingMode = Layout::openingMode;
        std::vector<BoxView> views;
        std::vector<ModeLook> looks;
        for (const auto& spec : Layout::boxes) {
            QLineEdit* box = controls.box(spec.box);
            box->setToolTip(sheetText(spec.quantity));
            // A caption names its box in a word or two; the label tells the full term as the box does.
            if (QLabel* label = controls.label(spec.box)) label->setToolTip(box->toolTip());
            views.push_back({&boxFacts<Box>[static_cast<std::size_t>(spec.box)], box, controls.label(spec.box)});
            looks.push_back({controls.label(spec.box), spec.label.caption, box, spec.shownIn, spec.typedIn,
                             spec.role == BoxRole::Input && spec.section == Section::Known, sheetText(spec.quantity)});
            if (spec.role == BoxRole::Input && spec.unit == Unit::degree) setup.angleBoxes.push_back(box);
        }
        // What each result may be computed from.
        std::vector<std::pair<QLineEdit*, std::set<QLineEdit*>>> sources;
        for (const auto& spec : Layout::boxes) {
            std::set<QLineEdit*> from;
            for (const auto& source : Layout::boxes) {
                if ((spec.reads.gearData && source.section == Section::GearData) ||
                    (spec.reads.known && source.section == Section::Known))
                    from.insert(controls.box(source.box));
            }
            for (Box source : spec.reads.boxes) from.insert(controls.box(source));
            if (!from.empty()) sources.emplace_back(controls.box(spec.box), std::move(from));
        }
        std::vector<RunButton> runs;
        for (const auto& spec : Layout::buttons) {
            QAbstractButton* button = controls.button(spec.button);
            if (spec.kind == ButtonKind::Option) {
                if (spec.mode == Layout::openingMode) button->setChecked(true);  // its click does not run
                options_[static_cast<std::size_t>(spec.mode)] = button;
                connect(button, &QAbstractButton::clicked, this, [this, button, mode = spec.mode] {
                    setMode(mode);
                    optionClicked(button);
                });
            }
            if (spec.kind != ButtonKind::Run) continue;
            runs.push_back(
                {button, spec.mode, sheetText(spec.description), [run = spec.run, &boxes] { return run(boxes); },
                 [id = spec.button](checks::MeasuredBoxes before) { return checks::afterClick(before, id); }});
            if (spec.enterIn) setup.enterButtons.emplace_back(controls.box(*spec.enterIn), button);
            // The calculate buttons of all modes share one spot; Enter clicks the one on top there.
            if (spec.mode != noModeChosen) {
                setup.calculateFrame = controls.frame(spec.frame);
                setup.calculateSpot = pixels(spec.place).center();
            }
        }
        static_assert(calculateButtonsShareOneSpot<Box>());
        finishSetUp(std::move(views), std::move(looks), std::move(sources), std::move(runs), std::move(setup));
    }

    // What 校核 shows, from the sheet's boxes and what is typed into the check window.
    using ChecksOf = std::function<CheckContent(checks::TypedInputs, checks::MeasuredBoxes, bool withDrawing,
                                                std::optional<PairTip> pairTip)>;
    void setUpChecks(QAbstractButton* button, ChecksOf checksOf);

    // What 参数表 shows: the table from the boxes as the last run left them (`keepBoxes` keeps them,
    // after every run), with what is typed in its window and the pair the gear is in.
    using DataTableOf = std::function<SheetTable(const accuracy::DataTableInput&)>;
    void setUpDataTable(QAbstractButton* button, bool internal, std::function<void()> keepBoxes, DataTableOf tableOf);

    ResultFreshness& freshness() { return freshness_; }

    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct SheetSetup {
        QString gearName;  // 外齿轮, 内齿轮: the record's file name starts with it
        int openingMode = noModeChosen;
        std::vector<QLineEdit*> angleBoxes;
        QWidget* calculateFrame = nullptr;  // Enter clicks what a click at this spot would hit
        QPoint calculateSpot;
        std::vector<std::pair<QLineEdit*, QAbstractButton*>> enterButtons;  // boxes whose Enter re-checks
    };
    struct RunButton {
        QAbstractButton* button;
        int mode;  // the calculate button's mode; 0 for a re-check
        QString description;
        std::function<bool()> run;
        std::function<checks::MeasuredBoxes(checks::MeasuredBoxes)> measuredAfter;
    };
    // What a mode changes of a box: its label's caption, whether it is shown, and for a box of the
    // known quantity, whether it looks read: shown in a mode whose run does not read it, it is drawn
    // as not read, with a tooltip that says so.
    struct ModeLook {
        QLabel* label;
        PerMode<std::string_view> caption;
        QLineEdit* box;
        Modes shownIn;
        Modes typedIn;
        bool known;
        QString quantity;
    };

    template <class Box>
    static QWidget* tabStop(const SheetControls<Box>& controls, TabStop<Box> stop)
    {
        using Button = typename SheetControls<Box>::Button;
        if (stop.isBox) return controls.box(static_cast<Box>(stop.index));
        return controls.button(static_cast<Button>(stop.index));
    }
    template <class Box>
    static constexpr bool calculateButtonsShareOneSpot()
    {
        std::optional<ButtonSpec<Box>> first;
        for (const auto& spec : SheetLayout<Box>::buttons) {
            if (spec.kind != ButtonKind::Run || spec.mode == noModeChosen) continue;
            if (!first) first = spec;
            const Twips a = first->place, b = spec.place;
            if (spec.frame != first->frame || a.left != b.left || a.top != b.top || a.width != b.width ||
                a.height != b.height)
                return false;
        }
        return true;
    }

    // Captions, the boxes shown and how they look, then the one visible calculate button; no box
    // text changes.
    void setMode(int mode);
    void drawReadOrNot(const ModeLook& look, int mode);
    QAbstractButton* optionOf(int mode) const { return options_[static_cast<std::size_t>(mode)]; }
    // An option clicked after the runs: the last one counts.
    void optionClicked(QAbstractButton* option)
    {
        if (!clicks_.empty() && optionOfName(clicks_.back())) {
            clicks_.pop_back();
            typedBeforeClicks_.pop_back();
        }
        clicks_.push_back(option->objectName().toStdString());
        typedBeforeClicks_.push_back(typedSinceLastClick());
        textsAtLastClick_ = boxTexts();
    }
    bool optionOfName(const std::string& name) const
    {
        for (const QAbstractButton* option : options_) {
            if (option && option->objectName().toStdString() == name) return true;
        }
        return false;
    }
    void fitSheet();
    void finishSetUp(std::vector<BoxView> views, std::vector<ModeLook> looks,
                     std::vector<std::pair<QLineEdit*, std::set<QLineEdit*>>> sources, std::vector<RunButton> runs,
                     SheetSetup setup);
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
    std::vector<ModeLook> looks_;
    // What the last calculate run and the re-checks after it did, for the record.
    int runMode_ = 0;
    QStringList runDescriptions_;
    std::set<const QLineEdit*> runReads_;
    checks::MeasuredBoxes measured_;  // where the measurement the checks judge stands
    QStringList failedRuns_;          // of those, the ones that ended with the error box
    // The checks as last judged on boxes that the runs had just read; shown without verdicts once
    // one of those boxes changes.
    std::optional<CheckContent> lastJudged_;
    bool inRun_ = false;
    bool shownStale_ = false;
    bool fitted_ = false;
    QAbstractButton* checksButton_ = nullptr;
    QString checksCaption_;  // 校核, as the sheet's table names it
    ChecksOf checksOf_;
    std::unique_ptr<CheckWindow> checkWindow_;
    PairSource pairSource_;
    std::array<QAbstractButton*, maxModes + 1> options_{};
    std::vector<std::string> clicks_;
    std::vector<std::map<std::string, std::string>> typedBeforeClicks_;
    std::map<std::string, std::string> textsAtLastClick_;
    std::map<std::string, std::string> boxTexts() const;
    std::map<std::string, std::string> typedSinceLastClick() const;
    std::function<void(QMenu&)> menuExtension_;
    bool tableInternal_ = false;
    std::function<void()> keepTableBoxes_;
    DataTableOf dataTableOf_;
    std::unique_ptr<DataTableWindow> tableWindow_;
};

}  // namespace gear::ui
