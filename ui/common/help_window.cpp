/*
 * Turns a constant list of page parts into one HTML text and shows it in a read-only browser that
 * fills a window of its own. The list holds source texts only; helpPageHtml looks up their
 * translations each time it is called and wraps each part in the tags of its kind. The window
 * calls it once, while it is being built.
 */
#include "ui/common/help_window.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/common/look.h"

namespace gear::ui {

namespace {

// The page in the order it reads: its title, the headings, the paragraphs (with their own <b>) and
// the keys' table, each text translated whole.
struct Part {
    enum Kind { Title, Heading, Paragraph, Key } kind;
    const char* text;  // for a key, its name
    // Stays null for every kind but Key, the only one for which it is read.
    const char* keyDoes = nullptr;
};

// clang-format off
constexpr Part page[] = {
    {Part::Title, QT_TRANSLATE_NOOP("gear::ui::HelpWindow", "使用说明")},
    {Part::Heading, QT_TRANSLATE_NOOP("gear::ui::HelpWindow", "各窗口")},
    {Part::Paragraph, QT_TRANSLATE_NOOP("gear::ui::HelpWindow", "<b>齿轮计算（启动窗口）</b>：左图打开外齿轮参数换算，右图打开内齿轮各项换算。")},
    {Part::Paragraph, QT_TRANSLATE_NOOP("gear::ui::HelpWindow", "<b>外齿轮、内齿轮表</b>：先选“已知…”，填齿数、模数、压力角（外齿轮还有螺旋角）和已知量及其偏差，按“计算”，其余各量连同偏差填入黄色框。外齿轮的两个“√”按框中的量棒直径或跨齿数重算，内齿轮的“计 算”按框中的量棒直径重算。结果呈灰色：它的输入在计算后已改动，须重新计算。计算中有一步出错时弹出“数据有误”提示，出错的框保留原来的内容。")},
    {Part::Paragraph, QT_TRANSLATE_NOOP("gear::ui::HelpWindow", "<b>校核</b>：打开测量校核窗口，按比例画出量棒（球）或公法线的测量，列出各项校核的结论和建议；可另填齿顶圆、齿根圆、齿根形成圆直径和基本齿条系数。表中计算所读的框改动后，校核显示“已过时”，不给结论，直到重新计算。")},
    {Part::Paragraph, QT_TRANSLATE_NOOP("gear::ui::HelpWindow", "<b>参数表</b>：打开本表齿轮的参数表窗口，列出图样上的齿轮参数表（法向模数、齿数、齿形角、齿顶高系数、螺旋角和旋向、变位系数、精度等级、检验项目及其公差、公法线和跨棒距及其偏差，齿轮副窗口中有本表的齿轮时还有配对齿轮齿数和中心距）。在窗口中填精度等级、齿宽 b（螺旋线公差需要）、齿顶高系数，选旋向和检验项目；表随每次计算更新。“导出 DXF…”“导出 SVG…”按图样尺寸（mm，字高 3.5 mm）保存，可放在标题栏旁。")},
    {Part::Paragraph, QT_TRANSLATE_NOOP("gear::ui::HelpWindow", "<b>齿厚偏差建议</b>（齿轮副窗口下部；屏幕较矮时为其第二个标签页）：填两齿轮的精度等级，按最小侧隙 jbn,min（可改）建议齿厚上、下偏差和齿厚公差 Tsn（内齿圈为齿槽宽），并给出所得的最大、最小法向侧隙。“采用建议”把偏差按已知弧齿厚（内齿轮按已知齿槽宽）填入齿轮所在的表并计算，公法线和跨棒距的偏差由表自己算出。")},
    {Part::Paragraph, QT_TRANSLATE_NOOP("gear::ui::HelpWindow", "<b>帮助</b>：声明窗口。")},
    {Part::Heading, QT_TRANSLATE_NOOP("gear::ui::HelpWindow", "按键")},
    {Part::Key, "Enter", QT_TRANSLATE_NOOP("gear::ui::HelpWindow", "计算；在量棒直径、跨齿数框中按“√”重算")},
    {Part::Key, "Tab", QT_TRANSLATE_NOOP("gear::ui::HelpWindow", "到下一个框")},
    {Part::Key, "Ctrl+Shift+C", QT_TRANSLATE_NOOP("gear::ui::HelpWindow", "复制表格（文字和 HTML 表格，可贴入电子表格）")},
    {Part::Key, "Ctrl+P", QT_TRANSLATE_NOOP("gear::ui::HelpWindow", "打印测量记录")},
    {Part::Key, "F1", QT_TRANSLATE_NOOP("gear::ui::HelpWindow", "本说明")},
    {Part::Key, QT_TRANSLATE_NOOP("gear::ui::HelpWindow", "右键"), QT_TRANSLATE_NOOP("gear::ui::HelpWindow", "菜单：复制表格、打印测量记录、保存测量记录为 PDF、使用说明，以及语言 / Language")},
    {Part::Heading, QT_TRANSLATE_NOOP("gear::ui::HelpWindow", "测量记录")},
    {Part::Paragraph, QT_TRANSLATE_NOOP("gear::ui::HelpWindow", "测量记录含计算方式、所用输入、结果及其偏差和极限、测量校核及示意图，每页有页码。“保存测量记录为 PDF…”建议存到“文档”文件夹（没有时为主目录），文件名含齿轮、齿数、模数、变位系数和螺旋角，如 外齿轮_z20_m2_x0.25_β15.pdf；“打印测量记录…”送往所选的打印机，没有打印机时打印到同名文件。")},
    {Part::Paragraph, QT_TRANSLATE_NOOP("gear::ui::HelpWindow", "齿轮副窗口开着、其中有本表的齿轮时，复制的表格在后面附上齿轮副的表格，测量记录在后面另起一页附上齿轮副，页码连续。表中的框在上次计算后改动过，或齿轮副中该齿轮的数据与本表不同时，注明已过时或哪些数据不同，不给结论，不画示意图。")},
    {Part::Paragraph, QT_TRANSLATE_NOOP("gear::ui::HelpWindow", "参数表窗口开着时，复制的表格和测量记录在最后附上参数表，记录中还按图样尺寸画出该表。")},
    {Part::Paragraph, QT_TRANSLATE_NOOP("gear::ui::HelpWindow", "程序不自动保存数据，只记住所选的语言：窗口关闭后，其中的内容不再保留。")},
};
// clang-format on

QString translated(const char* text) { return QCoreApplication::translate("gear::ui::HelpWindow", text); }

}  // namespace

// The texts go into the tags unescaped, which is what lets the <b> in a paragraph work. A
// translation must therefore be valid HTML too, with a literal < or & written as an entity.
QString helpPageHtml()
{
    QString html;
    bool inKeys = false;
    for (const Part& part : page) {
        // Acts only where a run of keys begins or ends; the assignment flips the state and its new
        // value picks the tag. The first key after a heading opens the table, the keys that follow
        // it add rows, and the next heading closes it before its own tag is written.
        if (inKeys != (part.kind == Part::Key))
            html += (inKeys = !inKeys) ? QStringLiteral("<table cellpadding=\"2\">") : QStringLiteral("</table>");
        switch (part.kind) {
        case Part::Title:
            html += QStringLiteral("<h2>%1</h2>").arg(translated(part.text));
            break;
        case Part::Heading:
            html += QStringLiteral("<h3>%1</h3>").arg(translated(part.text));
            break;
        case Part::Paragraph:
            html += QStringLiteral("<p>%1</p>").arg(translated(part.text));
            break;
        case Part::Key:
            // Both texts go in with a single arg() call, so a %1 or %2 inside a translated text is
            // not taken for a place to fill.
            html +=
                QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(translated(part.text), translated(part.keyDoes));
            break;
        }
    }
    // Needed when a key is the last part of the page, as no later part would then close the table.
    if (inKeys) html += QStringLiteral("</table>");
    return html;
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("使用说明"));
    // Created without a parent; adding it to the window's layout below makes the window its owner.
    page_ = new QTextBrowser;
    page_->setObjectName(QStringLiteral("helpPage"));
    // A click on a link must not make the browser load another page in place of this one.
    page_->setOpenLinks(false);
    // The page keeps the language in force at this moment; a translator installed later does not
    // change it unless the HTML is set again.
    page_->setHtml(helpPageHtml());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page_);
    resize(560, 600);
    // As a child of the window with the default context, the shortcut works wherever the focus is
    // in this window, also inside the browser.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

}  // namespace gear::ui
