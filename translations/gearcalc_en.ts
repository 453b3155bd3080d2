<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CheckContent</name>
    <message>
        <source>按标准齿高假定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按齿轮副</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按输入（齿轮副中为 %1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按输入</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataTable</name>
    <message>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>代号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注 %1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数表（图样上的尺寸，mm）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetPair</name>
    <message>
        <source>齿轮副与本页现在的齿轮不符，不画。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>accuracy</name>
    <message>
        <source>未给出精度等级：只建议确定最小侧隙的偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿厚公差只对 4 至 9 级给出：只建议确定最小侧隙的偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分度圆直径超过 3150 mm，无 IT 值：只建议确定最小侧隙的偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>径向跳动公差 Fr 未给出：只建议确定最小侧隙的偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>法向模数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿形角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿顶高系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>螺旋角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旋向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>径向变位系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精度等级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公法线长度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跨齿数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跨棒距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棒间距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>量棒直径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配对齿轮齿数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中心距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左旋</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右旋</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跨齿数 k = {1} 时量爪不在渐开线上接触，表中取校核推荐的 k = {2}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注 {1}：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单个齿距偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿距累积总偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿廓总偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿廓形状偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿廓倾斜偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>螺旋线总偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>螺旋线形状偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>螺旋线倾斜偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>径向跳动公差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>径向综合总偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一齿径向综合偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{symbol} 只规定了 {1} 至 {2} 级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{symbol}：法向模数 mn 不在 {1} 至 {2} mm 之内，标准未给出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{symbol}：分度圆直径 d 不在 {1} 至 {2} mm 之内，标准未给出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{symbol} 需要齿宽 b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{symbol}：齿宽 b 不在 {1} 至 {2} mm 之内，标准未给出</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gear::job</name>
    <message>
        <source>字符串</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字或字符串</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true 或 false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>整数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 {1} 行第 {2} 列：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取：{1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件有 {1} 字节，超过齿轮文件的上限 {2} 字节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件在 JSON 文档结束之前就结束了（文件不完整）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是有效的 UTF-8：{1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是有效的 JSON：{1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数值超出双精度数的范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对象和数组嵌套超过 {1} 层</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是齿轮文件：文档不是 JSON 对象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是齿轮文件：没有 &quot;format&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是齿轮文件：&quot;format&quot; 是 {1}，不是 &quot;gearcalc-job&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有 &quot;version&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;version&quot; 是 {1}，不是从 1 起的格式版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>由较新版本的程序写成：格式版本 {1}，本程序只能读到 {2}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{2}中有未知的键 {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>键 {1} 出现了两次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{1} 不是{2}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请求中既没有 &quot;sheet&quot; 也没有 &quot;pair&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同一请求中既有齿轮页的键 {1} 又有齿轮副的键 {2}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知的齿轮页 {1}（应为 Form2 或 Form5）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{2} 上没有文本框 {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{2} 上没有可点击的按钮 {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{1} 的请求出现了两次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;pair&quot; 是 {1}，既不是 &quot;external&quot; 也不是 &quot;internal&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;split&quot; 是 {1}，不是 &quot;sliding&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮副缺少 {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{1} 是 {2}，不是 {3} 之一</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;windows&quot; 中有 {1}，但没有它的请求</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内存不足，无法读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请求</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮页的请求</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮副的请求</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮副的齿轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;accuracy&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;windows&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮页窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数表窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮副窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮副窗口的保留文本</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gear::shell::JobSession</name>
    <message>
        <source>打开齿轮文件…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近打开的文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（无）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未保存的齿轮文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”有未保存的修改。要保存吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存“%1”：%2。原有文件未改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存齿轮文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮文件 (*.gearcalc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开齿轮文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮文件 (*.gearcalc);;所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开“%1”：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已打开“%1”。重新计算后，以下文本框与文件中的不同：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2：文件中为“%3”，现为“%4”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>；</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gear::ui::CheckWindow</name>
    <message>
        <source>按齿轮副 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿顶圆直径 da，mm；空着时取齿轮副中的 da</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gear::ui::DataTableWindow</name>
    <message>
        <source>参数表 — 内齿轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数表 — 外齿轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不列精度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精度等级，0 至 12 的整数（GB/T 10095.1-2008）；空着时表中不列精度和公差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不列 Fβ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿宽 b，mm：螺旋线公差 Fβ、ffβ、fHβ 由它算出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（默认）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿顶高系数 ha*；空着时按标准基本齿条取 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精度等级(&amp;G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿宽 b，mm(&amp;B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿顶高系数 ha*(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旋向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验项目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>代号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制表格(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制参数表（文字和 HTML 表格），Ctrl+Shift+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出 DXF(&amp;D)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数表按图样尺寸（mm，字高 3.5 mm）存为 DXF，可插入图纸的标题栏旁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出 SVG(&amp;S)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数表按图样尺寸（mm，字高 3.5 mm）存为 SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精度等级须为 %1 至 %2 的整数：未采用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿宽 b 须为大于 0 的数：未采用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿顶高系数 ha* 须为大于 0 的数：按 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配对齿轮为%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直齿轮无旋向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注 %1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_参数表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出参数表为 DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出参数表为 SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入文件：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gear::ui::PairProposal</name>
    <message>
        <source>齿厚偏差建议（按精度等级和最小侧隙 jbn,min）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精度等级(&amp;G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>如 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮%1的精度等级，0 至 12 的整数（GB/T 10095.1-2008）：齿厚公差 Tsn 由它算出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小法向侧隙 jbn,min，mm；空着时按 (2/3)(0.06 + 0.0005·|a| + 0.03·mn)（钢制齿轮、钢或铸铁箱体）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jbn,min，mm(&amp;B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建议所得 jn min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建议所得 jn max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采用建议(&amp;J)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把建议的偏差填入齿轮所在的齿轮页（外齿轮按已知弧齿厚，内齿圈按已知齿槽宽）并计算；不是取自齿轮页的齿轮填入本窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮2（齿槽宽）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿厚公差 Tsn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jbn,min 须为不小于 0 的数：按公式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮%1的精度等级须为 %2 至 %3 的整数：未采用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法建议：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法建议：此齿轮副的最小侧隙算不出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>= %1（公式）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮%1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿厚偏差建议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精度等级 齿轮%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小法向侧隙 jbn,min（输入）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小法向侧隙 jbn,min（公式）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿槽宽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿厚</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮%1 %2上偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮%1 %2下偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮%1 %2公差 Tsn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建议所得最小法向侧隙 jn min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建议所得最大法向侧隙 jn max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>说明</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gear::ui::PairWindow</name>
    <message>
        <source>拒算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法计算：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法计算</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gear::ui::SheetWindow</name>
    <message>
        <source>已知变位系数时计算不读此框：变位系数不带公差，算出的偏差均为 0。
齿厚的上、下偏差请选「已知弧齿厚」，随弧齿厚填在此处。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数表：图样上的齿轮参数表，含精度等级、检验项目和公差，可导出 DXF、SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮副窗口开着、其中有本页的齿轮时，表中列出配对齿轮齿数和中心距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮副中的齿轮与本页现在的齿轮不符：不列配对齿轮齿数和中心距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮副未算出中心距：不列配对齿轮齿数和中心距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配对齿轮齿数和中心距取自%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本页尚未计算：表中为各框现在的内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数表</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pair</name>
    <message>
        <source>齿轮副数据不全，无法作图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿数不在可作图的范围内</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮1的齿形无法作图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮2的齿形无法作图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端面模数 mt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端面压力角 αt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基圆螺旋角 βb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分度圆直径 d1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分度圆直径 d2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基圆直径 db1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基圆直径 db2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿数比 u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标准中心距 a0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中心距 a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>啮合角 αwt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>变位系数 x1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>变位系数 x2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中心距变动系数 y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿顶高降低系数 k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>节圆直径 dw1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>节圆直径 dw2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿顶圆直径 da1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿顶圆直径 da2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿根圆直径 df1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿根圆直径 df2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿根形成圆直径 dFf1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿根形成圆直径 dFf2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不根切最小变位系数 xmin1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮1根切</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不根切最小变位系数 xmin2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮2根切</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿顶厚 san1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮1齿顶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿顶厚 san2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮2齿顶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顶隙 c1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顶隙 c2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>啮合线长度 gα</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端面重合度 εα</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>纵向重合度 εβ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总重合度 εγ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连续传动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有效齿廓起始圆直径 dNf1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有效齿廓起始圆直径 dNf2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮1齿根干涉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮2齿根干涉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿顶干涉系数 Gs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内啮合齿顶干涉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿根滑动率 ζ1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿根滑动率 ζ2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大圆周侧隙 jwt max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小圆周侧隙 jwt min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大法向侧隙 jn max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小法向侧隙 jn min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>侧隙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双啮中心距 max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双啮中心距 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双啮顶隙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>干涉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重合度小于1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增大齿顶高或齿宽，或减小啮合角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无侧隙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿顶触及对方齿根</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>根切</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿顶偏薄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿顶变尖</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入不足，无法判断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>减小齿轮1齿顶圆或齿轮2齿根圆直径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>减小齿轮1齿顶圆，或增大内齿圈齿根圆直径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>减小齿轮2齿顶圆或齿轮1齿根圆直径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增大内齿圈齿顶圆，或减小齿轮1齿根圆直径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增大齿轮1的变位系数，至少到 xmin1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增大齿轮2的变位系数，至少到 xmin2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>减小齿轮1的齿顶圆直径或变位系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿顶圆在基圆以内：增大齿轮1的齿顶圆直径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>减小齿轮2的齿顶圆直径或变位系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增大内齿圈的齿顶圆直径，或减小其变位系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿顶圆在基圆以内：增大齿轮2的齿顶圆直径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿顶圆在基圆以内：增大内齿圈的齿顶圆直径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增大齿顶高，或减小啮合角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>εα 小于 1：给出齿宽，按 εγ 判断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增大齿轮1的变位系数，或减小齿轮2的齿顶圆直径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增大内齿圈的齿顶圆直径，或增大齿轮1的变位系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增大齿轮2的变位系数，或减小齿轮1的齿顶圆直径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>减小齿轮1的齿顶圆直径，或增大内齿圈的变位系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增大齿数差，或增大内齿圈的齿顶圆直径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿顶圆在基圆以内，齿顶不是渐开线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>减小齿厚上偏差，或增大中心距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增大内齿圈齿槽宽下偏差，或减小中心距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双面啮合检查仪达不到此中心距：减小齿顶圆直径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双面啮合检查仪达不到此中心距：减小da1或增大da2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合格（εα ≥ 1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未给齿宽：εα ≥ 1 已保证连续传动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{gear}{box}不是数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{gear}{box}超出双精度数的范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未给出{gear}{box}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>法向模数须大于 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>法向压力角须在 0 与 90° 之间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>螺旋角须在 -90 与 90° 之间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内啮合齿轮副只算直齿：螺旋角请填 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿宽须大于 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿数 z1 和 z2 须大于 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内齿圈（齿轮2）的齿数须多于小齿轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刀具的齿根高系数和圆角系数不能为负</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入的直径须大于 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中心距须大于 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x1、x2 和中心距不能同时给出：请给 x1 和 x2，或给中心距和 x1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按等滑动率分配会求出两个变位系数：x1、x2 请都不填</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按等滑动率分配需要中心距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已知中心距时还需要 x1，或按等滑动率分配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请给出 x1 和 x2，或给出中心距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inv αwt = {1} 不大于 0：没有能使这对变位齿轮无侧隙啮合的中心距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>变位系数过大，求不出啮合角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中心距 {1} mm 不大于两基圆所及的 {2} mm：可用的中心距须大于 {2} mm（标准中心距 a0 = {3} mm）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有能使两齿根滑动率相等的变位系数分配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{gear}{box}圆直径算得 {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>法向模数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>法向压力角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>螺旋角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿宽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中心距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中心距上偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中心距下偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刀具齿根高系数 h*fP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刀具圆角系数 ρ*fP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿数 z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>变位系数 x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿顶圆直径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿根圆直径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿根形成圆直径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿顶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿根</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮1的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮2的</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
