/*
 * Shows proposed thickness deviations for a gear pair, worked out from two accuracy grades and a
 * least backlash, and hands them out as text. The constructor builds the widgets and connects each
 * input box to recompute; setPair stores a new pair and runs it as well. recompute asks
 * accuracy::proposeDeviations, keeps the reply in answer_, and fills the labels from it. typed and
 * rows read that kept reply, either a proposal or a refusal, so they agree with what is on screen.
 */
#include "ui/pair/pair_proposal.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "kernel/number_text.h"
#include "ui/common/core_texts.h"
#include "ui/common/look.h"
#include "ui/pair/pair_content.h"

namespace gear::ui {
namespace {

// The number a box holds as the pair reads it; none for an empty box or one without a number.
std::optional<double> numberOf(const std::string& text)
{
    const std::optional<Num> number = numberInText(text);
    if (!number || number->failed()) return std::nullopt;
    return number->value();
}

// A grade is a whole number as typed, nothing before or after it.
std::optional<int> gradeOf(const QString& text)
{
    // The C locale makes the reading independent of the user's regional settings.
    bool ok = false;
    const double grade = QLocale::c().toDouble(text.trimmed(), &ok);
    // "7" and "7.0" pass, "7.5" does not. NaN fails the comparison with its own floor and infinity
    // fails the range, so the cast below only meets small whole numbers.
    if (!ok || grade != std::floor(grade) || grade < accuracy::lowestGrade || grade > accuracy::highestGrade)
        return std::nullopt;
    return static_cast<int>(grade);
}

QString millimetres(const std::optional<double>& value)
{
    return value ? deviationText(*value) + QStringLiteral(" mm") : QStringLiteral("—");
}

}  // namespace

QString deviationText(double millimetres)
{
    QString text = QString::number(millimetres, 'f', 4);
    // Rounding can leave a bare minus sign: -0.00003 prints as "-0.0000" and is shown as "0.0000".
    if (text == QLatin1String("-0.0000")) text.remove(0, 1);
    return text;
}

std::optional<accuracy::MateData> mateInPair(const pair::PairTexts& texts, const pair::PairAnswer& answer,
                                             bool ringSheet)
{
    // None when the pair was refused, or when it was computed but has no centre distance.
    const auto* result = std::get_if<pair::PairResult>(&answer);
    if (!result || !result->centreDistance) return std::nullopt;
    // In an internal pair the ring is gear 2, so a ring's sheet asks as gear 2 and any other sheet
    // as gear 1.
    return accuracy::mateOf(texts, *result, ringSheet ? 2 : 1);
}

// The answer starts as a refusal, so that it holds no proposal before the first recompute.
PairProposal::PairProposal() : answer_(accuracy::ProposalRefusal{})
{
    setObjectName(QStringLiteral("pairProposal"));
    auto* frame = new QGroupBox(tr("齿厚偏差建议（按精度等级和最小侧隙 jbn,min）"));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(4);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    auto* gradeCaption = new QLabel(tr("精度等级(&G)"));
    grid->addWidget(gradeCaption, 1, 0);
    // Each gear has a column: heading in row 0, grade in row 1, then upper deviation, lower
    // deviation and tolerance in rows 2 to 4. Column 0 is left for the captions.
    for (std::size_t g = 0; g < 2; ++g) {
        const int column = static_cast<int>(g) + 1;
        // Created empty; recompute writes the text, because the second heading depends on the kind
        // of pair.
        headings_[g] = new QLabel;
        grid->addWidget(headings_[g], 0, column);
        auto* box = new QLineEdit;
        box->setObjectName(QStringLiteral("accuracyGrade%1").arg(g + 1));
        box->setPlaceholderText(tr("如 7"));
        box->setToolTip(tr("齿轮%1的精度等级，0 至 12 的整数（GB/T 10095.1-2008）：齿厚公差 Tsn 由它算出").arg(g + 1));
        box->setMaximumWidth(60);  // a grade of one or two digits
        connect(box, &QLineEdit::textChanged, this, &PairProposal::recompute);
        grid->addWidget(box, 1, column);
        grades_[g] = box;
        // One caption serves both grade boxes, and its shortcut leads to the first.
        if (g == 0) gradeCaption->setBuddy(box);
        for (std::size_t v = 0; v < 3; ++v) {
            auto* value = new QLabel;
            // The object names carry the gear's number from 1: g = 1 and v = 2 give
            // "proposedTolerance_2", in row 4 of column 2.
            value->setObjectName(QStringLiteral("proposed%1_%2")
                                     .arg(QStringList{QStringLiteral("Upper"), QStringLiteral("Lower"),
                                                      QStringLiteral("Tolerance")}[static_cast<qsizetype>(v)])
                                     .arg(g + 1));
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            grid->addWidget(value, static_cast<int>(v) + 2, column);
            values_[g][v] = value;
        }
    }
    for (std::size_t v = 0; v < 3; ++v) {
        captions_[v] = new QLabel;
        grid->addWidget(captions_[v], static_cast<int>(v) + 2, 0);
    }

    minimumBacklash_ = new QLineEdit;
    minimumBacklash_->setObjectName(QStringLiteral("minimumBacklash"));
    minimumBacklash_->setToolTip(
        tr("最小法向侧隙 jbn,min，mm；空着时按 (2/3)(0.06 + 0.0005·|a| + 0.03·mn)（钢制齿轮、钢或铸铁箱体）"));
    minimumBacklash_->setMaximumWidth(140);  // its placeholder, the formula's value, whole
    connect(minimumBacklash_, &QLineEdit::textChanged, this, &PairProposal::recompute);
    auto* backlashCaption = new QLabel(tr("jbn,min，mm(&B)"));
    backlashCaption->setBuddy(minimumBacklash_);
    // Below the gears' columns, so that the section is no wider than the pair's inputs.
    grid->addWidget(backlashCaption, 5, 0);
    // Spans both gears' columns, as the least backlash belongs to the pair and not to one gear.
    grid->addWidget(minimumBacklash_, 5, 1, 1, 2);
    grid->addWidget(new QLabel(tr("建议所得 jn min")), 6, 0);
    grid->addWidget(new QLabel(tr("建议所得 jn max")), 7, 0);
    leastBacklash_ = new QLabel;
    leastBacklash_->setObjectName(QStringLiteral("proposedBacklashMin"));
    mostBacklash_ = new QLabel;
    mostBacklash_->setObjectName(QStringLiteral("proposedBacklashMax"));
    grid->addWidget(leastBacklash_, 6, 1);
    grid->addWidget(mostBacklash_, 7, 1);
    adopt_ = new QPushButton(tr("采用建议(&J)"));
    adopt_->setObjectName(QStringLiteral("adoptProposal"));
    adopt_->setToolTip(
        tr("把建议的偏差填入齿轮所在的齿轮页（外齿轮按已知弧齿厚，内齿圈按已知齿槽宽）并计算；"
           "不是取自齿轮页的齿轮填入本窗口"));
    connect(adopt_, &QPushButton::clicked, this, &PairProposal::adoptRequested);
    grid->addWidget(adopt_, 6, 2, 2, 1, Qt::AlignBottom);
    notice_ = new QLabel;
    notice_->setObjectName(QStringLiteral("proposalNotice"));
    notice_->setWordWrap(true);
    QPalette warning = notice_->palette();
    warning.setColor(QPalette::WindowText, colour::warningText);
    notice_->setPalette(warning);
    grid->addWidget(notice_, 8, 0, 1, 4);
    // The empty column 3 takes up spare width, so the inputs stay together on the left.
    grid->setColumnStretch(3, 1);
    // Has to come last: recompute writes to the headings, captions, values, button and notice, and
    // all of them must exist by then.
    recompute();
}

// What was typed for grades and backlash stays and is applied to the new pair.
void PairProposal::setPair(const pair::PairTexts& texts)
{
    texts_ = texts;
    recompute();
}

// Runs on each edit and each new pair. Bad input does not stop it: an unusable entry is treated as
// not given and gets a line in the notice.
void PairProposal::recompute()
{
    const bool internal = texts_.kind == pair::PairKind::Internal;
    headings_[0]->setText(tr("齿轮1"));
    headings_[1]->setText(internal ? tr("齿轮2（齿槽宽）") : tr("齿轮2"));
    captions_[0]->setText(tr("上偏差"));
    captions_[1]->setText(tr("下偏差"));
    captions_[2]->setText(tr("齿厚公差 Tsn"));

    QStringList notice;
    std::optional<double> typedBacklash;
    // An empty box means the formula, without remark. Text that is no number, or a negative one
    // such as -0.1, also falls back to the formula but is reported; 0 is accepted.
    if (const QString typed = minimumBacklash_->text().trimmed(); !typed.isEmpty()) {
        typedBacklash = numberOf(typed.toStdString());
        if (!typedBacklash || *typedBacklash < 0) {
            typedBacklash.reset();
            notice << tr("jbn,min 须为不小于 0 的数：按公式");
        }
    }
    for (std::size_t g = 0; g < 2; ++g) {
        // Only a grade that was typed and rejected is reported. An empty box and a rejected one
        // both reach the proposal as no grade.
        if (!grades_[g]->text().trimmed().isEmpty() && !gradeOf(grades_[g]->text()))
            notice << tr("齿轮%1的精度等级须为 %2 至 %3 的整数：未采用")
                          .arg(g + 1)
                          .arg(accuracy::lowestGrade)
                          .arg(accuracy::highestGrade);
    }
    answer_ =
        accuracy::proposeDeviations(texts_, gradeOf(grades_[0]->text()), gradeOf(grades_[1]->text()), typedBacklash);

    const auto* proposal = std::get_if<accuracy::BacklashProposal>(&answer_);
    if (!proposal) {
        const auto& refusal = std::get<accuracy::ProposalRefusal>(answer_);
        // A refusal either carries the pair's own reason, worded as elsewhere in the pair window,
        // or none, and then the general sentence is used.
        notice << (refusal.pair ? tr("无法建议：%1").arg(pairRefusalMessage(*refusal.pair))
                                : tr("无法建议：此齿轮副的最小侧隙算不出"));
        // Clears the formula's value left from an earlier proposal, so that no outdated number
        // stands beside the dashes.
        minimumBacklash_->setPlaceholderText({});
        for (auto& gear : values_)
            for (QLabel* value : gear) value->setText(QStringLiteral("—"));
        leastBacklash_->setText(QStringLiteral("—"));
        mostBacklash_->setText(QStringLiteral("—"));
        adopt_->setEnabled(false);
    } else {
        // The formula's value is shown as a placeholder and not as text: the box stays empty, so
        // the next recompute still counts it as not given.
        minimumBacklash_->setPlaceholderText(proposal->minimumBacklashGiven
                                                 ? QString()
                                                 : tr("= %1（公式）").arg(deviationText(proposal->minimumBacklash)));
        const accuracy::GearProposal* gears[] = {&proposal->gear1, &proposal->gear2};
        for (std::size_t g = 0; g < 2; ++g) {
            const accuracy::GearProposal& gear = *gears[g];
            values_[g][0]->setText(millimetres(gear.upper));
            values_[g][1]->setText(millimetres(gear.lower));
            values_[g][2]->setText(millimetres(gear.thickness.tolerance));
            // A proposal may lack one gear's tolerance. The reason goes into the notice, while the
            // rest is shown and can still be adopted.
            if (!gear.thickness.tolerance)
                notice << tr("齿轮%1：%2").arg(g + 1).arg(accuracyText(accuracy::noToleranceText(gear.thickness.why)));
        }
        leastBacklash_->setText(millimetres(proposal->normalBacklashMin));
        mostBacklash_->setText(millimetres(proposal->normalBacklashMax));
        adopt_->setEnabled(true);
    }
    notice_->setText(notice.join(QLatin1Char('\n')));
    // Hiding the empty label also matters to notice(), which reads the hidden state.
    notice_->setVisible(!notice.isEmpty());
}

// `gear` is 0 or 1. Both gears are worked through even though one is asked for, since the second
// one's value depends on how the first was rounded.
std::optional<TypedDeviations> PairProposal::typed(std::size_t gear) const
{
    const auto* proposal = std::get_if<accuracy::BacklashProposal>(&answer_);
    if (!proposal) return std::nullopt;
    // Each gear's thinning: its tooth's upper deviation taken off, its ring's least space widened.
    // The least backlash is linear in their sum with one factor for both, so the second gear's is
    // typed to what the first's rounding left, rounded up: the sum is then at least its proposed
    // value and less than a unit of the fourth decimal above, and the least backlash is never
    // below jbn,min. (The millionth of a unit keeps a sum that is whole to four decimals whole.)
    const accuracy::GearProposal* gears[] = {&proposal->gear1, &proposal->gear2};
    std::array<double, 2> thinning{};
    for (std::size_t g = 0; g < 2; ++g) {
        const std::optional<double>& setting = gears[g]->ring ? gears[g]->lower : gears[g]->upper;
        // One missing setting leaves both gears without typed values, because the sum cannot be
        // formed.
        if (!setting) return std::nullopt;
        // Both kinds become an amount that is positive when it adds backlash: a tooth's upper
        // deviation of -0.05 and a ring's lower deviation of 0.05 both give 0.05.
        thinning[g] = gears[g]->ring ? *setting : -*setting;
    }
    // With thinnings 0.05004 and 0.03003 the first is typed as 0.0500. That leaves 0.03007, which
    // rounds up to 0.0301, and the sum 0.0801 is not below the proposed 0.08007. Rounding each to
    // the nearest would give 0.0800, which is too little.
    const double first = std::nearbyint(thinning[0] * 1e4) / 1e4;
    const double thinned = gear == 0 ? first : std::ceil((thinning[0] + thinning[1] - first) * 1e4 - 1e-6) / 1e4;
    const accuracy::GearProposal& g = *gears[gear];
    const double setting = g.ring ? thinned : -thinned;
    // The other deviation the tolerance away from the typed one; without a tolerance the same.
    const std::optional<double>& tolerance = g.thickness.tolerance;
    // The tolerance leads away from the mate in both cases. A tooth set at -0.0500 with tolerance
    // 0.0300 gets -0.0800 as its lower deviation; a ring set at 0.0301 with tolerance 0.0400 gets
    // 0.0701 as its upper.
    const double other = !tolerance ? setting : g.ring ? setting + *tolerance : setting - *tolerance;
    // Upper first, then lower: the setting is a ring's lower deviation but a tooth's upper one, so
    // the order is swapped.
    return g.ring ? TypedDeviations{deviationText(other), deviationText(setting)}
                  : TypedDeviations{deviationText(setting), deviationText(other)};
}

// Asks isHidden and not isVisible, which would also be false while the window itself is not shown,
// and the text would then be lost to rows().
QString PairProposal::notice() const { return notice_->isHidden() ? QString() : notice_->text(); }

QString proposalSection() { return QCoreApplication::translate("gear::ui::PairProposal", "齿厚偏差建议"); }

// Lists the section for a table. The grades come first and the notice last whether or not there is
// a proposal; the values in between need one.
std::vector<TableRow> PairProposal::rows() const
{
    const QString section = proposalSection(), mm = QStringLiteral("mm");
    std::vector<TableRow> out;
    auto add = [&](const QString& name, const QString& value, const QString& unit, bool warns = false) {
        out.push_back({section, name, value, unit, {}, {}, warns});
    };
    for (std::size_t g = 0; g < 2; ++g) {
        // The grade is listed as typed, even when recompute did not accept it; the notice rows
        // below then say so.
        const QString grade = grades_[g]->text().trimmed();
        add(tr("精度等级 齿轮%1").arg(g + 1), grade.isEmpty() ? QStringLiteral("—") : grade, {});
    }
    const auto* proposal = std::get_if<accuracy::BacklashProposal>(&answer_);
    if (proposal) {
        add(proposal->minimumBacklashGiven ? tr("最小法向侧隙 jbn,min（输入）") : tr("最小法向侧隙 jbn,min（公式）"),
            deviationText(proposal->minimumBacklash), mm);
        const accuracy::GearProposal* gears[] = {&proposal->gear1, &proposal->gear2};
        for (std::size_t g = 0; g < 2; ++g) {
            const accuracy::GearProposal& gear = *gears[g];
            const QString what = gear.ring ? tr("齿槽宽") : tr("齿厚");
            auto value = [](const std::optional<double>& v) { return v ? deviationText(*v) : QStringLiteral("—"); };
            add(tr("齿轮%1 %2上偏差").arg(g + 1).arg(what), value(gear.upper), mm);
            add(tr("齿轮%1 %2下偏差").arg(g + 1).arg(what), value(gear.lower), mm);
            add(tr("齿轮%1 %2公差 Tsn").arg(g + 1).arg(what), value(gear.thickness.tolerance), mm);
        }
        auto value = [](const pair::Value& v) { return v ? deviationText(*v) : QStringLiteral("—"); };
        add(tr("建议所得最小法向侧隙 jn min"), value(proposal->normalBacklashMin), mm);
        add(tr("建议所得最大法向侧隙 jn max"), value(proposal->normalBacklashMax), mm);
    }
    if (const QString said = notice(); !said.isEmpty()) {
        // recompute joined the notice with line breaks; splitting it there again gives each remark
        // its own row, marked as a warning.
        for (const QString& line : said.split(QLatin1Char('\n'))) add(tr("说明"), line, {}, true);
    }
    return out;
}

}  // namespace gear::ui
