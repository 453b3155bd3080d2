// The 测量校核 window on Qt's offscreen platform with a 1600×1000 screen: its title for each gear,
// its place beside the sheet, every row visible at its default size with its unit, verdict and
// advice, the typed inputs that belong to one gear, and a tip not beyond the root refused.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <numbers>

#include <QPdfWriter>
#include <QScrollArea>
#include <QTextDocument>

#include "ui/checks/check_window.h"
#include "ui/common/look.h"
#include "ui/common/wrapped_rows.h"
#include "ui/record/record_document.h"
#include "ui/sheets/external_gear_sheet.h"
#include "ui/sheets/internal_gear_sheet.h"

using namespace gear;

namespace {

using Texts = QList<QPair<QString, QString>>;

void fill(QWidget* sheet, const Texts& texts)
{
    for (const auto& [name, text] : texts) {
        auto* box = sheet->findChild<QLineEdit*>(name);
        QVERIFY2(box, qPrintable(name));
        box->setText(text);
    }
}

void click(QWidget* sheet, const char* button)
{
    auto* b = sheet->findChild<QPushButton*>(QString::fromUtf8(button));
    QVERIFY2(b, button);
    b->click();
}

// The sheet with a computed gear and its check window open.
template <class Sheet>
ui::CheckWindow* openChecks(Sheet& sheet, const Texts& texts, const char* run)
{
    sheet.show();
    fill(&sheet, texts);
    click(&sheet, run);
    click(&sheet, "校核");
    ui::CheckWindow* window = sheet.checkWindow();
    if (window) {
        QApplication::processEvents();
    }
    return window;
}

const Texts spur{{"齿数", "20"}, {"模数", "2"}, {"压力角", "20"}, {"螺旋角", "0"}, {"变项A", "0"}};
const Texts helicalOdd{{"齿数", "21"}, {"模数", "2"}, {"压力角", "20"}, {"螺旋角", "15"}, {"变项A", "0.2"}};
const Texts ring{{"Text1", "60"}, {"Text2", "2"}, {"Text3", "20"}, {"Text4", "0.5"}};
const Texts smallRing{{"Text1", "24"}, {"Text2", "2"}, {"Text3", "20"}, {"Text4", "0"}};  // da inside db

int rowOf(const ui::CheckWindow* window, const QString& name)
{
    for (int r = 0; r < window->table()->rowCount(); ++r) {
        if (window->table()->item(r, 0)->text() == name) return r;
    }
    return -1;
}

QString cell(const ui::CheckWindow* window, const QString& name, int column)
{
    const int r = rowOf(window, name);
    return r < 0 ? QStringLiteral("<no row %1>").arg(name) : window->table()->item(r, column)->text();
}

QLineEdit* input(const ui::CheckWindow* window, const char* name)
{
    return window->findChild<QLineEdit*>(QString::fromUtf8(name));
}

// Typed as a user types: each change reaches the checks at once.
void type(ui::CheckWindow* window, const char* name, const QString& text)
{
    QLineEdit* box = input(window, name);
    box->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(box, text);
    }
}

// The record of the sheet as it stands, as text.
QString recordText(const ui::SheetWindow& sheet)
{
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath(QStringLiteral("record.pdf")));
    const ui::CheckContent content = sheet.checkContent();
    return ui::recordDocument(sheet.state(), &content, writer)->toPlainText();
}

QStringList column(const ui::CheckWindow* window, int c)
{
    QStringList texts;
    for (int r = 0; r < window->table()->rowCount(); ++r) texts << window->table()->item(r, c)->text();
    return texts;
}

}  // namespace

class CheckWindowTest : public QObject {
    Q_OBJECT

private slots:
    void titledForItsGear()
    {
        ui::ExternalGearSheet external;
        ui::InternalGearSheet internal;
        ui::CheckWindow* outside = openChecks(external, spur, "变位系数A");
        ui::CheckWindow* inside = openChecks(internal, ring, "X");
        QVERIFY(outside && inside);
        QCOMPARE(outside->windowTitle(), QStringLiteral("测量校核 — 外齿轮"));
        QCOMPARE(inside->windowTitle(), QStringLiteral("测量校核 — 内齿轮"));
        QVERIFY(!(outside->windowFlags() & Qt::MSWindowsFixedSizeDialogHint));
        QVERIFY(outside->minimumSize() != outside->maximumSize());  // resizable
    }

    void opensBesideItsSheet_data()
    {
        QTest::addColumn<int>("sheetX");
        QTest::addColumn<bool>("onTheRight");
        QTest::newRow("designed place, room on the right") << -1 << true;
        QTest::newRow("sheet on the right, room on the left") << 1200 << false;
    }
    void opensBesideItsSheet()
    {
        QFETCH(int, sheetX);
        QFETCH(bool, onTheRight);
        ui::ExternalGearSheet sheet;
        if (sheetX >= 0) sheet.move(sheetX, 60);
        ui::CheckWindow* window = openChecks(sheet, spur, "变位系数A");
        QVERIFY(window);
        const QRect screen = sheet.screen()->availableGeometry();
        const QRect own = window->frameGeometry(), other = sheet.frameGeometry();
        QVERIFY2(
            screen.contains(own),
            qPrintable(QStringLiteral("%1,%2 %3×%4").arg(own.x()).arg(own.y()).arg(own.width()).arg(own.height())));
        QVERIFY(!own.intersects(other));
        QCOMPARE(own.left() > other.left(), onTheRight);
        QVERIFY(std::abs(own.top() - other.top()) <= 2 || own.bottom() == screen.bottom());
    }

    void everyRowVisibleAtDefaultSize_data()
    {
        QTest::addColumn<int>("gear");
        QTest::newRow("spur") << 0;
        QTest::newRow("helical, odd z") << 1;
        QTest::newRow("internal") << 2;
    }
    void everyRowVisibleAtDefaultSize()
    {
        QFETCH(int, gear);
        ui::ExternalGearSheet external;
        ui::InternalGearSheet internal;
        ui::CheckWindow* window = gear == 2 ? openChecks(internal, ring, "X")
                                            : openChecks(external, gear == 0 ? spur : helicalOdd, "变位系数A");
        QVERIFY(window);
        QTableWidget* list = window->table();
        QVERIFY(list->rowCount() >= 12);
        QVERIFY(!list->verticalScrollBar()->isVisible());
        const QRect viewport = list->viewport()->rect();
        for (int r = 0; r < list->rowCount(); ++r) {
            QVERIFY2(viewport.contains(list->visualItemRect(list->item(r, 0))), qPrintable(list->item(r, 0)->text()));
        }
        QVERIFY(window->view()->height() >= 200);  // the drawing keeps room beside the list
    }

    // Values carry their unit, a length in mm; coefficients and words carry none.
    void valuesWithTheirUnits()
    {
        ui::ExternalGearSheet external;
        ui::CheckWindow* window = openChecks(external, helicalOdd, "变位系数A");
        QVERIFY(window);
        const QStringList unitless{QStringLiteral("不根切的最小变位系数"), QStringLiteral("基本齿条 h*fP / ρ*fP"),
                                   QStringLiteral("宜用跨齿数 k")};
        const QRegularExpression number(QStringLiteral("^-?[0-9]"));
        for (int r = 0; r < window->table()->rowCount(); ++r) {
            const QString name = window->table()->item(r, 0)->text(), value = window->table()->item(r, 1)->text();
            if (!number.match(value).hasMatch()) continue;
            if (unitless.contains(name)) {
                QVERIFY2(!value.endsWith(QStringLiteral("mm")), qPrintable(name));
            } else {
                QVERIFY2(value.endsWith(QStringLiteral(" mm")), qPrintable(name + QStringLiteral(": ") + value));
            }
        }
    }

    void rowsVerdictsAndAdvice_data()
    {
        QTest::addColumn<int>("gear");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("advice");  // its start
        // clang-format off
        QTest::newRow("reference circle") << 0 << "" << "分度圆直径 d" << "40.000 mm" << "" << "";
        QTest::newRow("tip assumed") << 0 << "" << "齿顶圆直径 da" << "44.000 mm" << "" << "按标准齿高假定";
        QTest::newRow("root from the rack") << 0 << "" << "齿根圆直径 df" << "35.000 mm" << "" << "按 h*fP 假定";
        QTest::newRow("rack by default") << 0 << "" << "基本齿条 h*fP / ρ*fP" << "1.25 / 0.38" << "" << "按默认（标准基本齿廓）";
        QTest::newRow("form circle from the rack") << 0 << "" << "齿根形成圆直径 dFf" << "" << "" << "由基本齿条算出";
        QTest::newRow("good pin") << 0 << "" << "量棒接触点直径 dc" << "" << "合格" << "";
        QTest::newRow("pin far too large") << 0 << "8" << "量棒接触点直径 dc" << "" << "接触点超出齿顶，不能测量" << "量棒太大：量棒直径宜在";
        QTest::newRow("pin too small to stand out") << 0 << "2.8" << "量棒露出齿顶" << "" << "未露出齿顶，不能测量" << "千分尺量不到：量棒直径宜在";
        QTest::newRow("pin far too small") << 0 << "1" << "量棒接触点直径 dc" << "未知" << "在基圆以内，不在渐开线上" << "量棒太小，靠不到渐开线、会落过基圆：量棒直径宜在";
        QTest::newRow("M from the thickness") << 0 << "" << "跨棒距 M（由齿厚）" << "44.780 mm" << "合格" << "";
        QTest::newRow("W from the thickness") << 0 << "" << "公法线 W（由齿厚）" << "15.321 mm" << "合格" << "";
        QTest::newRow("pin range") << 0 << "" << "可用量棒直径" << "" << "" << "量棒直径宜在";
        QTest::newRow("no pin at all") << 0 << "0" << "量棒接触点直径 dc" << "未知" << "无法测量" << "量棒直径与跨棒距不成立";
        QTest::newRow("balls on a helical gear") << 1 << "" << "量球接触点直径 dc" << "" << "合格" << "";
        QTest::newRow("offset balls") << 1 << "" << "错开两球跨球距 Mr" << "" << "" << "两球径向相对，轴向错开半个齿距";
        QTest::newRow("the sheet's M beside it") << 1 << "" << "同端面两球跨球距 M" << "" << "" << "计算单的跨棒距：两球在同一端面内";
        QTest::newRow("offset balls' upper deviation") << 1 << "" << "Mr 上偏差" << "" << "" << "由弧齿厚上偏差算出";
        QTest::newRow("offset balls' axial distance") << 1 << "" << "两球轴向错开距离" << "12.138 mm" << "" << "量 Mr 时两球沿轴向的距离";
        QTest::newRow("internal tip above the base") << 2 << "" << "齿顶圆在基圆以外 da > db" << "" << "合格" << "";
        QTest::newRow("internal pin too small") << 2 << "0.5" << "量棒向内露出齿顶" << "" << "未露出齿顶，不能测量" << "千分尺量不到：";
        QTest::newRow("internal band from the base circle") << 3 << "" << "渐开线有效段" << "45.105 – 53.000 mm" << "" << "";
        // clang-format on
    }
    void rowsVerdictsAndAdvice()
    {
        QFETCH(int, gear);
        QFETCH(QString, pin);
        QFETCH(QString, row);
        QFETCH(QString, value);
        QFETCH(QString, verdict);
        QFETCH(QString, advice);
        ui::ExternalGearSheet external;
        ui::InternalGearSheet internal;
        ui::CheckWindow* window = gear >= 2 ? openChecks(internal, gear == 2 ? ring : smallRing, "X")
                                            : openChecks(external, gear == 0 ? spur : helicalOdd, "变位系数A");
        QVERIFY(window);
        if (!pin.isEmpty()) {
            fill(gear >= 2 ? static_cast<QWidget*>(&internal) : &external, {{gear >= 2 ? "Text12" : "Text7", pin}});
            click(gear >= 2 ? static_cast<QWidget*>(&internal) : &external, "Command1");
        }
        QVERIFY2(rowOf(window, row) >= 0, qPrintable(row));
        if (!value.isEmpty()) QCOMPARE(cell(window, row, 1), value);
        QCOMPARE(cell(window, row, 2), verdict);
        QVERIFY2(advice.isEmpty() || cell(window, row, 3).startsWith(advice), qPrintable(cell(window, row, 3)));
        // A warning row is drawn in the look module's warning colour.
        const int r = rowOf(window, row);
        const bool warns = !verdict.isEmpty() && verdict != QStringLiteral("合格") && verdict != QStringLiteral("未知");
        QCOMPARE(window->table()->item(r, 1)->foreground().color() == ui::colour::warningText, warns);
    }

    // A box that does not hold what the thickness gives is named, with the difference and what to press.
    void aBoxThatDiffersIsNamed()
    {
        ui::ExternalGearSheet external;
        ui::CheckWindow* window = openChecks(external, spur, "变位系数A");
        QVERIFY(window);
        fill(&external, {{"Text8", "45.000"}});
        click(&external, "Command2");  // the span again: M stays as typed
        QApplication::processEvents();
        const QString row = QStringLiteral("跨棒距 M（由齿厚）");
        QCOMPARE(cell(window, row, 1), QStringLiteral("44.780 mm"));
        QCOMPARE(cell(window, row, 2), QStringLiteral("与框中不符"));
        QCOMPARE(
            cell(window, row, 3),
            QStringLiteral(
                "跨棒距 M 框为 45.000，比由齿厚算得的值大 0.220 mm：按 量棒直径旁的 √ 重算（齿厚不对时先按 计算）"));
    }

    // The advice names the numbers: the pin range, and for odd helical gears the balls' offset.
    void adviceNamesTheNumbers()
    {
        ui::ExternalGearSheet external;
        ui::CheckWindow* window = openChecks(external, helicalOdd, "变位系数A");
        QVERIFY(window);
        const QRegularExpression range(QStringLiteral("^量球直径宜在 [0-9]+\\.[0-9]{2} – [0-9]+\\.[0-9]{2} 之间$"));
        QVERIFY2(range.match(cell(window, QStringLiteral("可用量球直径"), 3)).hasMatch(),
                 qPrintable(cell(window, QStringLiteral("可用量球直径"), 3)));
        // π·mn / (2 sin 15°) = 12.138 mm for mn 2, in a row of its own with its unit; Mr and both
        // its deviations too, signed, in mm.
        QCOMPARE(cell(window, QStringLiteral("两球轴向错开距离"), 1), QStringLiteral("12.138 mm"));
        const QRegularExpression mm(QStringLiteral("^[0-9]+\\.[0-9]{3} mm$"));
        const QRegularExpression deviation(QStringLiteral("^[+−][0-9]+\\.[0-9]{3} mm$"));
        QVERIFY2(mm.match(cell(window, QStringLiteral("错开两球跨球距 Mr"), 1)).hasMatch(),
                 qPrintable(cell(window, QStringLiteral("错开两球跨球距 Mr"), 1)));
        for (const QString& name : {QStringLiteral("Mr 上偏差"), QStringLiteral("Mr 下偏差")})
            QVERIFY2(deviation.match(cell(window, name, 1)).hasMatch(), qPrintable(name + cell(window, name, 1)));
    }

    // Where the gear is not known yet, the pins that can be used are unknown, not "none"; where it
    // is known and no pin both touches the involute and stands out, there is none.
    void pinRangeUnknownUntilTheGearIsKnown()
    {
        ui::ExternalGearSheet external;
        external.show();
        fill(&external, {{"齿数", "20"}, {"模数", "2"}});
        click(&external, "校核");
        ui::CheckWindow* window = external.checkWindow();
        QVERIFY(window);
        QCOMPARE(cell(window, QStringLiteral("可用量棒直径"), 1), QStringLiteral("未知"));
        QCOMPARE(cell(window, QStringLiteral("宜用跨齿数 k"), 1), QStringLiteral("未知"));
        fill(&external, {{"压力角", "20"}, {"变项A", "0"}});
        click(&external, "变位系数A");
        QVERIFY(cell(window, QStringLiteral("可用量棒直径"), 1).endsWith(QStringLiteral(" mm")));
        QCOMPARE(cell(window, QStringLiteral("宜用跨齿数 k"), 1), QStringLiteral("3"));
    }

    // The measurement the user made: in the known-M mode the typed 3.5 mm pin and its M, not the
    // sheet's own 3.456; a √ after it judges the pin in 量棒直径 again. The same for the span.
    void judgesTheMeasurementTheUserMade()
    {
        ui::ExternalGearSheet external;
        const Texts knownM{{"齿数", "20"},  {"模数", "2"},    {"压力角", "20"},
                           {"螺旋角", "0"}, {"变项A", "3.5"}, {"变项B", "45.859"}};
        external.findChild<QAbstractButton*>(QStringLiteral("Option4"))->click();
        ui::CheckWindow* window = openChecks(external, knownM, "跨棒距A");
        QVERIFY(window);
        // Within the rounding of the sheet's thickness, which the pin's place may be worked out from.
        auto millimetres = [](const QString& text) { return text.chopped(3).toDouble(); };
        const QString typedPin = cell(window, QStringLiteral("量棒中心圆直径 D"), 1);
        QVERIFY2(std::fabs(millimetres(typedPin) - (45.859 - 3.5)) < 0.005, qPrintable(typedPin));
        // A known M typed after the calculation belongs to no calculation yet: nothing is judged
        // until 计算 or √ runs again.
        fill(&external, {{"变项B", "45.9"}});
        click(&external, "校核");
        QCOMPARE(cell(window, QStringLiteral("跨棒距 M（由齿厚）"), 2), QStringLiteral("未判定"));
        fill(&external, {{"变项B", "45.859"}});
        click(&external, "Command1");
        const QString ownPin = cell(window, QStringLiteral("量棒中心圆直径 D"), 1);
        QVERIFY2(std::fabs(millimetres(ownPin) - (45.719 - 3.456)) < 0.005, qPrintable(ownPin));

        ui::ExternalGearSheet spanSheet;
        const Texts knownW{{"齿数", "20"},  {"模数", "2"},  {"压力角", "20"},
                           {"螺旋角", "0"}, {"变项A", "4"}, {"变项B", "21.6"}};
        spanSheet.findChild<QAbstractButton*>(QStringLiteral("Option3"))->click();
        ui::CheckWindow* spanWindow = openChecks(spanSheet, knownW, "公法线A");
        QVERIFY(spanWindow);
        // d_W = √(db² + W²) for the typed W 21.6 over 4 teeth, not the sheet's k 3.
        const double db = 40 * std::cos(20 * std::numbers::pi / 180);
        const QString contact = cell(spanWindow, QStringLiteral("公法线测点直径 dW"), 1);
        QVERIFY2(std::fabs(millimetres(contact) - std::sqrt(db * db + 21.6 * 21.6)) < 0.005, qPrintable(contact));
    }

    void typedInputsBelongToTheGear_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("clears");
        QTest::newRow("pin re-checked: same gear") << "Text7"
                                                   << "3.5" << false;
        QTest::newRow("new z") << "齿数"
                               << "21" << true;
        QTest::newRow("new m") << "模数"
                               << "2.5" << true;
        QTest::newRow("new α") << "压力角"
                               << "25" << true;
        QTest::newRow("new β") << "螺旋角"
                               << "10" << true;
        QTest::newRow("new x: same gear") << "变项A"
                                          << "0.3" << false;
    }
    void typedInputsBelongToTheGear()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, clears);
        ui::ExternalGearSheet sheet;
        ui::CheckWindow* window = openChecks(sheet, spur, "变位系数A");
        QVERIFY(window);
        type(window, "tipDiameter", QStringLiteral("45"));
        type(window, "toolDedendum", QStringLiteral("1.4"));
        QCOMPARE(cell(window, QStringLiteral("齿顶圆直径 da"), 1), QStringLiteral("45.000 mm"));
        QCOMPARE(cell(window, QStringLiteral("齿顶圆直径 da"), 3), QStringLiteral("按输入"));
        // df = d − 2·m·(h*fP − x) with the typed h*fP.
        QCOMPARE(cell(window, QStringLiteral("齿根圆直径 df"), 1), QStringLiteral("34.400 mm"));
        QCOMPARE(cell(window, QStringLiteral("基本齿条 h*fP / ρ*fP"), 3), QStringLiteral("h*fP 按输入，ρ*fP 按默认"));
        QVERIFY(window->notice().isEmpty());

        fill(&sheet, {{box, text}});
        click(&sheet, box == QStringLiteral("Text7") ? "Command1" : "变位系数A");
        QCOMPARE(input(window, "tipDiameter")->text().isEmpty(), clears);
        QCOMPARE(input(window, "toolDedendum")->text().isEmpty(), clears);
        QCOMPARE(cell(window, QStringLiteral("齿顶圆直径 da"), 3),
                 clears ? QStringLiteral("按标准齿高假定") : QStringLiteral("按输入"));
        QCOMPARE(window->notice().contains(QStringLiteral("已清除")), clears);
        if (clears) QVERIFY(window->notice().contains(QStringLiteral("da、h*fP")));
        // Typing again takes the notice away.
        type(window, "tipDiameter", QStringLiteral("47"));
        QVERIFY(window->notice().isEmpty());
    }

    // A text without a number is not taken, and the window says which.
    void unreadableInputSaid()
    {
        ui::ExternalGearSheet sheet;
        ui::CheckWindow* window = openChecks(sheet, spur, "变位系数A");
        QVERIFY(window);
        type(window, "toolTipRadius", QStringLiteral("abc"));
        QVERIFY2(window->notice().contains(QStringLiteral("ρ*fP 的输入不是数字")), qPrintable(window->notice()));
        QCOMPARE(cell(window, QStringLiteral("基本齿条 h*fP / ρ*fP"), 3), QStringLiteral("按默认（标准基本齿廓）"));
        type(window, "toolTipRadius", QStringLiteral("0.25"));
        QVERIFY(window->notice().isEmpty());
        QCOMPARE(cell(window, QStringLiteral("基本齿条 h*fP / ρ*fP"), 1), QStringLiteral("1.25 / 0.25"));
    }

    void comfortableOnCommonScreens_data()
    {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<int>("gear");
        QTest::addColumn<int>("leastDrawing");
        QTest::newRow("1366×768 at 1x, spur") << "1366x768" << 0 << 300;
        QTest::newRow("1366×768 at 1x, odd helical") << "1366x768" << 1 << 300;
        QTest::newRow("1366×768 at 1x, internal") << "1366x768" << 2 << 300;
        QTest::newRow("3840×2160 at 2x, odd helical") << "3840x2160 at 2x" << 1 << 300;
        QTest::newRow("1024×600: scrolls") << "1024x600" << 1 << 200;
    }
    // The whole list in view with its advice column, beside a drawing at least 300 pixels across,
    // the sheet moved aside where it must be; on a screen too small, the window scrolls and the
    // drawing keeps 200 pixels.
    void comfortableOnCommonScreens()
    {
        QFETCH(QString, screenName);
        QFETCH(int, gear);
        QFETCH(int, leastDrawing);
        QScreen* screen = nullptr;
        for (QScreen* s : QGuiApplication::screens()) {
            if (s->name() == screenName) screen = s;
        }
        QVERIFY(screen);
        const QRect avail = screen->availableGeometry();
        ui::ExternalGearSheet external;
        ui::InternalGearSheet internal;
        ui::SheetWindow& sheet = gear == 2 ? static_cast<ui::SheetWindow&>(internal) : external;
        sheet.move(avail.left() + avail.width() / 3, avail.top() + 40);  // where it leaves room on neither side
        ui::CheckWindow* window = gear == 2 ? openChecks(internal, ring, "X")
                                            : openChecks(external, gear == 0 ? spur : helicalOdd, "变位系数A");
        QVERIFY(window);
        const QRect own = window->frameGeometry(), other = sheet.frameGeometry();
        QVERIFY(avail.contains(own));
        QVERIFY(avail.contains(other));
        const bool scrolls = leastDrawing < 300;
        if (!scrolls) QVERIFY2(!own.intersects(other), "the sheet moved aside");

        auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("checkScroll"));
        QVERIFY(scroll);
        const QRect viewport(scroll->viewport()->mapTo(window, QPoint(0, 0)), scroll->viewport()->size());
        QTableWidget* list = window->table();
        const QRect drawing(window->view()->mapTo(window, QPoint(0, 0)), window->view()->size());
        QVERIFY2(window->view()->width() >= leastDrawing && window->view()->height() >= leastDrawing,
                 qPrintable(QStringLiteral("%1×%2").arg(window->view()->width()).arg(window->view()->height())));
        // Every cell in view, or the window scrolls to it.
        bool allInView = viewport.contains(drawing);
        for (int r = 0; r < list->rowCount(); ++r) {
            for (int c = 0; c < 4; ++c) {
                const QRect inList = list->visualItemRect(list->item(r, c));
                const QRect cell(list->viewport()->mapTo(window, inList.topLeft()), inList.size());
                QVERIFY2(list->viewport()->rect().contains(inList), qPrintable(list->item(r, 0)->text()));
                allInView = allInView && viewport.contains(cell);
            }
        }
        if (scrolls) {
            QVERIFY(allInView || scroll->verticalScrollBar()->isVisible() ||
                    scroll->horizontalScrollBar()->isVisible());
        } else {
            QVERIFY(allInView);
            QVERIFY(list->columnWidth(3) >= 120);  // the advice has its room
        }
    }

    // Each cell's text whole: on one line where its column holds it, else wrapped onto lines its row
    // holds. From run to run the split between the drawing and the list stays where it was, unless
    // the list needs more; on 1366×768 too, where the advice has the least room.
    void adviceWrapsAndTheSplitStays_data()
    {
        QTest::addColumn<QString>("screenName");
        QTest::newRow("1600×1000") << "";
        QTest::newRow("1366×768 at 1x") << "1366x768";
    }
    void adviceWrapsAndTheSplitStays()
    {
        QFETCH(QString, screenName);
        ui::ExternalGearSheet sheet;
        for (QScreen* s : QGuiApplication::screens()) {
            if (s->name() == screenName) sheet.move(s->availableGeometry().topLeft() + QPoint(300, 40));
        }
        ui::CheckWindow* window = openChecks(sheet, helicalOdd, "变位系数A");
        QVERIFY(window);
        QTableWidget* list = window->table();
        auto allWhole = [&] {
            const QFontMetrics metrics(list->font());
            for (int r = 0; r < list->rowCount(); ++r) {
                for (int c = 0; c < 4; ++c) {
                    const QString text = list->item(r, c)->text();
                    const int lines = ui::wrappedLines(*list, r, c);
                    const bool whole = lines == 1 ? list->columnWidth(c) >= metrics.horizontalAdvance(text) + 6
                                                  : list->rowHeight(r) >= lines * metrics.lineSpacing();
                    if (!whole) return QStringLiteral("%1: %2").arg(list->item(r, 0)->text(), text);
                }
            }
            return QString();
        };
        QCOMPARE(allWhole(), QString());
        const int split = list->mapTo(window, QPoint(0, 0)).x(), heldWidth = list->width();
        // A spur gear with a pin far too large: other advice, a shorter list.
        fill(&sheet, {{"齿数", "20"}, {"螺旋角", "0"}, {"变项A", "0"}});
        click(&sheet, "变位系数A");
        fill(&sheet, {{"Text7", "8"}});
        click(&sheet, "Command1");
        QApplication::processEvents();
        QVERIFY(cell(window, QStringLiteral("量棒接触点直径 dc"), 3).size() > 20);
        QCOMPARE(allWhole(), QString());
        // Moved only where the list at the width it held could not show its columns.
        QVERIFY(list->mapTo(window, QPoint(0, 0)).x() <= split);
        QVERIFY(list->mapTo(window, QPoint(0, 0)).x() == split || list->minimumSizeHint().width() > heldWidth);
        const int spurSplit = list->mapTo(window, QPoint(0, 0)).x();
        // And back: where it was.
        fill(&sheet, helicalOdd);
        click(&sheet, "变位系数A");
        QApplication::processEvents();
        QCOMPARE(list->mapTo(window, QPoint(0, 0)).x(), spurSplit);
        QCOMPARE(allWhole(), QString());
        QVERIFY(list->columnWidth(3) >= 120);
    }

    // A list whose verdicts grow wider than the room the window held for it (a language with
    // longer words) takes the room it needs: its advice keeps its least width, never squeezed out
    // of sight beside the window's edge.
    void widerVerdictsKeepTheAdviceInView()
    {
        ui::ExternalGearSheet sheet;
        for (QScreen* s : QGuiApplication::screens()) {
            if (s->name() == QLatin1String("1366x768")) sheet.move(s->availableGeometry().topLeft() + QPoint(300, 40));
        }
        ui::CheckWindow* window = openChecks(sheet, spur, "变位系数A");
        QVERIFY(window);
        ui::CheckContent wider = sheet.checkContent();
        for (ui::CheckRow& row : wider.rows) {
            if (!row.verdict.isEmpty()) row.verdict = QStringLiteral("接触点低于渐开线起点，不能测量").repeated(2);
        }
        window->setContent(wider);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        QTableWidget* list = window->table();
        // As wide as its columns with the advice's least room, so that no column lies past its edge.
        QVERIFY2(list->width() >= list->minimumSizeHint().width(),
                 qPrintable(QStringLiteral("%1 px for %2").arg(list->width()).arg(list->minimumSizeHint().width())));
        QVERIFY2(list->columnWidth(3) >= 120, qPrintable(QString::number(list->columnWidth(3))));
    }

    // A notice above the list, or a changed list, leaves the typed inputs where they stand; the
    // drawing takes the room a narrower list leaves.
    void inputsStayWhenNoticesComeAndGo()
    {
        ui::ExternalGearSheet sheet;
        ui::CheckWindow* window = openChecks(sheet, spur, "变位系数A");
        QVERIFY(window);
        auto placeOf = [&](const char* name) { return input(window, name)->mapTo(window, QPoint(0, 0)); };
        const QPoint tip = placeOf("tipDiameter"), tool = placeOf("toolTipRadius");
        type(window, "toolTipRadius", QStringLiteral("abc"));  // a notice
        QVERIFY(!window->notice().isEmpty());
        QCOMPARE(placeOf("tipDiameter"), tip);
        QCOMPARE(placeOf("toolTipRadius"), tool);
        fill(&sheet, {{"齿数", "21"}});  // stale: a line above the list
        QVERIFY(!window->standing().isEmpty());
        QCOMPARE(placeOf("tipDiameter"), tip);
        QCOMPARE(placeOf("toolTipRadius"), tool);
        fill(&sheet, {{"齿数", "20"}});
        type(window, "toolTipRadius", QString());
        QVERIFY(window->notice().isEmpty() && window->standing().isEmpty());
        QCOMPARE(placeOf("tipDiameter"), tip);

        // A list of fewer rows, narrower: the drawing is wider, never narrower.
        const int rows = window->table()->rowCount(), drawingWidth = window->view()->width();
        ui::CheckContent fewer;
        fewer.rows = {{QStringLiteral("分度圆直径 d"), QStringLiteral("40.000"), QStringLiteral("mm"), {}, {}, false}};
        window->setContent(fewer);
        QApplication::processEvents();
        QVERIFY(window->table()->rowCount() < rows);
        QVERIFY(window->view()->width() >= drawingWidth);
        QCOMPARE(window->table()->height(), window->table()->sizeHint().height());
    }

    // The checks judge the gear of the last calculation: once a box that it read changes, the
    // window, the copy and the record call them stale and give no verdict until a run reads it.
    void staleAfterAnEditUntilARunReadsIt()
    {
        ui::ExternalGearSheet sheet;
        const Texts z23{{"齿数", "23"}, {"模数", "2"}, {"压力角", "20"}, {"螺旋角", "0"}, {"变项A", "0"}};
        ui::CheckWindow* window = openChecks(sheet, z23, "变位系数A");
        QVERIFY(window);
        QVERIFY(window->standing().isEmpty());
        QCOMPARE(cell(window, QStringLiteral("量棒接触点直径 dc"), 2), QStringLiteral("合格"));

        fill(&sheet, {{"齿数", "25"}});  // without 计算
        QVERIFY2(window->standing().contains(QStringLiteral("校核已过时：齿数 在上次计算后已改动")),
                 qPrintable(window->standing()));
        for (const QString& verdict : column(window, 2)) QCOMPARE(verdict, QStringLiteral("未判定"));
        for (const QString& advice : column(window, 3)) QVERIFY(advice.isEmpty());
        // What is listed belongs to the gear of the last calculation, z 23.
        QCOMPARE(cell(window, QStringLiteral("分度圆直径 d"), 1), QStringLiteral("46.000 mm"));
        QCOMPARE(sheet.findChild<QPushButton*>(QStringLiteral("校核"))->text(), QStringLiteral("校核"));
        const QString record = recordText(sheet);
        if (!qEnvironmentVariableIsEmpty("GEARCALC_KEEP_RECORD"))
            sheet.saveRecordPdf(qEnvironmentVariable("GEARCALC_KEEP_RECORD") + QStringLiteral("stale.pdf"));
        QVERIFY(record.contains(QStringLiteral("校核已过时：齿数")));
        QVERIFY(record.contains(QStringLiteral("25（计算时为 23）")));
        QVERIFY(record.contains(QStringLiteral("未判定")));
        QVERIFY(!record.contains(QStringLiteral("合格")));
        QVERIFY(!sheet.tableText().contains(QStringLiteral("合格")));

        // Typed back, it is the gear that was calculated.
        fill(&sheet, {{"齿数", "23"}});
        QVERIFY(window->standing().isEmpty());
        QCOMPARE(cell(window, QStringLiteral("量棒接触点直径 dc"), 2), QStringLiteral("合格"));

        // A run that reads it makes the checks current, for the new gear.
        fill(&sheet, {{"齿数", "25"}});
        click(&sheet, "变位系数A");
        QVERIFY(window->standing().isEmpty());
        QCOMPARE(cell(window, QStringLiteral("分度圆直径 d"), 1), QStringLiteral("50.000 mm"));
        QVERIFY(!recordText(sheet).contains(QStringLiteral("校核已过时")));

        // A changed pin: √ reads it again.
        fill(&sheet, {{"Text7", "3.5"}});
        QVERIFY(window->standing().contains(QStringLiteral("量棒直径")));
        click(&sheet, "Command1");
        QVERIFY(window->standing().isEmpty());
        QVERIFY(!column(window, 2).contains(QStringLiteral("未判定")));
    }

    // A run that ended with the error box is said above the list and in the record, until the
    // same run succeeds or a calculation starts afresh.
    void failedRunSaid()
    {
        ui::ExternalGearSheet sheet;
        ui::CheckWindow* window = openChecks(sheet, spur, "变位系数A");
        QVERIFY(window);
        fill(&sheet, {{"Text7", "1.5"}});  // a pin that cannot rest on this gear's flanks: the run fails
        QSignalSpy failed(&sheet, &ui::SheetWindow::runFailed);
        click(&sheet, "Command1");
        QCOMPARE(failed.count(), 1);
        QVERIFY2(window->standing().startsWith(QStringLiteral("上次运行出错（")), qPrintable(window->standing()));
        QVERIFY(recordText(sheet).contains(QStringLiteral("上次运行出错")));
        fill(&sheet, {{"Text7", "3.456"}});
        click(&sheet, "Command1");
        QVERIFY2(window->standing().isEmpty(), qPrintable(window->standing()));
        QVERIFY(!recordText(sheet).contains(QStringLiteral("上次运行出错")));

        fill(&sheet, {{"Text7", "1.5"}});
        click(&sheet, "Command1");
        QVERIFY(!window->standing().isEmpty());
        click(&sheet, "变位系数A");
        QVERIFY(window->standing().isEmpty());
    }

    void tipNotBeyondRootRefused_data()
    {
        QTest::addColumn<bool>("internalGear");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("root");
        QTest::addColumn<bool>("refused");
        QTest::newRow("tip below the assumed root") << false << "30"
                                                    << "" << true;
        QTest::newRow("tip equal to the typed root") << false << "40"
                                                     << "40" << true;
        QTest::newRow("root above the assumed tip") << false << ""
                                                    << "45" << true;
        QTest::newRow("tip beyond the root") << false << "43"
                                             << "36" << false;
        QTest::newRow("internal: tip beyond the assumed root") << true << "130"
                                                               << "" << true;
        QTest::newRow("internal: tip inside the root") << true << "118"
                                                       << "" << false;
    }
    void tipNotBeyondRootRefused()
    {
        QFETCH(bool, internalGear);
        QFETCH(QString, tip);
        QFETCH(QString, root);
        QFETCH(bool, refused);
        ui::ExternalGearSheet external;
        ui::InternalGearSheet internal;
        ui::CheckWindow* window =
            internalGear ? openChecks(internal, ring, "X") : openChecks(external, spur, "变位系数A");
        QVERIFY(window);
        const QString tipRow = internalGear ? QStringLiteral("齿顶圆直径 da（内）") : QStringLiteral("齿顶圆直径 da");
        const QString assumedTip = cell(window, tipRow, 1);
        if (!root.isEmpty()) type(window, "rootDiameter", root);
        if (!tip.isEmpty()) type(window, "tipDiameter", tip);
        QCOMPARE(window->notice().contains(QStringLiteral("未采用")), refused);
        if (refused) {
            QCOMPARE(cell(window, tipRow, 1), assumedTip);
            QCOMPARE(cell(window, tipRow, 3), QStringLiteral("按标准齿高假定"));
            // The typed texts stay for the user to mend.
            QCOMPARE(input(window, "tipDiameter")->text(), tip);
        } else {
            QCOMPARE(cell(window, tipRow, 1), tip + QStringLiteral(".000 mm"));
        }
        // A tip that fits takes the refusal away.
        type(window, "rootDiameter", QString());
        type(window, "tipDiameter", internalGear ? QStringLiteral("117") : QStringLiteral("44.5"));
        QVERIFY(window->notice().isEmpty());
        QCOMPARE(cell(window, tipRow, 3), QStringLiteral("按输入"));
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    // An offscreen screen as large as a common laptop's.
    const QString config = runtime.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 2;
    // Beside it, the screens the window must be comfortable on: a small laptop at 1x (768 less a
    // window frame's title and borders), a 3840×2160
    // screen at 2x (1920×1080 logical pixels), and one too small, where it scrolls.
    file.write(R"({"screens": [
        {"name": "laptop", "x": 0, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96},
        {"name": "1366x768", "x": 1600, "y": 0, "width": 1366, "height": 740, "logicalDpi": 96},
        {"name": "3840x2160 at 2x", "x": 2966, "y": 0, "width": 1920, "height": 1050, "logicalDpi": 96},
        {"name": "1024x600", "x": 4886, "y": 0, "width": 1024, "height": 600, "logicalDpi": 96}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setFont(ui::songFont(9));
    CheckWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "check_window_test.moc"
