// The 齿轮副 window on Qt's offscreen platform, through the shell as a user meets it: opened from
// each sheet with that sheet's gear, the mate typed or taken from the other sheet, following its
// sheet's runs; the core's answers shown row for row with units, verdicts and advice; the values in
// use in the boxes a choice leaves to the pair; a refusal's message with the inputs in the list;
// every row in view at the default size; the copy and the record; the pair in the copy and the
// record of a sheet whose gear is in it, and what they say where it is stale; the sheet's checks
// with the pair's tip diameter. The screen is 1366×768 at 1×, or 3840×2160 at 2× when
// GEARCALC_TEST_SCALE is 2.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>
#include "tests/ui/test_screen.h"
#include "ui/pair/pair_proposal.h"

#include "pair/pair.h"
#include "pdf_words.h"
#include "shell/shell.h"
#include "ui/common/look.h"
#include "ui/common/wrapped_rows.h"
#include "ui/pair/pair_content.h"
#include "ui/pair/pair_link.h"
#include "ui/pair/pair_painter.h"
#include "ui/pair/pair_window.h"
#include "ui/record/record_document.h"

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

QString cell(const QTableWidget* list, int row, int column)
{
    const QTableWidgetItem* item = list->item(row, column);
    return item ? item->text() : QString();
}

int rowNamed(const QTableWidget* list, const QString& name)
{
    for (int r = 0; r < list->rowCount(); ++r) {
        if (cell(list, r, 0) == name) return r;
    }
    return -1;
}

const Texts externalGear{{"齿数", "20"}, {"模数", "2"}, {"压力角", "20"}, {"螺旋角", "0"}, {"变项A", "0.3"}};
const Texts ringGear{{"Text1", "60"}, {"Text2", "2"}, {"Text3", "20"}, {"Text4", "0.5"}};

}  // namespace

class PairWindowTest : public QObject {
    Q_OBJECT

    // The external sheet with a computed gear and the pair window opened from it.
    ui::PairWindow* openFromExternal(shell::Shell& shell)
    {
        shell.showExternalSheet();
        ui::ExternalGearSheet* sheet = shell.externalSheet();
        fill(sheet, externalGear);
        click(sheet, "变位系数A");
        click(sheet, "齿轮副");
        ui::PairWindow* window = shell.pairWindow();
        if (window) QApplication::processEvents();
        return window;
    }

    ui::PairWindow* openFromRing(shell::Shell& shell)
    {
        shell.showInternalSheet();
        ui::InternalGearSheet* sheet = shell.internalSheet();
        fill(sheet, ringGear);
        click(sheet, "X");
        click(sheet, "齿轮副");
        ui::PairWindow* window = shell.pairWindow();
        if (window) QApplication::processEvents();
        return window;
    }

    // Every row of the list shows what the core answers for the window's texts.
    static void holdsTheCoresRows(ui::PairWindow* window)
    {
        const auto answer = pair::computePair(window->texts());
        QVERIFY(std::holds_alternative<pair::PairResult>(answer));
        const std::vector<ui::PairRow> rows = ui::pairRows(std::get<pair::PairResult>(answer));
        QTableWidget* list = window->list();
        QCOMPARE(list->rowCount(), static_cast<int>(rows.size()));
        for (int r = 0; r < list->rowCount(); ++r) {
            const ui::PairRow& row = rows[static_cast<std::size_t>(r)];
            QCOMPARE(cell(list, r, 0), row.name);
            QCOMPARE(cell(list, r, 1), row.unit.isEmpty() ? row.value : row.value + QLatin1Char(' ') + row.unit);
            QCOMPARE(cell(list, r, 2), row.verdict);
            QCOMPARE(cell(list, r, 3), row.advice);
            const QColor shown = list->item(r, 2)->foreground().color();
            QCOMPARE(shown == ui::colour::warningText, row.warns);
        }
    }

private slots:
    void opensFromTheExternalSheetWithItsGearAsGear1()
    {
        shell::Shell shell;
        ui::PairWindow* window = openFromExternal(shell);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("齿轮副 — 外啮合"));
        QVERIFY(window->findChild<QRadioButton*>(QStringLiteral("externalPair"))->isChecked());
        ui::ExternalGearSheet* sheet = shell.externalSheet();
        const std::pair<const char*, const char*> taken[] = {
            {"z1", "齿数"},  {"normalModule", "模数"},     {"pressureAngle", "压力角"}, {"helixAngle", "螺旋角"},
            {"x1", "Text3"}, {"thicknessUpper1", "Text5"}, {"thicknessLower1", "Text6"}};
        for (const auto& [pairBox, sheetBox] : taken)
            QCOMPARE(box(window, pairBox)->text(), box(sheet, sheetBox)->text());
        QCOMPARE(box(window, "x1")->text(), QStringLiteral("0.3"));
        QVERIFY(box(window, "z2")->text().isEmpty());
        // Nothing to take yet: the internal sheet is closed.
        QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("takeMate"))->isEnabled());
        // One window per program: a second click brings the same one.
        click(sheet, "齿轮副");
        QCOMPARE(shell.pairWindow(), window);
    }

    // z 20 and 40, m 2, α 20°, x 0.3 and 0.2: inv αwt = inv 20° + 2 tan 20°·0.5/60 gives
    // αwt = 22.3167° and a = 60·cos 20°/cos αwt = 60.9465 mm.
    void computesAKnownPairAndShowsTheCoresTexts()
    {
        shell::Shell shell;
        ui::PairWindow* window = openFromExternal(shell);
        QVERIFY(window);
        fill(window, {{"z2", "40"}, {"x2", "0.2"}});
        QVERIFY(window->message().isEmpty());
        QVERIFY(window->findChild<QLabel*>(QStringLiteral("pairMessage"))->isHidden());
        holdsTheCoresRows(window);
        QTableWidget* list = window->list();
        QCOMPARE(cell(list, rowNamed(list, QStringLiteral("中心距 a")), 1), QStringLiteral("60.9465 mm"));
        QCOMPARE(cell(list, rowNamed(list, QStringLiteral("啮合角 αwt")), 1), QStringLiteral("22.3167 °"));
        QCOMPARE(cell(list, rowNamed(list, QStringLiteral("齿数比 u")), 1), QStringLiteral("2.0000"));  // z2/z1
        // The a in use is shown in its box, which this choice leaves out.
        QVERIFY(!box(window, "centreDistance")->isEnabled());
        QCOMPARE(box(window, "centreDistance")->text(), QStringLiteral("60.9465"));
        // No deviations: no backlash, in the warning colour with advice in words.
        const int least = rowNamed(list, QStringLiteral("最小圆周侧隙 jwt min"));
        QVERIFY(least >= 0);
        QCOMPARE(cell(list, least, 2), QStringLiteral("无侧隙"));
        QVERIFY(!cell(list, least, 3).isEmpty());
        QCOMPARE(list->item(least, 0)->foreground().color(), ui::colour::warningText);
        QVERIFY(window->view()->drawing().drawable);

        // Helical, 30 mm wide: εβ = b·sin β/(π·mn) = 30·sin 15°/(2π) = 1.2358.
        fill(window, {{"helixAngle", "15"}, {"faceWidth", "30"}});
        holdsTheCoresRows(window);
        QCOMPARE(cell(list, rowNamed(list, QStringLiteral("纵向重合度 εβ")), 1), QStringLiteral("1.2358"));
        QVERIFY(window->view()->drawing().drawable);
        fill(window, {{"helixAngle", "0"}, {"faceWidth", ""}});

        // The centre distance and x1 known: x2 from the core, a typed.
        click(window, "knownCentreDistanceAndShift1");
        fill(window, {{"centreDistance", "61"}});
        QVERIFY(!box(window, "x2")->isEnabled());
        QCOMPARE(window->texts().gear2.x, std::string());
        QCOMPARE(window->texts().centreDistance, std::string("61"));
        holdsTheCoresRows(window);
        QCOMPARE(cell(list, rowNamed(list, QStringLiteral("中心距 a")), 1), QStringLiteral("61.0000 mm"));
        // The centre distance alone, split by sliding: neither shift is sent.
        click(window, "knownCentreDistance");
        QVERIFY(window->texts().splitBySliding);
        QCOMPARE(window->texts().gear1.x, std::string());
        holdsTheCoresRows(window);
    }

    // The boxes a choice of the known quantities leaves to the pair show the values in use, as the
    // list shows them, never the text typed there before; that text comes back when the box is
    // typed into again, also where the sheet gave it in between.
    void boxesLeftToThePairShowTheValuesInUse()
    {
        shell::Shell shell;
        ui::PairWindow* window = openFromExternal(shell);
        QVERIFY(window);
        fill(window, {{"z2", "40"}, {"x2", "0.2"}});
        QLineEdit *a = box(window, "centreDistance"), *x1 = box(window, "x1"), *x2 = box(window, "x2");
        auto inUse = [&](pair::Value pair::PairResult::*value) {
            return ui::pairValueText(std::get<pair::PairResult>(window->answer()).*value, 4);
        };
        auto listed = [&](const char* name) {
            return cell(window->list(), rowNamed(window->list(), QString::fromUtf8(name)), 1);
        };
        QCOMPARE(a->text(), QStringLiteral("60.9465"));
        QCOMPARE(listed("中心距 a"), a->text() + QStringLiteral(" mm"));

        click(window, "knownCentreDistanceAndShift1");
        QVERIFY(a->isEnabled());
        QCOMPARE(a->text(), QString());  // nothing was typed there
        fill(window, {{"centreDistance", "61"}});
        QVERIFY(!x2->isEnabled());
        QCOMPARE(x1->text(), QStringLiteral("0.3"));
        QCOMPARE(x2->text(), inUse(&pair::PairResult::shift2));
        QCOMPARE(listed("变位系数 x2"), x2->text());
        QVERIFY(x2->text() != QStringLiteral("0.2"));

        // Split at a = 63: both shifts from the pair.
        click(window, "knownCentreDistance");
        fill(window, {{"centreDistance", "63"}});
        QVERIFY(!x1->isEnabled() && !x2->isEnabled());
        QCOMPARE(x1->text(), inUse(&pair::PairResult::shift1));
        QCOMPARE(x2->text(), inUse(&pair::PairResult::shift2));
        QCOMPARE(listed("变位系数 x1"), x1->text());
        QCOMPARE(listed("变位系数 x2"), x2->text());
        QCOMPARE(a->text(), QStringLiteral("63"));
        // Refused: the pair uses no shifts.
        fill(window, {{"centreDistance", "50"}});
        QVERIFY(!window->message().isEmpty());
        QCOMPARE(x1->text(), QStringLiteral("—"));
        QCOMPARE(x2->text(), QStringLiteral("—"));
        fill(window, {{"centreDistance", "63"}});
        // The sheet runs again: its x waits for the box to be typed into again.
        fill(shell.externalSheet(), {{"变项A", "0.4"}});
        click(shell.externalSheet(), "变位系数A");
        QCOMPARE(x1->text(), inUse(&pair::PairResult::shift1));
        QCOMPARE(window->texts().gear1.x, std::string());

        click(window, "knownShifts");
        QCOMPARE(x1->text(), QStringLiteral("0.4"));
        QCOMPARE(x2->text(), QStringLiteral("0.2"));
        QCOMPARE(window->texts().gear2.x, std::string("0.2"));
        QVERIFY(!a->isEnabled());
        QCOMPARE(a->text(), inUse(&pair::PairResult::centreDistance));
        click(window, "knownCentreDistanceAndShift1");
        QCOMPARE(a->text(), QStringLiteral("63"));
    }

    void showsARefusalsMessage()
    {
        shell::Shell shell;
        ui::PairWindow* window = openFromExternal(shell);
        QVERIFY(window);
        fill(window, {{"z2", "abc"}, {"x2", "0.2"}});
        const auto answer = pair::computePair(window->texts());
        QVERIFY(std::holds_alternative<pair::PairRefusal>(answer));
        // The batch tool's English message stays; the window words it in Chinese.
        QCOMPARE(std::get<pair::PairRefusal>(answer).message, std::string("gear 2's z holds no number"));
        const QString expected = QStringLiteral("齿轮2的齿数 z 不是数字");
        QCOMPARE(window->message(), expected);
        auto* message = window->findChild<QLabel*>(QStringLiteral("pairMessage"));
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), QStringLiteral("无法计算：") + expected);
        // A refusal that carries numbers, from the pair itself rather than a box.
        fill(window, {{"z2", "40"}, {"x1", "-1.5"}, {"x2", "-1.5"}});
        QVERIFY(window->message().startsWith(QStringLiteral("inv αwt = -")));
        QVERIFY(window->message().endsWith(QStringLiteral(" 不大于 0：没有能使这对变位齿轮无侧隙啮合的中心距")));
        QVERIFY(!window->view()->drawing().drawable);
        // The list keeps the inputs in view, as the record has them, and the refusal after them.
        QTableWidget* list = window->list();
        std::vector<ui::TableRow> inputs = window->record().rows;
        std::erase_if(inputs, [](const ui::TableRow& row) { return row.section != QStringLiteral("输入"); });
        QCOMPARE(list->rowCount(), static_cast<int>(inputs.size()) + 1);
        for (int r = 0; r < static_cast<int>(inputs.size()); ++r) {
            const ui::TableRow& row = inputs[static_cast<std::size_t>(r)];
            QCOMPARE(cell(list, r, 0), row.name);
            QCOMPARE(cell(list, r, 1), row.unit.isEmpty() ? row.value : row.value + QLatin1Char(' ') + row.unit);
        }
        QCOMPARE(cell(list, rowNamed(list, QStringLiteral("变位系数 x1")), 1), QStringLiteral("-1.5"));
        QCOMPARE(cell(list, rowNamed(list, QStringLiteral("法向模数 mn")), 1), QStringLiteral("2 mm"));
        const int refused = list->rowCount() - 1;
        QCOMPARE(cell(list, refused, 0), QStringLiteral("拒算"));
        QCOMPARE(cell(list, refused, 3), window->message());
        QCOMPARE(list->item(refused, 0)->foreground().color(), ui::colour::warningText);
        // Every row in view.
        const QRect viewport = list->viewport()->rect();
        for (int r = 0; r < list->rowCount(); ++r)
            QVERIFY2(viewport.contains(list->visualRect(list->model()->index(r, 0))), qPrintable(cell(list, r, 0)));
        // Mended, the answers come back.
        fill(window, {{"x1", "0"}, {"x2", "0.2"}});
        QVERIFY(window->message().isEmpty());
        holdsTheCoresRows(window);
    }

    void opensFromTheInternalSheetWithTheRingAsGear2()
    {
        shell::Shell shell;
        ui::PairWindow* window = openFromRing(shell);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("齿轮副 — 内啮合"));
        QVERIFY(window->findChild<QRadioButton*>(QStringLiteral("internalPair"))->isChecked());
        ui::InternalGearSheet* sheet = shell.internalSheet();
        const std::pair<const char*, const char*> taken[] = {
            {"z2", "Text1"}, {"normalModule", "Text2"},     {"pressureAngle", "Text3"},
            {"x2", "Text8"}, {"thicknessUpper2", "Text10"}, {"thicknessLower2", "Text11"}};
        for (const auto& [pairBox, sheetBox] : taken)
            QCOMPARE(box(window, pairBox)->text(), box(sheet, sheetBox)->text());
        QCOMPARE(window->texts().kind, pair::PairKind::Internal);
        // The pinion typed: x2 − x1 = 0, so a = (d2 − d1)/2 = 40 mm.
        fill(window, {{"z1", "20"}, {"x1", "0.5"}});
        QVERIFY2(window->message().isEmpty(), qPrintable(window->message()));
        holdsTheCoresRows(window);
        QCOMPARE(cell(window->list(), rowNamed(window->list(), QStringLiteral("中心距 a")), 1),
                 QStringLiteral("40.0000 mm"));
        QCOMPARE(cell(window->list(), rowNamed(window->list(), QStringLiteral("齿数比 u")), 1),
                 QStringLiteral("3.0000"));
        QVERIFY(window->view()->drawing().drawable);
        QVERIFY(window->view()->drawing().internal);
    }

    void takesTheMateFromTheOtherSheetAndFollowsItsSheet()
    {
        shell::Shell shell;
        shell.showInternalSheet();
        fill(shell.internalSheet(), ringGear);
        click(shell.internalSheet(), "X");
        ui::PairWindow* window = openFromExternal(shell);
        QVERIFY(window);
        auto* take = window->findChild<QPushButton*>(QStringLiteral("takeMate"));
        QVERIFY(take->isEnabled());
        take->click();
        QCOMPARE(box(window, "z2")->text(), QStringLiteral("60"));
        QCOMPARE(box(window, "x2")->text(), box(shell.internalSheet(), "Text8")->text());
        QVERIFY(window->findChild<QRadioButton*>(QStringLiteral("internalPair"))->isChecked());
        QCOMPARE(window->windowTitle(), QStringLiteral("齿轮副 — 内啮合"));
        holdsTheCoresRows(window);
        const QLabel* source = window->findChild<QLabel*>(QStringLiteral("pairSource"));
        QVERIFY(!source->text().contains(QStringLiteral("不同")));

        // A new run on the external sheet: gear 1 follows; so does the taken ring after its own.
        fill(shell.externalSheet(), {{"变项A", "0.4"}});
        click(shell.externalSheet(), "变位系数A");
        QCOMPARE(box(window, "x1")->text(), QStringLiteral("0.4"));
        fill(shell.internalSheet(), {{"Text4", "0.6"}});
        click(shell.internalSheet(), "X");
        QCOMPARE(box(window, "x2")->text(), box(shell.internalSheet(), "Text8")->text());
        QCOMPARE(box(window, "x2")->text(), QStringLiteral("0.6"));
        holdsTheCoresRows(window);
        // The ring of another module: the pair keeps gear 1's, and says so.
        fill(shell.internalSheet(), {{"Text2", "2.5"}});
        click(shell.internalSheet(), "X");
        QCOMPARE(box(window, "normalModule")->text(), QStringLiteral("2"));
        QVERIFY(source->text().contains(QStringLiteral("两页的模数或压力角不同")));

        // The ring's sheet closed: nothing left to take.
        shell.internalSheet()->close();
        QApplication::processEvents();
        QApplication::processEvents();
        QVERIFY(!take->isEnabled());
        // Opened again, it has a gear to take.
        shell.showInternalSheet();
        QVERIFY(take->isEnabled());
    }

    // At the default size the list shows every row and column whole, the window inside the screen,
    // beside the sheet where the screen has the room for the least of it.
    void everyRowInViewAtTheDefaultSize()
    {
        for (bool ring : {false, true}) {
            shell::Shell shell;
            ui::PairWindow* window = ring ? openFromRing(shell) : openFromExternal(shell);
            QVERIFY(window);
            fill(window, ring ? Texts{{"z1", "20"}, {"x1", "0.5"}} : Texts{{"z2", "40"}, {"x2", "0.2"}});
            QApplication::processEvents();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const QRect avail = window->screen()->availableGeometry();
            QVERIFY2(avail.contains(window->geometry()), qPrintable(QStringLiteral("%1,%2 %3×%4")
                                                                        .arg(window->geometry().x())
                                                                        .arg(window->geometry().y())
                                                                        .arg(window->width())
                                                                        .arg(window->height())));
            QTableWidget* list = window->list();
            QVERIFY(list->rowCount() > 30);
            // Each text whole in its cell: on one line, or the advice wrapped onto lines that its
            // row holds where the window beside its sheet is narrower than the longest advice.
            const QFontMetrics metrics(list->font());
            bool wraps = false;
            for (int r = 0; r < list->rowCount(); ++r) {
                for (int c = 0; c < 4; ++c) {
                    const int needed = metrics.horizontalAdvance(cell(list, r, c)) + 6;
                    const int lines = ui::wrappedLines(*list, r, c);
                    wraps = wraps || lines > 1;
                    QVERIFY2(list->columnWidth(c) >= needed ||
                                 (c == 3 && list->rowHeight(r) >= lines * metrics.lineSpacing()),
                             qPrintable(QStringLiteral("%1 column %2: %3 < %4")
                                            .arg(cell(list, r, 0))
                                            .arg(c)
                                            .arg(list->columnWidth(c))
                                            .arg(needed)));
                }
            }
            // Every row in view where no advice wraps; where some does, the list scrolls to the rest.
            const QRect viewport = list->viewport()->rect();
            for (int r = 0; r < list->rowCount(); ++r) {
                const QRect shown = list->visualRect(list->model()->index(r, 0));
                QVERIFY2(viewport.contains(shown) || (wraps && list->verticalScrollBar()->isVisible()),
                         qPrintable(cell(list, r, 0)));
            }
            QVERIFY(wraps || !list->verticalScrollBar()->isVisible());
            QVERIFY(!list->horizontalScrollBar()->isVisible());
            // Either sheet leaves the room for it, at 1× on 1366×768 too (the internal sheet is the
            // wider): its boxes stay in view.
            QWidget* sheet = ring ? static_cast<QWidget*>(shell.internalSheet()) : shell.externalSheet();
            QVERIFY2(!window->frameGeometry().intersects(sheet->frameGeometry()),
                     qPrintable(QStringLiteral("%1–%2 over the sheet's %3–%4")
                                    .arg(window->frameGeometry().left())
                                    .arg(window->frameGeometry().right())
                                    .arg(sheet->frameGeometry().left())
                                    .arg(sheet->frameGeometry().right())));
            QVERIFY(window->view()->width() >= window->view()->minimumWidth());
            QVERIFY(window->view()->height() >= window->view()->minimumHeight());
            // The drawing has the room for its panels and their names: on a short screen it takes
            // turns with the proposal, whose keys bring it forward.
            QVERIFY2(window->view()->height() >= 260, qPrintable(QString::number(window->view()->height())));
            auto* turns = window->findChild<QTabWidget*>(QStringLiteral("drawingAndProposal"));
            QVERIFY(turns);
            if (!turns->isVisible()) {
                QVERIFY(window->proposal()->isVisible());
                continue;
            }
            QCOMPARE(turns->currentWidget(), window->view());
            QTest::keyClick(window, Qt::Key_G, Qt::AltModifier);
            QCOMPARE(turns->currentWidget(), window->proposal());
            QVERIFY(window->proposal()->isAncestorOf(QApplication::focusWidget()));
        }
    }

    // In English a refusal's pattern, the box it names and the gear are each translated before its
    // numbers go in, so that the words stand in English order round them; the core's rows come
    // translated under the context they were marked with.
    void speaksEnglishWithTheNumbersInPlace_data()
    {
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<QString>("message");
        QTest::newRow("a box without a number")
            << Texts{{"z2", "40"}, {"x2", "abc"}} << QStringLiteral("Not a number: gear 2's shift coefficient x");
        QTest::newRow("a shared box not given")
            << Texts{{"z2", "40"}, {"x2", "0.2"}, {"normalModule", ""}} << QStringLiteral("Not given: normal module");
        QTest::newRow("the base circles' reach")
            << Texts{{"z2", "40"}, {"x2", "0.2"}, {"centreDistance", "50"}, {"z1", "16"}}
            << QStringLiteral(
                   "Centre distance 50 mm is not above the 52.6228 mm the base circles reach: a usable "
                   "centre distance is above 52.6228 mm (reference centre distance a0 = 56 mm)");
        QTest::newRow("a circle computed below 0")
            << Texts{{"normalModule", "3"}, {"z1", "16"}, {"x1", "-9.5"}, {"z2", "40"}, {"x2", "9.5"}}
            << QStringLiteral("Diameter of gear 1's tip circle comes out as -3");
    }
    void speaksEnglishWithTheNumbersInPlace()
    {
        QFETCH(Texts, texts);
        QFETCH(QString, message);
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/gearcalc_en.qm")));
        QCoreApplication::installTranslator(&english);
        const auto chineseAgain = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
        shell::Shell shell;
        ui::PairWindow* window = openFromExternal(shell);
        QVERIFY(window);
        if (std::any_of(texts.begin(), texts.end(), [](const auto& t) { return t.first == "centreDistance"; }))
            click(window, "knownCentreDistanceAndShift1");
        fill(window, texts);
        QCOMPARE(window->message(), message);
        QTableWidget* list = window->list();
        QCOMPARE(cell(list, list->rowCount() - 1, 0), QStringLiteral("Refused"));
        QCOMPARE(cell(list, list->rowCount() - 1, 3), message);
        // Computed, the core's names, verdicts and advice in English.
        click(window, "knownShifts");
        fill(window, {{"z1", "20"}, {"x1", "0.3"}, {"z2", "40"}, {"x2", "0.2"}, {"normalModule", "2"}});
        QVERIFY2(window->message().isEmpty(), qPrintable(window->message()));
        const int backlash = rowNamed(list, QStringLiteral("Circ. backlash jwt min"));
        QVERIFY(backlash >= 0);
        QCOMPARE(cell(list, backlash, 2), QStringLiteral("No backlash"));
        QCOMPARE(cell(list, backlash, 3),
                 QStringLiteral("Lower the thickness upper deviation, or increase the centre distance"));
        QVERIFY(rowNamed(list, QStringLiteral("Centre distance a")) >= 0);
    }

    // Odd texts in any box give answers or a refusal, and a drawing or its reason, never a crash.
    void oddTextsGiveAnswersOrARefusal_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        const char* const boxes[] = {"z2", "x2", "tipDiameter1", "rootDiameter2", "formDiameter1", "helixAngle"};
        const char* const texts[] = {"", "-", "0", "-3", "1e308", "3", "2000001", "0.0001", "9.5", "-0.9"};
        for (const char* name : boxes) {
            for (const char* text : texts)
                QTest::newRow(qPrintable(QStringLiteral("%1=%2").arg(name, text))) << name << text;
        }
    }
    void oddTextsGiveAnswersOrARefusal()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        shell::Shell shell;
        ui::PairWindow* window = openFromExternal(shell);
        QVERIFY(window);
        fill(window, {{"z2", "40"}, {"x2", "0.2"}, {name, text}});
        QTableWidget* list = window->list();
        QVERIFY(list->rowCount() > 0);
        QCOMPARE(window->message().isEmpty(), cell(list, list->rowCount() - 1, 0) != QStringLiteral("拒算"));
        const pair::PairDrawing& drawing = window->view()->drawing();
        QVERIFY(drawing.drawable || !drawing.reason.empty());
        QImage image(400, 250, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        ui::paintPairPanels(painter, image.rect(), drawing, {});
    }

    // Closed and opened from the other sheet, it opens beside that one where the screen has room.
    void opensBesideTheSheetItIsOpenedFrom()
    {
        shell::Shell shell;
        ui::PairWindow* window = openFromExternal(shell);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->close();
        shell.showInternalSheet();
        ui::InternalGearSheet* ring = shell.internalSheet();
        QVERIFY(QTest::qWaitForWindowExposed(ring));
        // At the screen's right, where the window stood beside the external sheet.
        ring->move(ring->screen()->availableGeometry().right() - ring->frameGeometry().width() - 20, 40);
        QApplication::processEvents();
        QCOMPARE(openFromRing(shell), window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect sheet = ring->frameGeometry(), pair = window->frameGeometry();
        const QRect avail = window->screen()->availableGeometry();
        const int room = std::max(avail.right() - sheet.right(), sheet.left() - avail.left());
        if (room >= pair.width()) {
            QVERIFY2(pair.left() > sheet.right() || pair.right() < sheet.left(),
                     qPrintable(QStringLiteral("%1–%2 over %3–%4")
                                    .arg(pair.left())
                                    .arg(pair.right())
                                    .arg(sheet.left())
                                    .arg(sheet.right())));
        } else {
            QVERIFY(avail.contains(pair));
        }
    }

    void copiesAndRecordsTheSameRows()
    {
        shell::Shell shell;
        ui::PairWindow* window = openFromExternal(shell);
        QVERIFY(window);
        fill(window, {{"z2", "40"}, {"x2", "0.2"}});
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QApplication::clipboard()->clear();
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied);
        const QString text = copied->text();
        QVERIFY2(text.startsWith(QStringLiteral("齿轮副 — 外啮合\n")), qPrintable(text.left(40)));
        QVERIFY(text.contains(QStringLiteral("输入\t齿数 z2\t40\t\t\t\n")));
        QVERIFY(text.contains(QStringLiteral("结果\t中心距 a\t60.9465\tmm\t\t\n")));
        QVERIFY(text.contains(QStringLiteral("结果\t齿数比 u\t2.0000\t\t\t\n")));
        QVERIFY(text.contains(QStringLiteral("结果\t最小圆周侧隙 jwt min\t")));
        QVERIFY(copied->html().contains(QStringLiteral("<td>60.9465</td>")));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pair.pdf"));
        QVERIFY(window->saveRecordPdf(path));
        QVERIFY(QFileInfo(path).size() > 1000);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("layout.pdf")));
        const ui::PairRecord record = window->record();
        const auto document = ui::pairRecordDocument(record, printer);
        const QString plain = document->toPlainText();
        for (const char* expected :
             {"齿轮副 — 外啮合 记录", "中心距 a", "60.9465", "齿数比 u", "啮合角 αwt", "无侧隙", "啮合示意"})
            QVERIFY2(plain.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(window->recordFilePath().endsWith(QStringLiteral("齿轮副_z20_z40.pdf")));
    }

    // The record as printed, seen in its PDF's text layer: on A4 and on smaller pages (A5),
    // every page numbered below all else on it; no word outside the page's margins (no text of
    // another page clipped into it); a table that goes on over a page starts the page with its
    // headings, and no row is cut (its name whole on one page); the drawing's heading a paragraph's
    // space below the table; a refusal's message in place of the results.
    void recordPagesHoldWholeRows_data()
    {
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<QString>("z2");
        QTest::newRow("A4") << int(QPageSize::A4) << "40";
        QTest::newRow("A5") << int(QPageSize::A5) << "40";
        QTest::newRow("A4, refused") << int(QPageSize::A4) << "abc";
    }
    void recordPagesHoldWholeRows()
    {
        QFETCH(int, pageSize);
        QFETCH(QString, z2);
        shell::Shell shell;
        ui::PairWindow* window = openFromExternal(shell);
        QVERIFY(window);
        fill(window, {{"z2", z2}, {"x2", "0.2"}});
        const ui::PairRecord record = window->record();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("pair.pdf"));
        {
            QPrinter printer(QPrinter::HighResolution);
            ui::preparePairPrinter(printer, record);
            printer.setPageSize(QPageSize(QPageSize::PageSizeId(pageSize)));
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            ui::printPairRecord(printer, record);
        }
        if (!qEnvironmentVariableIsEmpty("GEARCALC_KEEP_RECORD"))
            QFile::copy(pdf, qEnvironmentVariable("GEARCALC_KEEP_RECORD") + QStringLiteral("pair-") +
                                 QString::fromUtf8(QTest::currentDataTag()).section(QLatin1Char(','), 0, 0) +
                                 (record.message.isEmpty() ? QString() : QStringLiteral("-refused")) +
                                 QStringLiteral(".pdf"));
        const QList<QList<PdfWord>> pages = pdfPages(pdf);
        if (pages.isEmpty()) QSKIP("poppler-utils are not installed");
        QVERIFY(record.message.isEmpty() ? pages.size() >= 2 : pages.size() == 1);
        const QSizeF page = QPageSize(QPageSize::PageSizeId(pageSize)).size(QPageSize::Point);
        const double margin = 15 / 25.4 * 72;
        const QStringList sectionHeadings{QStringLiteral("输入"), QStringLiteral("结果"), QStringLiteral("啮合示意")};
        QStringList everyWord;  // each page's words run together
        for (qsizetype p = 0; p < pages.size(); ++p) {
            const QList<PdfWord>& words = pages[p];
            QStringList texts;
            for (const PdfWord& w : words) {
                texts << w.text;
                QVERIFY2(w.top >= margin && w.bottom <= page.height() - margin, qPrintable(w.text));
            }
            everyWord << texts.join(QString());
            QVERIFY(words.size() >= 5);  // no page with its number alone
            verifyPageFoot(words, p, pages.size());
            if (QTest::currentTestFailed()) return;
            if (p > 0)
                QVERIFY2(texts.first() == QStringLiteral("项目") || sectionHeadings.contains(texts.first()),
                         qPrintable(texts.first()));
            if (texts.first() == QStringLiteral("项目"))
                QCOMPARE(texts.mid(1, 2), QStringList({QStringLiteral("数值"), QStringLiteral("单位")}));
            const qsizetype heading = texts.indexOf(QStringLiteral("啮合示意"));
            if (heading > 0) {
                const double gapMm = (words[heading].top - words[heading - 1].bottom) * 25.4 / 72;
                QVERIFY2(gapMm < 12, qPrintable(QString::number(gapMm)));
            }
        }
        for (const ui::TableRow& row : record.rows) {
            if (row.section != QStringLiteral("结果") || !record.message.isEmpty()) continue;
            // Wrapped inside its cell, its words are all on one page.
            const QStringList parts = row.name.split(QLatin1Char(' '));
            QVERIFY2(std::any_of(everyWord.begin(), everyWord.end(),
                                 [&](const QString& text) {
                                     return std::all_of(parts.begin(), parts.end(),
                                                        [&](const QString& part) { return text.contains(part); });
                                 }),
                     qPrintable(row.name));
        }
        const QString all = everyWord.join(QString());
        QCOMPARE(all.contains(QStringLiteral("啮合示意")), record.message.isEmpty());
        for (const QString& word : record.message.split(QLatin1Char(' '))) {
            if (!word.contains(QLatin1Char('\''))) QVERIFY2(all.contains(word), qPrintable(word));  // ' as &#39;
        }
    }

    // The check window's tip diameter row: its value and where it comes from.
    static QString tipRow(ui::SheetWindow* sheet, bool ring)
    {
        const QTableWidget* list = sheet->checkWindow()->table();
        const int r = rowNamed(list, ring ? QStringLiteral("齿顶圆直径 da（内）") : QStringLiteral("齿顶圆直径 da"));
        return cell(list, r, 1) + QLatin1Char(' ') + cell(list, r, 3);
    }

    // While the sheet's gear is in the pair window's pair, its checks take the pair's tip diameter
    // (the pair's tip shortening, or its typed da), and say so; a tip typed beside the checks is
    // taken, and the pair's named beside it; another gear in the pair, the pair refused or the
    // window closed, the checks assume the standard tip again.
    void theChecksTakeThePairsTipWhileTheGearIsInIt()
    {
        shell::Shell shell;
        ui::PairWindow* window = openFromExternal(shell);
        QVERIFY(window);
        ui::ExternalGearSheet* sheet = shell.externalSheet();
        sheet->showChecks();
        ui::CheckWindow* checks = sheet->checkWindow();
        QLineEdit* typedTip = box(checks, "tipDiameter");
        QCOMPARE(tipRow(sheet, false), QStringLiteral("45.200 mm 按标准齿高假定"));
        fill(window, {{"z2", "40"}, {"x2", "0.2"}});
        const double da1 = *std::get<pair::PairResult>(window->answer()).tipDiameter1;
        QCOMPARE(tipRow(sheet, false), QStringLiteral("45.093 mm 按齿轮副"));
        QCOMPARE(typedTip->placeholderText(), QStringLiteral("按齿轮副 45.093"));
        // The checks of the pair's tip are those of that tip typed, to the last bit.
        std::vector<ui::CheckRow> taken = sheet->checkContent(false).rows;
        typedTip->setText(QString::number(da1, 'g', 17));
        std::vector<ui::CheckRow> typed = sheet->checkContent(false).rows;
        QCOMPARE(typed.size(), taken.size());
        for (std::size_t r = 0; r < typed.size(); ++r) {
            QCOMPARE(typed[r].value, taken[r].value);
            QCOMPARE(typed[r].verdict, taken[r].verdict);
        }
        QCOMPARE(tipRow(sheet, false), QStringLiteral("45.093 mm 按输入"));
        typedTip->setText(QStringLiteral("45.15"));
        QCOMPARE(tipRow(sheet, false), QStringLiteral("45.150 mm 按输入（齿轮副中为 45.093）"));
        typedTip->setText(QStringLiteral("abc"));  // no number: as not typed
        QCOMPARE(tipRow(sheet, false), QStringLiteral("45.093 mm 按齿轮副"));
        typedTip->clear();

        // A tip typed in the pair window; its tip too big, the sheet's 校核 warns.
        auto* checksButton = sheet->findChild<QAbstractButton*>(QStringLiteral("校核"));
        QCOMPARE(checksButton->text(), QStringLiteral("校核"));
        fill(window, {{"tipDiameter1", "48"}});
        QCOMPARE(tipRow(sheet, false), QStringLiteral("48.000 mm 按齿轮副"));
        QCOMPARE(checksButton->text(), QStringLiteral("校核 !"));
        fill(window, {{"tipDiameter1", ""}});
        QCOMPARE(checksButton->text(), QStringLiteral("校核"));

        // Another gear in the pair, a refused pair, the window closed: the standard tip.
        fill(window, {{"x1", "0.35"}});
        QCOMPARE(tipRow(sheet, false), QStringLiteral("45.200 mm 按标准齿高假定"));
        QCOMPARE(typedTip->placeholderText(), QStringLiteral("按标准齿高"));
        fill(window, {{"x1", "0.3"}, {"z2", "abc"}});
        QCOMPARE(tipRow(sheet, false), QStringLiteral("45.200 mm 按标准齿高假定"));
        fill(window, {{"z2", "40"}});
        QCOMPARE(tipRow(sheet, false), QStringLiteral("45.093 mm 按齿轮副"));
        window->close();
        QCOMPARE(tipRow(sheet, false), QStringLiteral("45.200 mm 按标准齿高假定"));
        click(sheet, "齿轮副");
        QApplication::processEvents();
        QCOMPARE(tipRow(sheet, false), QStringLiteral("45.093 mm 按齿轮副"));
        // The sheet runs with another x: the pair takes it, the checks the pair's tip for it.
        fill(sheet, {{"变项A", "0.4"}});
        click(sheet, "变位系数A");
        const double da1Again = *std::get<pair::PairResult>(window->answer()).tipDiameter1;
        QVERIFY(da1Again != da1);
        QCOMPARE(tipRow(sheet, false), QString::number(da1Again, 'f', 3) + QStringLiteral(" mm 按齿轮副"));

        // The ring, opened from its sheet: its tip typed in the pair window.
        window->close();
        shell.showInternalSheet();
        ui::InternalGearSheet* ringSheet = shell.internalSheet();
        fill(ringSheet, ringGear);
        click(ringSheet, "X");
        ringSheet->showChecks();
        click(ringSheet, "齿轮副");
        QApplication::processEvents();
        fill(window, {{"z1", "20"}, {"x1", "0.5"}, {"tipDiameter2", "118.4"}});
        QVERIFY(window->message().isEmpty());
        QCOMPARE(tipRow(ringSheet, true), QStringLiteral("118.400 mm 按齿轮副"));
        QCOMPARE(tipRow(sheet, false), QStringLiteral("45.600 mm 按标准齿高假定"));  // not in this pair
        // Taken into an external pair, the ring is no ring there: its checks keep their own tip.
        click(window, "externalPair");
        QVERIFY(window->message().isEmpty());
        QCOMPARE(tipRow(ringSheet, true), QStringLiteral("118.000 mm 按标准齿高假定"));
    }

    // A sheet's copy with the pair its gear is in: its own table, as it was alone but for the
    // checks, which take the pair's tip diameter (`tipRow`); then the pair's, as the pair window
    // copies it.
    static void carriesThePair(const QString& copy, const QString& alone, const QString& pairCopy,
                               const QString& tipRow)
    {
        QVERIFY2(copy.endsWith(QLatin1Char('\n') + pairCopy), qPrintable(copy.right(200)));
        const QString own = copy.left(copy.size() - pairCopy.size() - 1);
        auto outsideTheChecks = [](const QString& text) {
            QStringList lines = text.split(QLatin1Char('\n'));
            lines.removeIf([](const QString& line) { return line.startsWith(QStringLiteral("校核\t")); });
            return lines;
        };
        QCOMPARE(outsideTheChecks(own), outsideTheChecks(alone));
        QVERIFY2(own.contains(QLatin1Char('\n') + tipRow + QLatin1Char('\n')),
                 qPrintable(own.split(QLatin1Char('\n')).filter(QStringLiteral("齿顶圆直径")).join(QLatin1Char('\n'))));
    }

    // A sheet's copy carries the pair that its gear is in, after its own table and as the pair
    // window copies it; without such a pair, the sheet's copy is what it was, byte for byte.
    void sheetCopiesCarryThePairTheirGearIsIn()
    {
        shell::Shell shell;
        shell.showInternalSheet();
        ui::InternalGearSheet* ring = shell.internalSheet();
        fill(ring, ringGear);
        click(ring, "X");
        const QString ringAlone = ring->tableText(), ringAloneHtml = ring->tableHtml();
        shell.showExternalSheet();
        ui::ExternalGearSheet* sheet = shell.externalSheet();
        fill(sheet, externalGear);
        click(sheet, "变位系数A");
        const QString alone = sheet->tableText(), aloneHtml = sheet->tableHtml();

        click(sheet, "齿轮副");
        ui::PairWindow* window = shell.pairWindow();
        QVERIFY(window);
        QApplication::processEvents();
        fill(window, {{"z2", "40"}, {"x2", "0.2"}});
        // da1 = d1 + 2mn(1 + x1 − k), k = 0.0267.
        carriesThePair(sheet->tableText(), alone, window->tableText(),
                       QStringLiteral("校核\t齿顶圆直径 da\t45.093\tmm\t\t按齿轮副"));
        QVERIFY(sheet->tableHtml().endsWith(window->tableHtml()));
        QVERIFY(sheet->tableHtml().contains(QStringLiteral("<td>按齿轮副</td>")));
        QVERIFY(sheet->tableText().contains(QStringLiteral("\n\n齿轮副 — 外啮合\n区\t项目\t数值\t单位\t结论\t建议\n")));
        QVERIFY(sheet->tableText().contains(QStringLiteral("结果\t中心距 a\t60.9465\tmm\t\t\n")));
        sheet->copyTable();
        QCOMPARE(QApplication::clipboard()->text(), sheet->tableText());
        // The ring's gear is not in this pair: its sheet copies as before.
        QCOMPARE(ring->tableText(), ringAlone);

        // The ring taken as the mate: both sheets carry the internal pair.
        click(window, "takeMate");
        QVERIFY(window->message().isEmpty());
        QCOMPARE(window->windowTitle(), QStringLiteral("齿轮副 — 内啮合"));
        // Inside, no tip shortening: the tips the checks assume.
        carriesThePair(ring->tableText(), ringAlone, window->tableText(),
                       QStringLiteral("校核\t齿顶圆直径 da（内）\t118.000\tmm\t\t按齿轮副"));
        carriesThePair(sheet->tableText(), alone, window->tableText(),
                       QStringLiteral("校核\t齿顶圆直径 da\t45.200\tmm\t\t按齿轮副"));

        // A refused pair: its inputs and the refusal, as the window copies them.
        fill(window, {{"x1", "abc"}});
        QVERIFY(!window->message().isEmpty());
        QVERIFY(ring->tableText().contains(QStringLiteral("结果\t拒算\t") + window->message()));

        // The pair window closed: each sheet copies what it did alone.
        window->close();
        QCOMPARE(sheet->tableText(), alone);
        QCOMPARE(sheet->tableHtml(), aloneHtml);
        QCOMPARE(ring->tableText(), ringAlone);
        QCOMPARE(ring->tableHtml(), ringAloneHtml);

        // Opened from the ring's sheet, the pinion typed: the ring's copy carries it, the external
        // sheet's (whose gear is not taken) does not.
        click(ring, "齿轮副");
        QCOMPARE(shell.pairWindow(), window);
        fill(window, {{"z1", "20"}, {"x1", "0.5"}});
        QVERIFY(window->message().isEmpty());
        carriesThePair(ring->tableText(), ringAlone, window->tableText(),
                       QStringLiteral("校核\t齿顶圆直径 da（内）\t118.000\tmm\t\t按齿轮副"));
        QCOMPARE(sheet->tableText(), alone);
    }

    // The pair section of a sheet's copy: the pair window's table after a blank line.
    static QStringList pairSection(const QString& copy)
    {
        return copy.section(QStringLiteral("\n\n"), 1).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Every verdict of the section's results withheld, no advice; the values kept.
    static void verdictsWithheld(const QStringList& section)
    {
        int judged = 0;
        for (const QString& row : section.filter(QRegularExpression(QStringLiteral("^结果\t")))) {
            const QStringList cells = row.split(QLatin1Char('\t'));
            QCOMPARE(cells.size(), 6);
            if (cells[4].isEmpty()) continue;
            ++judged;
            QVERIFY2(cells[4] == QStringLiteral("未判定") && cells[5].isEmpty(), qPrintable(row));
        }
        QVERIFY(judged >= 5);
        QVERIFY(section.contains(QStringLiteral("结果\t中心距 a\t60.9465\tmm\t\t")));
    }

    // Where the pair is not that of the sheet's gear as it stands, the copy says why and gives no
    // verdict, as the checks of a changed sheet do; a calculation on the sheet mends it.
    void aStalePairIsSaidToBeStale()
    {
        shell::Shell shell;
        ui::PairWindow* window = openFromExternal(shell);
        QVERIFY(window);
        ui::ExternalGearSheet* sheet = shell.externalSheet();
        fill(window, {{"z2", "40"}, {"x2", "0.2"}});
        const QStringList current = pairSection(sheet->tableText());
        QVERIFY2(current.filter(QStringLiteral("最小圆周侧隙")).value(0).contains(QStringLiteral("\t无侧隙\t")),
                 qPrintable(current.join(QLatin1Char('\n'))));
        QVERIFY(current.filter(QStringLiteral("已过时")).isEmpty());

        // z changed on the sheet, not calculated yet: the pair still has z1 = 20.
        fill(sheet, {{"齿数", "21"}});
        QStringList section = pairSection(sheet->tableText());
        QCOMPARE(section.value(0), QStringLiteral("齿轮副 — 外啮合"));
        QCOMPARE(section.value(1), QStringLiteral("齿轮副已过时：齿数 在上次计算后已改动。按 计算（或 √）重新计算后"
                                                  "才有结论；下列数值属于上次计算的齿轮。"));
        QCOMPARE(section.value(2),
                 QStringLiteral(
                     "齿轮副中的齿轮与本页不同：齿数 z1（齿轮副中为 20，本页为 21）。下列数值不属于本页的齿轮。"));
        QCOMPARE(section.value(3), QStringLiteral("区\t项目\t数值\t单位\t结论\t建议"));
        verdictsWithheld(section);
        QVERIFY(sheet->tableHtml().contains(QStringLiteral("<p>齿轮副已过时：齿数 在上次计算后已改动。")));
        // The pair window itself is not changed by it.
        QCOMPARE(box(window, "z1")->text(), QStringLiteral("20"));
        // Back to what was calculated: current again.
        fill(sheet, {{"齿数", "20"}});
        QCOMPARE(pairSection(sheet->tableText()), current);

        // The known x changed: the x the pair took is of the last calculation.
        click(sheet, "Option1");
        fill(sheet, {{"变项A", "0.35"}});
        section = pairSection(sheet->tableText());
        QVERIFY2(section.value(1).startsWith(QStringLiteral("齿轮副已过时：变位系数 在上次计算后已改动。")),
                 qPrintable(section.value(1)));
        verdictsWithheld(section);
        // Calculated: the pair window takes the new x, and the pair is the sheet's again.
        click(sheet, "变位系数A");
        QCOMPARE(box(window, "x1")->text(), QStringLiteral("0.35"));
        section = pairSection(sheet->tableText());
        QCOMPARE(section.value(1), QStringLiteral("区\t项目\t数值\t单位\t结论\t建议"));
        QVERIFY(section.contains(QStringLiteral("输入\t变位系数 x1\t0.35\t\t\t")));

        // Another gear typed into the pair window.
        fill(window, {{"x1", "0.3"}});
        section = pairSection(sheet->tableText());
        QCOMPARE(section.value(1),
                 QStringLiteral("齿轮副中的齿轮与本页不同：变位系数 x1（齿轮副中为 0.3，本页为 0.35）。"
                                "下列数值不属于本页的齿轮。"));
        verdictsWithheld(section);
        fill(window, {{"x1", "0.35"}});
        // The pair's own x1 from the centre distance: the sheet's gear where it is the sheet's x.
        click(window, "knownCentreDistance");
        fill(window, {{"centreDistance", "61"}});
        const QString given = ui::pairValueText(std::get<pair::PairResult>(window->answer()).shift1, 4);
        QVERIFY(given != QStringLiteral("0.3500"));
        QCOMPARE(pairSection(sheet->tableText()).value(1),
                 QStringLiteral("齿轮副中的齿轮与本页不同：变位系数 x1（齿轮副中为 %1，本页为 0.35）。"
                                "下列数值不属于本页的齿轮。")
                     .arg(given));
        click(window, "knownShifts");
        QCOMPARE(pairSection(sheet->tableText()).value(1), QStringLiteral("区\t项目\t数值\t单位\t结论\t建议"));
    }

    // A sheet's record, saved as a PDF, has the pair's part on pages after its own, numbered
    // through all of them; without the pair it is the sheet's record alone.
    void sheetRecordsCarryThePairsPages_data()
    {
        QTest::addColumn<bool>("ring");
        QTest::addColumn<bool>("stale");
        QTest::newRow("external") << false << false;
        QTest::newRow("ring, mate taken") << true << false;
        QTest::newRow("external, stale") << false << true;
    }
    void sheetRecordsCarryThePairsPages()
    {
        QFETCH(bool, ring);
        QFETCH(bool, stale);
        shell::Shell shell;
        shell.showInternalSheet();
        fill(shell.internalSheet(), ringGear);
        click(shell.internalSheet(), "X");
        ui::SheetWindow* sheet = ring ? static_cast<ui::SheetWindow*>(shell.internalSheet()) : nullptr;
        QTemporaryDir dir;
        auto pagesOf = [&](const char* name) {
            const QString pdf = dir.filePath(QString::fromUtf8(name));
            if (!sheet->saveRecordPdf(pdf)) return QList<QList<PdfWord>>();
            if (!qEnvironmentVariableIsEmpty("GEARCALC_KEEP_RECORD"))
                QFile::copy(pdf, qEnvironmentVariable("GEARCALC_KEEP_RECORD") + QStringLiteral("sheet-") +
                                     QString::fromUtf8(QTest::currentDataTag()).replace(QLatin1Char(' '), QString()) +
                                     QLatin1Char('-') + QString::fromUtf8(name));
            return pdfPages(pdf);
        };
        // The words of the pages, without the date and time (a minute may pass) and the pages' feet.
        auto wordsOf = [](const QList<QList<PdfWord>>& pages) {
            const QRegularExpression dateOrTime(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d$|^\\d\\d:\\d\\d$"));
            QStringList words;
            for (const QList<PdfWord>& page : pages) {
                double foot = -1;
                for (const PdfWord& w : page) {
                    if (w.text == QStringLiteral("页，共")) foot = w.top;
                }
                for (const PdfWord& w : page) {
                    if (!w.text.contains(dateOrTime) && std::abs(w.top - foot) > 1) words << w.text;
                }
            }
            return words;
        };
        shell.showExternalSheet();
        fill(shell.externalSheet(), externalGear);
        click(shell.externalSheet(), "变位系数A");
        if (!sheet) sheet = shell.externalSheet();
        const QList<QList<PdfWord>> alone = pagesOf("alone.pdf");
        if (alone.isEmpty()) QSKIP("poppler-utils are not installed");

        click(shell.externalSheet(), "齿轮副");
        ui::PairWindow* window = shell.pairWindow();
        QVERIFY(window);
        QApplication::processEvents();
        if (ring) {
            click(window, "takeMate");
        } else {
            fill(window, {{"z2", "40"}, {"x2", "0.2"}});
        }
        QVERIFY(window->message().isEmpty());
        if (stale) fill(shell.externalSheet(), {{"齿数", "21"}});
        const QList<QList<PdfWord>> pages = pagesOf("with-pair.pdf");
        QVERIFY(pages.size() > alone.size());
        for (qsizetype p = 0; p < pages.size(); ++p) {
            verifyPageFoot(pages[p], p, pages.size());
            if (QTest::currentTestFailed()) return;
            // No page holds its number alone.
            QVERIFY2(wordsOf({pages[p]}).size() >= 5, qPrintable(QString::number(p + 1)));
        }
        // The sheet's pages as its own record has them, but for their count; the pair's part
        // starts a page. The checks take the pair's tip diameter, and say so.
        QList<QList<PdfWord>> own;
        {
            const QString pdf = dir.filePath(QStringLiteral("own.pdf"));
            QPrinter printer(QPrinter::HighResolution);
            ui::preparePrinter(printer, sheet->state());
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            const ui::CheckContent checks = sheet->checkContent();
            ui::printRecord(printer, sheet->state(), &checks);
            own = pdfPages(pdf);
        }
        QCOMPARE(own.size(), alone.size());
        const QList<QList<PdfWord>> sheetPart = pages.mid(0, alone.size());
        QCOMPARE(wordsOf(sheetPart), wordsOf(own));
        const QString sheetWords = wordsOf(sheetPart).join(QString());
        QCOMPARE(sheetWords.contains(QStringLiteral("按齿轮副")), !stale);  // stale checks have no notes
        QVERIFY(!sheetWords.contains(QStringLiteral("按标准齿高假定")));
        const QList<QList<PdfWord>> pairPart = pages.mid(alone.size());
        QCOMPARE(pairPart.first().first().text, QStringLiteral("齿轮副"));
        QStringList pairWords = wordsOf(pairPart);
        const QString all = pairWords.join(QString());
        QString title = window->windowTitle();
        QVERIFY2(all.startsWith(title.remove(QLatin1Char(' '))), qPrintable(all.left(40)));
        for (const char* wanted : {"输入", "结果", "中心距a", "啮合角αwt", "重合度"})
            QVERIFY2(all.contains(QString::fromUtf8(wanted)), wanted);
        const auto& result = std::get<pair::PairResult>(window->answer());
        QVERIFY(all.contains(ui::pairValueText(result.centreDistance, 4)));
        // The drawing's legend where the pair is the sheet's; where it is stale, why there is none.
        QCOMPARE(all.contains(QStringLiteral("理论啮合线")), !stale);
        QCOMPARE(all.contains(QStringLiteral("齿轮副已过时：齿数")), stale);
        QCOMPARE(all.contains(QStringLiteral("未判定")), stale);

        window->close();
        const QList<QList<PdfWord>> closed = pagesOf("closed.pdf");
        QCOMPARE(closed.size(), alone.size());
        if (!stale) QCOMPARE(wordsOf(closed), wordsOf(alone));
    }

    // The drawing paints both gears in their colours, antialiased, wherever it is drawn.
    void drawsBothGears()
    {
        shell::Shell shell;
        ui::PairWindow* window = openFromExternal(shell);
        QVERIFY(window);
        fill(window, {{"z2", "40"}, {"x2", "0.2"}});
        QImage image(800, 450, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            ui::paintPairPanels(painter, image.rect(), window->view()->drawing(), {});
        }
        int steel = 0, mate = 0;
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2) {
                const QColor c = image.pixelColor(x, y);
                steel += c == ui::colour::steel;
                mate += c == ui::colour::mateSteel;
            }
        }
        QVERIFY(steel > 1000);
        QVERIFY(mate > 1000);
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir runtime;
    if (!useTestScreen(runtime)) return 2;
    QApplication app(argc, argv);
    QApplication::setFont(ui::songFont(9));
    PairWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "pair_window_test.moc"
