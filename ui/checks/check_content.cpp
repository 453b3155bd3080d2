#include "ui/checks/check_content.h"

#include <QCoreApplication>
#include <cmath>

#include "ui/common/core_texts.h"

namespace gear::ui {
namespace {

using checks::Length;
using checks::Verdict;

// The list's own texts, in the reader's language. Each text with numbers is one template.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(CheckContent)
};

QString number(const Length& v, int decimals = 3) { return v ? QString::number(*v, 'f', decimals) : QString(); }

QString unknown() { return Words::tr("未知"); }

// A value and its unit; "未知" without one where the value cannot be had.
struct Cell {
    QString value, unit;
};

Cell mm(const Length& v, int decimals = 3)
{
    return v ? Cell{number(v, decimals), QStringLiteral("mm")} : Cell{unknown(), {}};
}

Cell plainNumber(const Length& v, int decimals) { return {v ? number(v, decimals) : unknown(), {}}; }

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
    return Words::tr("%1；上偏差 %2，下偏差 %3")
        .arg(note, upper ? signedNumber(*upper) : unknown(), lower ? signedNumber(*lower) : unknown());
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
Cell mmDeviation(const Length& v) { return v ? Cell{signedNumber(*v), QStringLiteral("mm")} : Cell{unknown(), {}}; }

QString verdictText(Verdict v) { return checksText(checks::entryOf(v).text); }

// A judged row: the advice only where the verdict warns, the verdict's own where the row has none.
CheckRow row(const QString& name, const Cell& cell, Verdict verdict, const QString& advice)
{
    const bool bad = checks::warns(verdict);
    const QString said = advice.isEmpty() ? checksText(checks::entryOf(verdict).advice) : advice;
    return {name, cell.value, cell.unit, verdictText(verdict), bad ? said : QString(), bad};
}

CheckRow plain(const QString& name, const Cell& cell, const QString& note = {})
{
    return {name, cell.value, cell.unit, {}, note, false};
}

bool helical(const checks::GearReading& g) { return g.helixAngle && *g.helixAngle != 0; }

// Pins on a spur gear, balls on a helical one: of two texts, the one for pins or for balls. Each
// is a whole text, so that a language may word the two its own way.
QString pinsOrBalls(const checks::GearReading& g, const char* pins, const char* balls)
{
    return Words::tr(helical(g) ? balls : pins);
}

// Which pins to take: the range where one exists, else the ideal pin, else another measurement.
QString pinAdvice(const checks::SheetChecks& c)
{
    const checks::GearReading& g = c.gear;
    if (c.pinRangeMin && c.pinRangeMax) {
        return pinsOrBalls(g, QT_TRANSLATE_NOOP("CheckContent", "量棒直径宜在 %1 之间"),
                           QT_TRANSLATE_NOOP("CheckContent", "量球直径宜在 %1 之间"))
            .arg(range(c.pinRangeMin, c.pinRangeMax));
    }
    if (c.idealPinDiameter) {
        return pinsOrBalls(g, QT_TRANSLATE_NOOP("CheckContent", "换用直径约 %1 的量棒"),
                           QT_TRANSLATE_NOOP("CheckContent", "换用直径约 %1 的量球"))
            .arg(number(c.idealPinDiameter, 2));
    }
    return pinsOrBalls(g, QT_TRANSLATE_NOOP("CheckContent", "换用其他直径的量棒"),
                       QT_TRANSLATE_NOOP("CheckContent", "换用其他直径的量球"));
}

// The box of the sheet that a row compares, and what computes it again: the remedy of a box that
// differs from the geometry.
struct ComparedBox {
    QString name;       // as the advice names it
    QString again;      // the button that computes it from the pin or span chosen
    QString thickness;  // what it is computed from
};

// A box of the sheet against what the geometry gives from the tooth thickness: which box, by how
// much, and what to press.
CheckRow boxRow(const QString& name, const Length& fromThickness, Verdict verdict, const Length& box,
                const ComparedBox& compared)
{
    QString advice;
    if (verdict == Verdict::Differs && box && fromThickness) {
        const double by = *box - *fromThickness;
        advice = (by > 0 ? Words::tr("%1 框为 %2，比由%5算得的值大 %3 mm：按 %4 重算（%5不对时先按 计算）")
                         : Words::tr("%1 框为 %2，比由%5算得的值小 %3 mm：按 %4 重算（%5不对时先按 计算）"))
                     .arg(compared.name, QString::number(*box, 'f', 3), QString::number(std::fabs(by), 'f', 3),
                          compared.again, compared.thickness);
    }
    return row(name, mm(fromThickness), verdict, advice);
}

// Where the tip diameter comes from; a typed one that is not the pair's says what the pair's is.
QString tipSource(const checks::SheetChecks& c, const std::optional<PairTip>& pairTip)
{
    if (c.tipAssumed) return Words::tr("按标准齿高假定");
    if (pairTip && pairTip->taken) return Words::tr("按齿轮副");
    if (pairTip && number(c.tipDiameter) != number(pairTip->diameter))
        return Words::tr("按输入（齿轮副中为 %1）").arg(number(pairTip->diameter));
    return Words::tr("按输入");
}

// The circles, the rack and the involute band: the same rows on both sheets.
void addCircles(std::vector<CheckRow>& rows, const checks::SheetChecks& c, bool internal,
                const std::optional<PairTip>& pairTip)
{
    rows.push_back(plain(Words::tr("分度圆直径 d"), mm(c.referenceDiameter)));
    rows.push_back(plain(Words::tr("基圆直径 db"), mm(c.baseDiameter)));
    rows.push_back(plain(internal ? Words::tr("齿顶圆直径 da（内）") : Words::tr("齿顶圆直径 da"), mm(c.tipDiameter),
                         tipSource(c, pairTip)));
    rows.push_back(plain(internal ? Words::tr("齿根圆直径 df（外）") : Words::tr("齿根圆直径 df"), mm(c.rootDiameter),
                         c.rootAssumed ? Words::tr("按 h*fP 假定") : Words::tr("按输入")));
    rows.push_back(plain(Words::tr("齿根形成圆直径 dFf"), mm(c.rootFormDiameter),
                         !c.rootFormAssumed ? Words::tr("按输入")
                         : internal         ? Words::tr("未输入，取 df")
                         : c.rootFormFromUndercut ? Words::tr("根切：齿条齿顶圆角切出的过渡曲线与渐开线的交点")
                         : !c.toolTipRoundingsFit && c.rootFormDiameter == c.baseDiameter
                             ? Words::tr("根切，但齿条的两个齿顶圆角在其齿上放不下：过渡曲线不明，取 db")
                             : Words::tr("由基本齿条算出")));
    const bool bothAssumed = c.toolDedendumAssumed && c.toolTipRadiusAssumed;
    const bool noneAssumed = !c.toolDedendumAssumed && !c.toolTipRadiusAssumed;
    rows.push_back(plain(Words::tr("基本齿条 h*fP / ρ*fP"),
                         Cell{QStringLiteral("%1 / %2").arg(c.toolDedendum).arg(c.toolTipRadius), {}},
                         bothAssumed             ? Words::tr("按默认（标准基本齿廓）")
                         : noneAssumed           ? Words::tr("按输入")
                         : c.toolDedendumAssumed ? Words::tr("h*fP 按默认，ρ*fP 按输入")
                                                 : Words::tr("h*fP 按输入，ρ*fP 按默认")));
    rows.push_back(
        plain(Words::tr("渐开线有效段"), mmRange(c.bandFrom, c.bandTo, unknown(), 3), Words::tr("测点应在此直径段内")));
}

// Why the pins or balls cannot measure, and which to take.
QString pinContactAdvice(const checks::SheetChecks& c, bool internal)
{
    const checks::GearReading& g = c.gear;
    switch (c.pinContact) {
    case Verdict::Invalid:
        return internal ? Words::tr("量棒直径与棒间距不成立：检查 dp 与 M")
                        : Words::tr("量棒直径与跨棒距不成立：检查 dp 与 M");
    case Verdict::BelowBase:
        return (internal ? pinsOrBalls(g, QT_TRANSLATE_NOOP("CheckContent", "量棒太大，中心落入基圆以内：%1"),
                                       QT_TRANSLATE_NOOP("CheckContent", "量球太大，中心落入基圆以内：%1"))
                         : pinsOrBalls(g, QT_TRANSLATE_NOOP("CheckContent", "量棒太小，靠不到渐开线、会落过基圆：%1"),
                                       QT_TRANSLATE_NOOP("CheckContent", "量球太小，靠不到渐开线、会落过基圆：%1")))
            .arg(pinAdvice(c));
    case Verdict::TipSide:
        return pinsOrBalls(g, QT_TRANSLATE_NOOP("CheckContent", "量棒太大：%1"),
                           QT_TRANSLATE_NOOP("CheckContent", "量球太大：%1"))
            .arg(pinAdvice(c));
    default:
        return pinsOrBalls(g, QT_TRANSLATE_NOOP("CheckContent", "量棒太小：%1"),
                           QT_TRANSLATE_NOOP("CheckContent", "量球太小：%1"))
            .arg(pinAdvice(c));
    }
}

// The pins or balls: where they sit and touch, whether they stand out, which to take.
void addPins(std::vector<CheckRow>& rows, const checks::SheetChecks& c, bool internal)
{
    const checks::GearReading& g = c.gear;
    rows.push_back(plain(pinsOrBalls(g, QT_TRANSLATE_NOOP("CheckContent", "量棒中心圆直径 D"),
                                     QT_TRANSLATE_NOOP("CheckContent", "量球中心圆直径 D")),
                         mm(c.pinCentreDiameter)));
    rows.push_back(row(pinsOrBalls(g, QT_TRANSLATE_NOOP("CheckContent", "量棒接触点直径 dc"),
                                   QT_TRANSLATE_NOOP("CheckContent", "量球接触点直径 dc")),
                       mm(c.pinContactDiameter), c.pinContact, pinContactAdvice(c, internal)));
    // The M box is the known one after a calculation from a known M: its remedy is 计算 again.
    const bool pinKnown = g.measured.pin == checks::MeasuredIn::Known;
    const ComparedBox pinBox{pinKnown   ? (internal ? Words::tr("已知棒间距 M") : Words::tr("已知跨棒距 M"))
                             : internal ? Words::tr("棒间距 M")
                                        : Words::tr("跨棒距 M"),
                             pinKnown ? Words::tr("计算") : Words::tr("量棒直径旁的 √"),
                             internal ? Words::tr("齿槽宽") : Words::tr("齿厚")};
    rows.push_back(boxRow(internal ? Words::tr("棒间距 M（由齿槽宽）") : Words::tr("跨棒距 M（由齿厚）"),
                          c.pinDimensionFromThickness, c.pinDimension, g.overPins, pinBox));
    if (!internal) rows.push_back(plain(Words::tr("轮齿沿测量线的最大伸出半径"), mm(c.toothReach)));
    rows.push_back(row(internal ? pinsOrBalls(g, QT_TRANSLATE_NOOP("CheckContent", "量棒向内露出齿顶"),
                                              QT_TRANSLATE_NOOP("CheckContent", "量球向内露出齿顶"))
                                : pinsOrBalls(g, QT_TRANSLATE_NOOP("CheckContent", "量棒露出齿顶"),
                                              QT_TRANSLATE_NOOP("CheckContent", "量球露出齿顶")),
                       mm(c.pinProtrusion), c.pinProtrudes, Words::tr("千分尺量不到：%1").arg(pinAdvice(c))));
    rows.push_back(plain(pinsOrBalls(g, QT_TRANSLATE_NOOP("CheckContent", "理想量棒直径"),
                                     QT_TRANSLATE_NOOP("CheckContent", "理想量球直径")),
                         mm(c.idealPinDiameter), Words::tr("接触点在 d+2xm 圆上")));
    const bool anyPin = c.pinRangeMin && c.pinRangeMax;
    const QString none = c.pinRangeSearched ? Words::tr("无") : unknown();
    rows.push_back(
        plain(pinsOrBalls(g, QT_TRANSLATE_NOOP("CheckContent", "可用量棒直径"),
                          QT_TRANSLATE_NOOP("CheckContent", "可用量球直径")),
              mmRange(c.pinRangeMin, c.pinRangeMax, none),
              anyPin ? pinAdvice(c)
              : c.pinRangeSearched
                  ? pinsOrBalls(g, QT_TRANSLATE_NOOP("CheckContent", "没有既在渐开线段内接触又露出齿顶的量棒"),
                                QT_TRANSLATE_NOOP("CheckContent", "没有既在渐开线段内接触又露出齿顶的量球"))
                  : Words::tr("齿轮数据或齿厚未知：先在计算单中计算")));
}

// The drawing's texts in the reader's language: the core marked them under "checks".
std::string sayTranslated(std::string_view pattern, const std::vector<std::string>& values)
{
    return drawing::filled(checksText(pattern).toStdString(), values);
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
    if (withDrawing) content.drawing = drawing::externalDrawing(c, sayTranslated);
    auto& rows = content.rows;
    addCircles(rows, c, false, pairTip);

    const QString useSpan = c.spanRecommended ? Words::tr("改用 k = %1").arg(number(c.spanRecommended, 0))
                                              : Words::tr("没有测点在渐开线段内的跨齿数：改用跨棒距");
    const bool spanKnown = c.gear.measured.span == checks::MeasuredIn::Known;
    const ComparedBox spanBox{spanKnown ? Words::tr("已知公法线 W") : Words::tr("公法线 W"),
                              spanKnown ? Words::tr("计算") : Words::tr("跨齿数旁的 √"), Words::tr("齿厚")};
    rows.push_back(
        boxRow(Words::tr("公法线 W（由齿厚）"), c.spanLengthFromThickness, c.spanLength, c.gear.baseTangent, spanBox));
    rows.push_back(row(Words::tr("公法线测点直径 dW"), mm(c.spanContactDiameter), c.spanContact,
                       c.spanContact == Verdict::Invalid   ? Words::tr("跨齿数须为 1 至 z−1 的整数")
                       : c.spanContact == Verdict::TipSide ? Words::tr("测点超出齿顶：%1").arg(useSpan)
                                                           : Words::tr("测点低于渐开线段：%1").arg(useSpan)));
    rows.push_back(plain(Words::tr("宜用跨齿数 k"), plainNumber(c.spanRecommended, 0),
                         c.spanRecommended ? Words::tr("测点在渐开线段内，最接近 d+2xm 圆")
                         : c.bandFrom && c.bandTo && c.gear.thickness && c.gear.shift
                             ? Words::tr("没有测点在渐开线段内的跨齿数")
                             : Words::tr("齿轮数据或齿厚未知")));
    if (helical(c.gear)) {
        rows.push_back(plain(Words::tr("公法线所需最小齿宽"), mm(c.minFaceWidth), Words::tr("齿宽须大于此值")));
    }
    addPins(rows, c, false);
    // Odd helical gears: the sheet's M has both balls in one transverse plane; Mr is the other way
    // to measure, over two balls set opposite each other, half a pitch apart along the axis.
    if (c.offsetBallDimension || c.offsetBallAxialDistance) {
        rows.push_back(
            plain(Words::tr("同端面两球跨球距 M"), mm(c.gear.overPins), Words::tr("计算单的跨棒距：两球在同一端面内")));
        rows.push_back(plain(Words::tr("错开两球跨球距 Mr"), mm(c.offsetBallDimension),
                             Words::tr("两球径向相对，轴向错开半个齿距")));
        rows.push_back(
            plain(Words::tr("Mr 上偏差"), mmDeviation(c.offsetBallUpperDeviation), Words::tr("由弧齿厚上偏差算出")));
        rows.push_back(
            plain(Words::tr("Mr 下偏差"), mmDeviation(c.offsetBallLowerDeviation), Words::tr("由弧齿厚下偏差算出")));
        rows.push_back(
            plain(Words::tr("两球轴向错开距离"), mm(c.offsetBallAxialDistance), Words::tr("量 Mr 时两球沿轴向的距离")));
    }
    rows.push_back(row(Words::tr("不根切的最小变位系数"), plainNumber(c.undercutLimitX, 4), c.undercut,
                       Words::tr("齿根根切：变位系数应不小于 %1").arg(number(c.undercutLimitX, 4))));
    rows.push_back(row(Words::tr("齿顶法向齿厚 san"), mm(c.tipThickness), c.tip,
                       c.tip == Verdict::Pointed ? Words::tr("齿顶变尖：减小变位系数或齿顶圆直径")
                                                 : Words::tr("齿顶偏薄（< 0.25m）：减小变位系数或齿顶圆直径")));
    rows.push_back(plain(Words::tr("分度圆弦齿厚 s̄"), mm(c.chordalThickness),
                         deviations(c.chordalThickness, c.chordalThicknessUpperDeviation,
                                    c.chordalThicknessLowerDeviation, Words::tr("法面"))));
    rows.push_back(plain(Words::tr("分度圆弦齿高 h̄"), mm(c.chordalHeight), Words::tr("自齿顶量起")));
    rows.push_back(plain(
        Words::tr("固定弦齿厚 s̄c"), mm(c.constantChord),
        deviations(c.constantChord, c.constantChordUpperDeviation, c.constantChordLowerDeviation, Words::tr("法面"))));
    rows.push_back(plain(Words::tr("固定弦齿高 h̄c"), mm(c.constantChordHeight), Words::tr("自齿顶量起")));
    rows.push_back(row(Words::tr("固定弦测点直径"), mm(c.constantChordContactDiameter), c.constantChordContact,
                       c.constantChordContact == Verdict::TipSide ? Words::tr("测点超出齿顶：改用分度圆弦齿厚")
                                                                  : Words::tr("测点低于渐开线段：改用分度圆弦齿厚")));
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
    if (withDrawing) content.drawing = drawing::internalDrawing(c, sayTranslated);
    auto& rows = content.rows;
    addCircles(rows, c, true, pairTip);
    rows.push_back(row(Words::tr("齿顶圆在基圆以外 da > db"), mm(c.tipDiameter), c.tip,
                       Words::tr("齿顶圆在基圆以内：增大齿顶圆直径或变位系数")));
    addPins(rows, c, true);
    content.warns = c.warns();
    content.pinWarns = checks::warns(c.pinContact) || checks::warns(c.pinProtrudes) || checks::warns(c.pinDimension);
    return content;
}

}  // namespace gear::ui
