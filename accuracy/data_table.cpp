/*
 * Builds the rows of a gear's drawing table from the text boxes of an external or internal sheet.
 * externalDataTable and internalDataTable pick the boxes into a GearData, then append in drawing
 * order the gear data, the grade with its tolerances, the measured sizes and the mate. Values
 * typed by the user mostly pass through as trimmed text and are parsed where a calculation or a
 * fixed number of decimals needs them. The order of the append calls is the order of the printed
 * rows. The sheets are read and never changed; a span that has to be recomputed is worked out in a
 * copy.
 */
#include "accuracy/data_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "checks/measurement_checks.h"
#include "geometry/cylinder_gear.h"
#include "kernel/run.h"

namespace gear::accuracy {

namespace {

// The names of the rows, marked for translation.
constexpr std::string_view moduleName = QT_TRANSLATE_NOOP("accuracy", "法向模数");
constexpr std::string_view teethName = QT_TRANSLATE_NOOP("accuracy", "齿数");
constexpr std::string_view pressureAngleName = QT_TRANSLATE_NOOP("accuracy", "齿形角");
constexpr std::string_view addendumName = QT_TRANSLATE_NOOP("accuracy", "齿顶高系数");
constexpr std::string_view helixName = QT_TRANSLATE_NOOP("accuracy", "螺旋角");
constexpr std::string_view handName = QT_TRANSLATE_NOOP("accuracy", "旋向");
constexpr std::string_view shiftName = QT_TRANSLATE_NOOP("accuracy", "径向变位系数");
constexpr std::string_view gradeName = QT_TRANSLATE_NOOP("accuracy", "精度等级");
constexpr std::string_view spanLengthName = QT_TRANSLATE_NOOP("accuracy", "公法线长度");
constexpr std::string_view spanName = QT_TRANSLATE_NOOP("accuracy", "跨齿数");
constexpr std::string_view overPinsName = QT_TRANSLATE_NOOP("accuracy", "跨棒距");
constexpr std::string_view betweenPinsName = QT_TRANSLATE_NOOP("accuracy", "棒间距");
constexpr std::string_view pinName = QT_TRANSLATE_NOOP("accuracy", "量棒直径");
constexpr std::string_view mateTeethName = QT_TRANSLATE_NOOP("accuracy", "配对齿轮齿数");
constexpr std::string_view centreDistanceName = QT_TRANSLATE_NOOP("accuracy", "中心距");
constexpr std::string_view leftHand = QT_TRANSLATE_NOOP("accuracy", "左旋");
constexpr std::string_view rightHand = QT_TRANSLATE_NOOP("accuracy", "右旋");
// {1}: the sheet's k, {2}: the checks' k.
constexpr std::string_view spanTakenText =
    QT_TRANSLATE_NOOP("accuracy", "跨齿数 k = {1} 时量爪不在渐开线上接触，表中取校核推荐的 k = {2}");
constexpr std::string_view notGivenValue = "—";

std::string trimmed(std::string_view text)
{
    // Text of nothing but blanks gives an empty string; without this return the npos would be used
    // as a start position.
    const std::size_t from = text.find_first_not_of(" \t\r\n");
    if (from == std::string_view::npos) return {};
    const std::size_t to = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(from, to - from + 1));
}

std::optional<double> numberOf(std::string_view text)
{
    // An infinity or NaN counts as no number, so it cannot reach a row or the reference diameter.
    const checks::Length number = checks::readNumber(text);
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return *number;
}

std::string fixed(double value, int decimals)
{
    std::array<char, 64> digits{};
    const auto end =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, decimals).ptr;
    std::string text(digits.data(), end);
    // -0.0004 at three decimals comes out as "-0.000"; holding no digit but zero, it loses its
    // sign and reads "0.000".
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);  // no -0.000
    return text;
}

// At most `decimals` decimals, trailing zeros dropped down to `least` of them.
std::string fixedTrimmed(double value, int decimals, int least)
{
    std::string text = fixed(value, decimals);
    const std::size_t point = text.find('.');
    // Without a point the zeros belong to the whole number: 120 at no decimals must not shrink to
    // 12.
    if (point == std::string::npos) return text;
    std::size_t keep = text.size();
    while (keep > point + 1 + static_cast<std::size_t>(least) && text[keep - 1] == '0') --keep;
    // With `least` at 0 the zeros can all go, as in "125.000", which leaves "125."; the bare point
    // is dropped too.
    if (keep == point + 1) --keep;
    text.resize(keep);
    return text;
}

DataTableRow row(std::string_view name, Symbol symbol, std::string value, std::string unit = {})
{
    return {name, std::move(symbol), Limits{std::move(value), {}, {}, false}, std::move(unit), {}, {}};
}

// A size with its deviations from three boxes, at three decimals; nothing when the size is empty.
std::optional<DataTableRow> sizeRow(std::string_view name, Symbol symbol, std::string_view size, std::string_view upper,
                                    std::string_view lower)
{
    // The size decides whether there is a row at all; a deviation box that holds no number is
    // passed on as empty and counts as zero in limitsText.
    const std::optional<double> nominal = numberOf(size);
    if (!nominal) return std::nullopt;
    return DataTableRow{
        name, std::move(symbol), limitsText(fixed(*nominal, 3), numberOf(upper), numberOf(lower), 3), "mm", {}, {}};
}

// The tolerance's symbol split as a drawing writes it: its letter, the rest as subscript, the
// double prime of the radial composite rows after it, and ± before a deviation either way.
Symbol toleranceSymbol(const ToleranceFormula& formula)
{
    std::string_view text = formula.symbol;
    Symbol symbol;
    constexpr std::string_view prime = "″";
    // The prime takes several bytes in UTF-8, so it is compared and cut off as a whole string,
    // before the rest is split.
    if (text.ends_with(prime)) {
        symbol.mark = prime;
        text.remove_suffix(prime.size());
    }
    // "fpt" with plusMinus becomes base "±f" and subscript "pt". The split is after one byte, so
    // the leading letter must be ASCII, while the subscript may hold letters such as α.
    symbol.base = (formula.plusMinus ? "±" : "") + std::string(text.substr(0, 1));
    symbol.subscript = text.substr(1);
    return symbol;
}

// The tolerance in mm: µm with at most a tenth, so four decimals at most and three at least.
DataTableRow toleranceRow(const ToleranceValue& value)
{
    const ToleranceFormula& formula = formulaOf(value.tolerance);
    if (!value.micrometres) {
        // The row stays in the table with a dash for its value, and the reason goes into the note,
        // both as template and as filled text.
        DataTableRow r = row(formula.name, toleranceSymbol(formula), std::string(notGivenValue), "mm");
        r.noteTemplate = notGivenTemplate(value);
        r.note = filledText(r.noteTemplate.source, r.noteTemplate.fills);
        return r;
    }
    // 32 µm becomes 0.0320 and is cut to "0.032"; 12.5 µm keeps its fourth decimal as "0.0125".
    const std::string mm = fixedTrimmed(*value.micrometres / 1000, 4, 3);
    // The value sits in `upper` with an empty nominal and the symmetric flag set, so plain() gives
    // "±0.032" with no space before it.
    if (formula.plusMinus)
        return {formula.name, toleranceSymbol(formula), Limits{"", "±" + mm, "", true}, "mm", {}, {}};
    return row(formula.name, toleranceSymbol(formula), mm, "mm");
}

// The rows both sheets share, from the gear data as typed: mn to x.
struct GearData {
    std::string module, teeth, pressureAngle, helixAngle, shift;
};

void gearRows(DataTable& table, const GearData& gear, const DataTableInput& input)
{
    table.rows.push_back(row(moduleName, {"m", "n", ""}, trimmed(gear.module), "mm"));
    table.rows.push_back(row(teethName, {"z", "", ""}, trimmed(gear.teeth)));
    table.rows.push_back(row(pressureAngleName, {"α", "n", ""}, trimmed(gear.pressureAngle), "°"));
    table.rows.push_back(row(addendumName, {"h", "a", "*"}, boundText(input.addendumCoefficient)));
    // An empty helix box means a spur gear and is printed as 0.
    const std::string helix = trimmed(gear.helixAngle.empty() ? "0" : gear.helixAngle);
    table.rows.push_back(row(helixName, {"β", "", ""}, helix, "°"));
    // The hand is stated for a helix angle other than zero; text that is not a number counts as
    // zero here.
    if (numberOf(helix).value_or(0) != 0) table.rows.push_back(row(handName, {}, std::string(handText(input.hand))));
    table.rows.push_back(row(shiftName, {"x", "", ""}, trimmed(gear.shift)));
}

void accuracyRows(DataTable& table, const GearData& gear, const DataTableInput& input)
{
    // Without a grade, the grade row and the tolerance rows are all left out.
    if (!input.grade) return;
    table.rows.push_back(row(gradeName, {}, std::to_string(*input.grade) + " " + std::string(pitchStandard)));
    const double mn = numberOf(gear.module).value_or(0), z = numberOf(gear.teeth).value_or(0);
    const double beta = geometry::radians(numberOf(gear.helixAngle).value_or(0));
    // The reference diameter is worked out from the typed data: 30 teeth of module 2 at 0° give 60
    // mm. The absolute value keeps it positive where the tooth number is negative.
    const double d = std::fabs(z * mn / std::cos(beta));
    const Tolerances tolerances = tolerancesOf(*input.grade, {mn, d, input.faceWidth});
    // Walking the fixed order instead of the chosen list makes the order of input.inspected
    // irrelevant, and a tolerance listed twice still gives one row.
    for (const Tolerance tolerance : inspectionOrder) {
        if (std::find(input.inspected.begin(), input.inspected.end(), tolerance) != input.inspected.end())
            table.rows.push_back(toleranceRow(tolerances[tolerance]));
    }
}

void mateRows(DataTable& table, const DataTableInput& input)
{
    if (!input.mate) return;
    const MateData& mate = *input.mate;
    table.rows.push_back(row(mateTeethName, {"z", mate.mateIndex, ""}, trimmed(mate.mateTeeth)));
    // The centre distance drops its trailing zeros, 125.000 to "125", while its allowances keep
    // three decimals.
    table.rows.push_back(
        {centreDistanceName,
         {"a", "", ""},
         limitsText(fixedTrimmed(mate.centreDistance, 3, 0), mate.allowanceUpper, mate.allowanceLower, 3),
         "mm",
         {},
         {}});
}

}  // namespace

MateData mateOf(const pair::PairTexts& texts, const pair::PairResult& result, int gear)
{
    MateData mate;
    // `gear` is the gear the table is for, so the teeth come from the other one; a value other
    // than 1 is taken as gear 2.
    mate.mateTeeth = trimmed(gear == 1 ? texts.gear2.z : texts.gear1.z);
    mate.mateIndex = gear == 1 ? "2" : "1";
    mate.centreDistance = result.centreDistance.value_or(0);
    mate.allowanceUpper = numberOf(texts.centreDistanceUpper).value_or(0);
    mate.allowanceLower = numberOf(texts.centreDistanceLower).value_or(0);
    return mate;
}

std::string_view handText(Hand hand) { return hand == Hand::Left ? leftHand : rightHand; }

std::string Limits::plain() const
{
    if (!hasDeviations()) return nominal;
    std::string text = nominal;
    if (!text.empty()) text += ' ';
    // A symmetric value has its ± text in `upper` alone, so `lower` must not be appended.
    if (symmetric) return text + upper;
    return text + upper + "/" + lower;
}

std::vector<std::string> DataTable::notes() const
{
    std::vector<std::string> all;
    for (const DataTableRow& r : rows) {
        if (r.note.empty()) continue;
        // Notes are compared by their filled text, so several rows refused for the same reason
        // give one note, at the place of the first.
        if (std::find(all.begin(), all.end(), r.note) == all.end()) all.push_back(r.note);
    }
    return all;
}

Limits limitsText(std::string nominal, std::optional<double> upper, std::optional<double> lower, int decimals)
{
    Limits limits;
    limits.nominal = std::move(nominal);
    const double up = upper.value_or(0), low = lower.value_or(0);
    if (up == 0 && low == 0) return limits;  // a size without deviations states only itself
    const auto deviation = [&](double value) {
        const std::string digits = fixed(std::fabs(value), decimals);
        // A deviation too small for the decimals shown, such as 0.0004 at three, is written as "0"
        // with no sign.
        if (digits.find_first_not_of("0.") == std::string::npos) return std::string("0");
        return (value > 0 ? "+" : "-") + digits;
    };
    const std::string upText = deviation(up), lowText = deviation(low);
    // The comparison is between rounded texts, so +0.0321 and -0.0319 both read 0.032 and merge
    // into "±0.032". The sign test keeps two deviations on the same side, or an upper one that is
    // negative, from merging.
    if (upText != "0" && upText.substr(1) == lowText.substr(1) && upText[0] == '+' && lowText[0] == '-') {
        limits.symmetric = true;
        limits.upper = "±" + upText.substr(1);
        return limits;
    }
    limits.upper = upText;
    limits.lower = lowText;
    return limits;
}

DataTable externalDataTable(const TextBoxes<Form2Box>& sheet, const DataTableInput& input)
{
    using enum Form2Box;
    DataTable table;
    const GearData gear{sheet.text(模数), sheet.text(齿数), sheet.text(压力角), sheet.text(螺旋角), sheet.text(Text3)};
    gearRows(table, gear, input);
    accuracyRows(table, gear, input);

    // W over the sheet's k, or over the checks' k where the anvils over the sheet's do not touch
    // the involute: the sheet's own span re-check gives W and its deviations for that k.
    BoxModel<Form2Box> span;
    // The re-check writes its results into the model it is given, so it works on a copy of all the
    // boxes and the sheet stays as it was.
    for (std::size_t i = 0; i < boxCount<Form2Box>; ++i)
        span.setText(static_cast<Form2Box>(i), sheet.text(static_cast<Form2Box>(i)));
    TemplateText spanNote;
    const checks::ExternalChecks checked = checks::externalChecks(sheet);
    // An unknown verdict counts as touching: the sheet's k is replaced only after a check that
    // gave some other verdict than Ok.
    const bool spanTouches =
        checked.spanContact == checks::Verdict::Ok || checked.spanContact == checks::Verdict::Unknown;
    // A replacement also needs a recommended k, and a W on the sheet that it can stand in for.
    if (!spanTouches && checked.spanRecommended && numberOf(sheet.text(Text12))) {
        const std::string recommended = fixedTrimmed(*checked.spanRecommended, 0, 0);
        span.setText(Text11, recommended);
        // spanRecheck returns something true when it fails. It takes k from Text11 and leaves W
        // and its deviations in Text12 to Text14, so the new k must be set before the call.
        if (!external::spanRecheck(span)) {
            spanNote = {spanTakenText, {{"{1}", trimmed(sheet.text(Text11))}, {"{2}", recommended}}};
        } else {
            // All four boxes go back together, so that W is not listed beside a k it was not
            // computed for.
            span.setText(Text11, sheet.text(Text11));  // the re-check failed: the sheet's own span stays
            for (const Form2Box box : {Text12, Text13, Text14}) span.setText(box, sheet.text(box));
        }
    }
    if (auto w = sizeRow(spanLengthName, {"W", "", ""}, span.text(Text12), span.text(Text13), span.text(Text14))) {
        table.rows.push_back(std::move(*w));
        DataTableRow k = row(spanName, {"k", "", ""}, trimmed(span.text(Text11)));
        // The note is filled before the next line moves spanNote away; the other order would read
        // a moved-from template. Without a replacement both are empty.
        k.note = filledText(spanNote.source, spanNote.fills);
        k.noteTemplate = std::move(spanNote);
        table.rows.push_back(std::move(k));
    }
    // The pin diameter has a meaning only beside M, so its row depends on M being there.
    if (auto m = sizeRow(overPinsName, {"M", "", ""}, sheet.text(Text8), sheet.text(Text9), sheet.text(Text10))) {
        table.rows.push_back(std::move(*m));
        table.rows.push_back(row(pinName, {"d", "p", ""}, trimmed(sheet.text(Text7)), "mm"));
    }
    mateRows(table, input);
    return table;
}

DataTable internalDataTable(const TextBoxes<Form5Box>& sheet, const DataTableInput& input)
{
    using enum Form5Box;
    DataTable table;
    // The fields are filled in the order of GearData, module first, which is not the order of the
    // box numbers. The helix is fixed at "0", so gearRows adds no hand row and the reference
    // diameter is simply z times mn.
    const GearData gear{sheet.text(Text2), sheet.text(Text1), sheet.text(Text3), "0", sheet.text(Text8)};
    gearRows(table, gear, input);
    accuracyRows(table, gear, input);
    if (auto m = sizeRow(betweenPinsName, {"M", "", ""}, sheet.text(Text13), sheet.text(Text14), sheet.text(Text15))) {
        table.rows.push_back(std::move(*m));
        table.rows.push_back(row(pinName, {"d", "p", ""}, trimmed(sheet.text(Text12)), "mm"));
    }
    mateRows(table, input);
    return table;
}

}  // namespace gear::accuracy
