// The windows on Qt's offscreen platform: controls by name with their designed captions, places,
// colours and visibility, modes, tab orders, the runs behind the buttons, the error box and the
// shell's rules.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#ifndef Q_MOC_RUN  // moc does not read the sheets' box names
#include "external/external_sheet_table.h"
#include "internal/internal_sheet_table.h"
#include "kernel/run.h"
#endif
#include "pdf_words.h"
#include "shell/application.h"
#include "shell/shell.h"
#include "ui/checks/check_window.h"
#include "ui/common/controls.h"
#include "ui/common/error_box.h"
#include "ui/common/help_window.h"
#include "ui/common/result_freshness.h"
#include "ui/launcher/launcher_window.h"
#include "ui/launcher/notice_window.h"
#include "ui/pair/pair_window.h"
#include "ui/record/record_document.h"
#include "ui/record/sheet_state.h"
#include "ui/sheets/external_gear_sheet.h"
#include "ui/sheets/internal_gear_sheet.h"

using namespace gear;

namespace {

// clang-format off
struct Control {
    // The object name the control's direct parent must carry, not just some ancestor. Rows that
    // stand straight on a window name the window itself, as {"Form2", "Frame1"} does; on a sheet
    // that name is met by the container inside the scrolling area.
    const char* parent;
    const char* name;
    // Only the first character is read, by the switch in checkControls. A letter outside these
    // five would have just its place and height compared.
    const char* kind;  // L label, T text box, F frame, O option, B button
    // The expected text of a label, option or button, and for a text box its text before anyone
    // types, such as "0" in 螺旋角. nullptr, allowed for labels, leaves the text uncompared but still
    // asks that it fits the label. A frame's entry is not read: its title has to be empty.
    const char* caption;
    int left, top, width, height;
    // Read for text boxes alone. 'c' asks for the cyan base colour and anything else, the default
    // blank included, for yellow, so a text box row that leaves it out expects a yellow box.
    char colour = ' ';  // c cyan, y yellow for text boxes
};

// Form2, as designed (twips).
const Control form2Controls[] = {
    {"Form2", "Frame1", "F", "", 120, 360, 5055, 2415},
    {"Frame1", "Label1", "L", "齿数", 240, 240, 975, 255},
    {"Frame1", "齿数", "T", "", 1200, 240, 1095, 270, 'c'},
    {"Frame1", "Label2", "L", "模数", 240, 576, 975, 255},
    {"Frame1", "模数", "T", "", 1200, 576, 1095, 270, 'c'},
    {"Frame1", "Label3", "L", "压力角", 240, 912, 975, 255},
    {"Frame1", "压力角", "T", "", 1200, 912, 1095, 270, 'c'},
    {"Frame1", "Label4", "L", "螺旋角", 240, 1248, 975, 255},
    {"Frame1", "螺旋角", "T", "0", 1200, 1248, 1095, 270, 'c'},
    {"Frame1", "变项1", "L", "", 240, 1584, 975, 255},
    {"Frame1", "变项A", "T", "", 1200, 1584, 1095, 270, 'c'},
    {"Frame1", "变项2", "L", "", 240, 1920, 975, 255},
    {"Frame1", "变项B", "T", "", 1200, 1920, 1095, 270, 'c'},
    {"Frame1", "Label12(0)", "L", "上偏差", 3000, 1560, 855, 255},
    {"Frame1", "Text1", "T", "0", 3720, 1560, 1095, 270, 'c'},
    {"Frame1", "Label13", "L", "下偏差", 3000, 1920, 735, 255},
    {"Frame1", "Text2", "T", "0", 3720, 1920, 1095, 270, 'c'},
    {"Form2", "Frame2", "F", "", 2880, 360, 2295, 1455},
    {"Frame2", "Option1", "O", "已知变位系数", 240, 240, 1815, 255},
    {"Frame2", "Option2", "O", "已知弧齿厚", 240, 480, 1695, 255},
    {"Frame2", "Option3", "O", "已知公法线", 240, 720, 1455, 255},
    {"Frame2", "Option4", "O", "已知跨棒距", 240, 960, 1455, 255},
    {"Form2", "Frame3", "F", "", 120, 3000, 5055, 3855},
    {"Frame3", "Frame4", "F", "", 120, 240, 2295, 1575},
    {"Frame4", "Label5(0)", "L", "变位系数", 120, 240, 735, 255},
    {"Frame4", "Text3", "T", "", 960, 240, 1095, 270, 'y'},
    {"Frame4", "Label7", "L", "弧齿厚", 120, 555, 735, 255},
    {"Frame4", "Text4", "T", "", 960, 560, 1095, 270, 'y'},
    {"Frame4", "Label6", "L", "上偏差", 120, 885, 735, 255},
    {"Frame4", "Text5", "T", "", 960, 880, 1095, 270, 'y'},
    {"Frame4", "Label8", "L", "下偏差", 120, 1200, 735, 255},
    {"Frame4", "Text6", "T", "", 960, 1200, 1095, 270, 'y'},
    {"Frame3", "Frame5", "F", "", 120, 1920, 2295, 1575},
    {"Frame5", "Label12(1)", "L", "量棒直径", 120, 240, 735, 255},
    {"Frame5", "Text7", "T", "", 960, 240, 735, 270, 'c'},
    {"Frame5", "Command1", "B", "√", 1800, 240, 255, 255},
    {"Frame5", "Label10", "L", "跨棒距", 120, 555, 735, 255},
    {"Frame5", "Text8", "T", "", 960, 555, 1095, 270, 'y'},
    {"Frame5", "Label9", "L", "上偏差", 120, 885, 735, 255},
    {"Frame5", "Text9", "T", "", 960, 885, 1095, 270, 'y'},
    {"Frame5", "Label11", "L", "下偏差", 120, 1200, 735, 255},
    {"Frame5", "Text10", "T", "", 960, 1200, 1095, 270, 'y'},
    {"Frame3", "Frame6", "F", "", 2640, 1920, 2295, 1575},
    {"Frame6", "Label12(2)", "L", "跨齿数", 120, 240, 735, 255},
    {"Frame6", "Text11", "T", "", 960, 240, 735, 270, 'c'},
    {"Frame6", "Command2", "B", "√", 1800, 240, 255, 255},
    {"Frame6", "Label15", "L", "公法线", 120, 555, 735, 255},
    {"Frame6", "Text12", "T", "", 960, 555, 1095, 270, 'y'},
    {"Frame6", "Label14", "L", "上偏差", 120, 885, 735, 255},
    {"Frame6", "Text13", "T", "", 960, 885, 1095, 270, 'y'},
    {"Frame6", "Label16", "L", "下偏差", 120, 1200, 735, 255},
    {"Frame6", "Text14", "T", "", 960, 1200, 1095, 270, 'y'},
    {"Frame3", "变位系数A", "B", "计算", 3120, 360, 1455, 375},
    {"Frame3", "齿厚A", "B", "计算", 3120, 360, 1455, 375},
    {"Frame3", "公法线A", "B", "计算", 3120, 360, 1455, 375},
    {"Frame3", "跨棒距A", "B", "计算", 3120, 360, 1455, 375},
    {"Form2", "Command3", "B", "帮助", 3240, 4080, 1455, 375},
};

// Places are in twips relative to the parent, as in the table above. X, S and M1 have one and the
// same rectangle, so what the user sees there depends on stacking and visibility, which the tests
// check separately. Label5 to Label7 are empty because the table describes the sheet as it loads,
// with Option1 checked; form5Modes holds the captions of the other modes. Text5 to Text7 belong
// here too although they are hidden at load: checkControls does not ask whether a control is
// visible.
const Control form5Controls[] = {
    {"Form5", "Frame1", "F", "", 240, 120, 7935, 4575},
    {"Frame1", "Option1", "O", "已知X", 240, 360, 1095, 255},
    {"Frame1", "Option2", "O", "已知E", 1560, 360, 1095, 255},
    {"Frame1", "Option3", "O", "已知M", 2880, 360, 975, 255},
    {"Frame1", "Label1", "L", "齿 数", 480, 840, 615, 255},
    {"Frame1", "Text1", "T", "", 1680, 840, 1215, 375, 'c'},
    {"Frame1", "Label2", "L", "模 数", 480, 1368, 615, 255},
    {"Frame1", "Text2", "T", "", 1680, 1344, 1215, 375, 'c'},
    {"Frame1", "Label3", "L", "压力角", 480, 1890, 1095, 255},
    {"Frame1", "Text3", "T", "", 1680, 1848, 1215, 375, 'c'},
    {"Frame1", "Label4", "L", "变位系数", 480, 2430, 1095, 255},
    {"Frame1", "Text4", "T", "", 1680, 2352, 1215, 375, 'c'},
    {"Frame1", "Label5", "L", "", 480, 2955, 1215, 255},
    {"Frame1", "Text5", "T", "", 1680, 2856, 1215, 375, 'c'},
    {"Frame1", "Label6", "L", "", 480, 3480, 1215, 255},
    {"Frame1", "Text6", "T", "", 1680, 3360, 1215, 375, 'c'},
    {"Frame1", "Label7", "L", "", 480, 3960, 1215, 255},
    {"Frame1", "Text7", "T", "", 1680, 3840, 1215, 375, 'c'},
    {"Frame1", "Frame4", "F", "", 3960, 120, 3735, 2055},
    {"Frame1", "Frame5", "F", "", 3960, 2280, 3735, 2175},
    {"Frame4", "Label8", "L", "变位系数", 360, 240, 735, 255},
    {"Frame4", "Text8", "T", "", 1440, 240, 1215, 375, 'y'},
    {"Frame4", "Label9", "L", "齿槽宽", 360, 720, 735, 255},
    {"Frame4", "Text9", "T", "", 1440, 680, 1215, 375, 'y'},
    {"Frame4", "Label10", "L", "上偏差", 360, 1200, 735, 255},
    {"Frame4", "Text10", "T", "", 1440, 1120, 1215, 375, 'y'},
    {"Frame4", "Label11", "L", "下偏差", 360, 1680, 735, 255},
    {"Frame4", "Text11", "T", "", 1440, 1560, 1215, 375, 'y'},
    {"Frame4", "X", "B", "计算", 3000, 360, 495, 1335},
    {"Frame4", "S", "B", "计算", 3000, 360, 495, 1335},
    {"Frame4", "M1", "B", "计算", 3000, 360, 495, 1335},
    {"Frame5", "Label13", "L", "量棒直径", 360, 240, 855, 255},
    {"Frame5", "Text12", "T", "", 1440, 240, 1215, 375, 'c'},
    {"Frame5", "Label12", "L", "跨棒距", 360, 720, 855, 255},
    {"Frame5", "Text13", "T", "", 1440, 720, 1215, 375, 'y'},
    {"Frame5", "Label14", "L", "上偏差", 360, 1200, 855, 255},
    {"Frame5", "Text14", "T", "", 1440, 1200, 1215, 375, 'y'},
    {"Frame5", "Label15", "L", "下偏差", 360, 1680, 855, 255},
    {"Frame5", "Text15", "T", "", 1440, 1680, 1215, 375, 'y'},
    {"Frame5", "Command1", "B", "计 算", 3000, 360, 495, 1455},
};

// Three groups of windows in one array, which otherWindowsAsDesigned cuts up by position: rows 0
// and 1 are Form1, rows 2 and 3 Form3, and row 4 onwards Form4. A row added to or taken from the
// first two groups moves these borders, so the offsets in that test must change with it. Label4
// has nullptr for its caption, so its text is free as long as it fits.
const Control otherControls[] = {
    {"Form1", "Command1", "B", "", 120, 120, 2295, 2055},
    {"Form1", "Command2", "B", "", 2520, 120, 2175, 2055},
    {"Form3", "Label1", "L", "数据有误,请重新检查输入,谢谢", 240, 120, 3135, 375},
    {"Form3", "Command1", "B", "确定", 960, 360, 1215, 375},
    {"Form4", "Label2", "L", "声 明", 1440, 240, 2055, 495},
    {"Form4", "Label1", "L", "本软件纯属虚构,如有雷同存属巧合, ", 840, 1200, 2895, 255},
    {"Form4", "Label3", "L", "本软件现为测试阶段,一切后果自负", 840, 1560, 3015, 255},
    {"Form4", "Label4", "L", nullptr, 2760, 2160, 1215, 495},
    {"Form4", "Label5", "L", "作者留", 3240, 2520, 1215, 495},
};

// clang-format on
int px(int twips) { return (twips + 7) / 15; }

// Finds a widget by object name, counting the window itself. findChild looks at descendants alone,
// so without the first line a row whose parent is the window, such as {"Form1", "Command1"}, would
// have no parent to find. The result is null when nothing has the name.
QWidget* child(QWidget* window, const char* name)
{
    if (window->objectName() == QString::fromUtf8(name)) return window;
    return window->findChild<QWidget*>(QString::fromUtf8(name));
}

// Finds a control under its designed parent, which may share its name with a control elsewhere. A
// sheet's designed controls stand in a container named like the sheet, inside its scrolling area.
QWidget* control(QWidget* window, const Control& c)
{
    // findChildren gives the widgets of that name at any depth, and the loop keeps the first whose
    // immediate parent has the designed name. A plain findChild could stop at a namesake in
    // another frame.
    for (QWidget* w : window->findChildren<QWidget*>(QString::fromUtf8(c.name))) {
        if (w->parentWidget() && w->parentWidget()->objectName() == QString::fromUtf8(c.parent)) return w;
    }
    // Null means that no such control stands under the designed parent; checkControls turns it
    // into a failure that names the control.
    return nullptr;
}

// Compares a built window with the rows from `begin` up to, but not including, `end`. It must run
// before anything is typed, since text boxes are compared with their starting texts. The QtTest
// macros return from the function they stand in, so the first row that differs ends this loop,
// while the calling test goes on with its next line.
void checkControls(QWidget* window, const Control* begin, const Control* end, const char* windowName)
{
    for (const Control* c = begin; c != end; ++c) {
        // Put into the failure messages, for instance "Form2/Text7", because the line number of a
        // macro in this loop is the same for each row.
        const QByteArray where = QByteArray(windowName) + "/" + c->name;
        QVERIFY2(child(window, c->parent), where + ": no parent " + c->parent);
        QWidget* w = control(window, *c);
        QVERIFY2(w, where);
        // geometry() is relative to the parent widget, as the designed places are, so both sides
        // compare directly. px turns twips into pixels at 15 to one, rounded to the nearest: a top
        // of 576 gives (576 + 7) / 15 = 38, and 360 gives 24.
        const QRect g = w->geometry();
        QCOMPARE(g.x(), px(c->left));
        QCOMPARE(g.y(), px(c->top));
        QCOMPARE(g.height(), px(c->height));
        const QString caption = c->caption ? QString::fromUtf8(c->caption) : QString();
        // The width is compared inside the cases and not above with the height, because labels
        // follow a looser rule than the other kinds: they may be wider than designed.
        switch (c->kind[0]) {
        case 'L': {
            // The cast also proves the type: a widget of the right name but another class gives
            // null here and fails with its name, before anything is read through the pointer.
            auto* label = qobject_cast<QLabel*>(w);
            QVERIFY2(label, where);
            if (c->caption) QCOMPARE(label->text(), caption);
            // A label may grow to the right to show its whole caption.
            QVERIFY2(g.width() >= px(c->width), where);
            // The other half of the width rule. The caption's advance in the label's own font must
            // fit in its width, so that a wider font makes the label grow instead of cutting the
            // text off.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= g.width(), where);
            break;
        }
        case 'T': {
            auto* box = qobject_cast<QLineEdit*>(w);
            QVERIFY2(box, where);
            QCOMPARE(g.width(), px(c->width));
            QCOMPARE(box->text(), caption);
            QVERIFY2(!box->isReadOnly(), where);
            // The base colour tells the boxes that take input, cyan, from those that show results,
            // yellow. Both kinds must accept typing, as the line above asks: the re-checks start
            // from values typed into yellow boxes.
            const QColor expected = c->colour == 'c' ? QColor(128, 255, 255) : QColor(255, 255, 128);
            QCOMPARE(box->palette().color(QPalette::Base), expected);
            break;
        }
        case 'F':
            QVERIFY2(qobject_cast<QGroupBox*>(w), where);
            // The frames are drawn as group boxes without a title, so the expected title is a
            // constant and not the row's caption.
            QCOMPARE(qobject_cast<QGroupBox*>(w)->title(), QString());
            QCOMPARE(g.width(), px(c->width));
            break;
        case 'O':
            QVERIFY2(qobject_cast<QRadioButton*>(w), where);
            QCOMPARE(qobject_cast<QRadioButton*>(w)->text(), caption);
            QCOMPARE(g.width(), px(c->width));
            break;
        case 'B':
            QVERIFY2(qobject_cast<QPushButton*>(w), where);
            QCOMPARE(qobject_cast<QPushButton*>(w)->text(), caption);
            QCOMPARE(g.width(), px(c->width));
            break;
        }
    }
}

// Finds a descendant by object name and class together. It is null if the name is unknown or
// belongs to a widget of another class, and most callers use the pointer at once, so the name has
// to be one the window really has.
template <class T>
T* named(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromUtf8(name));
}

QLineEdit* box(QWidget* window, const char* name) { return named<QLineEdit>(window, name); }

// The order in which Tab visits the named controls that can take the focus and are shown.
QStringList tabStops(QWidget* window)
{
    // The focus chain is a ring that runs through the window and its widgets, so the walk ends
    // when it meets its first widget again. The loop tests after the step because `w` equals
    // `first` at the start, and a test before it would end the walk at once. The limit of 200
    // names stops the walk should the chain not lead back.
    QStringList names;
    QWidget* first = window->nextInFocusChain();
    QWidget* w = first;
    do {
        // isVisibleTo asks whether the widget would show if the window did, which drops the boxes
        // and buttons a mode hides. The comparison of window() leaves out widgets of other
        // top-level windows that share the chain.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->window() == window)
            names << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first && names.size() < 200);
    // Where the list starts depends on the chain and not on the design, so callers rotate it with
    // from() before they compare.
    return names;
}

// Rotates a cyclic list so that it starts at `start`.
QStringList from(const QStringList& cycle, const QString& start)
{
    // With {"Text2", "Text3", "Text1"} and "Text1", the index is 2, so the result is "Text1"
    // followed by the first two, "Text2" and "Text3". If `start` is not in the list, the list
    // comes back unchanged and the caller's comparison then shows what was really visited.
    const qsizetype at = cycle.indexOf(start);
    if (at < 0) return cycle;
    return cycle.mid(at) + cycle.mid(0, at);
}

// Compares a sheet with a BoxModel on which the same run was made directly. It goes through the
// whole box enumeration and not just the results, so a run that changes a box it should leave
// alone is caught as well. Texts are compared, not numbers: "3.50" and "3.5" would differ. Each
// box name in the core must therefore be the object name of a line edit in the window.
template <class Box>
void compareWithCore(QWidget* window, const BoxModel<Box>& expected)
{
    for (std::size_t i = 0; i < boxCount<Box>; ++i) {
        const QString name = ui::qtText(boxName(static_cast<Box>(i)));
        QCOMPARE(window->findChild<QLineEdit*>(name)->text(),
                 QString::fromStdString(expected.text(static_cast<Box>(i))));
    }
}

// z 20, m 2, α 20, s 3.5 with deviations −0.05 and −0.1, calculated in the known arc thickness mode.
void computeKnownThickness(ui::ExternalGearSheet& form)
{
    // Shown first, as the tests that use this go on to read visibility and to click in the window.
    // It leaves the sheet in the Option2 mode with finished results, the state from which the
    // table and record tests start.
    form.show();
    for (auto [name, text] : {std::pair{"齿数", "20"}, std::pair{"模数", "2"}, std::pair{"压力角", "20"},
                              std::pair{"变项A", "3.5"}, std::pair{"Text1", "-0.05"}, std::pair{"Text2", "-0.1"}}) {
        box(&form, name)->setText(QString::fromUtf8(text));
    }
    // The mode may be chosen after typing because changing it keeps the texts, which form2Modes
    // checks. The click on the option also brings out 齿厚A as the one visible 计算 button.
    QTest::mouseClick(named<QRadioButton>(&form, "Option2"), Qt::LeftButton);
    named<QPushButton>(&form, "齿厚A")->click();
}

// Saves the sheet's record as a PDF and reads it back: its title, every word at least 15 mm from
// each edge of every page; `words` gets its text. Skips without poppler-utils.
void recordWords(const ui::SheetWindow& sheet, const QString& title, const QString& keepAs, QString& words)
{
    // The directory and the record in it are deleted when this function returns, so a copy to look
    // at has to be made before that.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("record.pdf"));
    QVERIFY(sheet.saveRecordPdf(pdf));
    // The variable's value is a prefix and not a directory: "/tmp/rec-" with the suffix "external"
    // gives /tmp/rec-external.pdf. The old copy is removed first because QFile::copy does not
    // overwrite an existing file.
    if (!qEnvironmentVariableIsEmpty("GEARCALC_KEEP_RECORD")) {
        const QString kept = qEnvironmentVariable("GEARCALC_KEEP_RECORD") + keepAs + QStringLiteral(".pdf");
        QFile::remove(kept);
        QFile::copy(pdf, kept);
    }
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    // waitForFinished is also false when the program cannot be started. QSKIP returns from this
    // helper alone, not from the test that called it; `words` is then still empty, and that is how
    // the caller knows to stop.
    if (!info.waitForFinished(20000) || info.exitCode() != 0) QSKIP("poppler-utils are not installed");
    const QString meta = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(meta.contains(title), qPrintable(meta));
    QProcess boxes;
    boxes.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QVERIFY(boxes.waitForFinished(20000));
    const QString html = QString::fromUtf8(boxes.readAllStandardOutput());
    // Takes the size of the first page, which is then used for the words of every page. The record
    // is thus expected to have pages of one size.
    const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    const auto size = page.match(html);
    QVERIFY(size.hasMatch());
    const double width = size.captured(1).toDouble(), height = size.captured(2).toDouble();
    // pdftotext gives its boxes in points, 72 to the inch: 15 / 25.4 × 72 is about 42.5. On a page
    // 595 points wide the words must lie between 42.5 and about 552.5.
    const double margin = 15 / 25.4 * 72;
    const QRegularExpression word(
        QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)<"));
    int count = 0;
    // `count` goes up with each word, in the loop's own step. Captures 1 to 4 are the left, top,
    // right and bottom edges, with the vertical ones measured from the top of the page, and
    // capture 5 is the text.
    for (auto it = word.globalMatch(html); it.hasNext(); ++count) {
        const auto w = it.next();
        QVERIFY2(w.captured(1).toDouble() >= margin && w.captured(2).toDouble() >= margin, qPrintable(w.captured(5)));
        QVERIFY2(w.captured(3).toDouble() <= width - margin && w.captured(4).toDouble() <= height - margin,
                 qPrintable(w.captured(5)));
        // A blank after each word keeps neighbours apart, so a phrase looked up later is found
        // only if it was one word of the PDF or has its blanks in the same places.
        words += w.captured(5) + QLatin1Char(' ');
    }
    // Without this a record with no text layer would pass, since the loop would have no word to
    // measure against the margins.
    QVERIFY(count > 30);
}

}  // namespace

// QTest::qExec calls the private slots one by one, and a slot that has a partner ending in _data
// once for each row the partner adds. The tests make their own sheets, windows or Shell as local
// objects, so what is typed in one does not reach the next. What they share is the QApplication
// set up in main, with its screen, translations and clipboard.
class WindowsTest : public QObject {
    Q_OBJECT

private slots:
    // The sheet is not shown here: its layout, size and place have to be right from construction.
    // The size comes to 356 × 465 pixels, 5340 / 15 and 6975 / 15, and the place to (307, 102).
    // The last check, that it has no parent, makes it a window of its own and not one that closes
    // with another.
    void form2ControlsAsDesigned()
    {
        ui::ExternalGearSheet form;
        checkControls(&form, std::begin(form2Controls), std::end(form2Controls), "Form2");
        QCOMPARE(form.windowTitle(), QStringLiteral("高度变位外齿轮参数换算"));
        QCOMPARE(form.size(), QSize(px(5340), px(6975)));
        QCOMPARE(form.pos(), QPoint(px(4605), px(1530)));
        QVERIFY(!form.parentWidget());
    }

    // The state before any option is chosen: no option checked, the second value box showing, and
    // the four 计算 buttons all visible in one place. The one on top is what a user who has chosen
    // no mode would press, and errorBoxAfterEachFailingRun relies on that being 跨棒距A.
    void form2FreshSheetStacksAllFourButtons()
    {
        ui::ExternalGearSheet form;
        form.show();
        for (const char* option : {"Option1", "Option2", "Option3", "Option4"})
            QVERIFY(!named<QRadioButton>(&form, option)->isChecked());
        QVERIFY(box(&form, "变项B")->isVisible());
        // Stacking order, top first: 跨棒距A, 公法线A, 齿厚A, 变位系数A.
        QWidget* frame3 = named<QWidget>(&form, "Frame3");
        // children() lists sibling widgets from the bottom of the stack to the top, so prepending
        // gives the list with the topmost first.
        QStringList buttons;
        for (QObject* o : frame3->children())
            if (qobject_cast<QPushButton*>(o)) buttons.prepend(o->objectName());
        QCOMPARE(buttons, QStringList({"跨棒距A", "公法线A", "齿厚A", "变位系数A"}));
        for (const QString& b : buttons) QVERIFY(named<QPushButton>(&form, b.toUtf8().constData())->isVisible());
        // The four buttons have the same rectangle, so the centre of one is the centre of all.
        // childAt returns the topmost visible child at that point, which checks the stacking a
        // second way, as a mouse would meet it.
        QCOMPARE(frame3->childAt(named<QWidget>(&form, "跨棒距A")->geometry().center())->objectName(),
                 QStringLiteral("跨棒距A"));
    }

    // `first` and `second` are the captions that 变项1 and 变项2 take in the mode, and
    // `secondBoxShown` says whether 变项B is visible. `button` is the single 计算 button left showing.
    // `deviationsRead` is false for the known shift alone, whose run does not use Text1 and Text2.
    void form2Modes_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("secondBoxShown");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("deviationsRead");
        QTest::newRow("known shift") << "Option1"
                                     << "变位系数"
                                     << "" << false << "变位系数A" << false;
        QTest::newRow("known thickness") << "Option2"
                                         << "弧齿厚"
                                         << "" << false << "齿厚A" << true;
        QTest::newRow("known base tangent") << "Option3"
                                            << "跨齿数"
                                            << "公法线尺寸" << true << "公法线A" << true;
        QTest::newRow("known dimension over pins") << "Option4"
                                                   << "量棒直径"
                                                   << "跨棒距尺寸" << true << "跨棒距A" << true;
    }

    void form2Modes()
    {
        QFETCH(QString, option);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, secondBoxShown);
        QFETCH(QString, button);
        QFETCH(bool, deviationsRead);
        ui::ExternalGearSheet form;
        form.show();
        // Values are in the two boxes before any option is clicked, so that the checks at the end
        // of the loop can show that a change of mode renames and hides boxes but does not clear
        // them, not even 变项B while it is hidden.
        box(&form, "变项A")->setText("3");
        box(&form, "变项B")->setText("15.658");
        QTest::mouseClick(form.findChild<QRadioButton*>(QStringLiteral("Option1")), Qt::LeftButton);  // and back
        // The second pass clicks an option that is already checked and expects the same state, so
        // choosing a mode must not depend on the option having changed.
        for (int twice = 0; twice < 2; ++twice) {
            QTest::mouseClick(form.findChild<QRadioButton*>(option), Qt::LeftButton);
            QCOMPARE(named<QLabel>(&form, "变项1")->text(), first);
            QCOMPARE(named<QLabel>(&form, "变项2")->text(), second);
            QCOMPARE(box(&form, "变项B")->isVisible(), secondBoxShown);
            // Checks the four buttons in each mode, not just the expected one: exactly one may be
            // visible, or the stacked ones would cover each other.
            for (const char* b : {"变位系数A", "齿厚A", "公法线A", "跨棒距A"})
                QCOMPARE(named<QPushButton>(&form, b)->isVisible(), button == QString::fromUtf8(b));
            QVERIFY(box(&form, "Text1")->isVisible());
            // The deviations of the known size, shown in every mode: a known x reads them not, and
            // they look so, with a tooltip that says where the thickness deviations go.
            for (const char* deviation : {"Text1", "Text2"}) {
                const QLineEdit* shown = box(&form, deviation);
                // The colour is the only thing that marks the boxes as not read. They stay enabled
                // and editable, as the last check in this loop asks, so a deviation can be typed
                // before the mode that needs it is chosen.
                QCOMPARE(shown->palette().color(QPalette::Base),
                         deviationsRead ? ui::colour::input : ui::colour::notReadBox);
                QCOMPARE(shown->toolTip().contains(QStringLiteral("已知弧齿厚")), !deviationsRead);
                QVERIFY(!shown->isReadOnly() && shown->isEnabled());
            }
            QCOMPARE(box(&form, "变项A")->palette().color(QPalette::Base), ui::colour::input);
            QCOMPARE(box(&form, "变项A")->text(), QStringLiteral("3"));
            QCOMPARE(box(&form, "变项B")->text(), QStringLiteral("15.658"));
        }
    }

    // The known base tangent mode is used because it shows 变项B, so both value boxes are in the
    // order. Of the four 计算 buttons just 公法线A appears, since tabStops leaves out hidden controls.
    // Text2 before Text1 and 变项B before 变项A are expected as they stand, as are 校核, 齿轮副 and 参数表 at
    // the end, after the designed controls.
    void form2TabOrder()
    {
        ui::ExternalGearSheet form;
        form.show();
        QTest::mouseClick(named<QRadioButton>(&form, "Option3"), Qt::LeftButton);
        const QStringList expected{"Option1", "Option2", "Option3", "Option4", "齿数",     "模数",     "压力角",
                                   "螺旋角",  "公法线A", "Text2",   "Text1",   "变项B",    "变项A",    "Text3",
                                   "Text4",   "Text5",   "Text6",   "Text7",   "Text8",    "Text9",    "Text10",
                                   "Text11",  "Text12",  "Text13",  "Text14",  "Command1", "Command2", "Command3",
                                   "校核",    "齿轮副",  "参数表"};
        QCOMPARE(from(tabStops(&form), "Option1"), expected);
    }

    // `typed` is a flat list of box name and text in turn, so its length must be even. The two
    // re-check rows type the thickness and its deviations straight into Text4, Text5 and Text6,
    // which are otherwise results: these runs start from there and need no 计算 before them.
    void form2ButtonsRunTheCore_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("typed");  // name, text, name, text, ...
        QTest::newRow("known shift") << "变位系数A" << QStringList{"齿数", "21",     "模数", "3",     "压力角",
                                                                   "20",   "螺旋角", "15",   "变项A", "0.3"};
        QTest::newRow("known thickness") << "齿厚A" << QStringList{"齿数",  "20",  "模数",  "2",     "压力角", "20",
                                                                   "变项A", "3.5", "Text1", "-0.05", "Text2",  "-0.1"};
        QTest::newRow("known base tangent")
            << "公法线A" << QStringList{"齿数", "20",    "模数",   "2",     "压力角", "20",    "变项A",
                                        "3",    "变项B", "15.658", "Text1", "-0.05",  "Text2", "-0.1"};
        QTest::newRow("known dimension") << "跨棒距A"
                                         << QStringList{"齿数",   "30",    "模数",  "3",     "压力角", "20",
                                                        "螺旋角", "15",    "变项A", "5.184", "变项B",  "102.6",
                                                        "Text1",  "-0.05", "Text2", "-0.12"};
        QTest::newRow("pin re-check") << "Command1"
                                      << QStringList{"齿数",   "20",    "模数",  "2",     "压力角", "20",    "Text4",
                                                     "3.1416", "Text5", "-0.05", "Text6", "-0.1",   "Text7", "3.5"};
        QTest::newRow("span re-check") << "Command2"
                                       << QStringList{"齿数",   "20",    "模数",  "2",     "压力角", "20",     "Text4",
                                                      "3.1416", "Text5", "-0.05", "Text6", "-0.1",   "Text11", "4"};
    }

    void form2ButtonsRunTheCore()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, typed);
        ui::ExternalGearSheet form;
        form.show();
        BoxModel<Form2Box> expected;
        // Puts the same text into the sheet and into the model, so that any later difference comes
        // from the run. A name has to exist on both sides, as neither lookup is checked. The
        // condition i + 1 < size keeps the pair inside the list.
        for (qsizetype i = 0; i + 1 < typed.size(); i += 2) {
            form.findChild<QLineEdit*>(typed[i])->setText(typed[i + 1]);
            expected.setText(*boxNamed<Form2Box>(typed[i].toStdString()), typed[i + 1].toStdString());
        }
        // Runs the calculation on the model without a window, which gives the expected texts. A
        // false result is taken as success, in step with the failure count of 0 asked of the sheet
        // below.
        QVERIFY(!buttonNamed<Form2Box>(button.toStdString())->run(expected));
        // The spy must exist before the click, because it counts only the signals sent after it
        // was connected.
        QSignalSpy failed(&form, &ui::ExternalGearSheet::runFailed);
        auto* b = form.findChild<QPushButton*>(button);
        // No mode has been chosen, so the four 计算 buttons still lie over each other. The button
        // under test is brought to the front to stand where a user could click it.
        b->show();
        b->raise();
        QTest::mouseClick(b, Qt::LeftButton);
        compareWithCore(&form, expected);
        QCOMPARE(failed.count(), 0);
    }

    // The internal sheet starts in a mode, Option1, unlike the external one. So Text5 to Text7 are
    // hidden from the start, yet all three 计算 buttons are visible until an option is clicked, with
    // X on top, the one that fits Option1. The focus has to be in Text1, so typing can begin at
    // once. The two font sizes, 12 and 9 points, tell the text boxes from the options.
    void form5ControlsAndLoadState()
    {
        ui::InternalGearSheet form;
        form.show();
        checkControls(&form, std::begin(form5Controls), std::end(form5Controls), "Form5");
        QCOMPARE(form.windowTitle(), QStringLiteral("高度变位内齿轮各项换算"));
        QCOMPARE(form.size(), QSize(px(8325), px(4905)));
        QVERIFY(named<QRadioButton>(&form, "Option1")->isChecked());
        QVERIFY(box(&form, "Text4")->isVisible());
        for (const char* hidden : {"Text5", "Text6", "Text7"}) QVERIFY(!box(&form, hidden)->isVisible());
        for (const char* button : {"X", "S", "M1"}) QVERIFY(named<QPushButton>(&form, button)->isVisible());
        QWidget* frame4 = named<QWidget>(&form, "Frame4");
        QCOMPARE(frame4->childAt(named<QWidget>(&form, "X")->geometry().center())->objectName(), QStringLiteral("X"));
        QCOMPARE(box(&form, "Text1")->font().pointSizeF(), 12.0);
        QCOMPARE(named<QRadioButton>(&form, "Option1")->font().pointSizeF(), 9.0);
        QCOMPARE(form.focusWidget(), box(&form, "Text1"));
    }

    // `captions` are those of Label4 to Label7 in order. `shownBoxes` counts the visible boxes
    // from Text4 on, so 3 means Text4, Text5 and Text6 show and Text7 does not; the captions
    // beyond the count are empty.
    void form5Modes_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("shownBoxes");
        QTest::addColumn<QString>("button");
        QTest::newRow("known x") << "Option1" << QStringList{"变位系数", "", "", ""} << 1 << "X";
        QTest::newRow("known e") << "Option2" << QStringList{"齿槽宽", "上偏差", "下偏差", ""} << 3 << "S";
        QTest::newRow("known M") << "Option3" << QStringList{"量棒直径", "跨棒距", "上偏差", "下偏差"} << 4 << "M1";
    }

    void form5Modes()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, captions);
        QFETCH(int, shownBoxes);
        QFETCH(QString, button);
        ui::InternalGearSheet form;
        form.show();
        // Each of the four boxes gets its own number as text, "4" in Text4 up to "7" in Text7, so
        // that a mode which cleared or moved a value would be noticed.
        for (int i = 4; i <= 7; ++i)
            box(&form, QByteArray("Text" + QByteArray::number(i)).constData())->setText(QString::number(i));
        // Option1 is already checked on a fresh sheet, so clicking it there would change nothing.
        // Going through Option3 first, where the four boxes show, makes the way back to the fewer
        // boxes of the other modes a real change.
        QTest::mouseClick(named<QRadioButton>(&form, "Option3"), Qt::LeftButton);
        QTest::mouseClick(form.findChild<QRadioButton*>(option), Qt::LeftButton);
        for (int i = 0; i < 4; ++i) {
            const QByteArray label = "Label" + QByteArray::number(i + 4);
            const QByteArray text = "Text" + QByteArray::number(i + 4);
            QCOMPARE(named<QLabel>(&form, label.constData())->text(), captions[i]);
            // For the known e row `i` runs from 0 to 3 against 3: Text4, Text5 and Text6 must be
            // visible and Text7 hidden. The next line reads the hidden box too, because its text
            // has to survive.
            QCOMPARE(box(&form, text.constData())->isVisible(), i < shownBoxes);
            QCOMPARE(box(&form, text.constData())->text(), QString::number(i + 4));
        }
        for (const char* b : {"X", "S", "M1"})
            QCOMPARE(named<QPushButton>(&form, b)->isVisible(), button == QString::fromUtf8(b));
        QVERIFY(named<QPushButton>(&form, "Command1")->isVisible());
    }

    // Two orders, since what is visible decides them. On a fresh sheet M1, S and X are all stops,
    // as the three are still showing, and Text5 to Text7 are none. In the known M mode Text5 and
    // Text6 come in after Text4, while Text7 comes after M1, the one button left.
    void form5TabOrder()
    {
        ui::InternalGearSheet form;
        form.show();
        const QStringList fresh{"Text1",    "Text2",  "Text3",  "Text4",  "Text11", "Text10",  "Text9",   "Text8",
                                "Command1", "Text15", "Text14", "Text13", "Text12", "Option1", "Option2", "Option3",
                                "M1",       "S",      "X",      "校核",   "齿轮副", "参数表"};
        QCOMPARE(from(tabStops(&form), "Text1"), fresh);
        QTest::mouseClick(named<QRadioButton>(&form, "Option3"), Qt::LeftButton);
        const QStringList knownM{"Text1",   "Text2",   "Text3",    "Text4",  "Text5",  "Text6",  "Text11", "Text10",
                                 "Text9",   "Text8",   "Command1", "Text15", "Text14", "Text13", "Text12", "Option1",
                                 "Option2", "Option3", "M1",       "Text7",  "校核",   "齿轮副", "参数表"};
        QCOMPARE(from(tabStops(&form), "Text1"), knownM);
    }

    // The same pairs of box name and text as in form2ButtonsRunTheCore_data, with the option to
    // choose first. The Command1 row types the space width and its deviations into Text9, Text10
    // and Text11, boxes that are otherwise results, together with the pin in Text12.
    void form5ButtonsRunTheCore_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("X") << "Option1"
                           << "X" << QStringList{"Text1", "60", "Text2", "2", "Text3", "20", "Text4", "0.5"};
        QTest::newRow("S") << "Option2"
                           << "S" << QStringList{"Text1", "61",     "Text2", "2",    "Text3", "20",
                                                 "Text4", "3.8695", "Text5", "0.05", "Text6", "-0.03"};
        QTest::newRow("M1") << "Option3"
                            << "M1" << QStringList{"Text1", "18",    "Text2",  "2",     "Text3", "20",    "Text4",
                                                   "3.456", "Text5", "30.389", "Text6", "0.1",   "Text7", "0.05"};
        QTest::newRow("Command1") << "Option2"
                                  << "Command1"
                                  << QStringList{"Text1",  "60",     "Text2", "2",      "Text3", "20",     "Text9",
                                                 "3.8695", "Text10", "0.05",  "Text11", "-0.03", "Text12", "3.5"};
    }

    void form5ButtonsRunTheCore()
    {
        QFETCH(QString, option);
        QFETCH(QString, button);
        QFETCH(QStringList, typed);
        ui::InternalGearSheet form;
        form.show();
        // The mode comes before the typing here, so the boxes it needs are already visible and the
        // button to be pressed is the one showing.
        QTest::mouseClick(form.findChild<QRadioButton*>(option), Qt::LeftButton);
        BoxModel<Form5Box> expected;
        for (qsizetype i = 0; i + 1 < typed.size(); i += 2) {
            form.findChild<QLineEdit*>(typed[i])->setText(typed[i + 1]);
            expected.setText(*boxNamed<Form5Box>(typed[i].toStdString()), typed[i + 1].toStdString());
        }
        QVERIFY(!buttonNamed<Form5Box>(button.toStdString())->run(expected));
        QTest::mouseClick(form.findChild<QPushButton*>(button), Qt::LeftButton);
        compareWithCore(&form, expected);
    }

    // Return in an input box has to do what a click on the visible 计算 button does, and in the pin
    // or span box what its own √ or 计 算 button does. The sheet and the model are kept in step
    // across both runs: the second comparison builds on the results of the first, so `expected`
    // must not be started afresh between them.
    void enterClicksWhatTheCalculateSpotHolds()
    {
        ui::ExternalGearSheet form;
        form.show();
        BoxModel<Form2Box> expected;
        for (auto [name, text] :
             {std::pair{"齿数", "20"}, std::pair{"模数", "2"}, std::pair{"压力角", "20"}, std::pair{"变项A", "0.5"}}) {
            box(&form, name)->setText(QString::fromUtf8(text));
            expected.setText(*boxNamed<Form2Box>(name), text);
        }
        // Before any mode the spot shows 跨棒距A; with 已知变位系数 it shows 变位系数A.
        QTest::mouseClick(named<QRadioButton>(&form, "Option1"), Qt::LeftButton);
        QTest::keyClick(box(&form, "齿数"), Qt::Key_Return);
        QVERIFY(!external::knownProfileShift(expected));
        compareWithCore(&form, expected);
        // Enter in the pin diameter re-checks the pin; keypad Enter counts too.
        box(&form, "Text7")->setText(QStringLiteral("3.5"));
        expected.setText(Form2Box::Text7, "3.5");
        QTest::keyClick(box(&form, "Text7"), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!external::pinRecheck(expected));
        compareWithCore(&form, expected);

        ui::InternalGearSheet ring;
        ring.show();
        box(&ring, "Text12")->setText(QStringLiteral("3.5"));
        // A failing run is counted here through its signal, since no Shell exists to show an error
        // box.
        QSignalSpy failed(&ring, &ui::InternalGearSheet::runFailed);
        QTest::keyClick(box(&ring, "Text12"), Qt::Key_Return);  // the pin measurement, on empty boxes
        QCOMPARE(failed.count(), 1);
        // The run fails on the empty boxes and still leaves text behind: with nothing else typed,
        // M comes out as the pin diameter taken from zero, -3.5. Failing does not put back the
        // boxes already written.
        QCOMPARE(box(&ring, "Text13")->text(), QStringLiteral("-3.5"));
    }

    void resultsAreMutedAfterAnEditUntilTheNextRun()
    {
        ui::ExternalGearSheet form;
        form.show();
        for (auto [name, text] :
             {std::pair{"齿数", "20"}, std::pair{"模数", "2"}, std::pair{"压力角", "20"}, std::pair{"变项A", "0"}}) {
            box(&form, name)->setText(QString::fromUtf8(text));
        }
        auto muted = [&](const char* name) { return ui::ResultFreshness::isMuted(box(&form, name)); };
        // Taken before the first run, as the text colour of a result that is not muted, for the
        // comparison below.
        const QColor normalText = box(&form, "Text8")->palette().color(QPalette::Text);
        named<QPushButton>(&form, "变位系数A")->click();
        QVERIFY(!muted("Text8"));
        // keyClicks sends key events, so the box reports the change as a user's edit. setText,
        // used to fill the boxes above, does not send textEdited, and the two must not be swapped
        // here.
        QTest::keyClicks(box(&form, "Text7"), QStringLiteral("9"));  // the user edits the pin
        // Only M and its deviations were computed over the pin: x, s, the span and W stand.
        QVERIFY(muted("Text8") && muted("Text9") && muted("Text10"));
        for (const char* current : {"Text3", "Text4", "Text5", "Text11", "Text12", "Text13", "Text7", "齿数"})
            QVERIFY2(!muted(current), current);
        QCOMPARE(box(&form, "Text8")->text(), QStringLiteral("44.78"));  // the text stands
        // Muting changes the colour of the text and nothing else: the value stays readable and the
        // box keeps the yellow base of a result.
        QVERIFY(box(&form, "Text8")->palette().color(QPalette::Text) != normalText);
        QCOMPARE(box(&form, "Text8")->palette().color(QPalette::Base), QColor(255, 255, 128));
        named<QPushButton>(&form, "Command1")->click();  // the pin re-check rewrites M, greys nothing
        for (const char* current : {"Text3", "Text4", "Text8", "Text9", "Text10", "Text11", "Text12"})
            QVERIFY2(!muted(current), current);

        // The span feeds W only.
        QTest::keyClicks(box(&form, "Text11"), QStringLiteral("1"));
        // The rule under test is that an edit mutes what was computed from the edited box and no
        // more. The span count leads to W and its two deviations, so x in Text3 and M in Text8
        // stay as they were.
        QVERIFY(muted("Text12") && muted("Text13") && muted("Text14"));
        QVERIFY(!muted("Text3") && !muted("Text8"));
        named<QPushButton>(&form, "Command2")->click();
        QVERIFY(!muted("Text12"));

        // z feeds everything; a re-check from the old s does not make M current.
        QTest::keyClicks(box(&form, "齿数"), QStringLiteral("1"));
        for (const char* stale : {"Text3", "Text4", "Text8", "Text12"}) QVERIFY2(muted(stale), stale);
        QVERIFY(!muted("Text7") && !muted("Text11"));  // typed by the user
        named<QPushButton>(&form, "Command1")->click();
        // The re-check has just written Text8, but from a thickness in Text4 that was itself out
        // of date since z was edited, so the new M counts as out of date too. Only a run that
        // starts from the inputs, as the next click does, makes both current again.
        QVERIFY(muted("Text8") && muted("Text4"));
        named<QPushButton>(&form, "变位系数A")->click();  // a run clears the marks of what it wrote
        for (const char* current : {"Text3", "Text4", "Text7", "Text8", "Text11", "Text12", "Text14"})
            QVERIFY2(!muted(current), current);

        // The internal sheet: the pin measurement's own diameter feeds M only.
        ui::InternalGearSheet ring;
        ring.show();
        for (auto [name, text] :
             {std::pair{"Text1", "60"}, std::pair{"Text2", "2"}, std::pair{"Text3", "20"}, std::pair{"Text4", "0.5"}}) {
            box(&ring, name)->setText(QString::fromUtf8(text));
        }
        named<QPushButton>(&ring, "X")->click();
        QTest::keyClicks(box(&ring, "Text12"), QStringLiteral("1"));
        QVERIFY(ui::ResultFreshness::isMuted(box(&ring, "Text13")));
        QVERIFY(!ui::ResultFreshness::isMuted(box(&ring, "Text8")) &&
                !ui::ResultFreshness::isMuted(box(&ring, "Text9")));
    }

    void anglesInDegreesMinutesSecondsBecomeDecimalDegrees()
    {
        ui::ExternalGearSheet form;
        form.show();
        form.activateWindow();
        // Focus moves between boxes, with the events that go with it, only in an active window,
        // and the conversion hangs on the box losing the focus.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QLineEdit* alpha = box(&form, "压力角");
        alpha->setFocus();
        // Typed while the box has the focus and converted when the focus moves on: 20 + 30 / 60 =
        // 20.5.
        alpha->setText(QStringLiteral("20°30′"));
        box(&form, "齿数")->setFocus();  // the angle box loses the focus
        QCOMPARE(alpha->text(), QStringLiteral("20.5"));
        QLineEdit* beta = box(&form, "螺旋角");
        beta->setFocus();
        beta->setText(QStringLiteral("8°6'34\""));
        alpha->setFocus();
        // 8 + 6 / 60 + 34 / 3600 = 8.109444…, written with 15 significant digits. The plain ' and
        // \" are accepted as well as the ′ used above.
        QCOMPARE(beta->text(), QStringLiteral("8.10944444444444"));
        beta->setText(QStringLiteral("15 deg"));  // any other text stays as typed
        beta->setFocus();
        alpha->setFocus();
        QCOMPARE(beta->text(), QStringLiteral("15 deg"));

        ui::InternalGearSheet ring;
        ring.show();
        ring.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ring));
        box(&ring, "Text3")->setFocus();
        box(&ring, "Text3")->setText(QStringLiteral("14°30′"));
        box(&ring, "Text1")->setFocus();
        QCOMPARE(box(&ring, "Text3")->text(), QStringLiteral("14.5"));
    }

    void everyBoxNamesItsQuantity()
    {
        ui::ExternalGearSheet form;
        ui::InternalGearSheet ring;
        // The cast gives both sheets one common type, which the initializer list needs. The loop
        // covers whatever line edits a sheet has, so a box added later without a tooltip fails
        // here by its name.
        for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&ring)}) {
            for (QLineEdit* edit : window->findChildren<QLineEdit*>())
                QVERIFY2(!edit->toolTip().isEmpty(), qPrintable(edit->objectName()));
        }
        QCOMPARE(box(&form, "螺旋角")->toolTip(), QStringLiteral("螺旋角 β，°"));
        QCOMPARE(box(&form, "Text11")->toolTip(), QStringLiteral("跨齿数 k"));
        QCOMPARE(box(&ring, "Text2")->toolTip(), QStringLiteral("模数 m，mm"));
    }

    void sheetCopiesAsATableWithSectionsUnitsAndChecks()
    {
        ui::ExternalGearSheet form;
        computeKnownThickness(form);
        // Row 0 is the sheet's title and row 1 the headings. Each later row has six fields, and
        // the empty ones keep their tabs: "输入\\t齿数\\t20\\t\\t\\t" has five tabs, with no unit,
        // verdict or advice.
        const QStringList rows = form.tableText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(rows.at(0), QStringLiteral("高度变位外齿轮参数换算"));
        QCOMPARE(rows.at(1), QStringLiteral("区\t项目\t数值\t单位\t结论\t建议"));
        for (const char* wanted :
             {"输入\t齿数\t20\t\t\t", "输入\t模数\t2\tmm\t\t", "输入\t压力角\t20\t°\t\t",
              "输入\t弧齿厚\t3.5\tmm\t\t",  // 变项A under its mode's name
              "输入\t弧齿厚 上偏差\t-0.05\tmm\t\t", "结果\t弧齿厚 下偏差\t-0.1\tmm\t\t", "测量\t跨棒距\t45.557\tmm\t\t",
              "测量\t公法线\t15.658\tmm\t\t", "测量\t公法线 上偏差\t-0.047\tmm\t\t", "测量\t跨齿数\t3\t\t\t"}) {
            QVERIFY2(rows.contains(QString::fromUtf8(wanted)), wanted);
        }
        // No bare 上偏差: each names what it deviates; 变项B is hidden in this mode.
        for (const QString& row : rows) {
            // Field 1, the second, is the name of the item. A name that is just 上偏差 would not say
            // which size it belongs to once the row has left the sheet.
            QVERIFY2(row.section(QLatin1Char('\t'), 1, 1) != QStringLiteral("上偏差"), qPrintable(row));
            QVERIFY2(!row.contains(QStringLiteral("公法线尺寸")), qPrintable(row));
        }
        // The checks' rows, with their units and verdicts.
        const QStringList checks = rows.filter(QRegularExpression(QStringLiteral("^校核\t")));
        QVERIFY(checks.size() >= 5);
        const QStringList contact = checks.filter(QStringLiteral("量棒接触点直径"));
        // Exactly one row, so the verdict and the unit read below are sure to be this check's own.
        QCOMPARE(contact.size(), 1);
        QVERIFY2(contact.first().contains(QStringLiteral("合格")), qPrintable(contact.first()));
        QVERIFY2(contact.first().contains(QStringLiteral("mm")), qPrintable(contact.first()));
        QVERIFY(form.tableHtml().contains(
            QStringLiteral("<tr><td>测量</td><td>公法线</td><td>15.658</td><td>mm</td><td></td><td></td></tr>")));
        // The clipboard belongs to the application, so this replaces whatever it held. Its plain
        // text must be the same as tableText(), whatever other format is offered with it.
        form.copyTable();
        QCOMPARE(QApplication::clipboard()->text(), form.tableText());

        // In the known-x mode the deviation boxes are not read, and are not copied.
        QTest::mouseClick(named<QRadioButton>(&form, "Option1"), Qt::LeftButton);
        // No run follows the change of mode: the table takes its names from the mode now chosen,
        // so the 3.5 typed as a thickness is listed as 变位系数 at once.
        QVERIFY(form.tableText().contains(QStringLiteral("输入\t变位系数\t3.5\t\t")));
        QVERIFY(form.tableText()
                    .split(QLatin1Char('\n'))
                    .filter(QRegularExpression(QStringLiteral("^输入\t.*偏差")))
                    .isEmpty());

        // The internal sheet's labels lose their inner blank only in the copy.
        ui::InternalGearSheet ring;
        ring.show();
        box(&ring, "Text1")->setText(QStringLiteral("60"));
        QVERIFY(ring.tableText().contains(QStringLiteral("输入\t齿数\t60\t")));
        QCOMPARE(named<QLabel>(&ring, "Label1")->text(), QStringLiteral("齿 数"));
    }

    void recordIsADocumentWithMarginsTitleAndTheChecks()
    {
        ui::ExternalGearSheet form;
        computeKnownThickness(form);
        // The file name is made from z, m, x and β of the calculated gear, and x is the computed
        // 0.2462, since the thickness was typed and not the shift. Only the end of the path is
        // compared, as the folder depends on the machine.
        QVERIFY2(form.recordFilePath().endsWith(QStringLiteral("/外齿轮_z20_m2_x0.2462_β0.pdf")),
                 qPrintable(form.recordFilePath()));
        // A new z typed but not calculated: the record still holds the results of z 20.
        box(&form, "齿数")->setText(QStringLiteral("21"));
        QVERIFY2(form.recordFilePath().endsWith(QStringLiteral("/外齿轮_z20_m2_x0.2462_β0.pdf")),
                 qPrintable(form.recordFilePath()));
        box(&form, "齿数")->setText(QStringLiteral("20"));

        QString words;
        recordWords(form, QStringLiteral("高度变位外齿轮参数换算 测量记录"), QStringLiteral("external"), words);
        // recordWords can fail or skip, but both return just to this line. Without the check the
        // loop below would report each word as absent from an empty text.
        if (QTest::currentTestFailed() || words.isEmpty()) return;
        // What the run did, the inputs it used, the results at their boxes' decimals, the checks.
        for (const char* wanted : {"测量记录", "由已知弧齿厚", "弧齿厚", "3.5", "45.557", "-0.105", "45.452", "45.346",
                                   "15.658", "测量校核", "量棒接触点直径", "合格", "宜用跨齿数"}) {
            // The record also holds limits worked out from a size and its deviation: 45.557 with
            // −0.105 gives 45.452.
            QVERIFY2(words.contains(QString::fromUtf8(wanted)), wanted);
        }
        QVERIFY2(!words.contains(QStringLiteral("公法线尺寸")), "a box this run did not read");

        // Known x: the deviations typed for another mode are not the run's, and not in the record.
        QTest::mouseClick(named<QRadioButton>(&form, "Option1"), Qt::LeftButton);
        box(&form, "变项A")->setText(QStringLiteral("0.5"));
        named<QPushButton>(&form, "变位系数A")->click();
        const ui::SheetState state = form.state();
        // 1 is the mode of Option1. The loop then looks up the two deviation boxes among those the
        // run read; they still hold −0.05 and −0.1 from the first calculation, so being filled in
        // is not enough to count as read.
        QCOMPARE(state.runMode, 1);
        for (const ui::BoxView& view : state.boxes) {
            if (view.spec->name == "Text1" || view.spec->name == "Text2") QVERIFY(!state.read.count(view.box));
        }

        // The internal sheet from a known space width, then the pin measurement over another pin.
        ui::InternalGearSheet ring;
        ring.show();
        QTest::mouseClick(named<QRadioButton>(&ring, "Option2"), Qt::LeftButton);
        for (auto [name, text] :
             {std::pair{"Text1", "61"}, std::pair{"Text2", "2"}, std::pair{"Text3", "20"}, std::pair{"Text4", "3.8695"},
              std::pair{"Text5", "0.05"}, std::pair{"Text6", "-0.03"}}) {
            box(&ring, name)->setText(QString::fromUtf8(text));
        }
        // Two runs in this order: S fills the results and chooses a pin, then Command1 measures
        // over the pin typed in between. The record has to tell of both, the first as its source
        // and the second after 随后.
        named<QPushButton>(&ring, "S")->click();
        box(&ring, "Text12")->setText(QStringLiteral("3.5"));
        named<QPushButton>(&ring, "Command1")->click();
        // An internal gear's name has no β part, and its x is the 0.5 that the run found from the
        // space width 3.8695.
        QVERIFY2(ring.recordFilePath().endsWith(QStringLiteral("/内齿轮_z61_m2_x0.5.pdf")),
                 qPrintable(ring.recordFilePath()));
        QString ringWords;
        recordWords(ring, QStringLiteral("高度变位内齿轮各项换算 测量记录"), QStringLiteral("internal"), ringWords);
        if (QTest::currentTestFailed() || ringWords.isEmpty()) return;
        for (const char* wanted : {"由已知齿槽宽", "随后：按量棒直径重算跨棒距", "齿槽宽", "3.8695", "0.05", "-0.03",
                                   "跨棒距", "量棒直径", "3.5", "测量校核"}) {
            QVERIFY2(ringWords.contains(QString::fromUtf8(wanted)), wanted);
        }
    }

    void recordBreaksBetweenRows_data()
    {
        QTest::addColumn<int>("gear");
        QTest::newRow("spur from s") << 0;
        QTest::newRow("odd helical from x") << 1;
        QTest::newRow("internal from x") << 2;
    }
    // Seen in its text layer: every page numbered; a table that goes on over a page starts the
    // page with its headings; no row cut (its name is one word, on one page); no value of the
    // drawing outside it; the drawing's heading a paragraph's space below the table.
    void recordBreaksBetweenRows()
    {
        QFETCH(int, gear);
        ui::ExternalGearSheet form;
        ui::InternalGearSheet ring;
        // Both sheets are built for each row, and this pointer picks the one whose record is
        // saved: the external sheet for rows 0 and 1, the internal one for row 2. Only that one is
        // filled in and calculated.
        ui::SheetWindow* sheet = &form;
        if (gear == 0) computeKnownThickness(form);
        if (gear == 1) {
            form.show();
            QTest::mouseClick(named<QRadioButton>(&form, "Option1"), Qt::LeftButton);
            for (auto [name, text] : {std::pair{"齿数", "21"}, std::pair{"模数", "2"}, std::pair{"压力角", "20"},
                                      std::pair{"螺旋角", "15"}, std::pair{"变项A", "0.2"}})
                box(&form, name)->setText(QString::fromUtf8(text));
            named<QPushButton>(&form, "变位系数A")->click();
        }
        if (gear == 2) {
            sheet = &ring;
            ring.show();
            for (auto [name, text] : {std::pair{"Text1", "60"}, std::pair{"Text2", "2"}, std::pair{"Text3", "20"},
                                      std::pair{"Text4", "0.5"}})
                box(&ring, name)->setText(QString::fromUtf8(text));
            named<QPushButton>(&ring, "X")->click();
        }
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("record.pdf"));
        QVERIFY(sheet->saveRecordPdf(pdf));
        if (!qEnvironmentVariableIsEmpty("GEARCALC_KEEP_RECORD"))
            QFile::copy(pdf,
                        qEnvironmentVariable("GEARCALC_KEEP_RECORD") + QString::number(gear) + QStringLiteral(".pdf"));
        const QList<QList<PdfWord>> pages = pdfPages(pdf);
        if (pages.isEmpty()) QSKIP("poppler-utils are not installed");
        // A record that fits on one page would leave the rules about breaks untested, so at least
        // two pages are required.
        QVERIFY(pages.size() >= 2);
        const QStringList sectionHeadings{QStringLiteral("输入"), QStringLiteral("结果"), QStringLiteral("测量校核"),
                                          QStringLiteral("测量示意")};
        QStringList everyWord;  // each page's words run together
        for (qsizetype p = 0; p < pages.size(); ++p) {
            const QList<PdfWord>& words = pages[p];
            QVERIFY(words.size() >= 5);
            QStringList texts;
            for (const PdfWord& w : words) texts << w.text;
            everyWord << texts.join(QString());
            // The page's number below everything else on it.
            verifyPageFoot(words, p, pages.size());
            // verifyPageFoot returns here after a failure as well, so the test has to stop by
            // itself.
            if (QTest::currentTestFailed()) return;
            if (p > 0) {
                // A page after the first may open in two ways: with a table's heading row, whose
                // first word is 项目, or with the heading of a new section. Any other first word
                // means that a row or a paragraph runs on without its headings.
                QVERIFY2(texts.first() == QStringLiteral("项目") || sectionHeadings.contains(texts.first()),
                         qPrintable(texts.first()));
            }
            if (texts.first() == QStringLiteral("项目"))
                QVERIFY(texts.mid(1, 2) == QStringList({QStringLiteral("数值"), QStringLiteral("单位")}) ||
                        texts.mid(1, 2) == QStringList({QStringLiteral("名义值"), QStringLiteral("上偏差")}));
            // The values of the drawing lie below its heading on its page.
            const qsizetype heading = texts.indexOf(QStringLiteral("测量示意"));
            // A value of the drawing is recognised by two words in a row, M, W or Mr and then
            // \"=\". If the page has such a value but no 测量示意, `heading` is −1 and the check
            // fails, which catches a drawing torn from its heading.
            for (qsizetype i = 0; i + 1 < texts.size(); ++i) {
                if (texts[i + 1] != QStringLiteral("=") || !QStringList{"M", "W", "Mr"}.contains(texts[i])) continue;
                QVERIFY2(heading >= 0 && words[i].top > words[heading].bottom, qPrintable(texts[i]));
            }
            // At 0 the heading is the first word of the page, with nothing above it to measure
            // from. Otherwise the gap from the word before it is turned from points into
            // millimetres; the limit of 12 mm is about 34 points.
            if (heading > 0) {
                const double gapMm = (words[heading].top - words[heading - 1].bottom) * 25.4 / 72;
                QVERIFY2(gapMm < 12, qPrintable(QString::number(gapMm)));
            }
        }
        for (const ui::CheckRow& row : sheet->checkContent(false).rows) {
            // Wrapped inside its cell it is still whole on its page.
            const QString first = row.name.section(QLatin1Char(' '), 0, 0);
            // The words of a page were joined without blanks, so a name that wraps inside its cell
            // is still found as one string. If a break cut the row, the two halves would be on
            // different pages and neither page would contain it.
            QVERIFY2(std::any_of(everyWord.begin(), everyWord.end(),
                                 [&](const QString& page) { return page.contains(first); }),
                     qPrintable(first));
        }
    }

    // The limit takes the longer decimals of the two texts: 116.14 and −0.141 give 115.999, while
    // 3.5 and −0.05 give 3.45 and not 3.450. A sum of zero keeps its decimals and has no sign, and
    // a text that is empty or not a number gives an empty limit.
    void limitsKeepTheDecimalsOfTheirBoxes_data()
    {
        QTest::addColumn<QString>("nominal");
        QTest::addColumn<QString>("deviation");
        QTest::addColumn<QString>("limit");
        QTest::newRow("three decimals") << "116.14"
                                        << "-0.141"
                                        << "115.999";
        QTest::newRow("typed with fewer") << "3.5"
                                          << "-0.05"
                                          << "3.45";
        QTest::newRow("to zero, no minus") << "0.05"
                                           << "-0.05"
                                           << "0.00";
        QTest::newRow("no number") << "Z"
                                   << "0.1"
                                   << "";
        QTest::newRow("empty deviation") << "45.557"
                                         << ""
                                         << "";
    }

    void limitsKeepTheDecimalsOfTheirBoxes()
    {
        QFETCH(QString, nominal);
        QFETCH(QString, deviation);
        QFETCH(QString, limit);
        QCOMPARE(ui::limitText(nominal, deviation), limit);
    }

    void returnOnAFocusedButtonPressesIt()
    {
        ui::ExternalGearSheet form;
        form.show();
        form.activateWindow();
        // The Tab and Return below go to QApplication::focusWidget(), which is null unless a
        // window of the application is active.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        for (auto [name, text] :
             {std::pair{"齿数", "20"}, std::pair{"模数", "2"}, std::pair{"压力角", "20"}, std::pair{"变项A", "0.5"}}) {
            box(&form, name)->setText(QString::fromUtf8(text));
        }
        QTest::mouseClick(named<QRadioButton>(&form, "Option1"), Qt::LeftButton);
        // Tab from 螺旋角 reaches the visible 计算, and Return presses it.
        box(&form, "螺旋角")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The other three 计算 buttons are hidden in this mode and Tab passes over them, so the next
        // stop after 螺旋角 is the button that belongs to the mode. This is the place 公法线A has in
        // form2TabOrder.
        QCOMPARE(QApplication::focusWidget(), named<QWidget>(&form, "变位系数A"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(box(&form, "Text3")->text(), QStringLiteral("0.5"));
        QVERIFY(!box(&form, "Text8")->text().isEmpty());
        // Enter on the help button shows the notice, through the shell.
        shell::Shell shell;
        // This part goes through a Shell, because it is the Shell that answers a sheet's help
        // button with the notice window.
        shell.showExternalSheet();
        auto* help = named<QPushButton>(shell.externalSheet(), "Command3");
        shell.externalSheet()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shell.externalSheet()));
        help->setFocus();
        QTest::keyClick(help, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(shell.notice() && shell.notice()->isVisible());
    }

    void angleBoxShowsItsStartWhenItLosesTheFocus()
    {
        ui::ExternalGearSheet form;
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QLineEdit* beta = box(&form, "螺旋角");
        beta->setFocus();
        // Typed as key events and not set, so the cursor ends up behind the last character, as it
        // does for a user.
        QTest::keyClicks(beta, QStringLiteral("8°6'34\""));
        box(&form, "齿数")->setFocus();
        QCOMPARE(beta->text(), QStringLiteral("8.10944444444444"));
        // The decimal form is long for the box. With the cursor back at 0 the box shows the
        // leading digits, not the tail of the fraction.
        QCOMPARE(beta->cursorPosition(), 0);
    }

    // Depends on main, which sets the application up in Chinese before the tests run. The contexts
    // are those of Qt's own dialogs, so this checks that Qt's translations are loaded besides the
    // program's.
    void qtsOwnTextsAreChinese()
    {
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("另存为"));
        QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("打印"));
    }

    void errorBoxAndNoticeHaveNoMaximiseButton()
    {
        ui::ErrorBox errorBox;
        ui::NoticeWindow notice;
        // Both flags are checked, since a window must keep its close button when it loses the
        // maximise button.
        for (QWidget* window : {static_cast<QWidget*>(&errorBox), static_cast<QWidget*>(&notice)}) {
            QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
            QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        }
        QCOMPARE(errorBox.windowTitle(), QStringLiteral("Form3"));
        QCOMPARE(notice.windowTitle(), QStringLiteral("帮助"));
    }

    void aSheetTallerThanTheScreenScrollsAndStaysOnIt()
    {
        ui::ExternalGearSheet form;
        const QRect free = form.screen()->availableGeometry();
        form.move(free.right() - 20, free.bottom() - 20);  // a designed place off the screen's edge
        // Twice the free height, from a place 20 pixels short of the screen's far corner: neither
        // the place nor the size can be kept. The correction is due when the window is shown, so
        // both are set before show().
        form.resize(form.width(), free.height() * 2);
        form.show();
        QVERIFY(free.contains(form.frameGeometry()));
        // The designed layout stands inside the scrolling area, at its designed size.
        QWidget* content = named<QWidget>(&form, "Frame1")->parentWidget();
        // The window shrinks but its content does not: the container keeps its 356 × 465 pixels
        // and is scrolled.
        QCOMPARE(content->size(), QSize(px(5340), px(6975)));
    }

    void checksButtonCoversNoDesignedControl()
    {
        ui::ExternalGearSheet form;
        ui::InternalGearSheet ring;
        for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&ring)}) {
            window->show();
            auto* checks = named<QPushButton>(window, "校核");
            QVERIFY(checks);
            // The buttons and controls have different parents, so their rectangles are brought
            // into the window's coordinates before they are compared.
            const QRect place(checks->mapTo(window, QPoint(0, 0)), checks->size());
            QWidget* sheet = window->findChild<QWidget*>(window->objectName());  // the designed controls
            for (QWidget* other : sheet->findChildren<QWidget*>()) {
                // A group box is left out because it surrounds its controls, so overlapping its
                // rectangle says nothing. Controls hidden in the sheet's present state take up no
                // room.
                if (other == checks || qobject_cast<QGroupBox*>(other) || !other->isVisibleTo(window)) continue;
                // Leaves out the inner parts of controls: only widgets that stand beside the
                // button, in a group box or directly in the container are designed controls to
                // compare.
                if (other->parentWidget() != checks->parentWidget() &&
                    qobject_cast<QGroupBox*>(other->parentWidget()) == nullptr && other->parentWidget() != sheet)
                    continue;
                const QRect otherPlace(other->mapTo(window, QPoint(0, 0)), other->size());
                QVERIFY2(!place.intersects(otherPlace), qPrintable(other->objectName()));
            }
        }
    }

    void checksFollowTheSheetAndWarnOnItsButton()
    {
        ui::ExternalGearSheet form;
        form.show();
        for (auto [name, text] :
             {std::pair{"齿数", "20"}, std::pair{"模数", "2"}, std::pair{"压力角", "20"}, std::pair{"变项A", "0"}}) {
            box(&form, name)->setText(QString::fromUtf8(text));
        }
        auto* checks = named<QPushButton>(&form, "校核");
        named<QPushButton>(&form, "变位系数A")->click();
        QCOMPARE(checks->text(), QStringLiteral("校核"));
        QVERIFY(!form.checkWindow());                       // the warning needs no open window
        // Set by hand, then measured with Command1: the verdict on the button follows the run and
        // not the typing.
        box(&form, "Text7")->setText(QStringLiteral("8"));  // a pin far too large
        named<QPushButton>(&form, "Command1")->click();
        QCOMPARE(checks->text(), QStringLiteral("校核 !"));
        QVERIFY(!form.checkWindow());

        QTest::mouseClick(checks, Qt::LeftButton);
        ui::CheckWindow* window = form.checkWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("测量校核 — 外齿轮"));
        QTest::mouseClick(checks, Qt::LeftButton);
        QCOMPARE(form.checkWindow(), window);  // one per sheet
        // Finds a row by the name in column 0, or gives −1. Column 1 holds the value, 2 the
        // verdict and 3 the advice or remark. The row numbers found here are used again after
        // later updates, which therefore must keep the order of the rows.
        auto rowOf = [&](const QString& name) {
            for (int r = 0; r < window->table()->rowCount(); ++r) {
                if (window->table()->item(r, 0)->text() == name) return r;
            }
            return -1;
        };
        const int pinRow = rowOf(QStringLiteral("量棒接触点直径 dc"));
        QVERIFY(pinRow >= 0);
        QCOMPARE(window->table()->item(pinRow, 2)->text(), QStringLiteral("接触点超出齿顶，不能测量"));
        QVERIFY(window->table()->item(pinRow, 3)->text().startsWith(QStringLiteral("量棒太大：")));

        // A typed tip diameter replaces the assumed one at once.
        const int tipRow = rowOf(QStringLiteral("齿顶圆直径 da"));
        // The diameter assumed while none is typed: with z 20, m 2 and x 0 it is 2 × 20 + 2 × 2 =
        // 44.
        QCOMPARE(window->table()->item(tipRow, 1)->text(), QStringLiteral("44.000 mm"));
        window->findChild<QLineEdit*>(QStringLiteral("tipDiameter"))->setText(QStringLiteral("45"));
        QCOMPARE(window->table()->item(tipRow, 1)->text(), QStringLiteral("45.000 mm"));
        QCOMPARE(window->table()->item(tipRow, 3)->text(), QStringLiteral("按输入"));
        // With the tip raised from 44 to 45 mm the same pin now touches below it, so the verdict
        // turns good and the \" !\" leaves the sheet's button. No new run is needed for this.
        QCOMPARE(window->table()->item(pinRow, 2)->text(), QStringLiteral("合格"));
        QCOMPARE(checks->text(), QStringLiteral("校核"));

        // The next run updates the open window.
        box(&form, "Text7")->setText(QStringLiteral("3.456"));
        named<QPushButton>(&form, "Command1")->click();
        QCOMPARE(window->table()->item(pinRow, 1)->text(), QStringLiteral("40.012 mm"));
        QVERIFY(!window->grab().isNull());

        ui::InternalGearSheet ring;
        ring.show();
        for (auto [name, text] :
             {std::pair{"Text1", "60"}, std::pair{"Text2", "2"}, std::pair{"Text3", "20"}, std::pair{"Text4", "0.5"}}) {
            box(&ring, name)->setText(QString::fromUtf8(text));
        }
        named<QPushButton>(&ring, "X")->click();
        QCOMPARE(named<QPushButton>(&ring, "校核")->text(), QStringLiteral("校核"));
        // The opposite case to the pin of 8 above; both ends of the range must put the warning on
        // the button.
        box(&ring, "Text12")->setText(QStringLiteral("0.5"));  // a pin too small to reach out of the space
        named<QPushButton>(&ring, "Command1")->click();
        QCOMPARE(named<QPushButton>(&ring, "校核")->text(), QStringLiteral("校核 !"));

        // The user's own measurement: M over 6.912 pins gives s 5.662, whose M lies 0.0014 lower,
        // within what the rounded thickness allows.
        ui::ExternalGearSheet measured;
        measured.show();
        QTest::mouseClick(named<QRadioButton>(&measured, "Option4"), Qt::LeftButton);
        for (auto [name, text] : {std::pair{"齿数", "80"}, std::pair{"模数", "4"}, std::pair{"压力角", "14.5"},
                                  std::pair{"变项A", "6.912"}, std::pair{"变项B", "327.804"}}) {
            box(&measured, name)->setText(QString::fromUtf8(text));
        }
        named<QPushButton>(&measured, "跨棒距A")->click();
        QCOMPARE(box(&measured, "Text4")->text(), QStringLiteral("5.662"));
        QCOMPARE(named<QPushButton>(&measured, "校核")->text(), QStringLiteral("校核"));
    }

    void otherWindowsAsDesigned()
    {
        ui::LauncherWindow launcher;
        ui::ErrorBox errorBox;
        ui::NoticeWindow notice;
        // The offsets follow the groups of otherControls: two rows for the launcher, two for the
        // error box, and the rest for the notice.
        checkControls(&launcher, std::begin(otherControls), std::begin(otherControls) + 2, "Form1");
        checkControls(&errorBox, std::begin(otherControls) + 2, std::begin(otherControls) + 4, "Form3");
        checkControls(&notice, std::begin(otherControls) + 4, std::end(otherControls), "Form4");
        QCOMPARE(launcher.windowTitle(), QStringLiteral("齿轮计算（KRV）"));
        QCOMPARE(launcher.pos(), QPoint(px(2325), px(1845)));
        QCOMPARE(launcher.size(), QSize(px(4830), px(2265)));
        QVERIFY(!named<QPushButton>(&launcher, "Command1")->icon().isNull());
        QVERIFY(!named<QPushButton>(&launcher, "Command2")->icon().isNull());
        QCOMPARE(errorBox.windowTitle(), QStringLiteral("Form3"));
        QCOMPARE(errorBox.pos(), QPoint(px(6555), px(4545)));
        QCOMPARE(notice.windowTitle(), QStringLiteral("帮助"));
        const QFont heading = named<QLabel>(&notice, "Label2")->font();
        QCOMPARE(heading.pointSizeF(), 26.25);
        QVERIFY(heading.bold());
        // The notice has no button of its own, so it is closed by its frame, whose close button
        // errorBoxAndNoticeHaveNoMaximiseButton checks.
        QVERIFY(notice.findChildren<QPushButton*>().isEmpty());
    }

    // The help page: F1 on either sheet, in the check and pair windows, the sheets' menu and the
    // notice window's link open one window with what each window does, the keys and where the
    // record goes. The notice's contact line stands on one line.
    void helpPageFromTheSheetsAndTheNotice()
    {
        shell::Shell shell;
        shell.start();
        shell.showExternalSheet();
        shell.showInternalSheet();
        for (ui::SheetWindow* sheet :
             std::initializer_list<ui::SheetWindow*>{shell.externalSheet(), shell.internalSheet()}) {
            sheet->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(sheet));
            // The key goes to the focused widget when there is one, as on a real keyboard, so F1
            // has to work from inside a box and not just on the bare window.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : sheet, Qt::Key_F1);
            QVERIFY2(shell.helpPage() && shell.helpPage()->isVisible(), sheet->objectName().toUtf8());
        }
        // And F1 in the windows the sheets open: the check window and the pair window.
        shell.externalSheet()->showChecks();
        shell.showPair(shell.externalSheet());
        for (QWidget* window :
             std::initializer_list<QWidget*>{shell.externalSheet()->checkWindow(), shell.pairWindow()}) {
            shell.helpPage()->close();
            // The page is discarded through the event loop after closing, hence the wait. Starting
            // each round without a page proves that F1 in this very window opens it.
            QTRY_VERIFY(!shell.helpPage());
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_F1);
            QVERIFY2(shell.helpPage() && shell.helpPage()->isVisible(), window->objectName().toUtf8());
        }
        ui::HelpWindow* page = shell.helpPage();
        QCOMPARE(page->windowTitle(), QStringLiteral("使用说明"));
        const QString text = page->page()->toPlainText();
        for (const char* wanted : {"外齿轮、内齿轮表", "校核", "已过时", "Enter", "Ctrl+Shift+C", "Ctrl+P", "F1",
                                   "右键", "文档", "外齿轮_z20_m2_x0.25_β15.pdf", "参数表", "采用建议"})
            QVERIFY2(text.contains(QString::fromUtf8(wanted)), wanted);
        page->close();
        QTRY_VERIFY(!shell.helpPage());

        shell.showNotice();
        auto* contact = named<QLabel>(shell.notice(), "Label4");
        QVERIFY(!contact->text().contains(QLatin1Char('\n')));
        QVERIFY(contact->fontMetrics().horizontalAdvance(contact->text()) <= contact->width());
        auto* link = named<QLabel>(shell.notice(), "helpLink");
        QVERIFY(link);
        const QRect place = link->geometry();
        // The link was fitted in among the designed labels, so it may touch none of them and must
        // lie inside the window.
        for (const char* label : {"Label1", "Label2", "Label3", "Label4", "Label5"})
            QVERIFY2(!place.intersects(named<QLabel>(shell.notice(), label)->geometry()), label);
        QVERIFY(shell.notice()->rect().contains(place));
        // Sends the signal a click on the link would send, without having to find the link's place
        // in the text.
        emit link->linkActivated(QStringLiteral("help"));
        QVERIFY(shell.helpPage() && shell.helpPage()->isVisible());
    }

    void errorBoxAfterEachFailingRun()
    {
        shell::Shell shell;
        shell.start();
        shell.showExternalSheet();
        ui::ExternalGearSheet* sheet = shell.externalSheet();
        auto* calculate = named<QPushButton>(sheet, "跨棒距A");  // on top before any mode is chosen
        QTest::mouseClick(calculate, Qt::LeftButton);            // empty boxes: the run fails
        QVERIFY(shell.errorBox()->isVisible());
        // The run failed but wrote its results first, so the box reads \"0\" and is not empty.
        QCOMPARE(box(sheet, "Text3")->text(), QStringLiteral("0"));
        QTest::mouseClick(named<QPushButton>(shell.errorBox(), "Command1"), Qt::LeftButton);
        QVERIFY(!shell.errorBox()->isVisible());
        QTest::mouseClick(calculate, Qt::LeftButton);
        QVERIFY(shell.errorBox()->isVisible());
        ui::ErrorBox* const first = shell.errorBox();
        shell.errorBox()->showMinimized();
        // The sheet can still be clicked while the error box is up, because the box is neither
        // modal nor a child of the sheet, as the last checks of this part ask. The new failure
        // must bring back the same window, at its designed place of (437, 303).
        QTest::mouseClick(calculate, Qt::LeftButton);  // already shown: brought to the front again
        QVERIFY(shell.errorBox()->isVisible());
        QVERIFY(!shell.errorBox()->isMinimized());
        QCOMPARE(shell.errorBox(), first);  // one window
        QCOMPARE(shell.errorBox()->pos(), QPoint(px(6555), px(4545)));
        QVERIFY(!shell.errorBox()->parentWidget());
        QVERIFY(!shell.errorBox()->isModal());

        shell.showInternalSheet();
        // Dismissed first, so that the box seen after the click on X can only come from the
        // internal sheet's own failure on empty boxes.
        QTest::mouseClick(named<QPushButton>(shell.errorBox(), "Command1"), Qt::LeftButton);
        QTest::mouseClick(named<QPushButton>(shell.internalSheet(), "X"), Qt::LeftButton);
        QVERIFY(shell.errorBox()->isVisible());

        QTest::mouseClick(named<QPushButton>(sheet, "Command3"), Qt::LeftButton);
        QVERIFY(shell.notice() && shell.notice()->isVisible());
    }

    void eachWindowOnceAndFreshAfterClosing()
    {
        shell::Shell shell;
        shell.start();
        QVERIFY(shell.launcher()->isVisible());
        QTest::mouseClick(named<QPushButton>(shell.launcher(), "Command1"), Qt::LeftButton);
        // A QPointer becomes null when its object is deleted, so it can tell later whether the
        // closed sheet is really gone. A plain pointer would keep the old address.
        QPointer<ui::ExternalGearSheet> sheet = shell.externalSheet();
        QVERIFY(sheet && sheet->isVisible());
        box(sheet, "齿数")->setText("20");
        QTest::mouseClick(named<QPushButton>(shell.launcher(), "Command1"), Qt::LeftButton);
        QCOMPARE(shell.externalSheet(), sheet.data());
        QCOMPARE(box(sheet, "齿数")->text(), QStringLiteral("20"));
        const auto windows = QApplication::topLevelWidgets();
        // Counts top-level widgets alone, since the container inside the sheet has the name Form2
        // as well.
        QCOMPARE(std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return w->objectName() == "Form2"; }),
                 1);
        sheet->close();
        // The deletion may come with a later turn of the event loop, so the test waits for it. The
        // next click must then build a new sheet: 齿数 is empty again and 螺旋角 is back to its
        // starting \"0\".
        QTRY_VERIFY(!sheet);  // discarded
        QTest::mouseClick(named<QPushButton>(shell.launcher(), "Command1"), Qt::LeftButton);
        QVERIFY(shell.externalSheet());
        QCOMPARE(box(shell.externalSheet(), "齿数")->text(), QString());
        QCOMPARE(box(shell.externalSheet(), "螺旋角")->text(), QStringLiteral("0"));

        QTest::mouseClick(named<QPushButton>(shell.launcher(), "Command2"), Qt::LeftButton);
        QVERIFY(shell.internalSheet() && shell.internalSheet()->isVisible());
        shell.launcher()->close();
        QVERIFY(shell.externalSheet()->isVisible());
        QVERIFY(shell.internalSheet()->isVisible());
    }

    void quitsWhenTheLastVisibleWindowCloses()
    {
        shell::Shell shell;
        shell.start();
        shell.showExternalSheet();
        shell.showErrorBox();
        // A timer of 0 fires once exec() is running, so the windows close inside the event loop,
        // where quitting has an effect.
        QTimer::singleShot(0, [&] {
            shell.launcher()->close();
            shell.externalSheet()->close();
            // The error box is the last one shown; dismissing it hides it, and nothing is left.
            QTest::mouseClick(named<QPushButton>(shell.errorBox(), "Command1"), Qt::LeftButton);
        });
        // If the application does not quit by itself, this ends the loop after 5 seconds with code
        // 2, so the comparison with 0 fails and the test does not hang.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(2); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    // The other order from the test above: the error box is dismissed before the loop starts, and
    // a sheet is the last to close. The box still exists then, only hidden, and must not keep the
    // application running.
    void quitsWhenTheLastSheetIsClosedWithTheErrorBoxHidden()
    {
        shell::Shell shell;
        shell.start();
        shell.showInternalSheet();
        shell.showErrorBox();
        QTest::mouseClick(named<QPushButton>(shell.errorBox(), "Command1"), Qt::LeftButton);
        QTimer::singleShot(0, [&] {
            shell.launcher()->close();
            shell.internalSheet()->close();
        });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(2); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

// Both variables are set before the QApplication, which chooses its platform plugin as it is
// constructed. `runtime` is declared before `app` and so outlives it, and its directory is removed
// last. The language has to be set up before the first test, as window titles and Qt's own texts
// are compared in Chinese. The result of qExec, 0 when nothing failed, becomes the exit code.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QApplication app(argc, argv);
    gear::shell::setUpApplication(app, gear::ui::Language::Chinese);
    WindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ui_test.moc"
