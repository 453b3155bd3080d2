// The least backlash a pair needs, and the thickness deviations that give it. The least normal
// backlash is the pair's own (pair/pair.h: most material, with the centre distance allowance that
// closes the mesh); it is linear in the two gears' deviations, so the deviation that sets it is
// found exactly from the pair at two sets of deviations, not by iteration.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "accuracy/tolerances.h"
#include "pair/pair.h"

namespace gear::accuracy {

// jbn,min = (2/3)(0.06 + 0.0005·|a| + 0.03·mn), mm (steel gears in a steel or cast-iron housing).
double minimumNormalBacklash(double centreDistance, double normalModule);

// Why only the deviation that sets the least backlash is proposed, without the thickness tolerance.
enum class NoTolerance {
    Proposed,
    GradeNotGiven,
    GradeOutside,    // the runout allowance br is given for grades 4 to 9
    DiameterBeyond,  // the IT table ends at 3150 mm
    RunoutNotGiven,  // Fr is not given for this gear (its reason says why)
};

struct NoToleranceText {
    NoTolerance why;
    std::string_view text;
};

inline constexpr std::array noToleranceTexts{
    NoToleranceText{NoTolerance::Proposed, ""},
    NoToleranceText{NoTolerance::GradeNotGiven,
                    QT_TRANSLATE_NOOP("accuracy", "未给出精度等级：只建议确定最小侧隙的偏差")},
    NoToleranceText{NoTolerance::GradeOutside,
                    QT_TRANSLATE_NOOP("accuracy", "齿厚公差只对 4 至 9 级给出：只建议确定最小侧隙的偏差")},
    NoToleranceText{NoTolerance::DiameterBeyond,
                    QT_TRANSLATE_NOOP("accuracy", "分度圆直径超过 3150 mm，无 IT 值：只建议确定最小侧隙的偏差")},
    NoToleranceText{NoTolerance::RunoutNotGiven,
                    QT_TRANSLATE_NOOP("accuracy", "径向跳动公差 Fr 未给出：只建议确定最小侧隙的偏差")},
};

// The thickness tolerance Tsn = 2·tan αn·√(Fr² + br²), mm, with br by grade from the IT grade at
// d (accuracy/tolerance_tables.h); `why` when it is not given. Fr and br in µm.
struct ThicknessTolerance {
    std::optional<double> tolerance;  // mm
    NoTolerance why = NoTolerance::GradeNotGiven;
    std::optional<double> runout, runoutAllowance;  // Fr and br, µm
};
ThicknessTolerance thicknessTolerance(std::optional<int> grade, const GearSize& gear, double normalPressureAngle);

// One gear's proposal, in mm: the normal tooth thickness's deviations (a ring: its space width's).
// Outside, `upper` sets the least backlash and lower = upper − Tsn; for the ring, `lower` (its
// least space width, the most material) sets it and upper = lower + Tsn. What cannot be proposed
// is empty, with the reason in thickness.why.
struct GearProposal {
    bool ring = false;
    std::optional<double> upper, lower;
    ThicknessTolerance thickness;
    std::optional<Tolerances> tolerances;  // at the gear's grade, when one is given
};

struct BacklashProposal {
    double minimumBacklash = 0;  // jbn,min used, mm: as given or from the formula
    bool minimumBacklashGiven = false;
    GearProposal gear1, gear2;
    // The pair's own normal backlash with the proposal in place: least (= minimumBacklash) and most;
    // the most is empty where a gear has no tolerance.
    pair::Value normalBacklashMin, normalBacklashMax;
};

// Where the pair itself cannot be computed, or its least backlash cannot be had (the closing
// centre distance below the base circles' reach).
struct ProposalRefusal {
    std::optional<pair::PairRefusal> pair;
    std::string message;  // English, as the batch tool writes it
};

using ProposalAnswer = std::variant<BacklashProposal, ProposalRefusal>;

// The proposal for the pair as typed (its own thickness deviations are replaced, its centre
// distance allowances kept), the gears' grades (empty: not given) and jbn,min (empty: the
// formula's). The thinning is shared equally between the gears, in the normal section: each
// gear's part of the least backlash is the same.
ProposalAnswer proposeDeviations(const pair::PairTexts& texts, std::optional<int> grade1, std::optional<int> grade2,
                                 std::optional<double> minimumBacklash);

// The texts of the pair with a proposal's deviations typed in, as the pair window and the batch
// check take them back (each deviation as its shortest round-trip text; a missing one stays empty).
pair::PairTexts withProposal(pair::PairTexts texts, const BacklashProposal& proposal);

std::string_view noToleranceText(NoTolerance why);

}  // namespace gear::accuracy
