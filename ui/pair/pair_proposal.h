// 齿厚偏差建议 in the pair window: each gear's accuracy grade, the least normal backlash jbn,min
// (from its formula unless typed), and the deviations that give it (accuracy/backlash.h): each
// gear's upper and lower deviation and thickness tolerance (the ring's as space width), or why only
// the deviation is proposed, and the most and least backlash the proposal gives. 采用建议 asks for
// the proposal to be typed where each gear comes from: its sheet, or the pair window's own boxes.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>

#include <vector>

#ifndef Q_MOC_RUN
#include "accuracy/backlash.h"
#include "accuracy/data_table.h"
#include "pair/pair.h"
#endif
#include "ui/record/sheet_table_copy.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace gear::ui {

// A deviation as the sheets' and the pair's boxes take it: four decimals, no "-0.0000".
QString deviationText(double millimetres);

// The deviations to type for one gear: the thickness's (the ring's space width's) upper and lower.
struct TypedDeviations {
    QString upper, lower;
};

// The mate and the centre distance of the sheet's gear in the pair (gear 2 beside gear 1, gear 1
// beside the ring), as the gear's data table states them; none where the pair gives no centre
// distance.
std::optional<accuracy::MateData> mateInPair(const pair::PairTexts& texts, const pair::PairAnswer& answer,
                                             bool ringSheet);

// The section of the pair's copy and record that holds the proposal.
QString proposalSection();

class PairProposal : public QWidget {
    Q_OBJECT
public:
    PairProposal();

    // The pair as the window holds it: the proposal again.
    void setPair(const pair::PairTexts& texts);
    const accuracy::ProposalAnswer& answer() const { return answer_; }
    // Gear 1 or 2 (index 0 or 1): its proposal as typed into a box; none without a proposal. A gear
    // without a tolerance gets its deviation that sets the least backlash as both.
    std::optional<TypedDeviations> typed(std::size_t gear) const;
    // What the section says below its values: why a tolerance is not proposed, a refusal, an input
    // not taken ("" when nothing).
    QString notice() const;
    // The proposal as the pair's copy and record hold it, in its own section: the grades and
    // jbn,min as used, each gear's deviations and tolerance, the backlash they give, and what the
    // section says.
    std::vector<TableRow> rows() const;

signals:
    void adoptRequested();  // 采用建议

private:
    void recompute();

    pair::PairTexts texts_;
    accuracy::ProposalAnswer answer_;
    std::array<QLineEdit*, 2> grades_{};
    QLineEdit* minimumBacklash_;
    std::array<QLabel*, 2> headings_{};
    std::array<std::array<QLabel*, 3>, 2> values_{};  // upper, lower, tolerance of each gear
    std::array<QLabel*, 3> captions_{};
    QLabel *leastBacklash_, *mostBacklash_;
    QLabel* notice_;
    QPushButton* adopt_;
};

}  // namespace gear::ui
