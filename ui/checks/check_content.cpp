#include "ui/checks/check_content.h"

#include <QCoreApplication>
#include <cmath>

namespace gear::ui {
namespace {

using checks::Length;
using checks::Verdict;

QString number(const Length& v, int decimals = 3) { return v ? QString::number(*v, 'f', decimals) : QString(); }

// A value and its unit; "未知" without one where the value cannot be had.
struct Cell {
    QString value, unit;
};

Cell mm(const Length& v, int decimals = 3)
{
    return v ? Cell{number(v, decimals), QStringLiteral("mm")} : Cell{QStringLiteral("未知"), {}};
}

Cell plainNumber(const Length& v, int decimals) { return {v ? number(v, decimals) : QStringLiteral("未知"), {}}; }

// A deviation with its sign, "+0.010" or "−0.020".
QString signedNumber(double v)
{
    const QString digits = QString::number(std::fabs(v), 'f', 3);
    return (v < 0 ? QStringLiteral("−") : QStringLiteral("+")) + digits;
}

// A size's two deviations, "上偏差 −0.050，下偏差 −0.100", with what else there is to say.
QString deviations(const Length& size, const Length& upper, const Length& lower, const QString& note)
{
    if (!size || (!upper && !lower)) return note;
    return QStringLiteral("%1；上偏差 %2，下偏差 %3")
        .arg(note, upper ? signedNumber(*upper) : QStringLiteral("未知"),
             lower ? signedNumber(*lower) : QStringLiteral("未知"));
}

QString range(const Length& from, const Length& to, int decimals = 2)
{
    return QStringLiteral("%1 – %2").arg(number(from, decimals), number(to, decimals));
}

// A range of diameters; where there is none, `absent` says whether none exists (无) or it is 未知.
Cell mmRange(const Length& from, const Length& to, const QString& absent, int decimals = 2)
{
    return from && to ? Cell{range(from, to, decimals), QStringLiteral("mm")} : Cell{absent, {}};
}

// A deviation as a size of its own: "+0.012 mm", or 未知.
Cell mmDeviation(const Length& v)
{
    return v ? Cell{signedNumber(*v), QStringLiteral("mm")} : Cell{QStringLiteral("未知"), {}};
}

QString utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString verdictText(Verdict v) { return utf8(checks::entryOf(v).text); }

// A judged row: the advice only where the verdict warns, the verdict's own where the row has none.
CheckRow row(const QString& name, const Cell& cell, Verdict verdict, const QString& advice)
{
    const bool bad = checks::warns(verdict);
    const QString said = advice.isEmpty() ? utf8(checks::entryOf(verdict).advice) : advice;
    return {name, cell.value, cell.unit, verdictText(verdict), bad ? said : QString(), bad};
}

CheckRow plain(const QString& name, const Cell& cell, const QString& note = {})
{
    return {name, cell.value, cell.unit, {}, note, false};
}

// Pins on a spur gear, balls on a helical one.
QString pinWord(const checks::GearReading& g)
{
    return g.helixAngle && *g.helixAngle != 0 ? QStringLiteral("量球") : QStringLiteral("量棒");
}

// Which pins to take: the range where one exists, else the ideal pin, else another measurement.
QString pinAdvice(const checks::SheetChecks& c)
{
    const QString word = pinWord(c.gear);
    if (c.pinRangeMin && c.pinRangeMax)
        return QStringLiteral("%1直径宜在 %2 之间").arg(word, range(c.pinRangeMin, c.pinRangeMax));
    if (c.idealPinDiameter) return QStringLiteral("换用直径约 %1 的%2").arg(number(c.idealPinDiameter, 2), word);
    return QStringLiteral("换用其他直径的%1").arg(word);
}

// A box of the sheet against what the geometry gives from the tooth thickness: which box, by how
// much, and what to press. `again`: the √ that computes it from the pin or span chosen.
CheckRow boxRow(const QString& name, const Length& fromThickness, Verdict verdict, const Length& box,
                const QString& boxName, const QString& again, const QString& thickness = QStringLiteral("齿厚"))
{
    QString advice;
    if (verdict == Verdict::Differs && box && fromThickness) {
        const double by = *box - *fromThickness;
        advice = QStringLiteral("%1框为 %2，比由%6算得的值%3 %4 mm：按 %5 重算（%6不对时先按 计算）")
                     .arg(boxName, QString::number(*box, 'f', 3), by > 0 ? QStringLiteral("大") : QStringLiteral("小"),
                          QString::number(std::fabs(by), 'f', 3), again, thickness);
    }
    return row(name, mm(fromThickness), verdict, advice);
}

// Where the tip diameter comes from; a typed one that is not the pair's says what the pair's is.
QString tipSource(const checks::SheetChecks& c, const std::optional<PairTip>& pairTip)
{
    if (c.tipAssumed) return QCoreApplication::translate("CheckContent", "按标准齿高假定");
    if (pairTip && pairTip->taken) return QCoreApplication::translate("CheckContent", "按齿轮副");
    if (pairTip && number(c.tipDiameter) != number(pairTip->diameter))
        return QCoreApplication::translate("CheckContent", "按输入（齿轮副中为 %1）").arg(number(pairTip->diameter));
    return QCoreApplication::translate("CheckContent", "按输入");
}

// The circles, the rack and the involute band: the same rows on both sheets.
void addCircles(std::vector<CheckRow>& rows, const checks::SheetChecks& c, bool internal,
                const std::optional<PairTip>& pairTip)
{
    rows.push_back(plain(QStringLiteral("分度圆直径 d"), mm(c.referenceDiameter)));
    rows.push_back(plain(QStringLiteral("基圆直径 db"), mm(c.baseDiameter)));
    rows.push_back(plain(internal ? QStringLiteral("齿顶圆直径 da（内）") : QStringLiteral("齿顶圆直径 da"),
                         mm(c.tipDiameter), tipSource(c, pairTip)));
    rows.push_back(plain(internal ? QStringLiteral("齿根圆直径 df（外）") : QStringLiteral("齿根圆直径 df"),
                         mm(c.rootDiameter),
                         c.rootAssumed ? QStringLiteral("按 h*fP 假定") : QStringLiteral("按输入")));
    rows.push_back(plain(QStringLiteral("齿根形成圆直径 dFf"), mm(c.rootFormDiameter),
                         !c.rootFormAssumed ? QStringLiteral("按输入")
                         : internal         ? QStringLiteral("未输入，取 df")
                         : c.rootFormFromUndercut ? QStringLiteral("根切：齿条齿顶圆角切出的过渡曲线与渐开线的交点")
                         : !c.toolTipRoundingsFit && c.rootFormDiameter == c.baseDiameter
                             ? QStringLiteral("根切，但齿条的两个齿顶圆角在其齿上放不下：过渡曲线不明，取 db")
                             : QStringLiteral("由基本齿条算出")));
    const bool bothAssumed = c.toolDedendumAssumed && c.toolTipRadiusAssumed;
    const bool noneAssumed = !c.toolDedendumAssumed && !c.toolTipRadiusAssumed;
    rows.push_back(plain(QStringLiteral("基本齿条 h*fP / ρ*fP"),
                         Cell{QStringLiteral("%1 / %2").arg(c.toolDedendum).arg(c.toolTipRadius), {}},
                         bothAssumed             ? QStringLiteral("按默认（标准基本齿廓）")
                         : noneAssumed           ? QStringLiteral("按输入")
                         : c.toolDedendumAssumed ? QStringLiteral("h*fP 按默认，ρ*fP 按输入")
                                                 : QStringLiteral("h*fP 按输入，ρ*fP 按默认")));
    rows.push_back(plain(QStringLiteral("渐开线有效段"), mmRange(c.bandFrom, c.bandTo, QStringLiteral("未知"), 3),
                         QStringLiteral("测点应在此直径段内")));
}

// The pins or balls: where they sit and touch, whether they stand out, which to take.
void addPins(std::vector<CheckRow>& rows, const checks::SheetChecks& c, bool internal)
{
    const QString word = pinWord(c.gear);
    rows.push_back(plain(word + QStringLiteral("中心圆直径 D"), mm(c.pinCentreDiameter)));
    rows.push_back(row(word + QStringLiteral("接触点直径 dc"), mm(c.pinContactDiameter), c.pinContact,
                       c.pinContact == Verdict::Invalid
                           ? (internal ? QStringLiteral("量棒直径与棒间距不成立：检查 dp 与 M")
                                       : QStringLiteral("量棒直径与跨棒距不成立：检查 dp 与 M"))
                       : c.pinContact == Verdict::BelowBase
                           ? (internal ? word + QStringLiteral("太大，中心落入基圆以内：") + pinAdvice(c)
                                       : word + QStringLiteral("太小，靠不到渐开线、会落过基圆：") + pinAdvice(c))
                       : c.pinContact == Verdict::TipSide ? word + QStringLiteral("太大：") + pinAdvice(c)
                                                          : word + QStringLiteral("太小：") + pinAdvice(c)));
    // The M box is the known one after a calculation from a known M: its remedy is 计算 again.
    const bool pinKnown = c.gear.measured.pin == checks::MeasuredIn::Known;
    rows.push_back(boxRow(internal ? QStringLiteral("棒间距 M（由齿槽宽）") : QStringLiteral("跨棒距 M（由齿厚）"),
                          c.pinDimensionFromThickness, c.pinDimension, c.gear.overPins,
                          pinKnown ? (internal ? QStringLiteral("已知棒间距 M ") : QStringLiteral("已知跨棒距 M "))
                          : internal ? QStringLiteral("棒间距 M ")
                                     : QStringLiteral("跨棒距 M "),
                          pinKnown ? QStringLiteral("计算") : QStringLiteral("量棒直径旁的 √"),
                          internal ? QStringLiteral("齿槽宽") : QStringLiteral("齿厚")));
    if (!internal) rows.push_back(plain(QStringLiteral("轮齿沿测量线的最大伸出半径"), mm(c.toothReach)));
    rows.push_back(row(internal ? word + QStringLiteral("向内露出齿顶") : word + QStringLiteral("露出齿顶"),
                       mm(c.pinProtrusion), c.pinProtrudes, QStringLiteral("千分尺量不到：") + pinAdvice(c)));
    rows.push_back(plain(QStringLiteral("理想") + word + QStringLiteral("直径"), mm(c.idealPinDiameter),
                         QStringLiteral("接触点在 d+2xm 圆上")));
    const bool anyPin = c.pinRangeMin && c.pinRangeMax;
    const QString none = c.pinRangeSearched ? QStringLiteral("无") : QStringLiteral("未知");
    rows.push_back(plain(QStringLiteral("可用") + word + QStringLiteral("直径"),
                         mmRange(c.pinRangeMin, c.pinRangeMax, none),
                         anyPin               ? pinAdvice(c)
                         : c.pinRangeSearched ? QStringLiteral("没有既在渐开线段内接触又露出齿顶的") + word
                                              : QStringLiteral("齿轮数据或齿厚未知：先在计算单中计算")));
}

std::array<std::optional<double>, 4> gearOf(const checks::GearReading& g)
{
    return {g.teeth, g.module, g.pressureAngle, g.helixAngle};
}

template <class Checks>
void circlesOf(CheckContent& content, const Checks& c, const std::optional<PairTip>& pairTip)
{
    content.gear = gearOf(c.gear);
    content.tip = c.tipDiameter;
    content.root = c.rootDiameter;
    content.tipAssumed = c.tipAssumed;
    content.rootAssumed = c.rootAssumed;
    content.tipFromPair = !c.tipAssumed && pairTip && pairTip->taken;
}

}  // namespace

CheckContent externalContent(const checks::ExternalChecks& c, bool withDrawing, std::optional<PairTip> pairTip)
{
    CheckContent content;
    circlesOf(content, c, pairTip);
    if (withDrawing) content.drawing = drawing::externalDrawing(c);
    auto& rows = content.rows;
    addCircles(rows, c, false, pairTip);

    const QString useSpan = c.spanRecommended ? QStringLiteral("改用 k = %1").arg(number(c.spanRecommended, 0))
                                              : QStringLiteral("没有测点在渐开线段内的跨齿数：改用跨棒距");
    const bool spanKnown = c.gear.measured.span == checks::MeasuredIn::Known;
    rows.push_back(boxRow(QStringLiteral("公法线 W（由齿厚）"), c.spanLengthFromThickness, c.spanLength,
                          c.gear.baseTangent, spanKnown ? QStringLiteral("已知公法线 W ") : QStringLiteral("公法线 W "),
                          spanKnown ? QStringLiteral("计算") : QStringLiteral("跨齿数旁的 √")));
    rows.push_back(row(QStringLiteral("公法线测点直径 dW"), mm(c.spanContactDiameter), c.spanContact,
                       c.spanContact == Verdict::Invalid   ? QStringLiteral("跨齿数须为 1 至 z−1 的整数")
                       : c.spanContact == Verdict::TipSide ? QStringLiteral("测点超出齿顶：") + useSpan
                                                           : QStringLiteral("测点低于渐开线段：") + useSpan));
    rows.push_back(plain(QStringLiteral("宜用跨齿数 k"), plainNumber(c.spanRecommended, 0),
                         c.spanRecommended ? QStringLiteral("测点在渐开线段内，最接近 d+2xm 圆")
                         : c.bandFrom && c.bandTo && c.gear.thickness && c.gear.shift
                             ? QStringLiteral("没有测点在渐开线段内的跨齿数")
                             : QStringLiteral("齿轮数据或齿厚未知")));
    const bool helical = c.gear.helixAngle && *c.gear.helixAngle != 0;
    if (helical) {
        rows.push_back(
            plain(QStringLiteral("公法线所需最小齿宽"), mm(c.minFaceWidth), QStringLiteral("齿宽须大于此值")));
    }
    addPins(rows, c, false);
    // Odd helical gears: the sheet's M has both balls in one transverse plane; Mr is the other way
    // to measure, over two balls set opposite each other, half a pitch apart along the axis.
    if (c.offsetBallDimension || c.offsetBallAxialDistance) {
        rows.push_back(plain(QStringLiteral("同端面两球跨球距 M"), mm(c.gear.overPins),
                             QStringLiteral("计算单的跨棒距：两球在同一端面内")));
        rows.push_back(plain(QStringLiteral("错开两球跨球距 Mr"), mm(c.offsetBallDimension),
                             QStringLiteral("两球径向相对，轴向错开半个齿距")));
        rows.push_back(plain(QStringLiteral("Mr 上偏差"), mmDeviation(c.offsetBallUpperDeviation),
                             QStringLiteral("由弧齿厚上偏差算出")));
        rows.push_back(plain(QStringLiteral("Mr 下偏差"), mmDeviation(c.offsetBallLowerDeviation),
                             QStringLiteral("由弧齿厚下偏差算出")));
        rows.push_back(plain(QStringLiteral("两球轴向错开距离"), mm(c.offsetBallAxialDistance),
                             QStringLiteral("量 Mr 时两球沿轴向的距离")));
    }
    rows.push_back(row(QStringLiteral("不根切的最小变位系数"), plainNumber(c.undercutLimitX, 4), c.undercut,
                       QStringLiteral("齿根根切：变位系数应不小于 %1").arg(number(c.undercutLimitX, 4))));
    rows.push_back(row(QStringLiteral("齿顶法向齿厚 san"), mm(c.tipThickness), c.tip,
                       c.tip == Verdict::Pointed ? QStringLiteral("齿顶变尖：减小变位系数或齿顶圆直径")
                                                 : QStringLiteral("齿顶偏薄（< 0.25m）：减小变位系数或齿顶圆直径")));
    rows.push_back(plain(QStringLiteral("分度圆弦齿厚 s̄"), mm(c.chordalThickness),
                         deviations(c.chordalThickness, c.chordalThicknessUpperDeviation,
                                    c.chordalThicknessLowerDeviation, QStringLiteral("法面"))));
    rows.push_back(plain(QStringLiteral("分度圆弦齿高 h̄"), mm(c.chordalHeight), QStringLiteral("自齿顶量起")));
    rows.push_back(plain(QStringLiteral("固定弦齿厚 s̄c"), mm(c.constantChord),
                         deviations(c.constantChord, c.constantChordUpperDeviation, c.constantChordLowerDeviation,
                                    QStringLiteral("法面"))));
    rows.push_back(plain(QStringLiteral("固定弦齿高 h̄c"), mm(c.constantChordHeight), QStringLiteral("自齿顶量起")));
    rows.push_back(row(QStringLiteral("固定弦测点直径"), mm(c.constantChordContactDiameter), c.constantChordContact,
                       c.constantChordContact == Verdict::TipSide
                           ? QStringLiteral("测点超出齿顶：改用分度圆弦齿厚")
                           : QStringLiteral("测点低于渐开线段：改用分度圆弦齿厚")));
    content.warns = c.warns();
    content.pinWarns = checks::warns(c.pinContact) || checks::warns(c.pinProtrudes) || checks::warns(c.pinDimension);
    content.spanWarns = checks::warns(c.spanContact) || checks::warns(c.spanLength);
    return content;
}

CheckContent internalContent(const checks::InternalChecks& c, bool withDrawing, std::optional<PairTip> pairTip)
{
    CheckContent content;
    content.internal = true;
    circlesOf(content, c, pairTip);
    if (withDrawing) content.drawing = drawing::internalDrawing(c);
    auto& rows = content.rows;
    addCircles(rows, c, true, pairTip);
    rows.push_back(row(QStringLiteral("齿顶圆在基圆以外 da > db"), mm(c.tipDiameter), c.tip,
                       QStringLiteral("齿顶圆在基圆以内：增大齿顶圆直径或变位系数")));
    addPins(rows, c, true);
    content.warns = c.warns();
    content.pinWarns = checks::warns(c.pinContact) || checks::warns(c.pinProtrudes) || checks::warns(c.pinDimension);
    return content;
}

}  // namespace gear::ui
