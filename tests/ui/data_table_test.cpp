// 参数表 and the pair's proposal on Qt's offscreen platform, through the shell as a user meets them:
// the data table window's rows from its sheet's last run and what is typed in it, following the
// sheet's runs and the pair; inputs it does not take; the table in the sheet's copy and record; the
// DXF and SVG it writes (the SVG rendered back, SHOTS=DIR keeps the PNG); and 采用建议, which types
// the proposal into the sheets so that the pair's least backlash is jbn,min.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#ifndef Q_MOC_RUN  // moc does not read the sheets' Chinese box names
#include "accuracy/backlash.h"
#include "accuracy/dxf_table.h"
#endif
#include "pair/pair.h"
#include "pdf_words.h"
#include "shell/shell.h"
#include "ui/common/look.h"
#include "ui/pair/pair_proposal.h"
#include "ui/pair/pair_window.h"
#include "ui/table/data_table_window.h"

using namespace gear;

namespace {

using Texts = QList<QPair<QString, QString>>;

QLineEdit* box(QWidget* window, const char* name) { return window->findChild<QLineEdit*>(QString::fromUtf8(name)); }

void fill(QWidget* window, const Texts& texts)
{
    for (const auto& [name, text] : texts) {
        auto* b = window->findChild<QLineEdit*>(name);
        QVERIFY2(b, qPrintable(name));
        b->setText(text);
    }
}

void click(QWidget* window, const char* button)
{
    auto* b = window->findChild<QAbstractButton*>(QString::fromUtf8(button));
    QVERIFY2(b, button);
    b->click();
}

// The window's rows as name → value.
QMap<QString, QString> values(const ui::DataTableWindow* window)
{
    QMap<QString, QString> map;
    const QTableWidget* rows = window->rows();
    for (int r = 0; r < rows->rowCount(); ++r) map.insert(rows->item(r, 0)->text(), rows->item(r, 2)->text());
    return map;
}

QStringList names(const ui::DataTableWindow* window)
{
    QStringList list;
    for (int r = 0; r < window->rows()->rowCount(); ++r) list << window->rows()->item(r, 0)->text();
    return list;
}

// z 20, mn 2, αn 20°, β 15°, x 0.3, calculated with the known shift.
const Texts helicalGear{{"齿数", "20"}, {"模数", "2"}, {"压力角", "20"}, {"螺旋角", "15"}, {"变项A", "0.3"}};
const Texts spurGear{{"齿数", "20"}, {"模数", "2"}, {"压力角", "20"}, {"螺旋角", "0"}, {"变项A", "0.3"}};
const Texts ringGear{{"Text1", "60"}, {"Text2", "2"}, {"Text3", "20"}, {"Text4", "0.5"}};

// The least backlash a typed proposal gives: jbn,min, or above it by what rounding the second
// share up to the fourth decimal adds (less than its unit times about 1).
bool leastBacklashFits(double least, double wanted) { return least >= wanted - 1e-12 && least <= wanted + 1.05e-4; }

}  // namespace

class DataTableTest : public QObject {
    Q_OBJECT

    ui::ExternalGearSheet* calculatedSheet(shell::Shell& shell, const Texts& gear)
    {
        shell.showExternalSheet();
        ui::ExternalGearSheet* sheet = shell.externalSheet();
        click(sheet, "Option1");
        fill(sheet, gear);
        click(sheet, "变位系数A");
        return sheet;
    }

private slots:
    // The rows in the table's order, from the sheet's boxes and the window's inputs; the window
    // follows the sheet's runs, not its edits between them.
    void rowsFollowTheSheetAndTheInputs()
    {
        shell::Shell shell;
        ui::ExternalGearSheet* sheet = calculatedSheet(shell, helicalGear);
        click(sheet, "参数表");
        ui::DataTableWindow* window = sheet->dataTableWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("参数表 — 外齿轮"));
        QCOMPARE(names(window), (QStringList{"法向模数", "齿数", "齿形角", "齿顶高系数", "螺旋角", "旋向",
                                             "径向变位系数", "公法线长度", "跨齿数", "跨棒距", "量棒直径"}));
        QCOMPARE(values(window).value("旋向"), QStringLiteral("右旋"));
        QCOMPARE(values(window).value("径向变位系数"), QStringLiteral("0.3"));
        QCOMPARE(values(window).value("齿顶高系数"), QStringLiteral("1"));
        QVERIFY(window->findChild<QRadioButton*>(QStringLiteral("leftHand"))->isEnabled());

        // The grade brings its row and the five tolerances chosen by default; Fβ needs b.
        fill(window, {{"accuracyGrade", "7"}});
        QCOMPARE(values(window).value("精度等级"), QStringLiteral("7 GB/T 10095.1-2008"));
        QCOMPARE(values(window).value("螺旋线总偏差"), QStringLiteral("—"));
        QVERIFY(
            window->findChild<QLabel*>(QStringLiteral("tableNotes"))->text().contains(QStringLiteral("Fβ 需要齿宽 b")));
        fill(window, {{"faceWidth", "20"}, {"addendumCoefficient", "0.8"}});
        // d = 20·2/cos 15° = 41.411 mm in 20 < d ≤ 50, b = 20 in 10 < b ≤ 20, mn in 0.5 ≤ mn ≤ 2:
        // Fβ = (0.1√√(20·50) + 0.63√√(10·20) + 4.2)·√2⁴ rounded = 14 µm.
        QCOMPARE(values(window).value("螺旋线总偏差"), QStringLiteral("0.014"));
        QCOMPARE(values(window).value("齿顶高系数"), QStringLiteral("0.8"));
        for (const char* name : {"齿距累积总偏差", "单个齿距偏差", "齿廓总偏差", "螺旋线总偏差", "径向跳动公差"})
            QVERIFY2(values(window).contains(QString::fromUtf8(name)), name);
        QVERIFY(values(window).value("单个齿距偏差").startsWith(QStringLiteral("±")));
        // Another choice of tolerances: ffα added, Fr left out.
        window->findChild<QCheckBox*>(QStringLiteral("inspect_profile_form"))->setChecked(true);
        window->findChild<QCheckBox*>(QStringLiteral("inspect_runout"))->setChecked(false);
        QVERIFY(values(window).contains(QStringLiteral("齿廓形状偏差")));
        QVERIFY(!values(window).contains(QStringLiteral("径向跳动公差")));
        window->findChild<QRadioButton*>(QStringLiteral("leftHand"))->click();
        QCOMPARE(values(window).value("旋向"), QStringLiteral("左旋"));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("handNote"))->text(), QStringLiteral("配对齿轮为右旋"));

        // An edit of the sheet is not the table's until a run: the window says so.
        fill(sheet, {{"变项A", "0.5"}});
        fill(window, {{"accuracyGrade", "6"}});
        QCOMPARE(values(window).value("径向变位系数"), QStringLiteral("0.3"));
        QVERIFY(window->standing().join(QLatin1Char('\n')).contains(QStringLiteral("参数表")));
        QVERIFY(window->findChild<QLabel*>(QStringLiteral("notice"))->isVisible());
        click(sheet, "变位系数A");
        QCOMPARE(values(window).value("径向变位系数"), QStringLiteral("0.5"));
        QCOMPARE(values(window).value("精度等级"), QStringLiteral("6 GB/T 10095.1-2008"));

        // A spur gear has no hand.
        fill(sheet, {{"螺旋角", "0"}});
        click(sheet, "变位系数A");
        QVERIFY(!values(window).contains(QStringLiteral("旋向")));
        QVERIFY(!window->findChild<QRadioButton*>(QStringLiteral("leftHand"))->isEnabled());
    }

    // What the window does not take, it says, and the table goes without it.
    void refusesWhatItCannotTake_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("notice");
        QTest::newRow("grade above 12") << "accuracyGrade"
                                        << "13"
                                        << "精度等级须为 0 至 12 的整数：未采用";
        QTest::newRow("grade not whole") << "accuracyGrade"
                                         << "7.5"
                                         << "精度等级须为 0 至 12 的整数：未采用";
        QTest::newRow("grade below 0") << "accuracyGrade"
                                       << "-1"
                                       << "精度等级须为 0 至 12 的整数：未采用";
        QTest::newRow("grade not a number") << "accuracyGrade"
                                            << "七"
                                            << "精度等级须为 0 至 12 的整数：未采用";
        QTest::newRow("face width 0") << "faceWidth"
                                      << "0"
                                      << "齿宽 b 须为大于 0 的数：未采用";
        QTest::newRow("face width text") << "faceWidth"
                                         << "20mm"
                                         << "齿宽 b 须为大于 0 的数：未采用";
        QTest::newRow("ha* negative") << "addendumCoefficient"
                                      << "-1"
                                      << "齿顶高系数 ha* 须为大于 0 的数：按 1";
    }
    void refusesWhatItCannotTake()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, notice);
        shell::Shell shell;
        ui::ExternalGearSheet* sheet = calculatedSheet(shell, spurGear);
        sheet->showDataTable();
        ui::DataTableWindow* window = sheet->dataTableWindow();
        const QStringList before = names(window);
        fill(window, {{box, text}});
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("notice"))->text(), notice);
        QCOMPARE(names(window), before);
        QVERIFY(!window->input().grade);
        QVERIFY(!window->input().faceWidth);
        QCOMPARE(window->input().addendumCoefficient, 1.0);
    }

    // The internal sheet's table: M between the pins, no W, no hand.
    void internalSheetsTable()
    {
        shell::Shell shell;
        shell.showInternalSheet();
        ui::InternalGearSheet* ring = shell.internalSheet();
        // Opened on the fresh sheet: what its boxes hold, and that it has not been calculated.
        click(ring, "参数表");
        ui::DataTableWindow* window = ring->dataTableWindow();
        QVERIFY(window);
        fill(window, {{"accuracyGrade", "7"}, {"faceWidth", "20"}});
        QVERIFY(window->standing().contains(QStringLiteral("本页尚未计算：表中为各框现在的内容")));
        QCOMPARE(values(window).value("齿距累积总偏差"), QStringLiteral("—"));  // no d yet
        fill(window, {{"accuracyGrade", ""}, {"faceWidth", ""}});
        fill(ring, ringGear);
        click(ring, "X");
        QVERIFY(window->standing().isEmpty());
        QCOMPARE(window->windowTitle(), QStringLiteral("参数表 — 内齿轮"));
        QCOMPARE(names(window), (QStringList{"法向模数", "齿数", "齿形角", "齿顶高系数", "螺旋角", "径向变位系数",
                                             "棒间距", "量棒直径"}));
        QVERIFY(values(window).value("棒间距").startsWith(box(ring, "Text13")->text()));
    }

    // While the window is shown the sheet's copy and record end with the table; the exports.
    void copyRecordAndExports()
    {
        shell::Shell shell;
        ui::ExternalGearSheet* sheet = calculatedSheet(shell, spurGear);
        QVERIFY(!sheet->tableText().contains(QStringLiteral("参数表")));
        sheet->showDataTable();
        ui::DataTableWindow* window = sheet->dataTableWindow();
        fill(window, {{"accuracyGrade", "7"}});
        const QString text = sheet->tableText();
        QVERIFY(text.contains(QStringLiteral("\n参数表 — 外齿轮\n")));
        QVERIFY(text.contains(QStringLiteral("\n精度等级\t\t7 GB/T 10095.1-2008\t\n")));
        QVERIFY(text.contains(QStringLiteral("\n齿距累积总偏差\tFp\t")));
        QVERIFY(sheet->tableHtml().contains(QStringLiteral("<td>7 GB/T 10095.1-2008</td>")));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("record.pdf"));
        QVERIFY(sheet->saveRecordPdf(pdf));
        if (const QByteArray shots = qgetenv("SHOTS"); !shots.isEmpty())
            QFile::copy(pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/table-record.pdf"));
        const QList<QList<PdfWord>> pages = pdfPages(pdf);
        if (pages.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
        QString last;
        for (const PdfWord& word : pages.last()) last += word.text + QLatin1Char(' ');
        QVERIFY2(last.contains(QStringLiteral("参数表")), qPrintable(last));
        QVERIFY2(last.contains(QStringLiteral("10095.1-2008")), qPrintable(last));
        for (qsizetype p = 0; p < pages.size(); ++p) verifyPageFoot(pages[p], p, pages.size());
        window->close();
        QVERIFY(!sheet->tableText().contains(QStringLiteral("参数表")));
        window->show();

        // The exports propose the record's name with 参数表.
        QVERIFY(window->exportPath(QStringLiteral("dxf")).endsWith(QStringLiteral("外齿轮_z20_m2_x0.3_β0_参数表.dxf")));
        const QString dxf = dir.filePath(QStringLiteral("表.dxf"));
        QVERIFY(window->saveDxf(dxf));
        QFile dxfFile(dxf);
        QVERIFY(dxfFile.open(QIODevice::ReadOnly));
        const QByteArray drawing = dxfFile.readAll();
        // The window's table in it, as the core writes a text into a drawing.
        QVERIFY(drawing.contains(QByteArray::fromStdString(accuracy::dxfText("精度等级"))));
        QVERIFY(drawing.contains(QByteArray::fromStdString(accuracy::dxfText("7 GB/T 10095.1-2008"))));
        QVERIFY(!window->saveDxf(dir.filePath(QStringLiteral("no/such/folder.dxf"))));

        const QString svg = dir.filePath(QStringLiteral("表.svg"));
        QVERIFY(window->saveSvg(svg));
        QFile svgFile(svg);
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        const QString content = QString::fromUtf8(svgFile.readAll());
        QVERIFY(content.contains(QStringLiteral("精度等级")));
        // 112 mm wide, its rows 8 mm high, with a millimetre's margin round it.
        QVERIFY2(content.contains(QStringLiteral("width=\"114mm\"")), qPrintable(content.left(600)));
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QImage image(renderer.defaultSize() * 4, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
        QVERIFY(dark > image.width() * 4);  // the frame at least
        if (const QByteArray shots = qgetenv("SHOTS"); !shots.isEmpty())
            image.save(QString::fromLocal8Bit(shots) + QStringLiteral("/table-svg.png"));
        if (const QByteArray shots = qgetenv("SHOTS"); !shots.isEmpty())
            QFile::copy(dxf, QString::fromLocal8Bit(shots) + QStringLiteral("/table.dxf"));
        QVERIFY(!window->saveSvg(dir.filePath(QStringLiteral("no/such/folder.svg"))));
    }

    // 采用建议 with both gears from sheets: the external sheet in the known-s mode, the ring in the
    // known-e mode, each with the proposal typed and calculated; the pair takes the sheets' gears
    // again and its least backlash is jbn,min to the boxes' four decimals. The data tables state
    // the mate and the centre distance.
    void proposalTypedIntoTheSheets()
    {
        shell::Shell shell;
        shell.showInternalSheet();
        ui::InternalGearSheet* ring = shell.internalSheet();
        fill(ring, ringGear);
        click(ring, "X");
        ui::ExternalGearSheet* sheet = calculatedSheet(shell, spurGear);
        click(ring, "齿轮副");
        ui::PairWindow* pair = shell.pairWindow();
        QVERIFY(pair);
        click(pair, "takeMate");
        QCOMPARE(box(pair, "z1")->text(), QStringLiteral("20"));
        fill(pair, {{"accuracyGrade1", "7"}, {"accuracyGrade2", "8"}});
        const auto* proposal = std::get_if<accuracy::BacklashProposal>(&pair->proposal()->answer());
        QVERIFY(proposal);
        QVERIFY(!proposal->minimumBacklashGiven);
        QVERIFY(proposal->gear1.thickness.tolerance && proposal->gear2.thickness.tolerance);
        const double least = proposal->minimumBacklash;
        QCOMPARE(box(pair, "minimumBacklash")->placeholderText(),
                 QStringLiteral("= %1（公式）").arg(ui::deviationText(least)));
        const ui::TypedDeviations g1 = *pair->proposal()->typed(0), g2 = *pair->proposal()->typed(1);
        const QString thickness = box(sheet, "Text4")->text(), spaceWidth = box(ring, "Text9")->text();

        click(pair, "adoptProposal");
        QVERIFY(sheet->findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked());
        QCOMPARE(box(sheet, "变项A")->text(), thickness);
        QCOMPARE(box(sheet, "Text1")->text(), g1.upper);
        QCOMPARE(box(sheet, "Text2")->text(), g1.lower);
        QCOMPARE(box(sheet, "Text5")->text().toDouble(), g1.upper.toDouble());
        QCOMPARE(box(sheet, "Text6")->text().toDouble(), g1.lower.toDouble());
        QVERIFY(box(sheet, "Text13")->text().toDouble() < 0);  // W thinned with the teeth
        QVERIFY(ring->findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked());
        QCOMPARE(box(ring, "Text4")->text(), spaceWidth);
        QCOMPARE(box(ring, "Text10")->text().toDouble(), g2.upper.toDouble());
        QCOMPARE(box(ring, "Text11")->text().toDouble(), g2.lower.toDouble());
        QVERIFY(box(ring, "Text14")->text().toDouble() > 0);  // M between pins grows with the spaces
        // The pair holds the sheets' deviations now.
        QCOMPARE(box(pair, "thicknessUpper1")->text(), box(sheet, "Text5")->text());
        QCOMPARE(box(pair, "thicknessLower2")->text(), box(ring, "Text11")->text());
        const auto* result = std::get_if<pair::PairResult>(&pair->answer());
        QVERIFY(result && result->normalBacklashMin);
        // The deviations typed to four decimals, the second making up for the first's rounding, up:
        // the sum is at most a unit of the fourth decimal above, never below, and the backlash by
        // that times how much it moves with the deviations (cos αn / cos αwt, here 1.02).
        QVERIFY2(leastBacklashFits(*result->normalBacklashMin, least),
                 qPrintable(QStringLiteral("%1 against %2").arg(*result->normalBacklashMin).arg(least)));

        // The data tables state the mate and the centre distance from the pair.
        sheet->showDataTable();
        ring->showDataTable();
        QCOMPARE(values(sheet->dataTableWindow()).value("配对齿轮齿数"), QStringLiteral("60"));
        QCOMPARE(values(ring->dataTableWindow()).value("配对齿轮齿数"), QStringLiteral("20"));
        QVERIFY(values(ring->dataTableWindow())
                    .value("中心距")
                    .startsWith(QStringLiteral("40.")));  // (60 − 20)·2/2 and a little
        // The pair's window closed: no mate.
        pair->close();
        sheet->refreshDataTable();
        QVERIFY(!values(sheet->dataTableWindow()).contains(QStringLiteral("配对齿轮齿数")));
    }

    // A mate typed in the pair window takes its proposal there; a typed jbn,min is used.
    void proposalForATypedMate()
    {
        shell::Shell shell;
        ui::ExternalGearSheet* sheet = calculatedSheet(shell, spurGear);
        click(sheet, "齿轮副");
        ui::PairWindow* pair = shell.pairWindow();
        fill(pair, {{"z2", "40"}, {"x2", "0.2"}, {"minimumBacklash", "0.15"}});
        const auto* proposal = std::get_if<accuracy::BacklashProposal>(&pair->proposal()->answer());
        QVERIFY(proposal && proposal->minimumBacklashGiven);
        QCOMPARE(proposal->minimumBacklash, 0.15);
        // No grade: only the deviation that sets the least backlash, and why.
        QVERIFY(!proposal->gear1.thickness.tolerance);
        QVERIFY(pair->proposal()->notice().contains(QStringLiteral("未给出精度等级")));
        click(pair, "adoptProposal");
        QCOMPARE(box(pair, "thicknessUpper2")->text(), pair->proposal()->typed(1)->upper);
        QCOMPARE(box(pair, "thicknessLower2")->text(), box(pair, "thicknessUpper2")->text());
        QCOMPARE(box(sheet, "Text1")->text(), pair->proposal()->typed(0)->upper);
        const auto* result = std::get_if<pair::PairResult>(&pair->answer());
        QVERIFY(result && result->normalBacklashMin);
        QVERIFY(leastBacklashFits(*result->normalBacklashMin, 0.15));
        // Each share's rounding, whichever way its fourth decimal goes, leaves jbn,min reached
        // (0.15 gives shares of 0.07981: both rounded down, 0.1500 would fall short).
        for (const char* least : {"0.1501", "0.1502", "0.1503", "0.15"}) {
            fill(pair, {{"minimumBacklash", least}});
            click(pair, "adoptProposal");
            result = std::get_if<pair::PairResult>(&pair->answer());
            QVERIFY(result && result->normalBacklashMin);
            QVERIFY2(leastBacklashFits(*result->normalBacklashMin, QString::fromLatin1(least).toDouble()),
                     qPrintable(QStringLiteral("%1 for %2").arg(*result->normalBacklashMin).arg(least)));
        }
        // The pair's copy and record hold the proposal in a section of its own.
        const QString copied = pair->tableText();
        QVERIFY(copied.contains(QStringLiteral("\n齿厚偏差建议\t最小法向侧隙 jbn,min（输入）\t0.1500\tmm")));
        QVERIFY(copied.contains(
            QStringLiteral("\n齿厚偏差建议\t齿轮1 齿厚上偏差\t%1\tmm").arg(box(sheet, "Text1")->text())));
        QVERIFY(copied.contains(QStringLiteral("\n齿厚偏差建议\t说明\t齿轮1：未给出精度等级")));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("pair.pdf"));
        QVERIFY(pair->saveRecordPdf(pdf));
        QString words;
        for (const QList<PdfWord>& page : pdfPages(pdf))
            for (const PdfWord& word : page) words += word.text;
        if (!words.isEmpty()) QVERIFY2(words.contains(QStringLiteral("齿厚偏差建议")), qPrintable(words.right(400)));

        // Gear 1 typed over in the pair window is no longer its sheet's: its proposal stays here.
        const QString sheetUpper = box(sheet, "Text1")->text();
        fill(pair, {{"z1", "21"}, {"minimumBacklash", "0.2"}});
        click(pair, "adoptProposal");
        QCOMPARE(box(sheet, "Text1")->text(), sheetUpper);
        QCOMPARE(box(pair, "thicknessUpper1")->text(), pair->proposal()->typed(0)->upper);
        QVERIFY(box(pair, "thicknessUpper1")->text() != sheetUpper);

        // What the proposal does not take, it says.
        fill(pair, {{"minimumBacklash", "-0.1"}, {"accuracyGrade1", "13"}});
        QVERIFY(pair->proposal()->notice().contains(QStringLiteral("jbn,min 须为不小于 0 的数：按公式")));
        QVERIFY(pair->proposal()->notice().contains(QStringLiteral("齿轮1的精度等级须为 0 至 12 的整数：未采用")));
        // A pair the core refuses: no proposal, and 采用建议 cannot be pressed.
        fill(pair, {{"z2", ""}});
        QVERIFY(std::holds_alternative<accuracy::ProposalRefusal>(pair->proposal()->answer()));
        QVERIFY(!pair->findChild<QPushButton*>(QStringLiteral("adoptProposal"))->isEnabled());
        QVERIFY(pair->proposal()->notice().contains(QStringLiteral("无法建议")));
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(ui::songFont(9));
    DataTableTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "data_table_test.moc"
