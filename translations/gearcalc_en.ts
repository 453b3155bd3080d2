<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CheckContent</name>
    <message>
        <source>按标准齿高假定</source>
        <translation>Assumed from the standard tooth depth</translation>
    </message>
    <message>
        <source>按齿轮副</source>
        <translation>From the gear pair</translation>
    </message>
    <message>
        <source>按输入（齿轮副中为 %1）</source>
        <translation>As typed (the gear pair has %1)</translation>
    </message>
    <message>
        <source>按输入</source>
        <translation>As typed</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>%1；上偏差 %2，下偏差 %3</source>
        <translation>%1; upper deviation %2, lower deviation %3</translation>
    </message>
    <message>
        <source>量棒直径宜在 %1 之间</source>
        <translation>Take a pin diameter within %1 mm</translation>
    </message>
    <message>
        <source>量球直径宜在 %1 之间</source>
        <translation>Take a ball diameter within %1 mm</translation>
    </message>
    <message>
        <source>换用直径约 %1 的量棒</source>
        <translation>Take pins of about %1 mm diameter</translation>
    </message>
    <message>
        <source>换用直径约 %1 的量球</source>
        <translation>Take balls of about %1 mm diameter</translation>
    </message>
    <message>
        <source>换用其他直径的量棒</source>
        <translation>Take pins of another diameter</translation>
    </message>
    <message>
        <source>换用其他直径的量球</source>
        <translation>Take balls of another diameter</translation>
    </message>
    <message>
        <source>%1 框为 %2，比由%5算得的值大 %3 mm：按 %4 重算（%5不对时先按 计算）</source>
        <translation>The %1 box holds %2, %3 mm more than the value from the %5: press %4 to recalculate (if the %5 is wrong, press “Go” first)</translation>
    </message>
    <message>
        <source>%1 框为 %2，比由%5算得的值小 %3 mm：按 %4 重算（%5不对时先按 计算）</source>
        <translation>The %1 box holds %2, %3 mm less than the value from the %5: press %4 to recalculate (if the %5 is wrong, press “Go” first)</translation>
    </message>
    <message>
        <source>分度圆直径 d</source>
        <translation>Reference diameter d</translation>
    </message>
    <message>
        <source>基圆直径 db</source>
        <translation>Base diameter db</translation>
    </message>
    <message>
        <source>齿顶圆直径 da（内）</source>
        <translation>Tip diameter da (inner)</translation>
    </message>
    <message>
        <source>齿顶圆直径 da</source>
        <translation>Tip diameter da</translation>
    </message>
    <message>
        <source>齿根圆直径 df（外）</source>
        <translation>Root diameter df (outer)</translation>
    </message>
    <message>
        <source>齿根圆直径 df</source>
        <translation>Root diameter df</translation>
    </message>
    <message>
        <source>按 h*fP 假定</source>
        <translation>Assumed from h*fP</translation>
    </message>
    <message>
        <source>齿根形成圆直径 dFf</source>
        <translation>Root form diameter dFf</translation>
    </message>
    <message>
        <source>未输入，取 df</source>
        <translation>Not typed: df taken</translation>
    </message>
    <message>
        <source>根切：齿条齿顶圆角切出的过渡曲线与渐开线的交点</source>
        <translation>Undercut: where the fillet cut by the rack’s tip rounding crosses the involute</translation>
    </message>
    <message>
        <source>根切，但齿条的两个齿顶圆角在其齿上放不下：过渡曲线不明，取 db</source>
        <translation>Undercut, but the rack’s two tip roundings do not fit on its tooth: the fillet is unknown, db taken</translation>
    </message>
    <message>
        <source>由基本齿条算出</source>
        <translation>From the basic rack</translation>
    </message>
    <message>
        <source>基本齿条 h*fP / ρ*fP</source>
        <translation>Basic rack h*fP / ρ*fP</translation>
    </message>
    <message>
        <source>按默认（标准基本齿廓）</source>
        <translation>Default (standard basic rack profile)</translation>
    </message>
    <message>
        <source>h*fP 按默认，ρ*fP 按输入</source>
        <translation>h*fP default, ρ*fP as typed</translation>
    </message>
    <message>
        <source>h*fP 按输入，ρ*fP 按默认</source>
        <translation>h*fP as typed, ρ*fP default</translation>
    </message>
    <message>
        <source>渐开线有效段</source>
        <translation>Usable involute</translation>
    </message>
    <message>
        <source>测点应在此直径段内</source>
        <translation>Contacts should lie within these diameters</translation>
    </message>
    <message>
        <source>量棒直径与棒间距不成立：检查 dp 与 M</source>
        <translation>Pin diameter and dimension between pins do not fit together: check dp and M</translation>
    </message>
    <message>
        <source>量棒直径与跨棒距不成立：检查 dp 与 M</source>
        <translation>Pin diameter and dimension over pins do not fit together: check dp and M</translation>
    </message>
    <message>
        <source>量棒太大，中心落入基圆以内：%1</source>
        <translation>Pin too large, its centre falls inside the base circle: %1</translation>
    </message>
    <message>
        <source>量球太大，中心落入基圆以内：%1</source>
        <translation>Ball too large, its centre falls inside the base circle: %1</translation>
    </message>
    <message>
        <source>量棒太小，靠不到渐开线、会落过基圆：%1</source>
        <translation>Pin too small, it cannot rest on the involutes and falls past the base circle: %1</translation>
    </message>
    <message>
        <source>量球太小，靠不到渐开线、会落过基圆：%1</source>
        <translation>Ball too small, it cannot rest on the involutes and falls past the base circle: %1</translation>
    </message>
    <message>
        <source>量棒太大：%1</source>
        <translation>Pin too large: %1</translation>
    </message>
    <message>
        <source>量球太大：%1</source>
        <translation>Ball too large: %1</translation>
    </message>
    <message>
        <source>量棒太小：%1</source>
        <translation>Pin too small: %1</translation>
    </message>
    <message>
        <source>量球太小：%1</source>
        <translation>Ball too small: %1</translation>
    </message>
    <message>
        <source>量棒中心圆直径 D</source>
        <translation>Pin centre diameter D</translation>
    </message>
    <message>
        <source>量球中心圆直径 D</source>
        <translation>Ball centre diameter D</translation>
    </message>
    <message>
        <source>量棒接触点直径 dc</source>
        <translation>Pin contact diameter dc</translation>
    </message>
    <message>
        <source>量球接触点直径 dc</source>
        <translation>Ball contact diameter dc</translation>
    </message>
    <message>
        <source>已知棒间距 M</source>
        <translation>known Pins M</translation>
    </message>
    <message>
        <source>已知跨棒距 M</source>
        <translation>known Pins M</translation>
    </message>
    <message>
        <source>棒间距 M</source>
        <translation>Pins M</translation>
    </message>
    <message>
        <source>跨棒距 M</source>
        <translation>Pins M</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>“Go”</translation>
    </message>
    <message>
        <source>量棒直径旁的 √</source>
        <translation>the √ beside Pin dp</translation>
    </message>
    <message>
        <source>齿槽宽</source>
        <translation>space width</translation>
    </message>
    <message>
        <source>齿厚</source>
        <translation>tooth thickness</translation>
    </message>
    <message>
        <source>棒间距 M（由齿槽宽）</source>
        <translation>M between pins (from e)</translation>
    </message>
    <message>
        <source>跨棒距 M（由齿厚）</source>
        <translation>M over pins (from s)</translation>
    </message>
    <message>
        <source>轮齿沿测量线的最大伸出半径</source>
        <translation>Teeth’s reach along M</translation>
    </message>
    <message>
        <source>量棒向内露出齿顶</source>
        <translation>Pins beyond tips (inward)</translation>
    </message>
    <message>
        <source>量球向内露出齿顶</source>
        <translation>Balls beyond tips (inward)</translation>
    </message>
    <message>
        <source>量棒露出齿顶</source>
        <translation>Pins beyond tips</translation>
    </message>
    <message>
        <source>量球露出齿顶</source>
        <translation>Balls beyond tips</translation>
    </message>
    <message>
        <source>千分尺量不到：%1</source>
        <translation>A micrometer cannot reach them: %1</translation>
    </message>
    <message>
        <source>理想量棒直径</source>
        <translation>Ideal pin diameter</translation>
    </message>
    <message>
        <source>理想量球直径</source>
        <translation>Ideal ball diameter</translation>
    </message>
    <message>
        <source>接触点在 d+2xm 圆上</source>
        <translation>Contact on the circle d+2xm</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>可用量棒直径</source>
        <translation>Usable pin diameters</translation>
    </message>
    <message>
        <source>可用量球直径</source>
        <translation>Usable ball diameters</translation>
    </message>
    <message>
        <source>没有既在渐开线段内接触又露出齿顶的量棒</source>
        <translation>No pin both touches on the usable involute and stands out beyond the tips</translation>
    </message>
    <message>
        <source>没有既在渐开线段内接触又露出齿顶的量球</source>
        <translation>No ball both touches on the usable involute and stands out beyond the tips</translation>
    </message>
    <message>
        <source>齿轮数据或齿厚未知：先在计算单中计算</source>
        <translation>Gear data or tooth thickness unknown: calculate on the sheet first</translation>
    </message>
    <message>
        <source>改用 k = %1</source>
        <translation>use k = %1 instead</translation>
    </message>
    <message>
        <source>没有测点在渐开线段内的跨齿数：改用跨棒距</source>
        <translation>no span touches on the usable involute: measure over pins instead</translation>
    </message>
    <message>
        <source>已知公法线 W</source>
        <translation>known Span W</translation>
    </message>
    <message>
        <source>公法线 W</source>
        <translation>Span W</translation>
    </message>
    <message>
        <source>跨齿数旁的 √</source>
        <translation>the √ beside Span k</translation>
    </message>
    <message>
        <source>公法线 W（由齿厚）</source>
        <translation>Base tangent W (from s)</translation>
    </message>
    <message>
        <source>公法线测点直径 dW</source>
        <translation>Span contact diameter dW</translation>
    </message>
    <message>
        <source>跨齿数须为 1 至 z−1 的整数</source>
        <translation>The span k must be a whole number from 1 to z−1</translation>
    </message>
    <message>
        <source>测点超出齿顶：%1</source>
        <translation>Contacts beyond the tip: %1</translation>
    </message>
    <message>
        <source>测点低于渐开线段：%1</source>
        <translation>Contacts below the usable involute: %1</translation>
    </message>
    <message>
        <source>宜用跨齿数 k</source>
        <translation>Recommended span k</translation>
    </message>
    <message>
        <source>测点在渐开线段内，最接近 d+2xm 圆</source>
        <translation>Contacts on the usable involute, nearest to the circle d+2xm</translation>
    </message>
    <message>
        <source>没有测点在渐开线段内的跨齿数</source>
        <translation>No span touches on the usable involute</translation>
    </message>
    <message>
        <source>齿轮数据或齿厚未知</source>
        <translation>Gear data or tooth thickness unknown</translation>
    </message>
    <message>
        <source>公法线所需最小齿宽</source>
        <translation>Least face width for W</translation>
    </message>
    <message>
        <source>齿宽须大于此值</source>
        <translation>The face width must be larger</translation>
    </message>
    <message>
        <source>同端面两球跨球距 M</source>
        <translation>M over balls in one plane</translation>
    </message>
    <message>
        <source>计算单的跨棒距：两球在同一端面内</source>
        <translation>The sheet’s M: both balls in one transverse plane</translation>
    </message>
    <message>
        <source>错开两球跨球距 Mr</source>
        <translation>Mr over offset balls</translation>
    </message>
    <message>
        <source>两球径向相对，轴向错开半个齿距</source>
        <translation>Balls diametrically opposite, half a pitch apart along the axis</translation>
    </message>
    <message>
        <source>Mr 上偏差</source>
        <translation>Mr upper deviation</translation>
    </message>
    <message>
        <source>由弧齿厚上偏差算出</source>
        <translation>From the upper deviation of s</translation>
    </message>
    <message>
        <source>Mr 下偏差</source>
        <translation>Mr lower deviation</translation>
    </message>
    <message>
        <source>由弧齿厚下偏差算出</source>
        <translation>From the lower deviation of s</translation>
    </message>
    <message>
        <source>两球轴向错开距离</source>
        <translation>Axial offset of the balls</translation>
    </message>
    <message>
        <source>量 Mr 时两球沿轴向的距离</source>
        <translation>How far apart the balls sit along the axis for Mr</translation>
    </message>
    <message>
        <source>不根切的最小变位系数</source>
        <translation>Least x without undercut</translation>
    </message>
    <message>
        <source>齿根根切：变位系数应不小于 %1</source>
        <translation>Undercut: the profile shift x should be at least %1</translation>
    </message>
    <message>
        <source>齿顶法向齿厚 san</source>
        <translation>Normal tip thickness san</translation>
    </message>
    <message>
        <source>齿顶变尖：减小变位系数或齿顶圆直径</source>
        <translation>Pointed tip: reduce the profile shift x or the tip diameter</translation>
    </message>
    <message>
        <source>齿顶偏薄（&lt; 0.25m）：减小变位系数或齿顶圆直径</source>
        <translation>Thin tip (&lt; 0.25m): reduce the profile shift x or the tip diameter</translation>
    </message>
    <message>
        <source>分度圆弦齿厚 s̄</source>
        <translation>Chordal tooth thickness s̄</translation>
    </message>
    <message>
        <source>法面</source>
        <translation>Normal plane</translation>
    </message>
    <message>
        <source>分度圆弦齿高 h̄</source>
        <translation>Chordal height h̄</translation>
    </message>
    <message>
        <source>自齿顶量起</source>
        <translation>Measured from the tip</translation>
    </message>
    <message>
        <source>固定弦齿厚 s̄c</source>
        <translation>Constant chord s̄c</translation>
    </message>
    <message>
        <source>固定弦齿高 h̄c</source>
        <translation>Constant chord height h̄c</translation>
    </message>
    <message>
        <source>固定弦测点直径</source>
        <translation>Constant chord contact dia.</translation>
    </message>
    <message>
        <source>测点超出齿顶：改用分度圆弦齿厚</source>
        <translation>Contacts beyond the tip: use the chordal tooth thickness instead</translation>
    </message>
    <message>
        <source>测点低于渐开线段：改用分度圆弦齿厚</source>
        <translation>Contacts below the usable involute: use the chordal tooth thickness instead</translation>
    </message>
    <message>
        <source>齿顶圆在基圆以外 da &gt; db</source>
        <translation>Tip circle da &gt; db</translation>
    </message>
    <message>
        <source>齿顶圆在基圆以内：增大齿顶圆直径或变位系数</source>
        <translation>Tip circle inside the base circle: increase the tip diameter or the profile shift x</translation>
    </message>
</context>
<context>
    <name>DataTable</name>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>代号</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>参数表</source>
        <translation>Data table</translation>
    </message>
    <message>
        <source>参数表（图样上的尺寸，mm）</source>
        <translation>Data table (drawing sizes, mm)</translation>
    </message>
</context>
<context>
    <name>PairRecord</name>
    <message>
        <source>项目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>建议</source>
        <translation>Advice</translation>
    </message>
    <message>
        <source>%1 记录</source>
        <translation>%1 record</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>啮合示意</source>
        <translation>Mesh drawing</translation>
    </message>
    <message>
        <source>啮合示意：%1</source>
        <translation>Mesh drawing: %1</translation>
    </message>
    <message>
        <source>齿轮副</source>
        <translation>gear_pair</translation>
    </message>
</context>
<context>
    <name>SheetPair</name>
    <message>
        <source>齿轮副与本页现在的齿轮不符，不画。</source>
        <translation>The pair is not this sheet&apos;s gear as it stands now: not drawn.</translation>
    </message>
    <message>
        <source>空</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>未判定</source>
        <translation>not judged</translation>
    </message>
    <message>
        <source>齿轮副</source>
        <translation>The gear pair</translation>
    </message>
    <message>
        <source>%1（齿轮副中为 %2，本页为 %3）</source>
        <translation>%1 (%2 in the pair, %3 on this sheet)</translation>
    </message>
    <message>
        <source>齿轮副中的齿轮与本页不同：%1。下列数值不属于本页的齿轮。</source>
        <translation>The gear in the pair differs from this sheet&apos;s: %1. The values below are not this sheet&apos;s gear.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>accuracy</name>
    <message>
        <source>未给出精度等级：只建议确定最小侧隙的偏差</source>
        <translation>No accuracy grade given: only the deviation that sets the least backlash is proposed</translation>
    </message>
    <message>
        <source>齿厚公差只对 4 至 9 级给出：只建议确定最小侧隙的偏差</source>
        <translation>The tooth thickness tolerance is given for grades 4 to 9 only: only the deviation that sets the least backlash is proposed</translation>
    </message>
    <message>
        <source>分度圆直径超过 3150 mm，无 IT 值：只建议确定最小侧隙的偏差</source>
        <translation>Reference diameter above 3150 mm, no IT value: only the deviation that sets the least backlash is proposed</translation>
    </message>
    <message>
        <source>径向跳动公差 Fr 未给出：只建议确定最小侧隙的偏差</source>
        <translation>Runout tolerance Fr not given: only the deviation that sets the least backlash is proposed</translation>
    </message>
    <message>
        <source>法向模数</source>
        <translation>Normal module</translation>
    </message>
    <message>
        <source>齿数</source>
        <translation>Number of teeth</translation>
    </message>
    <message>
        <source>齿形角</source>
        <translation>Normal pressure angle</translation>
    </message>
    <message>
        <source>齿顶高系数</source>
        <translation>Addendum coefficient</translation>
    </message>
    <message>
        <source>螺旋角</source>
        <translation>Helix angle</translation>
    </message>
    <message>
        <source>旋向</source>
        <translation>Hand of helix</translation>
    </message>
    <message>
        <source>径向变位系数</source>
        <translation>Profile shift coefficient</translation>
    </message>
    <message>
        <source>精度等级</source>
        <translation>Accuracy grade</translation>
    </message>
    <message>
        <source>公法线长度</source>
        <translation>Base tangent length</translation>
    </message>
    <message>
        <source>跨齿数</source>
        <translation>Span (teeth)</translation>
    </message>
    <message>
        <source>跨棒距</source>
        <translation>Dimension over pins</translation>
    </message>
    <message>
        <source>棒间距</source>
        <translation>Dimension between pins</translation>
    </message>
    <message>
        <source>量棒直径</source>
        <translation>Pin diameter</translation>
    </message>
    <message>
        <source>配对齿轮齿数</source>
        <translation>Teeth of the mate</translation>
    </message>
    <message>
        <source>中心距</source>
        <translation>Centre distance</translation>
    </message>
    <message>
        <source>左旋</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右旋</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>跨齿数 k = {1} 时量爪不在渐开线上接触，表中取校核推荐的 k = {2}</source>
        <translation>Over k = {1} teeth the anvils do not touch on the involute; the table takes k = {2}, which the checks recommend</translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Note: </translation>
    </message>
    <message>
        <source>注 {1}：</source>
        <translation>Note {1}: </translation>
    </message>
    <message>
        <source>单个齿距偏差</source>
        <translation>Single pitch deviation</translation>
    </message>
    <message>
        <source>齿距累积总偏差</source>
        <translation>Total cumulative pitch deviation</translation>
    </message>
    <message>
        <source>齿廓总偏差</source>
        <translation>Total profile deviation</translation>
    </message>
    <message>
        <source>齿廓形状偏差</source>
        <translation>Profile form deviation</translation>
    </message>
    <message>
        <source>齿廓倾斜偏差</source>
        <translation>Profile slope deviation</translation>
    </message>
    <message>
        <source>螺旋线总偏差</source>
        <translation>Total helix deviation</translation>
    </message>
    <message>
        <source>螺旋线形状偏差</source>
        <translation>Helix form deviation</translation>
    </message>
    <message>
        <source>螺旋线倾斜偏差</source>
        <translation>Helix slope deviation</translation>
    </message>
    <message>
        <source>径向跳动公差</source>
        <translation>Runout tolerance</translation>
    </message>
    <message>
        <source>径向综合总偏差</source>
        <translation>Total radial composite deviation</translation>
    </message>
    <message>
        <source>一齿径向综合偏差</source>
        <translation>Tooth-to-tooth radial composite deviation</translation>
    </message>
    <message>
        <source>{symbol} 只规定了 {1} 至 {2} 级</source>
        <translation>{symbol} is given for grades {1} to {2} only</translation>
    </message>
    <message>
        <source>{symbol}：法向模数 mn 不在 {1} 至 {2} mm 之内，标准未给出</source>
        <translation>{symbol}: the normal module mn is outside {1} to {2} mm, the standard gives no value</translation>
    </message>
    <message>
        <source>{symbol}：分度圆直径 d 不在 {1} 至 {2} mm 之内，标准未给出</source>
        <translation>{symbol}: the reference diameter d is outside {1} to {2} mm, the standard gives no value</translation>
    </message>
    <message>
        <source>{symbol} 需要齿宽 b</source>
        <translation>{symbol} needs the face width b</translation>
    </message>
    <message>
        <source>{symbol}：齿宽 b 不在 {1} 至 {2} mm 之内，标准未给出</source>
        <translation>{symbol}: the face width b is outside {1} to {2} mm, the standard gives no value</translation>
    </message>
</context>
<context>
    <name>checks</name>
    <message>
        <source>齿数、模数或压力角未知：无法绘图</source>
        <translation>Number of teeth, module or pressure angle unknown: nothing to draw</translation>
    </message>
    <message>
        <source>齿数须为 3 – 2000 之间的整数，才能画出齿形</source>
        <translation>The number of teeth must be a whole number from 3 to 2000 to draw the teeth</translation>
    </message>
    <message>
        <source>齿顶圆或齿根圆直径未知（变位系数未知时须输入）：无法绘图</source>
        <translation>Tip or root diameter unknown (type them where the profile shift is unknown): nothing to draw</translation>
    </message>
    <message>
        <source>量棒太小，靠不到两侧渐开线上，会落过基圆：未画量棒</source>
        <translation>The pin is too small to rest on both involutes and would fall past the base circle: no pin drawn</translation>
    </message>
    <message>
        <source>量棒直径 {1} mm 太小，靠不到两侧渐开线上，会落过基圆：未画量棒</source>
        <translation>A pin of {1} mm is too small to rest on both involutes and would fall past the base circle: no pin drawn</translation>
    </message>
    <message>
        <source>量球太小，靠不到两侧渐开线上，会落过基圆：未画量球</source>
        <translation>The ball is too small to rest on both involutes and would fall past the base circle: no ball drawn</translation>
    </message>
    <message>
        <source>量球直径 {1} mm 太小，靠不到两侧渐开线上，会落过基圆：未画量球</source>
        <translation>A ball of {1} mm is too small to rest on both involutes and would fall past the base circle: no ball drawn</translation>
    </message>
    <message>
        <source>量棒太大，中心会落入基圆以内、靠不到两侧渐开线上：未画量棒</source>
        <translation>The pin is too large: its centre would lie inside the base circle, off both involutes: no pin drawn</translation>
    </message>
    <message>
        <source>量棒直径 {1} mm 太大，中心会落入基圆以内、靠不到两侧渐开线上：未画量棒</source>
        <translation>A pin of {1} mm is too large: its centre would lie inside the base circle, off both involutes: no pin drawn</translation>
    </message>
    <message>
        <source>量球太大，中心会落入基圆以内、靠不到两侧渐开线上：未画量球</source>
        <translation>The ball is too large: its centre would lie inside the base circle, off both involutes: no ball drawn</translation>
    </message>
    <message>
        <source>量球直径 {1} mm 太大，中心会落入基圆以内、靠不到两侧渐开线上：未画量球</source>
        <translation>A ball of {1} mm is too large: its centre would lie inside the base circle, off both involutes: no ball drawn</translation>
    </message>
    <message>
        <source>{1}；直径宜在 {2} – {3} mm 之间</source>
        <translation>{1}; take a diameter within {2} – {3} mm</translation>
    </message>
    <message>
        <source>弧齿厚 s未知：先在计算单中计算，再画齿形</source>
        <translation>Arc tooth thickness s unknown: calculate on the sheet first, then the teeth are drawn</translation>
    </message>
    <message>
        <source>压力角未知：无法绘图</source>
        <translation>Pressure angle unknown: nothing to draw</translation>
    </message>
    <message>
        <source>齿顶圆直径不大于齿根圆直径：无法绘图</source>
        <translation>The tip diameter is not larger than the root diameter: nothing to draw</translation>
    </message>
    <message>
        <source>齿根根切：齿根为刀具齿顶圆角切出的过渡曲线，在 dFf 处切入渐开线</source>
        <translation>Undercut: the root is the fillet cut by the tool’s tip rounding, running into the involute at dFf</translation>
    </message>
    <message>
        <source>齿根根切：切入渐开线的过渡曲线未画出，齿根以径向线示意</source>
        <translation>Undercut: the fillet that cuts into the involute is not drawn, the root is shown by radial lines</translation>
    </message>
    <message>
        <source>齿厚与齿数不相容（齿厚为负或超过齿距）：无法绘图</source>
        <translation>Tooth thickness and number of teeth do not agree (the thickness is negative or beyond the pitch): nothing to draw</translation>
    </message>
    <message>
        <source>斜齿轮：端面图；球画其过球心的截圆，接触点为其在该面的投影</source>
        <translation>Helical gear: transverse section; the balls cut through their centres, the contacts projected into it</translation>
    </message>
    <message>
        <source>奇数齿斜齿轮：两球相对、轴向错开 {1} mm 放置（虚线球在另一端面）</source>
        <translation>Odd helical gear: the balls opposite, {1} mm apart along the axis (dashed: in the other end face)</translation>
    </message>
    <message>
        <source>量棒接触点在基圆以下或未知：未标接触点</source>
        <translation>Pin contact below the base circle or unknown: no contacts marked</translation>
    </message>
    <message>
        <source>量棒直径无效：未画量棒</source>
        <translation>Pin diameter not valid: no pin drawn</translation>
    </message>
    <message>
        <source>端面内两测面相距 W / cos βb = {1} mm</source>
        <translation>In the transverse section the anvils are W / cos βb = {1} mm apart</translation>
    </message>
    <message>
        <source>跨齿数须为 1 至 z−1 的整数：未画公法线</source>
        <translation>The span k must be a whole number from 1 to z−1: no span drawn</translation>
    </message>
    <message>
        <source>公法线测点超出齿顶：测面实际碰在齿顶棱边上</source>
        <translation>Span contacts beyond the tip: the anvils actually touch the tip edges</translation>
    </message>
    <message>
        <source>齿槽宽 e未知：先在计算单中计算，再画齿形</source>
        <translation>Space width e unknown: calculate on the sheet first, then the teeth are drawn</translation>
    </message>
    <message>
        <source>内齿轮的齿顶圆直径须小于齿根圆直径：无法绘图</source>
        <translation>An internal gear’s tip diameter must be less than its root diameter: nothing to draw</translation>
    </message>
    <message>
        <source>齿槽宽与齿数不相容（为负或超过齿距）：无法绘图</source>
        <translation>Space width and number of teeth do not agree (negative or beyond the pitch): nothing to draw</translation>
    </message>
    <message>
        <source>齿顶圆在基圆以内：基圆以内的齿廓以径向线示意</source>
        <translation>Tip circle inside the base circle: the profile inside the base circle is shown by radial lines</translation>
    </message>
    <message>
        <source>合格</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>无须更改</source>
        <translation>No change needed</translation>
    </message>
    <message>
        <source>接触点超出齿顶，不能测量</source>
        <translation>Contact past tip, void</translation>
    </message>
    <message>
        <source>测具碰在齿顶棱边或齿尖上，不在渐开线上</source>
        <translation>The gauge touches the tip edge or the point of the tooth, not the involute</translation>
    </message>
    <message>
        <source>接触点低于渐开线起点，不能测量</source>
        <translation>Contact below involute, void</translation>
    </message>
    <message>
        <source>测具碰在齿根过渡曲线上，不在渐开线上</source>
        <translation>The gauge touches the root fillet, not the involute</translation>
    </message>
    <message>
        <source>根切</source>
        <translation>Undercut</translation>
    </message>
    <message>
        <source>刀具齿顶切入渐开线，齿根被削弱</source>
        <translation>The tool’s tip cuts into the involute and weakens the root</translation>
    </message>
    <message>
        <source>齿顶偏薄</source>
        <translation>Thin tip</translation>
    </message>
    <message>
        <source>齿顶法向齿厚小于 0.25m</source>
        <translation>Normal tip thickness less than 0.25m</translation>
    </message>
    <message>
        <source>齿顶变尖</source>
        <translation>Pointed tip</translation>
    </message>
    <message>
        <source>两侧齿廓在齿顶圆以内相交</source>
        <translation>The two flanks meet inside the tip circle</translation>
    </message>
    <message>
        <source>未露出齿顶，不能测量</source>
        <translation>Not past tips, void</translation>
    </message>
    <message>
        <source>千分尺的测砧碰到轮齿，量不到量棒</source>
        <translation>The micrometer’s anvils meet the teeth before the pins</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>所需数据未知：先在计算单中计算</source>
        <translation>Data needed are unknown: calculate on the sheet first</translation>
    </message>
    <message>
        <source>无法测量</source>
        <translation>Cannot measure</translation>
    </message>
    <message>
        <source>所给的测量不成立</source>
        <translation>The measurement given is not possible</translation>
    </message>
    <message>
        <source>在基圆以内，不在渐开线上</source>
        <translation>Inside base circle</translation>
    </message>
    <message>
        <source>量棒（球）落到基圆以下、靠不上渐开线，或齿顶圆在基圆以内</source>
        <translation>The pin (ball) falls below the base circle and cannot rest on the involutes, or the tip circle lies inside the base circle</translation>
    </message>
    <message>
        <source>与框中不符</source>
        <translation>Differs from box</translation>
    </message>
    <message>
        <source>框中的尺寸不是按齿厚和所选量棒或跨齿数算出的</source>
        <translation>The box does not hold what the tooth thickness and the chosen pin or span give</translation>
    </message>
</context>
<context>
    <name>gear::job</name>
    <message>
        <source>字符串</source>
        <translation>a string</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>数组</source>
        <translation>an array</translation>
    </message>
    <message>
        <source>数字或字符串</source>
        <translation>a number or a string</translation>
    </message>
    <message>
        <source>true 或 false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>第 {1} 行第 {2} 列：</source>
        <translation>line {1}, column {2}: </translation>
    </message>
    <message>
        <source>无法读取：{1}</source>
        <translation>cannot be read: {1}</translation>
    </message>
    <message>
        <source>文件有 {1} 字节，超过齿轮文件的上限 {2} 字节</source>
        <translation>the file has {1} bytes, more than the {2} a job file may have</translation>
    </message>
    <message>
        <source>文件在 JSON 文档结束之前就结束了（文件不完整）</source>
        <translation>the file ends before its JSON document does (cut short)</translation>
    </message>
    <message>
        <source>不是有效的 UTF-8：{1}</source>
        <translation>not valid UTF-8: {1}</translation>
    </message>
    <message>
        <source>不是有效的 JSON：{1}</source>
        <translation>not valid JSON: {1}</translation>
    </message>
    <message>
        <source>数值超出双精度数的范围</source>
        <translation>a number beyond the range of a double</translation>
    </message>
    <message>
        <source>对象和数组嵌套超过 {1} 层</source>
        <translation>objects and arrays nested more than {1} deep</translation>
    </message>
    <message>
        <source>不是齿轮文件：文档不是 JSON 对象</source>
        <translation>not a gearcalc job: the document is not a JSON object</translation>
    </message>
    <message>
        <source>不是齿轮文件：没有 &quot;format&quot;</source>
        <translation>not a gearcalc job: no &quot;format&quot;</translation>
    </message>
    <message>
        <source>不是齿轮文件：&quot;format&quot; 是 {1}，不是 &quot;gearcalc-job&quot;</source>
        <translation>not a gearcalc job: &quot;format&quot; is {1}, not &quot;gearcalc-job&quot;</translation>
    </message>
    <message>
        <source>没有 &quot;version&quot;</source>
        <translation>no &quot;version&quot;</translation>
    </message>
    <message>
        <source>&quot;version&quot; 是 {1}，不是从 1 起的格式版本</source>
        <translation>&quot;version&quot; is {1}, not a format version from 1</translation>
    </message>
    <message>
        <source>由较新版本的程序写成：格式版本 {1}，本程序只能读到 {2}</source>
        <translation>written by a newer gearcalc: format version {1}; this one reads up to {2}</translation>
    </message>
    <message>
        <source>{2}中有未知的键 {1}</source>
        <translation>unknown key {1} in {2}</translation>
    </message>
    <message>
        <source>键 {1} 出现了两次</source>
        <translation>the key {1} appears twice</translation>
    </message>
    <message>
        <source>{1} 不是{2}</source>
        <translation>{1} is not {2}</translation>
    </message>
    <message>
        <source>请求中既没有 &quot;sheet&quot; 也没有 &quot;pair&quot;</source>
        <translation>a request with neither &quot;sheet&quot; nor &quot;pair&quot;</translation>
    </message>
    <message>
        <source>同一请求中既有齿轮页的键 {1} 又有齿轮副的键 {2}</source>
        <translation>a request with the key {1} of a sheet and the key {2} of a pair</translation>
    </message>
    <message>
        <source>未知的齿轮页 {1}（应为 Form2 或 Form5）</source>
        <translation>unknown sheet {1} (Form2 or Form5)</translation>
    </message>
    <message>
        <source>{2} 上没有文本框 {1}</source>
        <translation>unknown box {1} on {2}</translation>
    </message>
    <message>
        <source>{2} 上没有可点击的按钮 {1}</source>
        <translation>unknown button {1} on {2}</translation>
    </message>
    <message>
        <source>{1} 的请求出现了两次</source>
        <translation>a second request for {1}</translation>
    </message>
    <message>
        <source>&quot;pair&quot; 是 {1}，既不是 &quot;external&quot; 也不是 &quot;internal&quot;</source>
        <translation>&quot;pair&quot; is {1}, neither &quot;external&quot; nor &quot;internal&quot;</translation>
    </message>
    <message>
        <source>&quot;split&quot; 是 {1}，不是 &quot;sliding&quot;</source>
        <translation>&quot;split&quot; is {1}, not &quot;sliding&quot;</translation>
    </message>
    <message>
        <source>齿轮副缺少 {1}</source>
        <translation>the pair has no {1}</translation>
    </message>
    <message>
        <source>{1} 是 {2}，不是 {3} 之一</source>
        <translation>{1} is {2}, not one of {3}</translation>
    </message>
    <message>
        <source>&quot;windows&quot; 中有 {1}，但没有它的请求</source>
        <translation>the windows name {1}, for which there is no request</translation>
    </message>
    <message>
        <source>内存不足，无法读取</source>
        <translation>not enough memory to read it</translation>
    </message>
    <message>
        <source>齿轮文件</source>
        <translation>the job</translation>
    </message>
    <message>
        <source>请求</source>
        <translation>a request</translation>
    </message>
    <message>
        <source>齿轮页的请求</source>
        <translation>a sheet&apos;s request</translation>
    </message>
    <message>
        <source>齿轮副的请求</source>
        <translation>the pair&apos;s request</translation>
    </message>
    <message>
        <source>齿轮副的齿轮</source>
        <translation>a gear of the pair</translation>
    </message>
    <message>
        <source>&quot;accuracy&quot;</source>
        <translation>&quot;accuracy&quot;</translation>
    </message>
    <message>
        <source>&quot;windows&quot;</source>
        <translation>&quot;windows&quot;</translation>
    </message>
    <message>
        <source>齿轮页窗口</source>
        <translation>a sheet&apos;s window</translation>
    </message>
    <message>
        <source>参数表窗口</source>
        <translation>a data table window</translation>
    </message>
    <message>
        <source>齿轮副窗口</source>
        <translation>the pair&apos;s window</translation>
    </message>
    <message>
        <source>齿轮副窗口的保留文本</source>
        <translation>the pair window&apos;s held texts</translation>
    </message>
</context>
<context>
    <name>gear::shell::CommandLine</name>
    <message>
        <source>渐开线变位齿轮的齿厚换算：变位系数、分度圆弧齿厚、公法线长度和跨棒距（棒间距），连同各自的偏差。</source>
        <translation>Tooth thickness conversions for involute gears with profile shift: the profile shift coefficient, the arc tooth thickness, the base tangent length and the dimension over or between pins, with their deviations.</translation>
    </message>
    <message>
        <source>不显示窗口，把齿轮文件 FILE 按 OUT 的扩展名（%1）写入 OUT：PDF 为记录，DXF 或 SVG 为参数表；然后退出，写成时返回 0，无法写出该格式时返回 1，齿轮文件无法读取或 OUT 无法写入时返回 2。</source>
        <translation>Write the job FILE to OUT by OUT&apos;s extension (%1) without showing a window: the record as PDF, the data table as DXF or SVG; then exit: 0 when written, 1 for a format it cannot write, 2 when the job cannot be read or OUT not written.</translation>
    </message>
    <message>
        <source>要打开的齿轮文件（.gearcalc），由“保存”写成。</source>
        <translation>A job file (.gearcalc) to open, as written by Save.</translation>
    </message>
    <message>
        <source>最多只能打开一个齿轮文件</source>
        <translation>takes one job file at most</translation>
    </message>
    <message>
        <source>--export 的 OUT 之后须有齿轮文件</source>
        <translation>--export wants the job file after OUT</translation>
    </message>
    <message>
        <source>用法见 &apos;gearcalc --help&apos;。</source>
        <translation>Try &apos;gearcalc --help&apos;.</translation>
    </message>
</context>
<context>
    <name>gear::shell::Export</name>
    <message>
        <source>%1：齿轮文件中既没有齿轮页也没有齿轮副，没有可写的记录</source>
        <translation>%1: the job holds no sheet and no pair: there is no record to write</translation>
    </message>
    <message>
        <source>%1：齿轮文件中没有齿轮页，没有可写的参数表</source>
        <translation>%1: the job holds no sheet: there is no data table to write</translation>
    </message>
    <message>
        <source>%1：要写的文件须以 %2 之一结尾</source>
        <translation>%1: the file to write must end in %2</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1：无法写入：%2</source>
        <translation>%1: cannot be written: %2</translation>
    </message>
    <message>
        <source>%1：未能写成</source>
        <translation>%1: could not be written</translation>
    </message>
    <message>
        <source>%1：重新计算后，文本框与文件中的不同：%2</source>
        <translation>%1: replayed, a box differs from the file: %2</translation>
    </message>
</context>
<context>
    <name>gear::shell::JobSession</name>
    <message>
        <source>打开齿轮文件…</source>
        <translation>Open job file…</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>最近打开的文件</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>未保存的齿轮文件</source>
        <translation>Unsaved job file</translation>
    </message>
    <message>
        <source>齿轮计算</source>
        <translation>Gear calculation</translation>
    </message>
    <message>
        <source>“%1”有未保存的修改。要保存吗？</source>
        <translation>“%1” has changes that are not saved. Save them?</translation>
    </message>
    <message>
        <source>无法保存“%1”：%2。原有文件未改动。</source>
        <translation>Cannot save “%1”: %2. The file as it was is unchanged.</translation>
    </message>
    <message>
        <source>保存齿轮文件</source>
        <translation>Save job file</translation>
    </message>
    <message>
        <source>齿轮</source>
        <translation>gear</translation>
    </message>
    <message>
        <source>齿轮文件 (*.gearcalc)</source>
        <translation>Job files (*.gearcalc)</translation>
    </message>
    <message>
        <source>打开齿轮文件</source>
        <translation>Open job file</translation>
    </message>
    <message>
        <source>齿轮文件 (*.gearcalc);;所有文件 (*)</source>
        <translation>Job files (*.gearcalc);;All files (*)</translation>
    </message>
    <message>
        <source>无法打开“%1”：%2</source>
        <translation>Cannot open “%1”: %2</translation>
    </message>
    <message>
        <source>已打开“%1”。重新计算后，以下文本框与文件中的不同：</source>
        <translation>Opened “%1”. Calculated again, these boxes differ from the file:</translation>
    </message>
    <message>
        <source>%1 %2：文件中为“%3”，现为“%4”</source>
        <translation>%1 %2: “%3” in the file, now “%4”</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>gear::ui::CheckWindow</name>
    <message>
        <source>按齿轮副 %1</source>
        <translation>Pair’s %1</translation>
    </message>
    <message>
        <source>齿顶圆直径 da，mm；空着时取齿轮副中的 da</source>
        <translation>Tip diameter da, mm; left empty, the gear pair’s da is taken</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>测量校核</source>
        <translation>Measurement checks</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>结论</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>建议</source>
        <translation>Advice</translation>
    </message>
    <message>
        <source>内齿轮的齿顶圆直径须小于齿根圆直径：输入的 da、df 未采用，按假定值校核</source>
        <translation>An internal gear’s tip diameter must be less than its root diameter: the typed da and df are not used, the checks take the assumed values</translation>
    </message>
    <message>
        <source>齿顶圆直径须大于齿根圆直径：输入的 da、df 未采用，按假定值校核</source>
        <translation>The tip diameter must be larger than the root diameter: the typed da and df are not used, the checks take the assumed values</translation>
    </message>
    <message>
        <source>%1 的输入不是数字：按默认或假定值</source>
        <translation>%1: not a number, the default or assumed value is taken</translation>
    </message>
    <message>
        <source>测量校核 — 内齿轮</source>
        <translation>Measurement checks — internal gear</translation>
    </message>
    <message>
        <source>测量校核 — 外齿轮</source>
        <translation>Measurement checks — external gear</translation>
    </message>
    <message>
        <source>齿轮数据（z、m、α、β）已改变：已清除为上一齿轮输入的 %1</source>
        <translation>The gear data (z, m, α, β) have changed: %1 typed for the previous gear cleared</translation>
    </message>
    <message>
        <source>齿顶圆直径 da</source>
        <translation>Tip da</translation>
    </message>
    <message>
        <source>按标准齿高</source>
        <translation>Standard depth</translation>
    </message>
    <message>
        <source>齿顶圆直径 da，mm；空着时按标准齿高假定</source>
        <translation>Tip diameter da, mm; left empty, assumed from the standard tooth depth</translation>
    </message>
    <message>
        <source>齿根圆直径 df</source>
        <translation>Root df</translation>
    </message>
    <message>
        <source>按 h*fP</source>
        <translation>From h*fP</translation>
    </message>
    <message>
        <source>齿根圆直径 df，mm；空着时按基本齿条齿根高系数 h*fP 假定</source>
        <translation>Root diameter df, mm; left empty, assumed from the basic rack’s dedendum coefficient h*fP</translation>
    </message>
    <message>
        <source>齿根形成圆 dFf</source>
        <translation>Root form dFf</translation>
    </message>
    <message>
        <source>按基本齿条</source>
        <translation>From the rack</translation>
    </message>
    <message>
        <source>齿根形成圆直径 dFf，mm：齿廓渐开线的起点；空着时由基本齿条算出（内齿轮取 df）</source>
        <translation>Root form diameter dFf, mm: where the flank’s involute starts; left empty, found from the basic rack (an internal gear takes df)</translation>
    </message>
    <message>
        <source>基本齿条齿根高系数 h*fP</source>
        <translation>Rack dedendum h*fP</translation>
    </message>
    <message>
        <source>%1（默认）</source>
        <translation>%1 (default)</translation>
    </message>
    <message>
        <source>基本齿条齿根高系数 h*fP；空着时按标准齿廓取 %1</source>
        <translation>Dedendum coefficient h*fP of the basic rack; left empty, the standard profile’s %1</translation>
    </message>
    <message>
        <source>齿根圆角半径系数 ρ*fP</source>
        <translation>Rack root radius ρ*fP</translation>
    </message>
    <message>
        <source>基本齿条齿根圆角半径系数 ρ*fP；空着时按标准齿廓取 %1</source>
        <translation>Root fillet radius coefficient ρ*fP of the basic rack; left empty, the standard profile’s %1</translation>
    </message>
</context>
<context>
    <name>gear::ui::DataTableWindow</name>
    <message>
        <source>参数表 — 内齿轮</source>
        <translation>Data table — internal gear</translation>
    </message>
    <message>
        <source>参数表 — 外齿轮</source>
        <translation>Data table — external gear</translation>
    </message>
    <message>
        <source>不列精度</source>
        <translation>no grade</translation>
    </message>
    <message>
        <source>精度等级，0 至 12 的整数（GB/T 10095.1-2008）；空着时表中不列精度和公差</source>
        <translation>Accuracy grade, a whole number from 0 to 12 (GB/T 10095.1-2008); left empty, the table lists no grade and no tolerances</translation>
    </message>
    <message>
        <source>不列 Fβ</source>
        <translation>no Fβ</translation>
    </message>
    <message>
        <source>齿宽 b，mm：螺旋线公差 Fβ、ffβ、fHβ 由它算出</source>
        <translation>Face width b, mm: the helix tolerances Fβ, ffβ and fHβ are computed from it</translation>
    </message>
    <message>
        <source>%1（默认）</source>
        <translation>%1 (default)</translation>
    </message>
    <message>
        <source>齿顶高系数 ha*；空着时按标准基本齿条取 %1</source>
        <translation>Addendum coefficient ha*; left empty, %1 as the standard basic rack has it</translation>
    </message>
    <message>
        <source>精度等级(&amp;G)</source>
        <translation>&amp;Grade</translation>
    </message>
    <message>
        <source>齿宽 b，mm(&amp;B)</source>
        <translation>Face width &amp;b, mm</translation>
    </message>
    <message>
        <source>齿顶高系数 ha*(&amp;H)</source>
        <translation>Addendum &amp;ha*</translation>
    </message>
    <message>
        <source>旋向</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation>Inspected</translation>
    </message>
    <message>
        <source>复制表格(&amp;C)</source>
        <translation>&amp;Copy table</translation>
    </message>
    <message>
        <source>复制参数表（文字和 HTML 表格），Ctrl+Shift+C</source>
        <translation>Copy the data table (text and HTML table), Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>导出 DXF(&amp;D)…</source>
        <translation>Export &amp;DXF…</translation>
    </message>
    <message>
        <source>参数表按图样尺寸（mm，字高 3.5 mm）存为 DXF，可插入图纸的标题栏旁</source>
        <translation>Save the data table at a drawing&apos;s sizes (mm, 3.5 mm text) as DXF, to insert beside a drawing&apos;s title block</translation>
    </message>
    <message>
        <source>导出 SVG(&amp;S)…</source>
        <translation>Export &amp;SVG…</translation>
    </message>
    <message>
        <source>参数表按图样尺寸（mm，字高 3.5 mm）存为 SVG</source>
        <translation>Save the data table at a drawing&apos;s sizes (mm, 3.5 mm text) as SVG</translation>
    </message>
    <message>
        <source>精度等级须为 %1 至 %2 的整数：未采用</source>
        <translation>The accuracy grade must be a whole number from %1 to %2: not taken</translation>
    </message>
    <message>
        <source>齿宽 b 须为大于 0 的数：未采用</source>
        <translation>The face width b must be a number above 0: not taken</translation>
    </message>
    <message>
        <source>齿顶高系数 ha* 须为大于 0 的数：按 %1</source>
        <translation>The addendum coefficient ha* must be a number above 0: %1 taken</translation>
    </message>
    <message>
        <source>配对齿轮为%1</source>
        <translation>Mate: %1</translation>
    </message>
    <message>
        <source>直齿轮无旋向</source>
        <translation>Spur gear: no hand</translation>
    </message>
    <message>
        <source>_参数表</source>
        <translation>_data_table</translation>
    </message>
    <message>
        <source>导出参数表为 DXF</source>
        <translation>Export the data table as DXF</translation>
    </message>
    <message>
        <source>导出参数表为 SVG</source>
        <translation>Export the data table as SVG</translation>
    </message>
    <message>
        <source>无法写入文件：%1</source>
        <translation>Cannot write the file: %1</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>gear::ui::ErrorBox</name>
    <message>
        <source>数据有误,请重新检查输入,谢谢</source>
        <translation>Bad data: please check input</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>gear::ui::HelpWindow</name>
    <message>
        <source>使用说明</source>
        <translation>How to use</translation>
    </message>
    <message>
        <source>各窗口</source>
        <translation>The windows</translation>
    </message>
    <message>
        <source>&lt;b&gt;齿轮计算（启动窗口）&lt;/b&gt;：左图打开外齿轮参数换算，右图打开内齿轮各项换算。</source>
        <translation>&lt;b&gt;Gear calculation (the start window)&lt;/b&gt;: the left picture opens the external gear sheet, the right one the internal gear sheet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;外齿轮、内齿轮表&lt;/b&gt;：先选“已知…”，填齿数、模数、压力角（外齿轮还有螺旋角）和已知量及其偏差，按“计算”，其余各量连同偏差填入黄色框。外齿轮的两个“√”按框中的量棒直径或跨齿数重算，内齿轮的“计 算”按框中的量棒直径重算。结果呈灰色：它的输入在计算后已改动，须重新计算。计算中有一步出错时弹出“数据有误”提示，出错的框保留原来的内容。</source>
        <translation>&lt;b&gt;The external and internal gear sheets&lt;/b&gt;: first choose what is known (“Known …”, “By …”), type the number of teeth, the module, the pressure angle (on the external sheet also the helix angle) and the known size with its deviations, and press “Go”: the other sizes and their deviations fill the yellow boxes. The two “√” of the external sheet recalculate for the pin diameter or the span in their boxes, the lower “Go” of the internal sheet for the pin diameter in its box. A result shown grey has inputs that changed after it was calculated: calculate again. Where a step of a calculation fails, the error box “Bad data” is shown and the boxes of that step keep what they held. Every caption is short; the tooltip of a box or its label gives the full term.</translation>
    </message>
    <message>
        <source>&lt;b&gt;校核&lt;/b&gt;：打开测量校核窗口，按比例画出量棒（球）或公法线的测量，列出各项校核的结论和建议；可另填齿顶圆、齿根圆、齿根形成圆直径和基本齿条系数。表中计算所读的框改动后，校核显示“已过时”，不给结论，直到重新计算。</source>
        <translation>&lt;b&gt;Check&lt;/b&gt;: opens the measurement checks, which draw the measurement over pins (balls) or the base tangent length to scale and list each check with its verdict and advice; the tip, root and root form diameters and the basic rack factors may be typed there as well. Once a box that the calculation read is changed, the checks show “out of date” and give no verdict until the sheet is calculated again.</translation>
    </message>
    <message>
        <source>&lt;b&gt;参数表&lt;/b&gt;：打开本表齿轮的参数表窗口，列出图样上的齿轮参数表（法向模数、齿数、齿形角、齿顶高系数、螺旋角和旋向、变位系数、精度等级、检验项目及其公差、公法线和跨棒距及其偏差，齿轮副窗口中有本表的齿轮时还有配对齿轮齿数和中心距）。在窗口中填精度等级、齿宽 b（螺旋线公差需要）、齿顶高系数，选旋向和检验项目；表随每次计算更新。“导出 DXF…”“导出 SVG…”按图样尺寸（mm，字高 3.5 mm）保存，可放在标题栏旁。</source>
        <translation>&lt;b&gt;Table&lt;/b&gt;: opens the data table of the sheet&apos;s gear, the table that goes on its drawing (normal module, number of teeth, pressure angle, addendum coefficient, helix angle and hand, profile shift coefficient, accuracy grade, inspection items with their tolerances, base tangent length and dimension over pins with their deviations, and, while the pair window holds the sheet&apos;s gear, the mating gear&apos;s number of teeth and the centre distance). Type the accuracy grade, the face width b (which the helix tolerances need) and the addendum coefficient there, and choose the hand and the inspection items; the table follows every calculation. “Export DXF…” and “Export SVG…” save it at drawing size (mm, 3.5 mm lettering), to be placed beside the title block.</translation>
    </message>
    <message>
        <source>&lt;b&gt;帮助&lt;/b&gt;：声明窗口。</source>
        <translation>&lt;b&gt;Help&lt;/b&gt;: the notice window.</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>计算；在量棒直径、跨齿数框中按“√”重算</source>
        <translation>Go; in the pin diameter or the span box, “√”, the recalculation</translation>
    </message>
    <message>
        <source>到下一个框</source>
        <translation>to the next box</translation>
    </message>
    <message>
        <source>复制表格（文字和 HTML 表格，可贴入电子表格）</source>
        <translation>Copy table (as text and as an HTML table, for pasting into a spreadsheet)</translation>
    </message>
    <message>
        <source>打印测量记录</source>
        <translation>Print measurement record</translation>
    </message>
    <message>
        <source>本说明</source>
        <translation>this page</translation>
    </message>
    <message>
        <source>右键</source>
        <translation>Right click</translation>
    </message>
    <message>
        <source>菜单：复制表格、打印测量记录、保存测量记录为 PDF、使用说明，以及语言 / Language</source>
        <translation>the menu: Copy table, Print measurement record, Save measurement record as PDF, How to use, and Language</translation>
    </message>
    <message>
        <source>测量记录</source>
        <translation>The measurement record</translation>
    </message>
    <message>
        <source>测量记录含计算方式、所用输入、结果及其偏差和极限、测量校核及示意图，每页有页码。“保存测量记录为 PDF…”建议存到“文档”文件夹（没有时为主目录），文件名含齿轮、齿数、模数、变位系数和螺旋角，如 外齿轮_z20_m2_x0.25_β15.pdf；“打印测量记录…”送往所选的打印机，没有打印机时打印到同名文件。</source>
        <translation>The measurement record holds how the sheet was calculated, the inputs it used, the results with their deviations and limits, the measurement checks and their drawing, with a number on every page. “Save measurement record as PDF…” proposes the Documents folder (the home folder where there is none) and a file name of the gear, the number of teeth, the module, the profile shift and the helix angle, such as external-gear_z20_m2_x0.25_β15.pdf; “Print measurement record…” sends it to the printer chosen, or, without a printer, to a file of that name.</translation>
    </message>
    <message>
        <source>齿轮副窗口开着、其中有本表的齿轮时，复制的表格在后面附上齿轮副的表格，测量记录在后面另起一页附上齿轮副，页码连续。表中的框在上次计算后改动过，或齿轮副中该齿轮的数据与本表不同时，注明已过时或哪些数据不同，不给结论，不画示意图。</source>
        <translation>While the pair window is open with the sheet&apos;s gear in it, the copied table ends with the pair&apos;s table, and the record with the pair on a page of its own, numbered on. Where a box of the sheet changed after the last calculation, or the pair&apos;s data of the gear differ from the sheet&apos;s, they say that it is out of date or which data differ, and give no verdict and no drawing.</translation>
    </message>
    <message>
        <source>参数表窗口开着时，复制的表格和测量记录在最后附上参数表，记录中还按图样尺寸画出该表。</source>
        <translation>While the data table is open, the copied table and the record end with it, and the record also draws it at drawing size.</translation>
    </message>
    <message>
        <source>程序不自动保存数据，只记住所选的语言：窗口关闭后，其中的内容不再保留。</source>
        <translation>The program saves no data of its own accord and keeps only the language chosen: once a window is closed, what it held is gone.</translation>
    </message>
    <message>
        <source>&lt;b&gt;齿厚偏差建议&lt;/b&gt;（齿轮副窗口下部；屏幕较矮时为其第二个标签页）：填两齿轮的精度等级，按最小侧隙 jbn,min（可改）建议齿厚上、下偏差和齿厚公差 Tsn（内齿圈为齿槽宽），并给出所得的最大、最小法向侧隙。“采用建议”把偏差按已知弧齿厚（内齿轮按已知齿槽宽）填入齿轮所在的表并计算，公法线和跨棒距的偏差由表自己算出。</source>
        <translation>&lt;b&gt;Tooth thickness deviations proposed&lt;/b&gt; (in the lower part of the pair window; on a short screen, its second tab): type both gears&apos; accuracy grades; from the least backlash jbn,min (which may be changed) it proposes the upper and lower tooth thickness deviations and the thickness tolerance Tsn (for an internal gear, of the space width), with the largest and least normal backlash they give. “Adopt” types the deviations into the gear&apos;s sheet as a known arc tooth thickness (on the internal sheet, a known space width) and calculates it, so that the sheet works out the deviations of the base tangent length and the dimension over pins itself.</translation>
    </message>
</context>
<context>
    <name>gear::ui::LauncherWindow</name>
    <message>
        <source>齿轮计算（KRV）</source>
        <translation>Gear calculation (KRV)</translation>
    </message>
</context>
<context>
    <name>gear::ui::MeasurementView</name>
    <message>
        <source>全齿轮（端面，按比例）</source>
        <translation>Whole gear (to scale)</translation>
    </message>
    <message>
        <source>量棒处放大</source>
        <translation>At the pins, enlarged</translation>
    </message>
</context>
<context>
    <name>gear::ui::NoticeWindow</name>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>声 明</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>本软件纯属虚构,如有雷同存属巧合, </source>
        <translation>A fiction: likeness is coincidence.</translation>
    </message>
    <message>
        <source>本软件现为测试阶段,一切后果自负</source>
        <translation>In testing: use at your own risk.</translation>
    </message>
    <message>
        <source>齿轮计算项目组</source>
        <translation>Gear team</translation>
    </message>
    <message>
        <source>作者留</source>
        <translation>The author</translation>
    </message>
    <message>
        <source>使用说明…</source>
        <translation>How to use…</translation>
    </message>
</context>
<context>
    <name>gear::ui::PairLink</name>
    <message>
        <source>齿轮副：两齿轮啮合的中心距、重合度、干涉与侧隙</source>
        <translation>Gear pair: centre distance, contact ratio, interference and backlash of two gears in mesh</translation>
    </message>
</context>
<context>
    <name>gear::ui::PairProposal</name>
    <message>
        <source>齿厚偏差建议（按精度等级和最小侧隙 jbn,min）</source>
        <translation>Thickness deviations by grade and jbn,min</translation>
    </message>
    <message>
        <source>精度等级(&amp;G)</source>
        <translation>&amp;Grade</translation>
    </message>
    <message>
        <source>如 7</source>
        <translation>e.g. 7</translation>
    </message>
    <message>
        <source>齿轮%1的精度等级，0 至 12 的整数（GB/T 10095.1-2008）：齿厚公差 Tsn 由它算出</source>
        <translation>Gear %1&apos;s accuracy grade, a whole number 0 to 12 (GB/T 10095.1-2008): the thickness tolerance Tsn follows from it</translation>
    </message>
    <message>
        <source>最小法向侧隙 jbn,min，mm；空着时按 (2/3)(0.06 + 0.0005·|a| + 0.03·mn)（钢制齿轮、钢或铸铁箱体）</source>
        <translation>Least normal backlash jbn,min, mm; empty: (2/3)(0.06 + 0.0005·|a| + 0.03·mn) (steel gears, steel or cast iron housing)</translation>
    </message>
    <message>
        <source>jbn,min，mm(&amp;B)</source>
        <translation>jbn,min (&amp;B)</translation>
    </message>
    <message>
        <source>建议所得 jn min</source>
        <translation>→ jn min</translation>
    </message>
    <message>
        <source>建议所得 jn max</source>
        <translation>→ jn max</translation>
    </message>
    <message>
        <source>采用建议(&amp;J)</source>
        <translation>&amp;Adopt</translation>
    </message>
    <message>
        <source>把建议的偏差填入齿轮所在的齿轮页（外齿轮按已知弧齿厚，内齿圈按已知齿槽宽）并计算；不是取自齿轮页的齿轮填入本窗口</source>
        <translation>Types the proposed deviations into each gear&apos;s sheet (the external gear by known thickness, the ring by known space width) and calculates; a gear not taken from a sheet gets them in this window</translation>
    </message>
    <message>
        <source>齿轮1</source>
        <translation>Gear 1</translation>
    </message>
    <message>
        <source>齿轮2（齿槽宽）</source>
        <translation>Ring space</translation>
    </message>
    <message>
        <source>齿轮2</source>
        <translation>Gear 2</translation>
    </message>
    <message>
        <source>上偏差</source>
        <translation>Upper dev.</translation>
    </message>
    <message>
        <source>下偏差</source>
        <translation>Lower dev.</translation>
    </message>
    <message>
        <source>齿厚公差 Tsn</source>
        <translation>Tol. Tsn</translation>
    </message>
    <message>
        <source>jbn,min 须为不小于 0 的数：按公式</source>
        <translation>jbn,min must be a number not below 0: the formula&apos;s is used</translation>
    </message>
    <message>
        <source>齿轮%1的精度等级须为 %2 至 %3 的整数：未采用</source>
        <translation>Gear %1&apos;s grade must be a whole number %2 to %3: not used</translation>
    </message>
    <message>
        <source>无法建议：%1</source>
        <translation>No proposal: %1</translation>
    </message>
    <message>
        <source>无法建议：此齿轮副的最小侧隙算不出</source>
        <translation>No proposal: this pair&apos;s least backlash cannot be found</translation>
    </message>
    <message>
        <source>= %1（公式）</source>
        <translation>= %1 (formula)</translation>
    </message>
    <message>
        <source>齿轮%1：%2</source>
        <translation>Gear %1: %2</translation>
    </message>
    <message>
        <source>齿厚偏差建议</source>
        <translation>Proposed thickness deviations</translation>
    </message>
    <message>
        <source>精度等级 齿轮%1</source>
        <translation>Accuracy grade gear %1</translation>
    </message>
    <message>
        <source>最小法向侧隙 jbn,min（输入）</source>
        <translation>Least normal backlash jbn,min (typed)</translation>
    </message>
    <message>
        <source>最小法向侧隙 jbn,min（公式）</source>
        <translation>Least normal backlash jbn,min (formula)</translation>
    </message>
    <message>
        <source>齿槽宽</source>
        <translation>space width</translation>
    </message>
    <message>
        <source>齿厚</source>
        <translation>thickness</translation>
    </message>
    <message>
        <source>齿轮%1 %2上偏差</source>
        <translation>Gear %1 %2 upper deviation</translation>
    </message>
    <message>
        <source>齿轮%1 %2下偏差</source>
        <translation>Gear %1 %2 lower deviation</translation>
    </message>
    <message>
        <source>齿轮%1 %2公差 Tsn</source>
        <translation>Gear %1 %2 tolerance Tsn</translation>
    </message>
    <message>
        <source>建议所得最小法向侧隙 jn min</source>
        <translation>Least normal backlash given jn min</translation>
    </message>
    <message>
        <source>建议所得最大法向侧隙 jn max</source>
        <translation>Most normal backlash given jn max</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>gear::ui::PairView</name>
    <message>
        <source>理论啮合线 T1T2（切于基圆）</source>
        <translation>Line of action T1T2 (tangent to the base circles)</translation>
    </message>
    <message>
        <source>实际啮合线 AE（A 啮入，E 啮出）</source>
        <translation>Path of contact AE (A start, E end)</translation>
    </message>
    <message>
        <source>C 节点，O1、O2 轮心（直径 mm）</source>
        <translation>C pitch point, O1, O2 centres (diameters mm)</translation>
    </message>
    <message>
        <source>齿轮副（端面，按比例）a = %1 mm</source>
        <translation>Gear pair (transverse, to scale) a = %1 mm</translation>
    </message>
    <message>
        <source>啮合区放大 ×%1</source>
        <translation>Mesh zone ×%1</translation>
    </message>
</context>
<context>
    <name>gear::ui::PairWindow</name>
    <message>
        <source>拒算</source>
        <translation>Refused</translation>
    </message>
    <message>
        <source>无法计算</source>
        <translation>Cannot compute</translation>
    </message>
    <message>
        <source>齿轮副</source>
        <translation>Gear pair</translation>
    </message>
    <message>
        <source>取另一页的齿轮(&amp;T)</source>
        <translation>&amp;Take mate</translation>
    </message>
    <message>
        <source>配对齿轮取自另一张已打开的齿轮页</source>
        <translation>Take the mating gear from the other open gear sheet</translation>
    </message>
    <message>
        <source>外啮合</source>
        <translation>External</translation>
    </message>
    <message>
        <source>内啮合（外齿轮在内齿圈中）</source>
        <translation>Internal (pinion in a ring)</translation>
    </message>
    <message>
        <source>已知 x1、x2</source>
        <translation>Given x1, x2</translation>
    </message>
    <message>
        <source>已知 a 和 x1</source>
        <translation>Given a and x1</translation>
    </message>
    <message>
        <source>已知 a，按等滑动率分配 x1、x2</source>
        <translation>Given a, x1 and x2 split by equal sliding</translation>
    </message>
    <message>
        <source>法向模数 mn</source>
        <translation>Normal module mn</translation>
    </message>
    <message>
        <source>法向模数 mn，mm</source>
        <translation>Normal module mn, mm</translation>
    </message>
    <message>
        <source>法向压力角 αn</source>
        <translation>Normal pr. angle αn</translation>
    </message>
    <message>
        <source>法向压力角 αn，°</source>
        <translation>Normal pressure angle αn, °</translation>
    </message>
    <message>
        <source>螺旋角 β</source>
        <translation>Helix angle β</translation>
    </message>
    <message>
        <source>螺旋角 β，°；两齿轮旋向相反；内啮合只算直齿</source>
        <translation>Helix angle β, °; the two gears of opposite hand; an internal pair is spur only</translation>
    </message>
    <message>
        <source>齿宽 b</source>
        <translation>Face width b</translation>
    </message>
    <message>
        <source>不算 εβ</source>
        <translation>no εβ</translation>
    </message>
    <message>
        <source>齿宽 b，mm；斜齿轮的纵向重合度 εβ 由它算出</source>
        <translation>Face width b, mm; a helical pair&apos;s overlap ratio εβ follows from it</translation>
    </message>
    <message>
        <source>齿根高系数 h*fP</source>
        <translation>Dedendum coeff. h*fP</translation>
    </message>
    <message>
        <source>基本齿条齿根高系数 h*fP；空着时取 %1</source>
        <translation>Basic rack dedendum coefficient h*fP; empty: %1</translation>
    </message>
    <message>
        <source>圆角系数 ρ*fP</source>
        <translation>Tip radius coeff. ρ*fP</translation>
    </message>
    <message>
        <source>基本齿条齿根圆角半径系数 ρ*fP；空着时取 %1</source>
        <translation>Basic rack root radius coefficient ρ*fP; empty: %1</translation>
    </message>
    <message>
        <source>中心距 a</source>
        <translation>Centre distance a</translation>
    </message>
    <message>
        <source>中心距 a，mm</source>
        <translation>Centre distance a, mm</translation>
    </message>
    <message>
        <source>中心距上偏差</source>
        <translation>a upper allowance</translation>
    </message>
    <message>
        <source>中心距上偏差，mm</source>
        <translation>Centre distance upper allowance, mm</translation>
    </message>
    <message>
        <source>中心距下偏差</source>
        <translation>a lower allowance</translation>
    </message>
    <message>
        <source>中心距下偏差，mm</source>
        <translation>Centre distance lower allowance, mm</translation>
    </message>
    <message>
        <source>0（直齿）</source>
        <translation>0 (spur)</translation>
    </message>
    <message>
        <source>%1（默认）</source>
        <translation>%1 (def.)</translation>
    </message>
    <message>
        <source>mn，mm</source>
        <translation>mn, mm</translation>
    </message>
    <message>
        <source>αn，°</source>
        <translation>αn, °</translation>
    </message>
    <message>
        <source>β，°</source>
        <translation>β, °</translation>
    </message>
    <message>
        <source>齿宽 b，mm</source>
        <translation>b, mm</translation>
    </message>
    <message>
        <source>ρ*fP</source>
        <translation>ρ*fP</translation>
    </message>
    <message>
        <source>a，mm</source>
        <translation>a, mm</translation>
    </message>
    <message>
        <source>a 上偏差</source>
        <translation>a upper</translation>
    </message>
    <message>
        <source>a 下偏差</source>
        <translation>a lower</translation>
    </message>
    <message>
        <source>齿数 z%1</source>
        <translation>Teeth z%1</translation>
    </message>
    <message>
        <source>变位系数 x%1</source>
        <translation>Shift x%1</translation>
    </message>
    <message>
        <source>齿厚上偏差 %1</source>
        <translation>Thick. upper dev. %1</translation>
    </message>
    <message>
        <source>法向弧齿厚上偏差，mm（内齿圈：齿槽宽上偏差）</source>
        <translation>Normal arc tooth thickness upper deviation, mm (the ring: space width upper deviation)</translation>
    </message>
    <message>
        <source>齿厚下偏差 %1</source>
        <translation>Thick. lower dev. %1</translation>
    </message>
    <message>
        <source>法向弧齿厚下偏差，mm（内齿圈：齿槽宽下偏差）</source>
        <translation>Normal arc tooth thickness lower deviation, mm (the ring: space width lower deviation)</translation>
    </message>
    <message>
        <source>齿顶圆直径 da%1</source>
        <translation>Tip dia. da%1</translation>
    </message>
    <message>
        <source>按标准</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>齿顶圆直径 da，mm；空着时保持标准顶隙</source>
        <translation>Tip diameter da, mm; empty: the standard tip clearance kept</translation>
    </message>
    <message>
        <source>齿根圆直径 df%1</source>
        <translation>Root dia. df%1</translation>
    </message>
    <message>
        <source>按 h*fP</source>
        <translation>by h*fP</translation>
    </message>
    <message>
        <source>齿根圆直径 df，mm；空着时按 h*fP</source>
        <translation>Root diameter df, mm; empty: by h*fP</translation>
    </message>
    <message>
        <source>齿根形成圆直径 dFf%1</source>
        <translation>Root form dia. dFf%1</translation>
    </message>
    <message>
        <source>按基本齿条</source>
        <translation>by rack</translation>
    </message>
    <message>
        <source>齿根形成圆直径 dFf，mm：渐开线的起点；空着时由基本齿条算出（内齿圈取 df）</source>
        <translation>Root form diameter dFf, mm: where the involute begins; empty: from the basic rack (the ring: df)</translation>
    </message>
    <message>
        <source>齿数 z</source>
        <translation>Teeth z</translation>
    </message>
    <message>
        <source>变位系数 x</source>
        <translation>Shift x</translation>
    </message>
    <message>
        <source>齿顶圆直径 da，mm</source>
        <translation>Tip dia. da, mm</translation>
    </message>
    <message>
        <source>齿根圆直径 df，mm</source>
        <translation>Root dia. df, mm</translation>
    </message>
    <message>
        <source>齿根形成圆直径 dFf，mm</source>
        <translation>Root form dia. dFf, mm</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>结论</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>建议</source>
        <translation>Advice</translation>
    </message>
    <message>
        <source>齿轮副 — 内啮合</source>
        <translation>Gear pair — internal</translation>
    </message>
    <message>
        <source>齿轮副 — 外啮合</source>
        <translation>Gear pair — external</translation>
    </message>
    <message>
        <source>齿轮1</source>
        <translation>Gear 1</translation>
    </message>
    <message>
        <source>齿轮2（内齿圈）</source>
        <translation>Gear 2 (ring)</translation>
    </message>
    <message>
        <source>齿轮2</source>
        <translation>Gear 2</translation>
    </message>
    <message>
        <source>齿厚/内齿圈齿槽宽 上偏差，mm</source>
        <translation>Thick./space upper dev., mm</translation>
    </message>
    <message>
        <source>齿厚上偏差，mm</source>
        <translation>Thickness upper dev., mm</translation>
    </message>
    <message>
        <source>齿厚/内齿圈齿槽宽 下偏差，mm</source>
        <translation>Thick./space lower dev., mm</translation>
    </message>
    <message>
        <source>齿厚下偏差，mm</source>
        <translation>Thickness lower dev., mm</translation>
    </message>
    <message>
        <source>无法计算：%1</source>
        <translation>Cannot compute: %1</translation>
    </message>
    <message>
        <source>未能计算齿轮副，无图</source>
        <translation>The pair could not be computed: no drawing</translation>
    </message>
    <message>
        <source>（该页已关闭）</source>
        <translation>(that sheet is closed)</translation>
    </message>
    <message>
        <source>齿轮2（内齿圈）取自：%1</source>
        <translation>Gear 2 (ring) from: %1</translation>
    </message>
    <message>
        <source>齿轮1取自：%1</source>
        <translation>Gear 1 from: %1</translation>
    </message>
    <message>
        <source>；配对齿轮取自：%1</source>
        <translation>; the mate from: %1</translation>
    </message>
    <message>
        <source>（两页的模数或压力角不同：按内齿圈页）</source>
        <translation> (the sheets&apos; modules or pressure angles differ: the ring&apos;s sheet is used)</translation>
    </message>
    <message>
        <source>（两页的模数或压力角不同：按齿轮1页）</source>
        <translation> (the sheets&apos; modules or pressure angles differ: gear 1&apos;s sheet is used)</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>已知</source>
        <translation>Given</translation>
    </message>
    <message>
        <source>打印齿轮副记录</source>
        <translation>Print the gear pair record</translation>
    </message>
    <message>
        <source>保存齿轮副记录为 PDF</source>
        <translation>Save the gear pair record as PDF</translation>
    </message>
    <message>
        <source>复制表格</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>打印齿轮副记录…</source>
        <translation>Print the gear pair record…</translation>
    </message>
    <message>
        <source>保存齿轮副记录为 PDF…</source>
        <translation>Save the gear pair record as PDF…</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>How to use</translation>
    </message>
    <message>
        <source>啮合示意</source>
        <translation>Mesh drawing</translation>
    </message>
</context>
<context>
    <name>gear::ui::RecordPages</name>
    <message>
        <source>日期 %1</source>
        <translation>Date %1</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>gear::ui::SheetRecord</name>
    <message>
        <source>输入</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>%1（计算时为 %2）</source>
        <translation>%1 (%2 when calculated)</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>名义值</source>
        <translation>Nominal</translation>
    </message>
    <message>
        <source>上偏差</source>
        <translation>Upper deviation</translation>
    </message>
    <message>
        <source>下偏差</source>
        <translation>Lower deviation</translation>
    </message>
    <message>
        <source>上极限</source>
        <translation>Upper limit</translation>
    </message>
    <message>
        <source>下极限</source>
        <translation>Lower limit</translation>
    </message>
    <message>
        <source>测量校核</source>
        <translation>Measurement checks</translation>
    </message>
    <message>
        <source>结论</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>建议</source>
        <translation>Advice</translation>
    </message>
    <message>
        <source>%1 测量记录</source>
        <translation>%1: measurement record</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>尚未计算。</source>
        <translation>Not calculated yet.</translation>
    </message>
    <message>
        <source>随后：%1</source>
        <translation>Then: %1</translation>
    </message>
    <message>
        <source>* 其输入在计算后已改动，须重新计算。</source>
        <translation>* Its inputs have changed since the calculation: calculate again.</translation>
    </message>
    <message>
        <source>测量示意：%1</source>
        <translation>Measurement drawing: %1</translation>
    </message>
    <message>
        <source>测量示意</source>
        <translation>Measurement drawing</translation>
    </message>
</context>
<context>
    <name>gear::ui::SheetTableCopy</name>
    <message>
        <source>输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>%1已过时：%2 在上次计算后已改动。按 计算（或 √）重新计算后才有结论；下列数值属于上次计算的齿轮。</source>
        <translation>%1 out of date: %2 changed after the last calculation. Press Go (or √) to calculate again for a verdict; the values below belong to the gear of the last calculation.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>校核</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>上次运行出错（%1）：已显示“数据有误”提示；出错的步骤没有写入结果，框中可能仍是以前的数值。</source>
        <translation>The last run failed (%1): the error box was shown; the failed step wrote no result, so the boxes may still hold earlier values.</translation>
    </message>
    <message>
        <source>未判定</source>
        <translation>Not judged</translation>
    </message>
    <message>
        <source>区</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>结论</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>建议</source>
        <translation>Advice</translation>
    </message>
</context>
<context>
    <name>gear::ui::SheetWindow</name>
    <message>
        <source>已知变位系数时计算不读此框：变位系数不带公差，算出的偏差均为 0。
齿厚的上、下偏差请选「已知弧齿厚」，随弧齿厚填在此处。</source>
        <translation>With a known profile shift the calculation does not read this box: x carries no tolerance, so every deviation it gives is 0.
For the tooth thickness deviations choose “Known s” and type them here with the thickness.</translation>
    </message>
    <message>
        <source>参数表：图样上的齿轮参数表，含精度等级、检验项目和公差，可导出 DXF、SVG</source>
        <translation>Data table: the gear&apos;s table for its drawing, with the accuracy grade, the inspection items and their tolerances; exports DXF and SVG</translation>
    </message>
    <message>
        <source>齿轮副窗口开着、其中有本页的齿轮时，表中列出配对齿轮齿数和中心距</source>
        <translation>While the pair window is open with this sheet&apos;s gear in it, the table lists the mating gear&apos;s number of teeth and the centre distance</translation>
    </message>
    <message>
        <source>齿轮副中的齿轮与本页现在的齿轮不符：不列配对齿轮齿数和中心距</source>
        <translation>The gear in the pair differs from this sheet&apos;s gear as it stands: no mating gear teeth or centre distance listed</translation>
    </message>
    <message>
        <source>齿轮副未算出中心距：不列配对齿轮齿数和中心距</source>
        <translation>The pair has no centre distance: no mating gear teeth or centre distance listed</translation>
    </message>
    <message>
        <source>配对齿轮齿数和中心距取自%1</source>
        <translation>Mating gear teeth and centre distance from %1</translation>
    </message>
    <message>
        <source>本页尚未计算：表中为各框现在的内容</source>
        <translation>This sheet has not been calculated yet: the table holds the boxes as they stand</translation>
    </message>
    <message>
        <source>参数表</source>
        <translation>Data table</translation>
    </message>
    <message>
        <source>%1 !</source>
        <translation>%1!</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>测量校核</source>
        <translation>Measurement checks</translation>
    </message>
    <message>
        <source>复制表格</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>打印测量记录…</source>
        <translation>Print measurement record…</translation>
    </message>
    <message>
        <source>保存测量记录为 PDF…</source>
        <translation>Save measurement record as PDF…</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>How to use</translation>
    </message>
    <message>
        <source>打印测量记录</source>
        <translation>Print measurement record</translation>
    </message>
    <message>
        <source>保存测量记录为 PDF</source>
        <translation>Save measurement record as PDF</translation>
    </message>
</context>
<context>
    <name>pair</name>
    <message>
        <source>齿轮副数据不全，无法作图</source>
        <translation>The pair&apos;s data are incomplete: no drawing</translation>
    </message>
    <message>
        <source>齿数不在可作图的范围内</source>
        <translation>Number of teeth outside the range that can be drawn</translation>
    </message>
    <message>
        <source>齿轮1的齿形无法作图</source>
        <translation>Gear 1&apos;s tooth form cannot be drawn</translation>
    </message>
    <message>
        <source>齿轮2的齿形无法作图</source>
        <translation>Gear 2&apos;s tooth form cannot be drawn</translation>
    </message>
    <message>
        <source>端面模数 mt</source>
        <translation>Transv. module mt</translation>
    </message>
    <message>
        <source>端面压力角 αt</source>
        <translation>Transv. pr. angle αt</translation>
    </message>
    <message>
        <source>基圆螺旋角 βb</source>
        <translation>Base helix angle βb</translation>
    </message>
    <message>
        <source>分度圆直径 d1</source>
        <translation>Reference dia. d1</translation>
    </message>
    <message>
        <source>分度圆直径 d2</source>
        <translation>Reference dia. d2</translation>
    </message>
    <message>
        <source>基圆直径 db1</source>
        <translation>Base dia. db1</translation>
    </message>
    <message>
        <source>基圆直径 db2</source>
        <translation>Base dia. db2</translation>
    </message>
    <message>
        <source>齿数比 u</source>
        <translation>Gear ratio u</translation>
    </message>
    <message>
        <source>标准中心距 a0</source>
        <translation>Ref. centre dist. a0</translation>
    </message>
    <message>
        <source>中心距 a</source>
        <translation>Centre distance a</translation>
    </message>
    <message>
        <source>啮合角 αwt</source>
        <translation>Working pr. angle αwt</translation>
    </message>
    <message>
        <source>变位系数 x1</source>
        <translation>Shift x1</translation>
    </message>
    <message>
        <source>变位系数 x2</source>
        <translation>Shift x2</translation>
    </message>
    <message>
        <source>中心距变动系数 y</source>
        <translation>Centre dist. modif. y</translation>
    </message>
    <message>
        <source>齿顶高降低系数 k</source>
        <translation>Tip shortening k</translation>
    </message>
    <message>
        <source>节圆直径 dw1</source>
        <translation>Pitch dia. dw1</translation>
    </message>
    <message>
        <source>节圆直径 dw2</source>
        <translation>Pitch dia. dw2</translation>
    </message>
    <message>
        <source>齿顶圆直径 da1</source>
        <translation>Tip dia. da1</translation>
    </message>
    <message>
        <source>齿顶圆直径 da2</source>
        <translation>Tip dia. da2</translation>
    </message>
    <message>
        <source>齿根圆直径 df1</source>
        <translation>Root dia. df1</translation>
    </message>
    <message>
        <source>齿根圆直径 df2</source>
        <translation>Root dia. df2</translation>
    </message>
    <message>
        <source>齿根形成圆直径 dFf1</source>
        <translation>Root form dia. dFf1</translation>
    </message>
    <message>
        <source>齿根形成圆直径 dFf2</source>
        <translation>Root form dia. dFf2</translation>
    </message>
    <message>
        <source>不根切最小变位系数 xmin1</source>
        <translation>Undercut limit xmin1</translation>
    </message>
    <message>
        <source>齿轮1根切</source>
        <translation>Gear 1 undercut</translation>
    </message>
    <message>
        <source>不根切最小变位系数 xmin2</source>
        <translation>Undercut limit xmin2</translation>
    </message>
    <message>
        <source>齿轮2根切</source>
        <translation>Gear 2 undercut</translation>
    </message>
    <message>
        <source>齿顶厚 san1</source>
        <translation>Tip thickness san1</translation>
    </message>
    <message>
        <source>齿轮1齿顶</source>
        <translation>Gear 1 tip</translation>
    </message>
    <message>
        <source>齿顶厚 san2</source>
        <translation>Tip thickness san2</translation>
    </message>
    <message>
        <source>齿轮2齿顶</source>
        <translation>Gear 2 tip</translation>
    </message>
    <message>
        <source>顶隙 c1</source>
        <translation>Tip clearance c1</translation>
    </message>
    <message>
        <source>顶隙 c2</source>
        <translation>Tip clearance c2</translation>
    </message>
    <message>
        <source>啮合线长度 gα</source>
        <translation>Length of action gα</translation>
    </message>
    <message>
        <source>端面重合度 εα</source>
        <translation>Contact ratio εα</translation>
    </message>
    <message>
        <source>纵向重合度 εβ</source>
        <translation>Overlap ratio εβ</translation>
    </message>
    <message>
        <source>总重合度 εγ</source>
        <translation>Total contact ratio εγ</translation>
    </message>
    <message>
        <source>连续传动</source>
        <translation>Continuous contact</translation>
    </message>
    <message>
        <source>有效齿廓起始圆直径 dNf1</source>
        <translation>Active start dia. dNf1</translation>
    </message>
    <message>
        <source>有效齿廓起始圆直径 dNf2</source>
        <translation>Active start dia. dNf2</translation>
    </message>
    <message>
        <source>齿轮1齿根干涉</source>
        <translation>Gear 1 root interf.</translation>
    </message>
    <message>
        <source>齿轮2齿根干涉</source>
        <translation>Gear 2 root interf.</translation>
    </message>
    <message>
        <source>齿顶干涉系数 Gs</source>
        <translation>Tip interference Gs</translation>
    </message>
    <message>
        <source>内啮合齿顶干涉</source>
        <translation>Tip interf. (internal)</translation>
    </message>
    <message>
        <source>齿根滑动率 ζ1</source>
        <translation>Specific sliding ζ1</translation>
    </message>
    <message>
        <source>齿根滑动率 ζ2</source>
        <translation>Specific sliding ζ2</translation>
    </message>
    <message>
        <source>最大圆周侧隙 jwt max</source>
        <translation>Circ. backlash jwt max</translation>
    </message>
    <message>
        <source>最小圆周侧隙 jwt min</source>
        <translation>Circ. backlash jwt min</translation>
    </message>
    <message>
        <source>最大法向侧隙 jn max</source>
        <translation>Normal backlash jn max</translation>
    </message>
    <message>
        <source>最小法向侧隙 jn min</source>
        <translation>Normal backlash jn min</translation>
    </message>
    <message>
        <source>侧隙</source>
        <translation>Backlash</translation>
    </message>
    <message>
        <source>双啮中心距 max</source>
        <translation>Tight-mesh a max</translation>
    </message>
    <message>
        <source>双啮中心距 min</source>
        <translation>Tight-mesh a min</translation>
    </message>
    <message>
        <source>双啮顶隙</source>
        <translation>Tight-mesh clearance</translation>
    </message>
    <message>
        <source>合格</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>干涉</source>
        <translation>Interference</translation>
    </message>
    <message>
        <source>重合度小于1</source>
        <translation>Ratio below 1</translation>
    </message>
    <message>
        <source>增大齿顶高或齿宽，或减小啮合角</source>
        <translation>Increase the addendum or the face width, or reduce the working pressure angle</translation>
    </message>
    <message>
        <source>无侧隙</source>
        <translation>No backlash</translation>
    </message>
    <message>
        <source>齿顶触及对方齿根</source>
        <translation>Tip touches root</translation>
    </message>
    <message>
        <source>根切</source>
        <translation>Undercut</translation>
    </message>
    <message>
        <source>齿顶偏薄</source>
        <translation>Thin tip</translation>
    </message>
    <message>
        <source>齿顶变尖</source>
        <translation>Pointed tip</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>输入不足，无法判断</source>
        <translation>Not enough input to judge</translation>
    </message>
    <message>
        <source>减小齿轮1齿顶圆或齿轮2齿根圆直径</source>
        <translation>Reduce gear 1&apos;s tip diameter or gear 2&apos;s root diameter</translation>
    </message>
    <message>
        <source>减小齿轮1齿顶圆，或增大内齿圈齿根圆直径</source>
        <translation>Reduce gear 1&apos;s tip diameter, or increase the ring&apos;s root diameter</translation>
    </message>
    <message>
        <source>减小齿轮2齿顶圆或齿轮1齿根圆直径</source>
        <translation>Reduce gear 2&apos;s tip diameter or gear 1&apos;s root diameter</translation>
    </message>
    <message>
        <source>增大内齿圈齿顶圆，或减小齿轮1齿根圆直径</source>
        <translation>Increase the ring&apos;s tip diameter, or reduce gear 1&apos;s root diameter</translation>
    </message>
    <message>
        <source>增大齿轮1的变位系数，至少到 xmin1</source>
        <translation>Increase gear 1&apos;s shift to at least xmin1</translation>
    </message>
    <message>
        <source>增大齿轮2的变位系数，至少到 xmin2</source>
        <translation>Increase gear 2&apos;s shift to at least xmin2</translation>
    </message>
    <message>
        <source>减小齿轮1的齿顶圆直径或变位系数</source>
        <translation>Reduce gear 1&apos;s tip diameter or shift</translation>
    </message>
    <message>
        <source>齿顶圆在基圆以内：增大齿轮1的齿顶圆直径</source>
        <translation>Tip circle inside the base circle: increase gear 1&apos;s tip diameter</translation>
    </message>
    <message>
        <source>减小齿轮2的齿顶圆直径或变位系数</source>
        <translation>Reduce gear 2&apos;s tip diameter or shift</translation>
    </message>
    <message>
        <source>增大内齿圈的齿顶圆直径，或减小其变位系数</source>
        <translation>Increase the ring&apos;s tip diameter, or reduce its shift</translation>
    </message>
    <message>
        <source>齿顶圆在基圆以内：增大齿轮2的齿顶圆直径</source>
        <translation>Tip circle inside the base circle: increase gear 2&apos;s tip diameter</translation>
    </message>
    <message>
        <source>齿顶圆在基圆以内：增大内齿圈的齿顶圆直径</source>
        <translation>Tip circle inside the base circle: increase the ring&apos;s tip diameter</translation>
    </message>
    <message>
        <source>增大齿顶高，或减小啮合角</source>
        <translation>Increase the addendum, or reduce the working pressure angle</translation>
    </message>
    <message>
        <source>εα 小于 1：给出齿宽，按 εγ 判断</source>
        <translation>εα below 1: give the face width to judge by εγ</translation>
    </message>
    <message>
        <source>增大齿轮1的变位系数，或减小齿轮2的齿顶圆直径</source>
        <translation>Increase gear 1&apos;s shift, or reduce gear 2&apos;s tip diameter</translation>
    </message>
    <message>
        <source>增大内齿圈的齿顶圆直径，或增大齿轮1的变位系数</source>
        <translation>Increase the ring&apos;s tip diameter, or gear 1&apos;s shift</translation>
    </message>
    <message>
        <source>增大齿轮2的变位系数，或减小齿轮1的齿顶圆直径</source>
        <translation>Increase gear 2&apos;s shift, or reduce gear 1&apos;s tip diameter</translation>
    </message>
    <message>
        <source>减小齿轮1的齿顶圆直径，或增大内齿圈的变位系数</source>
        <translation>Reduce gear 1&apos;s tip diameter, or increase the ring&apos;s shift</translation>
    </message>
    <message>
        <source>增大齿数差，或增大内齿圈的齿顶圆直径</source>
        <translation>Increase the difference in teeth, or the ring&apos;s tip diameter</translation>
    </message>
    <message>
        <source>齿顶圆在基圆以内，齿顶不是渐开线</source>
        <translation>Tip circle inside the base circle: the tip is not involute</translation>
    </message>
    <message>
        <source>减小齿厚上偏差，或增大中心距</source>
        <translation>Lower the thickness upper deviation, or increase the centre distance</translation>
    </message>
    <message>
        <source>增大内齿圈齿槽宽下偏差，或减小中心距</source>
        <translation>Raise the ring&apos;s space width lower deviation, or reduce the centre distance</translation>
    </message>
    <message>
        <source>双面啮合检查仪达不到此中心距：减小齿顶圆直径</source>
        <translation>A double-flank tester cannot reach this centre distance: reduce the tip diameters</translation>
    </message>
    <message>
        <source>双面啮合检查仪达不到此中心距：减小da1或增大da2</source>
        <translation>A double-flank tester cannot reach this centre distance: reduce da1 or increase da2</translation>
    </message>
    <message>
        <source>合格（εα ≥ 1）</source>
        <translation>OK (εα ≥ 1)</translation>
    </message>
    <message>
        <source>未给齿宽：εα ≥ 1 已保证连续传动</source>
        <translation>No face width: εα ≥ 1 already ensures continuous contact</translation>
    </message>
    <message>
        <source>{gear}{box}不是数字</source>
        <translation>Not a number: {gear}{box}</translation>
    </message>
    <message>
        <source>{gear}{box}超出双精度数的范围</source>
        <translation>Beyond the range of a double: {gear}{box}</translation>
    </message>
    <message>
        <source>未给出{gear}{box}</source>
        <translation>Not given: {gear}{box}</translation>
    </message>
    <message>
        <source>法向模数须大于 0</source>
        <translation>The normal module must be greater than 0</translation>
    </message>
    <message>
        <source>法向压力角须在 0 与 90° 之间</source>
        <translation>The normal pressure angle must lie between 0 and 90°</translation>
    </message>
    <message>
        <source>螺旋角须在 -90 与 90° 之间</source>
        <translation>The helix angle must lie between -90 and 90°</translation>
    </message>
    <message>
        <source>内啮合齿轮副只算直齿：螺旋角请填 0</source>
        <translation>An internal pair is computed as spur only: give the helix angle as 0</translation>
    </message>
    <message>
        <source>齿宽须大于 0</source>
        <translation>The face width must be greater than 0</translation>
    </message>
    <message>
        <source>齿数 z1 和 z2 须大于 0</source>
        <translation>The numbers of teeth z1 and z2 must be greater than 0</translation>
    </message>
    <message>
        <source>内齿圈（齿轮2）的齿数须多于小齿轮</source>
        <translation>The ring (gear 2) must have more teeth than the pinion</translation>
    </message>
    <message>
        <source>刀具的齿根高系数和圆角系数不能为负</source>
        <translation>The tool&apos;s dedendum and tip radius coefficients cannot be negative</translation>
    </message>
    <message>
        <source>输入的直径须大于 0</source>
        <translation>A typed diameter must be greater than 0</translation>
    </message>
    <message>
        <source>中心距须大于 0</source>
        <translation>The centre distance must be greater than 0</translation>
    </message>
    <message>
        <source>x1、x2 和中心距不能同时给出：请给 x1 和 x2，或给中心距和 x1</source>
        <translation>x1, x2 and the centre distance cannot all be given: give x1 and x2, or the centre distance and x1</translation>
    </message>
    <message>
        <source>按等滑动率分配会求出两个变位系数：x1、x2 请都不填</source>
        <translation>The split by equal specific sliding finds both shifts: leave x1 and x2 empty</translation>
    </message>
    <message>
        <source>按等滑动率分配需要中心距</source>
        <translation>The split by equal specific sliding needs the centre distance</translation>
    </message>
    <message>
        <source>已知中心距时还需要 x1，或按等滑动率分配</source>
        <translation>With the centre distance known, x1 is needed too, or the split by equal sliding</translation>
    </message>
    <message>
        <source>请给出 x1 和 x2，或给出中心距</source>
        <translation>Give x1 and x2, or the centre distance</translation>
    </message>
    <message>
        <source>inv αwt = {1} 不大于 0：没有能使这对变位齿轮无侧隙啮合的中心距</source>
        <translation>inv αwt = {1} is not above 0: no centre distance lets these shifted gears mesh without backlash</translation>
    </message>
    <message>
        <source>变位系数过大，求不出啮合角</source>
        <translation>Shifts too large: no working pressure angle can be found</translation>
    </message>
    <message>
        <source>中心距 {1} mm 不大于两基圆所及的 {2} mm：可用的中心距须大于 {2} mm（标准中心距 a0 = {3} mm）</source>
        <translation>Centre distance {1} mm is not above the {2} mm the base circles reach: a usable centre distance is above {2} mm (reference centre distance a0 = {3} mm)</translation>
    </message>
    <message>
        <source>没有能使两齿根滑动率相等的变位系数分配</source>
        <translation>No split of the shifts makes the two roots&apos; specific sliding equal</translation>
    </message>
    <message>
        <source>{gear}{box}圆直径算得 {1}</source>
        <translation>Diameter of {gear}{box} circle comes out as {1}</translation>
    </message>
    <message>
        <source>法向模数</source>
        <translation>normal module</translation>
    </message>
    <message>
        <source>法向压力角</source>
        <translation>normal pressure angle</translation>
    </message>
    <message>
        <source>螺旋角</source>
        <translation>helix angle</translation>
    </message>
    <message>
        <source>齿宽</source>
        <translation>face width</translation>
    </message>
    <message>
        <source>中心距</source>
        <translation>centre distance</translation>
    </message>
    <message>
        <source>中心距上偏差</source>
        <translation>centre distance upper allowance</translation>
    </message>
    <message>
        <source>中心距下偏差</source>
        <translation>centre distance lower allowance</translation>
    </message>
    <message>
        <source>刀具齿根高系数 h*fP</source>
        <translation>tool dedendum coefficient h*fP</translation>
    </message>
    <message>
        <source>刀具圆角系数 ρ*fP</source>
        <translation>tool tip radius coefficient ρ*fP</translation>
    </message>
    <message>
        <source>齿数 z</source>
        <translation>number of teeth z</translation>
    </message>
    <message>
        <source>变位系数 x</source>
        <translation>shift coefficient x</translation>
    </message>
    <message>
        <source>上偏差</source>
        <translation>upper deviation</translation>
    </message>
    <message>
        <source>下偏差</source>
        <translation>lower deviation</translation>
    </message>
    <message>
        <source>齿顶圆直径</source>
        <translation>tip diameter</translation>
    </message>
    <message>
        <source>齿根圆直径</source>
        <translation>root diameter</translation>
    </message>
    <message>
        <source>齿根形成圆直径</source>
        <translation>root form diameter</translation>
    </message>
    <message>
        <source>齿顶</source>
        <translation>tip</translation>
    </message>
    <message>
        <source>齿根</source>
        <translation>root</translation>
    </message>
    <message>
        <source>齿轮1的</source>
        <translation>gear 1&apos;s </translation>
    </message>
    <message>
        <source>齿轮2的</source>
        <translation>gear 2&apos;s </translation>
    </message>
</context>
<context>
    <name>sheet</name>
    <message>
        <source>高度变位外齿轮参数换算</source>
        <translation>External gear with profile shift</translation>
    </message>
    <message>
        <source>外齿轮</source>
        <translation>external-gear</translation>
    </message>
    <message>
        <source>齿数 z</source>
        <translation>Number of teeth z</translation>
    </message>
    <message>
        <source>齿数</source>
        <translation>Teeth z</translation>
    </message>
    <message>
        <source>法向模数 mn，mm</source>
        <translation>Normal module mn, mm</translation>
    </message>
    <message>
        <source>模数</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>法向压力角 αn，°</source>
        <translation>Normal pressure angle αn, °</translation>
    </message>
    <message>
        <source>压力角</source>
        <translation>Press. α</translation>
    </message>
    <message>
        <source>螺旋角 β，°</source>
        <translation>Helix angle β, °</translation>
    </message>
    <message>
        <source>螺旋角</source>
        <translation>Helix β</translation>
    </message>
    <message>
        <source>已知量：变位系数 x、弧齿厚 s，mm、跨齿数 k 或量棒直径 dp，mm</source>
        <translation>Known size: profile shift coefficient x, arc tooth thickness s in mm, span k (teeth) or pin diameter dp in mm</translation>
    </message>
    <message>
        <source>变位系数</source>
        <translation>Shift x</translation>
    </message>
    <message>
        <source>弧齿厚</source>
        <translation>Thick. s</translation>
    </message>
    <message>
        <source>跨齿数</source>
        <translation>Span k</translation>
    </message>
    <message>
        <source>量棒直径</source>
        <translation>Pin dp</translation>
    </message>
    <message>
        <source>已知量：公法线 W 或跨棒距 M，mm</source>
        <translation>Known size: base tangent length W or dimension over pins M, mm</translation>
    </message>
    <message>
        <source>公法线尺寸</source>
        <translation>Span W</translation>
    </message>
    <message>
        <source>跨棒距尺寸</source>
        <translation>Pins M</translation>
    </message>
    <message>
        <source>已知尺寸的上偏差，mm</source>
        <translation>Upper deviation of the known size, mm</translation>
    </message>
    <message>
        <source>上偏差</source>
        <translation>Upper</translation>
    </message>
    <message>
        <source>已知尺寸的下偏差，mm</source>
        <translation>Lower deviation of the known size, mm</translation>
    </message>
    <message>
        <source>下偏差</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>变位系数 x</source>
        <translation>Profile shift coefficient x</translation>
    </message>
    <message>
        <source>法向弧齿厚 s，mm</source>
        <translation>Normal arc tooth thickness s, mm</translation>
    </message>
    <message>
        <source>弧齿厚上偏差，mm</source>
        <translation>Upper deviation of the arc tooth thickness, mm</translation>
    </message>
    <message>
        <source>弧齿厚下偏差，mm</source>
        <translation>Lower deviation of the arc tooth thickness, mm</translation>
    </message>
    <message>
        <source>量棒（球）直径 dp，mm</source>
        <translation>Pin (ball) diameter dp, mm</translation>
    </message>
    <message>
        <source>跨棒距 M，mm</source>
        <translation>Dimension over pins M (between pins on an internal gear), mm</translation>
    </message>
    <message>
        <source>跨棒距</source>
        <translation>Pins M</translation>
    </message>
    <message>
        <source>跨棒距上偏差，mm</source>
        <translation>Upper deviation of the dimension over (between) pins M, mm</translation>
    </message>
    <message>
        <source>跨棒距下偏差，mm</source>
        <translation>Lower deviation of the dimension over (between) pins M, mm</translation>
    </message>
    <message>
        <source>跨齿数 k</source>
        <translation>Span k: the number of teeth that W is measured over</translation>
    </message>
    <message>
        <source>公法线 W，mm</source>
        <translation>Base tangent length W over k teeth, mm</translation>
    </message>
    <message>
        <source>公法线</source>
        <translation>Span W</translation>
    </message>
    <message>
        <source>公法线上偏差，mm</source>
        <translation>Upper deviation of the base tangent length W, mm</translation>
    </message>
    <message>
        <source>公法线下偏差，mm</source>
        <translation>Lower deviation of the base tangent length W, mm</translation>
    </message>
    <message>
        <source>已知变位系数</source>
        <translation>Known x</translation>
    </message>
    <message>
        <source>已知弧齿厚</source>
        <translation>Known s</translation>
    </message>
    <message>
        <source>已知公法线</source>
        <translation>Known W</translation>
    </message>
    <message>
        <source>已知跨棒距</source>
        <translation>Known M</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>由已知变位系数 x 求弧齿厚、公法线和跨棒距</source>
        <translation>From a known profile shift x: the arc tooth thickness, the base tangent length and the dimension over pins</translation>
    </message>
    <message>
        <source>由已知弧齿厚 s 及其偏差求变位系数、公法线和跨棒距</source>
        <translation>From a known arc tooth thickness s and its deviations: the profile shift, the base tangent length and the dimension over pins</translation>
    </message>
    <message>
        <source>由已知跨齿数 k 的公法线 W 及其偏差求变位系数、弧齿厚和跨棒距</source>
        <translation>From a known base tangent length W over k teeth and its deviations: the profile shift, the arc tooth thickness and the dimension over pins</translation>
    </message>
    <message>
        <source>由已知量棒直径 dp 的跨棒距 M 及其偏差求变位系数、弧齿厚和公法线</source>
        <translation>From a known dimension M over pins of diameter dp and its deviations: the profile shift, the arc tooth thickness and the base tangent length</translation>
    </message>
    <message>
        <source>按量棒直径重算跨棒距及其偏差</source>
        <translation>The pin dimension M and its deviations recalculated for the pin diameter dp</translation>
    </message>
    <message>
        <source>按跨齿数重算公法线及其偏差</source>
        <translation>The base tangent length W and its deviations recalculated for the span k</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>校核</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>齿轮副</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>参数表</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>高度变位内齿轮各项换算</source>
        <translation>Internal gear with profile shift</translation>
    </message>
    <message>
        <source>内齿轮</source>
        <translation>internal-gear</translation>
    </message>
    <message>
        <source>齿 数</source>
        <translation>Teeth z</translation>
    </message>
    <message>
        <source>模数 m，mm</source>
        <translation>Module m, mm</translation>
    </message>
    <message>
        <source>模 数</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>压力角 α，°</source>
        <translation>Pressure angle α, °</translation>
    </message>
    <message>
        <source>已知量：变位系数 x、齿槽宽 e，mm 或量棒直径 dp，mm</source>
        <translation>Known size: profile shift coefficient x, space width e in mm or pin diameter dp in mm</translation>
    </message>
    <message>
        <source>齿槽宽</source>
        <translation>Space e</translation>
    </message>
    <message>
        <source>齿槽宽上偏差或跨棒距 M，mm</source>
        <translation>Upper deviation of the space width, or the dimension between pins M, mm</translation>
    </message>
    <message>
        <source>齿槽宽下偏差或跨棒距上偏差，mm</source>
        <translation>Lower deviation of the space width, or the upper deviation of M, mm</translation>
    </message>
    <message>
        <source>齿槽宽 e，mm</source>
        <translation>Space width e, mm</translation>
    </message>
    <message>
        <source>齿槽宽上偏差，mm</source>
        <translation>Upper deviation of the space width, mm</translation>
    </message>
    <message>
        <source>齿槽宽下偏差，mm</source>
        <translation>Lower deviation of the space width, mm</translation>
    </message>
    <message>
        <source>量棒直径 dp，mm</source>
        <translation>Pin diameter dp, mm</translation>
    </message>
    <message>
        <source>已知X</source>
        <translation>By x</translation>
    </message>
    <message>
        <source>已知E</source>
        <translation>By e</translation>
    </message>
    <message>
        <source>已知M</source>
        <translation>By M</translation>
    </message>
    <message>
        <source>由已知量棒直径 dp 的跨棒距 M 及其偏差求变位系数和齿槽宽</source>
        <translation>From a known dimension M between pins of diameter dp and its deviations: the profile shift and the space width</translation>
    </message>
    <message>
        <source>由已知齿槽宽 e 及其偏差求变位系数和跨棒距</source>
        <translation>From a known space width e and its deviations: the profile shift and the dimension between pins</translation>
    </message>
    <message>
        <source>由已知变位系数 x 求齿槽宽和跨棒距</source>
        <translation>From a known profile shift x: the space width and the dimension between pins</translation>
    </message>
    <message>
        <source>计 算</source>
        <translation>Go</translation>
    </message>
</context>
<context>
    <name>sheet row</name>
    <message>
        <source>齿数</source>
        <translation>Number of teeth z</translation>
    </message>
    <message>
        <source>模数</source>
        <translation>Normal module mn</translation>
    </message>
    <message>
        <source>压力角</source>
        <translation>Normal pressure angle αn</translation>
    </message>
    <message>
        <source>螺旋角</source>
        <translation>Helix angle β</translation>
    </message>
    <message>
        <source>变位系数</source>
        <translation>Profile shift coefficient x</translation>
    </message>
    <message>
        <source>弧齿厚</source>
        <translation>Arc tooth thickness s</translation>
    </message>
    <message>
        <source>跨齿数</source>
        <translation>Span k (teeth)</translation>
    </message>
    <message>
        <source>量棒直径</source>
        <translation>Pin diameter dp</translation>
    </message>
    <message>
        <source>公法线尺寸</source>
        <translation>Base tangent length W</translation>
    </message>
    <message>
        <source>跨棒距尺寸</source>
        <translation>Dimension over pins M</translation>
    </message>
    <message>
        <source>弧齿厚 上偏差</source>
        <translation>Arc tooth thickness, upper deviation</translation>
    </message>
    <message>
        <source>公法线 上偏差</source>
        <translation>Base tangent length, upper deviation</translation>
    </message>
    <message>
        <source>跨棒距 上偏差</source>
        <translation>Dimension over (between) pins, upper deviation</translation>
    </message>
    <message>
        <source>弧齿厚 下偏差</source>
        <translation>Arc tooth thickness, lower deviation</translation>
    </message>
    <message>
        <source>公法线 下偏差</source>
        <translation>Base tangent length, lower deviation</translation>
    </message>
    <message>
        <source>跨棒距 下偏差</source>
        <translation>Dimension over (between) pins, lower deviation</translation>
    </message>
    <message>
        <source>跨棒距</source>
        <translation>Dimension over (between) pins M</translation>
    </message>
    <message>
        <source>公法线</source>
        <translation>Base tangent length W</translation>
    </message>
    <message>
        <source>齿槽宽</source>
        <translation>Space width e</translation>
    </message>
    <message>
        <source>齿槽宽 上偏差</source>
        <translation>Space width, upper deviation</translation>
    </message>
    <message>
        <source>齿槽宽 下偏差</source>
        <translation>Space width, lower deviation</translation>
    </message>
</context>
</TS>
