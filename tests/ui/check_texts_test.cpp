// The check list and its drawing in English: the texts made from a template come out with their
// numbers in the places the English gives them, and the core's texts are found under the context
// they were marked with (a wrong one would leave them in Chinese).
#include <QApplication>
#include <QtTest>
#include <functional>
#include <vector>

#ifndef Q_MOC_RUN  // moc does not read the sheets' Chinese box names
#include "checks/measurement_checks.h"
#include "external/external_sheet_table.h"
#include "internal/internal_sheet_table.h"
#include "kernel/run.h"
#include "ui/checks/check_content.h"
#include "ui/common/language.h"
#endif

using namespace gear;

namespace {

struct Typed {
    const char* box;
    const char* text;
};

using ExternalRun = bool (*)(external::Form2Boxes&);

// A headless external sheet after a run, then after the runs that follow (a √ with another pin),
// with boxes changed after the runs as a user changes them; its check content in the current
// language.
ui::CheckContent externalAfter(const std::vector<Typed>& typed, std::vector<ExternalRun> runs,
                               const std::vector<Typed>& changed = {})
{
    BoxModel<Form2Box> sheet;
    for (const Typed& t : typed) sheet.setText(*boxNamed<Form2Box>(t.box), t.text);
    for (ExternalRun run : runs) (void)run(sheet);
    for (const Typed& t : changed) sheet.setText(*boxNamed<Form2Box>(t.box), t.text);
    return ui::externalContent(checks::externalChecks(sheet));
}

ui::CheckContent internalAfter(const std::vector<Typed>& typed)
{
    BoxModel<Form5Box> sheet;
    for (const Typed& t : typed) sheet.setText(*boxNamed<Form5Box>(t.box), t.text);
    (void)internal::knownProfileShift(sheet);
    return ui::internalContent(checks::internalChecks(sheet));
}

const std::vector<Typed> spur{{"齿数", "20"}, {"模数", "2"}, {"压力角", "20"}, {"螺旋角", "0"}, {"变项A", "0"}};
const std::vector<Typed> undercutSpur{{"齿数", "10"}, {"模数", "2"}, {"压力角", "20"}, {"螺旋角", "0"}, {"变项A", "0"}};
const std::vector<Typed> helicalOdd{
    {"齿数", "21"}, {"模数", "2"}, {"压力角", "20"}, {"螺旋角", "15"}, {"变项A", "0.2"}};
const std::vector<Typed> knownThickness{{"齿数", "20"},      {"模数", "2"},      {"压力角", "20"}, {"螺旋角", "0"},
                                        {"变项A", "3.1416"}, {"Text1", "-0.05"}, {"Text2", "-0.1"}};

// A text the list or the drawing shows, in Chinese as it always was and in English.
struct Said {
    QString chinese, english;
};

// A row, by its name in both languages, with its verdict and advice.
struct RowCase {
    const char* what;
    std::function<ui::CheckContent()> content;
    Said name, verdict, advice;
};

// One of the drawing's notes, or where there is nothing to draw, the reason.
struct DrawingCase {
    const char* what;
    std::function<ui::CheckContent()> content;
    Said text;
};

QString in(ui::Language language, const Said& said)
{
    return language == ui::Language::English ? said.english : said.chinese;
}

const ui::CheckRow* rowNamed(const ui::CheckContent& content, const QString& name)
{
    for (const ui::CheckRow& row : content.rows) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

QStringList drawingTexts(const ui::CheckContent& content)
{
    QStringList texts;
    if (!content.drawing.reason.empty()) texts << QString::fromStdString(content.drawing.reason);
    for (const std::string& note : content.drawing.notes) texts << QString::fromStdString(note);
    return texts;
}

const RowCase rowCases[] = {
    {"an M box that differs",
     [] {
         return externalAfter(spur, {external::knownProfileShift}, {{"Text8", "45.000"}});
     },
     {"跨棒距 M（由齿厚）", "M over pins (from s)"},
     {"与框中不符", "Differs from box"},
     {"跨棒距 M 框为 45.000，比由齿厚算得的值大 0.220 mm：按 量棒直径旁的 √ 重算（齿厚不对时先按 计算）",
      "The Pins M box holds 45.000, 0.220 mm more than the value from the tooth thickness: press the √ beside Pin "
      "dp to recalculate (if the tooth thickness is wrong, press “Go” first)"}},
    {"a W box that differs, over a span whose anvils touch beyond the tips",
     [] {
         return externalAfter(spur, {external::knownProfileShift}, {{"Text11", "12"}});
     },
     {"公法线 W（由齿厚）", "Base tangent W (from s)"},
     {"与框中不符", "Differs from box"},
     {"公法线 W 框为 15.321，比由齿厚算得的值小 53.138 mm：按 跨齿数旁的 √ 重算（齿厚不对时先按 计算）",
      "The Span W box holds 15.321, 53.138 mm less than the value from the tooth thickness: press the √ beside Span "
      "k to recalculate (if the tooth thickness is wrong, press “Go” first)"}},
    {"the span's contacts beyond the tips",
     [] {
         return externalAfter(spur, {external::knownProfileShift}, {{"Text11", "12"}});
     },
     {"公法线测点直径 dW", "Span contact diameter dW"},
     {"接触点超出齿顶，不能测量", "Contact past tip, void"},
     {"测点超出齿顶：改用 k = 3", "Contacts beyond the tip: use k = 3 instead"}},
    {"a ball too large",
     [] {
         return externalAfter(helicalOdd, {external::knownProfileShift}, {{"Text7", "9"}});
     },
     {"量球接触点直径 dc", "Ball contact diameter dc"},
     {"接触点超出齿顶，不能测量", "Contact past tip, void"},
     {"量球太大：量球直径宜在 3.30 – 7.10 之间", "Ball too large: Take a ball diameter within 3.30 – 7.10 mm"}},
    {"a ball that falls past the base circle",
     [] {
         return externalAfter(helicalOdd, {external::knownProfileShift}, {{"Text7", "1"}});
     },
     {"量球接触点直径 dc", "Ball contact diameter dc"},
     {"在基圆以内，不在渐开线上", "Inside base circle"},
     {"量球太小，靠不到渐开线、会落过基圆：量球直径宜在 3.30 – 7.10 之间",
      "Ball too small, it cannot rest on the involutes and falls past the base circle: Take a ball diameter within "
      "3.30 – 7.10 mm"}},
    {"an undercut gear",
     [] { return externalAfter(undercutSpur, {external::knownProfileShift}); },
     {"不根切的最小变位系数", "Least x without undercut"},
     {"根切", "Undercut"},
     {"齿根根切：变位系数应不小于 0.4151", "Undercut: the profile shift x should be at least 0.4151"}},
    {"the chordal thickness with the deviations of s",
     [] { return externalAfter(knownThickness, {external::knownArcThickness}); },
     {"分度圆弦齿厚 s̄", "Chordal tooth thickness s̄"},
     {"", ""},
     {"法面；上偏差 −0.050，下偏差 −0.100", "Normal plane; upper deviation −0.050, lower deviation −0.100"}},
};

const DrawingCase drawingCases[] = {
    {"an odd helical gear's balls half a pitch apart",
     [] { return externalAfter(helicalOdd, {external::knownProfileShift}); },
     {"奇数齿斜齿轮：两球相对、轴向错开 12.14 mm 放置（虚线球在另一端面）",
      "Odd helical gear: the balls opposite, 12.14 mm apart along the axis (dashed: in the other end face)"}},
    {"a ball that falls past the base circle, and the balls that can be used",
     [] {
         return externalAfter(helicalOdd, {external::knownProfileShift}, {{"Text7", "1"}});
     },
     {"量球直径 1.000 mm 太小，靠不到两侧渐开线上，会落过基圆：未画量球；直径宜在 3.30 – 7.10 mm 之间",
      "A ball of 1.000 mm is too small to rest on both involutes and would fall past the base circle: no ball drawn; "
      "take a diameter within 3.30 – 7.10 mm"}},
    {"an internal gear without its number of teeth",
     [] {
         return internalAfter({{"Text2", "2"}, {"Text3", "20"}, {"Text4", "0.5"}});
     },
     {"齿数、模数或压力角未知：无法绘图", "Number of teeth, module or pressure angle unknown: nothing to draw"}},
};

void checkBoth(ui::Language language)
{
    QVERIFY(ui::installLanguage(*QCoreApplication::instance(), language));
    for (const RowCase& c : rowCases) {
        const ui::CheckContent content = c.content();
        const ui::CheckRow* row = rowNamed(content, in(language, c.name));
        QVERIFY2(row, qPrintable(QStringLiteral("%1: no row %2").arg(c.what, in(language, c.name))));
        QCOMPARE(row->verdict, in(language, c.verdict));
        QCOMPARE(row->advice, in(language, c.advice));
    }
    for (const DrawingCase& c : drawingCases) {
        const QStringList texts = drawingTexts(c.content());
        QVERIFY2(texts.contains(in(language, c.text)),
                 qPrintable(QStringLiteral("%1: %2").arg(c.what, texts.join(QStringLiteral(" / ")))));
    }
}

}  // namespace

class CheckTextsTest : public QObject {
    Q_OBJECT

private slots:
    // In Chinese as the list and the drawing have always said it; the same numbers in English.
    void chinese() { checkBoth(ui::Language::Chinese); }
    void english() { checkBoth(ui::Language::English); }
};

QTEST_MAIN(CheckTextsTest)
#include "check_texts_test.moc"
