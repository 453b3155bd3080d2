// 齿轮副: two gears in mesh, one window per program. Gear 1 comes from the external sheet it is
// opened from, or the ring (gear 2) from the internal sheet; the mate is typed, or taken from the
// other sheet where it is open. The window follows its sheet: after every run there it takes the
// gear again. What is known is chosen as on the sheets (x1 and x2; a and x1; a alone, split by equal
// specific sliding). Every edit computes the pair again: the answers listed with units, verdicts
// and advice, or the refusal's message, above the drawing. Ctrl+Shift+C copies the list, Ctrl+P
// prints the record; the context menu also saves it as a PDF. No slot computes.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#ifndef Q_MOC_RUN
#include "pair/pair.h"
#endif
#include "ui/pair/pair_content.h"
#include "ui/pair/pair_link.h"
#include "ui/pair/pair_record.h"
#include "ui/pair/sheet_pair.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QShortcut;
class QTabWidget;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace gear::ui {

class PairProposal;
class PairView;

class PairWindow : public QWidget {
    Q_OBJECT
public:
    PairWindow();
    ~PairWindow() override;

    // The sheets as they stand now, either empty where it is closed. The gear taken from a sheet
    // follows it.
    void setSheets(std::optional<SheetGear> external, std::optional<SheetGear> ring);
    // 齿轮副 on a sheet: its gear into the window (gear 1 from the external sheet, the ring as gear
    // 2 from the internal one), the window beside `sheet`.
    void openFrom(QWidget* sheet, bool fromRing);

    pair::PairTexts texts() const;
    // Opened from the internal sheet (the ring is its gear), and the mate taken from the other sheet.
    bool fromRing() const { return fromRing_; }
    bool mateTaken() const { return mateTaken_; }
    const pair::PairAnswer& answer() const { return answer_; }
    QString message() const;  // the refusal's, or ""
    QTableWidget* list() const { return list_; }
    PairView* view() const { return view_; }

    PairRecord record() const;
    // The pair for the copy and the record of a sheet (the internal one where `ringSheet`), where
    // the window is shown with a gear taken from that sheet: the one it was opened from, or the mate
    // taken from it. None where that sheet's gear is not in the pair.
    std::optional<PairInSheet> pairOfSheet(bool ringSheet) const;
    QString tableText() const;
    QString tableHtml() const;
    void copyTable() const;
    bool saveRecordPdf(const QString& path) const;
    QString recordFilePath() const;
    // Adds entries before the context menu's own (the job file's).
    void setMenuExtension(std::function<void(QMenu&)> extend) { menuExtension_ = std::move(extend); }

    PairProposal* proposal() const { return proposal_; }

signals:
    void helpPageRequested();  // F1 or the menu: the help page
    // Computed again, or the window shown or hidden: what the sheets show of the pair may change.
    void answerChanged();
    // 采用建议 for a gear taken from a sheet (the internal one where `ringSheet`): its thickness (the
    // ring's space width) deviations, to be typed there and calculated.
    void deviationsAdopted(bool ringSheet, const QString& upper, const QString& lower);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Known { Shifts, CentreDistanceAndShift1, CentreDistanceSplit };
    struct GearBoxes {
        QLineEdit *z, *x, *upper, *lower, *tip, *root, *form;
    };
    // A box that the choice of what is known leaves to the pair (a, x1 or x2): while it is, it shows
    // the value in use, and keeps what was typed there for when it is typed into again.
    struct GivenBox {
        QLineEdit* box = nullptr;
        QString typed;
    };
    void leaveToPair(GivenBox& given, bool byPair);
    void showGivenValues();
    void fillFrom(const SheetGear& gear, bool shared);
    void takeMate();
    void recompute();
    void showRows(const std::vector<PairRow>& rows);
    void showKind();
    Known known() const;
    void placeBesideSheet();
    bool holdsSheetGear(std::size_t g) const;
    void adoptProposal();
    void print();
    void savePdf();

    // A typed input as the record and the copy name it.
    struct InputRow {
        QLineEdit* box;
        QString name, unit;
    };
    QLineEdit* addInput(const char* name, const QString& caption, const QString& unit, const QString& placeholder,
                        const QString& tip);

    std::vector<InputRow> inputRows_;
    QPointer<QWidget> sheet_;
    bool fromRing_ = false;
    bool mateTaken_ = false;
    bool placed_ = false;
    std::optional<SheetGear> external_, ring_;
    std::optional<SheetGear> shownOwn_, shownMate_;  // as last written into the boxes

    QLabel* source_;
    QPushButton* takeMate_;
    QRadioButton *externalPair_, *internalPair_;
    QRadioButton *knownShifts_, *knownCentreDistanceAndShift1_, *knownCentreDistance_;
    QButtonGroup *kindGroup_, *knownGroup_;
    QLineEdit *normalModule_, *pressureAngle_, *helixAngle_, *faceWidth_, *centreDistance_, *centreDistanceUpper_,
        *centreDistanceLower_, *toolDedendum_, *toolTipRadius_;
    std::array<GearBoxes, 2> gears_{};
    std::array<GivenBox, 3> givenBoxes_{};  // a, x1, x2
    std::array<QLabel*, 2> gearHeadings_{};
    QLabel* thicknessUpperCaption_;
    QLabel* thicknessLowerCaption_;
    QWidget* inputs_;  // the inputs, the drawing and the proposal, left of the list
    QLabel* message_;
    QTableWidget* list_;
    PairView* view_;
    PairProposal* proposal_ = nullptr;
    // On a screen too short for the drawing above the proposal, the two share the room as tabs;
    // the proposal's keys (its captions' Alt letters) then bring its tab forward.
    QTabWidget* lower_ = nullptr;
    std::vector<QShortcut*> proposalKeys_;
    void stackDrawingAndProposal(bool asTabs);
    void keepProposalKeysForItsTab();
    int heightBesideDrawing() const;
    pair::PairAnswer answer_;
    std::function<void(QMenu&)> menuExtension_;
};

}  // namespace gear::ui
