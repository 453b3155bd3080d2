/*
 * Turns the results of the external and internal gear checks into the rows, drawing and warning
 * flags that the check window shows. Each builder fills one CheckContent from top to bottom, and a
 * row goes through one of two helpers: one for judged values, whose advice depends on the verdict,
 * and one for plain values with a fixed note. Nothing is calculated or judged here; the numbers
 * and verdicts arrive finished in the checks, and an absent number becomes a word in the table.
 */
#include "ui/check_content.h"

namespace gear::ui {
namespace {

using checks::Value;
using checks::Verdict;

// Fixed notation keeps trailing zeros, so 1.5 reads "1.500" with the default three decimals.
QString number(const Value& v, int decimals = 3)
{
    return v ? QString::number(*v, 'f', decimals) : QStringLiteral("未知");
}

QString verdictText(Verdict v)
{
    switch (v) {
    case Verdict::Ok:
        return QStringLiteral("合格");
    case Verdict::TipSide:
        return QStringLiteral("偏向齿顶");
    case Verdict::RootSide:
        return QStringLiteral("偏向齿根");
    case Verdict::Undercut:
        return QStringLiteral("根切");
    case Verdict::Thin:
        return QStringLiteral("齿顶偏薄");
    case Verdict::Pointed:
        return QStringLiteral("齿顶变尖");
    case Verdict::NotBeyondTip:
        return QStringLiteral("未露出齿顶");
    case Verdict::Invalid:
        return QStringLiteral("无法测量");
    case Verdict::BelowBase:
        return QStringLiteral("齿顶圆在基圆内");
    // Shares the text after the switch with any value that no case names.
    case Verdict::Unknown:
        break;
    }
    return QStringLiteral("未知");
}

QString otherPin(const Value& ideal)
{
    // The diameter is rounded to two decimals, so 3.4641 is offered as 3.46; without an ideal
    // diameter the advice names no size.
    return ideal ? QStringLiteral("换用直径约 %1 的量棒").arg(*ideal, 0, 'f', 2) : QStringLiteral("换用其他直径的量棒");
}

// A judged row: the advice only where the verdict warns.
CheckRow row(const QString& name, const QString& value, Verdict verdict, const QString& advice)
{
    // Callers pass an advice text whatever the verdict, so this is where it is dropped: a pin
    // contact judged Ok still arrives with the "too small" text.
    const bool bad = checks::warns(verdict);
    return {name, value, verdictText(verdict), bad ? advice : QString(), bad};
}

// The note lands in the advice column and stays visible, since no verdict governs it.
CheckRow plain(const QString& name, const QString& value, const QString& note = {})
{
    return {name, value, {}, note, false};
}

QString assumed(bool isAssumed) { return isAssumed ? QStringLiteral("按标准齿高假定") : QStringLiteral("按输入"); }

}  // namespace

CheckContent externalContent(const checks::ExternalChecks& c, bool withDrawing)
{
    CheckContent content;
    if (withDrawing) content.drawing = drawing::externalDrawing(c);
    // The window fills its table by index, so the order of these calls is the order on screen.
    auto& rows = content.rows;
    rows.push_back(plain(QStringLiteral("分度圆直径 d"), number(c.referenceDiameter)));
    rows.push_back(plain(QStringLiteral("基圆直径 db"), number(c.baseDiameter)));
    rows.push_back(plain(QStringLiteral("齿顶圆直径 da"), number(c.tipDiameter), assumed(c.tipAssumed)));
    rows.push_back(plain(QStringLiteral("齿根圆直径 df"), number(c.rootDiameter), assumed(c.rootAssumed)));
    rows.push_back(row(QStringLiteral("公法线测点直径 dW"), number(c.spanContactDiameter), c.spanContact,
                       c.spanContact == Verdict::TipSide ? QStringLiteral("测点超出齿顶：减少跨齿数")
                                                         : QStringLiteral("测点低于有效齿廓：增加跨齿数")));
    // The angle must be present before it is read. A spur gear, at exactly 0, gets no face width
    // row, so the number of rows varies between gears.
    if (c.gear.helixAngle && *c.gear.helixAngle != 0) {
        rows.push_back(
            plain(QStringLiteral("公法线所需最小齿宽"), number(c.minFaceWidth), QStringLiteral("齿宽须大于此值")));
    }
    rows.push_back(plain(QStringLiteral("量棒中心圆直径 D"), number(c.pinCentreDiameter)));
    // The parentheses around the choice matter: + binds tighter than ?:, so without them the pin
    // suggestion would follow only the "too small" text.
    rows.push_back(
        row(QStringLiteral("量棒接触点直径 dc"), number(c.pinContactDiameter), c.pinContact,
            (c.pinContact == Verdict::TipSide ? QStringLiteral("量棒太大：") : QStringLiteral("量棒太小：")) +
                otherPin(c.idealPinDiameter)));
    rows.push_back(row(QStringLiteral("量棒露出齿顶"), number(c.pinProtrusion), c.pinProtrudes,
                       QStringLiteral("千分尺量不到：") + otherPin(c.idealPinDiameter)));
    rows.push_back(
        plain(QStringLiteral("理想量棒直径"), number(c.idealPinDiameter), QStringLiteral("接触点在 d+2xm 圆上")));
    // Row and advice both use four decimals, so the limit reads the same in each.
    rows.push_back(row(QStringLiteral("不根切的最小变位系数"), number(c.undercutLimitX, 4), c.undercut,
                       QStringLiteral("齿根根切：变位系数应不小于 %1").arg(number(c.undercutLimitX, 4))));
    // The 0.25m is only wording; the verdict comes from the checks, so a changed threshold there
    // needs this text changed too.
    rows.push_back(row(QStringLiteral("齿顶法向齿厚 san"), number(c.tipThickness), c.tip,
                       c.tip == Verdict::Pointed ? QStringLiteral("齿顶变尖：减小变位系数或齿顶圆直径")
                                                 : QStringLiteral("齿顶偏薄（< 0.25m）：减小变位系数或齿顶圆直径")));
    content.warns = c.warns();
    // Either pin verdict colours the pins as bad in the drawing. Undercut and tip thickness mark
    // only their own rows.
    content.pinWarns = checks::warns(c.pinContact) || checks::warns(c.pinProtrudes);
    content.spanWarns = checks::warns(c.spanContact);
    return content;
}

CheckContent internalContent(const checks::InternalChecks& c, bool withDrawing)
{
    CheckContent content;
    if (withDrawing) content.drawing = drawing::internalDrawing(c);
    auto& rows = content.rows;
    rows.push_back(plain(QStringLiteral("分度圆直径 d"), number(c.referenceDiameter)));
    rows.push_back(plain(QStringLiteral("基圆直径 db"), number(c.baseDiameter)));
    // The tip circle of an internal gear is the smaller one, hence the inner and outer marks in
    // these two labels.
    rows.push_back(plain(QStringLiteral("齿顶圆直径 da（内）"), number(c.tipDiameter), assumed(c.tipAssumed)));
    rows.push_back(plain(QStringLiteral("齿根圆直径 df（外）"), number(c.rootDiameter), assumed(c.rootAssumed)));
    rows.push_back(plain(QStringLiteral("量棒中心圆直径 D"), number(c.pinCentreDiameter)));
    rows.push_back(
        row(QStringLiteral("量棒接触点直径 dc"), number(c.pinContactDiameter), c.pinContact,
            (c.pinContact == Verdict::TipSide ? QStringLiteral("量棒太大：") : QStringLiteral("量棒太小：")) +
                otherPin(c.idealPinDiameter)));
    rows.push_back(row(QStringLiteral("量棒向内露出齿顶"), number(c.pinProtrusion), c.pinProtrudes,
                       QStringLiteral("量不到：") + otherPin(c.idealPinDiameter)));
    rows.push_back(
        plain(QStringLiteral("理想量棒直径"), number(c.idealPinDiameter), QStringLiteral("接触点在 d+2xm 圆上")));
    content.warns = c.warns();
    content.pinWarns = content.warns;  // inside, only the pins are checked
    return content;
}

}  // namespace gear::ui
