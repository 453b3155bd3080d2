// The drawings' texts as their painters place them: the points' names of the pair drawing and the
// values of M and W of the measurement drawing, with the panels' captions and the legends' entries.
// Over a table of gears (among them an internal pair whose centres, tangent points and pitch point
// lie a few pixels apart, and a centre distance that brings A near C) and of drawing sizes (the
// windows at 1× and 2×, the record on a 1200 dpi page), no text covers another or leaves its panel,
// and the names that matter are there.
#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QtTest>
#include <string>
#include <variant>
#include <vector>

#ifndef Q_MOC_RUN  // moc does not read the sheets' Chinese box names
#include "checks/measurement_checks.h"
#include "checks/measurement_drawing.h"
#include "external/external_sheet_table.h"
#include "internal/internal_sheet_table.h"
#include "kernel/run.h"
#include "pair/pair.h"
#include "pair/pair_drawing.h"
#include "ui/checks/measurement_painter.h"
#include "ui/common/drawing_parts.h"
#include "ui/common/look.h"
#include "ui/pair/pair_painter.h"
#endif

using namespace gear;

namespace {

// Where a drawing is painted: its area, the font's metrics and the device's units per millimetre.
struct Surface {
    const char* name;
    QRectF area;
    // Used twice: metricsOn turns it into the font's resolution, and the tests divide it by 25.4
    // for units per millimetre (96 gives about 3.78, 1200 about 47.2). Text and line work keep
    // their proportions only while both come from this one number.
    double dpi;
};
// Areas are in device units, not millimetres, so area and dpi have to grow together: 1060 by 640
// at 192 dpi is the same physical size as 530 by 320 at 96. The record's 8200 units at 1200 dpi
// come to about 174 mm.
const Surface surfaces[] = {
    {"pair window at 1x", QRectF(0, 0, 520, 250), 96},
    {"pair window, taller", QRectF(0, 0, 530, 330), 96},
    {"pair window at 2x", QRectF(0, 0, 1060, 640), 192},
    {"record, 1200 dpi", QRectF(0, 0, 8200, 4500), 1200},
};
const Surface checkSurfaces[] = {
    {"check window at 1x", QRectF(0, 0, 420, 690), 96},
    {"check window, narrow", QRectF(0, 0, 300, 420), 96},
    {"check window at 2x", QRectF(0, 0, 1400, 1900), 192},
    {"record, 1200 dpi", QRectF(0, 0, 8200, 4100), 1200},
};

// The font as the painter has it on that device.
QFontMetricsF metricsOn(const Surface& surface)
{
    // The single pixel is never painted. The image exists to carry a resolution, which
    // QFontMetricsF reads when it is constructed, so the local device may go once the metrics are
    // returned.
    QImage device(1, 1, QImage::Format_ARGB32);
    // QImage keeps whole dots per metre, and an inch is 0.0254 m: 96 dpi becomes 3779.5, rounded
    // to 3780.
    device.setDotsPerMeterX(qRound(surface.dpi / 0.0254));
    device.setDotsPerMeterY(qRound(surface.dpi / 0.0254));
    return QFontMetricsF(ui::songFont(9), &device);
}

// Every text inside its room and clear of every other; "" or what is wrong.
QString overlapOrOutside(const std::vector<ui::PlacedLabel>& texts, const QRectF& room)
{
    // Starting j after i looks at each pair once and never compares a box with itself. The first
    // fault ends the search, so the message names one problem even when there are several.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // A box may touch the room's edge, but one of zero width or height counts as outside,
        // because QRectF::contains refuses it.
        if (!room.contains(texts[i].box)) return texts[i].text + QStringLiteral(" leaves its panel");
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            // Boxes that merely share an edge do not intersect for QRectF, so labels may stand
            // flush against each other.
            if (texts[i].box.intersects(texts[j].box)) return texts[i].text + QStringLiteral(" over ") + texts[j].text;
        }
    }
    return {};
}

// The same rule as overlapOrOutside for bare rectangles. They carry no text, so a fault is
// reported by the entries' indices.
QString legendOverlap(const std::vector<QRectF>& places, const QRectF& room)
{
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!room.contains(places[i])) return QStringLiteral("legend entry %1 leaves its room").arg(i);
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            if (places[i].intersects(places[j])) return QStringLiteral("legend entries %1 and %2").arg(i).arg(j);
        }
    }
    return {};
}

// The overlap check passes just as well when a label is missing, so the names a reader needs are
// asked for separately, by exact text.
bool named(const std::vector<ui::PlacedLabel>& texts, const QString& name)
{
    for (const ui::PlacedLabel& t : texts) {
        if (t.text == name) return true;
    }
    return false;
}

// The pressure angle is 20 in every row. The centre distance comes before the helix angle, so a
// row that gives only the helix angle must still pass an empty text for a.
pair::PairTexts pairTexts(pair::PairKind kind, const char* m, const char* z1, const char* x1, const char* z2,
                          const char* x2, const char* a = "", const char* beta = "")
{
    pair::PairTexts t;
    t.kind = kind;
    t.normalModule = m;
    t.pressureAngle = "20";
    t.helixAngle = beta;
    t.centreDistance = a;
    t.gear1.z = z1;
    t.gear1.x = x1;
    t.gear2.z = z2;
    t.gear2.x = x2;
    return t;
}

struct Typed {
    const char* box;
    const char* text;
};

}  // namespace

// QtTest stores column values as QVariant, so addColumn and QFETCH need the type known to the
// metatype system. The macro specialises a Qt template and therefore has to stand outside any
// namespace, before the first use.
Q_DECLARE_METATYPE(pair::PairTexts)

class DrawingLabelsTest : public QObject {
    Q_OBJECT

private slots:
    // The placing itself: a label kept inside its room, two names of one point apart, and a name
    // that would cover another's point moved off it.
    void placesLabelsApart()
    {
        const QFontMetricsF metrics(ui::songFont(9));
        const QRectF room(0, 0, 200, 100);
        // The wishes are made to conflict: O1 and O2 both ask for the space below points 4 units
        // apart, T1 asks to go right from 2 units short of the room's right edge, and C's point
        // lies 8 units above O1's.
        const std::vector<ui::LabelWish> wishes{{QStringLiteral("O1"), QPointF(100, 50), QPointF(0, 1), 3},
                                                {QStringLiteral("O2"), QPointF(104, 50), QPointF(0, 1), 3},
                                                {QStringLiteral("T1"), QPointF(198, 2), QPointF(1, 0), 3},
                                                {QStringLiteral("C"), QPointF(100, 42), QPointF(0, -1), 3}};
        const std::vector<ui::PlacedLabel> placed = ui::placeLabels(wishes, room, metrics);
        // There is room for all four, so none may be dropped. Equal sizes also make it sound to
        // index the first label below.
        QCOMPARE(placed.size(), wishes.size());
        QCOMPARE(overlapOrOutside(placed, room), QString());
        for (const ui::PlacedLabel& label : placed) {
            for (const ui::LabelWish& other : wishes) {
                // A label may cover its own point but no other. The label and its wish are matched
                // by text, so the wishes in this list need distinct names.
                if (other.text != label.text)
                    QVERIFY2(!label.box.contains(other.at),
                             qPrintable(label.text + QStringLiteral(" over ") + other.text));
            }
        }
        // O1 where it asked to be, below its point.
        QVERIFY(placed[0].box.top() > 50);
        // Nowhere to go: left out, not drawn over the other.
        const std::vector<ui::PlacedLabel> crowded =
            ui::placeLabels({{QStringLiteral("A"), QPointF(10, 10), QPointF(0, 1), 1},
                             {QStringLiteral("E"), QPointF(11, 10), QPointF(0, 1), 1}},
                            QRectF(0, 0, 22, 24), metrics);
        // One label or none passes here too, so leaving a name out is an accepted result, unlike
        // in the roomy case above where the counts must agree.
        QCOMPARE(overlapOrOutside(crowded, QRectF(0, 0, 22, 24)), QString());
    }

    void pairNamesApart_data()
    {
        using pair::PairKind;
        QTest::addColumn<pair::PairTexts>("texts");
        // False only for the 8/9 row, which skips the search for A and E in the second panel and
        // still goes through the other checks.
        QTest::addColumn<bool>("closeUpNamesAE");
        QTest::newRow("20/40, x 0.3/0.2") << pairTexts(PairKind::External, "2", "20", "0.3", "40", "0.2") << true;
        // Module 2 with 56 and 60 teeth puts the centres only 2 × (60 − 56) / 2 = 4 mm apart,
        // against a ring pitch diameter of 120 mm. With module 1 in the next row both halve, so
        // the crowding keeps its proportion.
        QTest::newRow("internal 56/60") << pairTexts(PairKind::Internal, "2", "56", "0", "60", "0") << true;
        QTest::newRow("internal 56/60, m 1") << pairTexts(PairKind::Internal, "1", "56", "0", "60", "0") << true;
        QTest::newRow("internal 20/60") << pairTexts(PairKind::Internal, "2", "20", "0.4", "60", "0.5") << true;
        // The unshifted distance is 2 × (20 + 40) / 2 = 60 mm, so 59 brings the gears closer than
        // standard. In the next row 19 and 40 teeth make 59 exactly the standard distance, with x1
        // at 0.2. Both rows leave x2 empty.
        QTest::newRow("a = 59, 20/40") << pairTexts(PairKind::External, "2", "20", "0", "40", "", "59") << true;
        QTest::newRow("a = 59, 19/40") << pairTexts(PairKind::External, "2", "19", "0.2", "40", "", "59") << true;
        QTest::newRow("12/100") << pairTexts(PairKind::External, "3", "12", "0.5", "100", "0") << true;
        QTest::newRow("8/9, undercut") << pairTexts(PairKind::External, "2", "8", "0", "9", "0") << false;
        QTest::newRow("helical 23/47") << pairTexts(PairKind::External, "2", "23", "0.1", "47", "-0.1", "", "15")
                                       << true;
        QTest::newRow("200/200") << pairTexts(PairKind::External, "1", "200", "0", "200", "0") << true;
    }
    void pairNamesApart()
    {
        QFETCH(pair::PairTexts, texts);
        QFETCH(bool, closeUpNamesAE);
        // The answer is a variant, and std::get throws on the wrong alternative, so the check must
        // come first. A failed QVERIFY returns from the test function, which keeps the later lines
        // from running.
        const auto answer = pair::computePair(texts);
        QVERIFY(std::holds_alternative<pair::PairResult>(answer));
        const auto& result = std::get<pair::PairResult>(answer);
        const pair::PairDrawing drawing = pair::pairDrawing(result);
        QVERIFY(drawing.drawable);
        for (const Surface& surface : surfaces) {
            const ui::PairPanels layout =
                ui::pairPanels(surface.area, drawing, result.lengthOfAction, metricsOn(surface), surface.dpi / 25.4);
            for (const ui::PairPanel& panel : layout.panels) {
                // A copy, so that the caption can join the names in one list and be tested against
                // them while the layout stays as it was.
                std::vector<ui::PlacedLabel> written = panel.names;
                written.push_back(panel.caption);
                QVERIFY2(overlapOrOutside(written, panel.rect).isEmpty(),
                         qPrintable(QStringLiteral("%1: %2").arg(surface.name, overlapOrOutside(written, panel.rect))));
                // The check above compares names with the caption's own box. This one keeps them
                // out of the panel's whole band, including the parts the caption's text does not
                // reach.
                for (const ui::PlacedLabel& name : panel.names)
                    QVERIFY2(!name.box.intersects(panel.band),
                             qPrintable(name.text + QStringLiteral(" under the caption")));
                QVERIFY2(named(panel.names, QStringLiteral("C")), surface.name);
            }
            // Panels are told apart by position: the first must name both centres, the second is
            // where A and E are looked for. Reordering the panels in the layout would break these
            // lookups.
            QVERIFY2(named(layout.panels[0].names, QStringLiteral("O1")), surface.name);
            QVERIFY2(named(layout.panels[0].names, QStringLiteral("O2")), surface.name);
            if (closeUpNamesAE) {
                QVERIFY2(named(layout.panels[1].names, QStringLiteral("A")), surface.name);
                QVERIFY2(named(layout.panels[1].names, QStringLiteral("E")), surface.name);
            }
            // The legend is held to the whole surface instead of a panel, and its entries are
            // compared only with one another.
            QCOMPARE(legendOverlap(layout.legendPlaces, surface.area), QString());
        }
    }

    void measurementValuesApart_data()
    {
        QTest::addColumn<bool>("internal");
        QTest::addColumn<QList<QPair<QString, QString>>>("boxes");
        using Boxes = QList<QPair<QString, QString>>;
        // Each pair is a box name and the text typed into it. External rows use the Form2 names
        // and internal rows the Form5 names, so the flag and the names must agree.
        QTest::newRow("spur 20") << false << Boxes{{"齿数", "20"}, {"模数", "2"}, {"压力角", "20"}, {"变项A", "0"}};
        QTest::newRow("odd helical 21")
            << false << Boxes{{"齿数", "21"}, {"模数", "2"}, {"压力角", "20"}, {"螺旋角", "15"}, {"变项A", "0.2"}};
        QTest::newRow("undercut 8") << false << Boxes{{"齿数", "8"}, {"模数", "1"}, {"压力角", "20"}, {"变项A", "0"}};
        QTest::newRow("spur 200") << false << Boxes{{"齿数", "200"}, {"模数", "1"}, {"压力角", "20"}, {"变项A", "0"}};
        QTest::newRow("spur 3, large pin")
            << false << Boxes{{"齿数", "5"}, {"模数", "4"}, {"压力角", "20"}, {"变项A", "0.5"}};
        QTest::newRow("ring 60") << true << Boxes{{"Text1", "60"}, {"Text2", "2"}, {"Text3", "20"}, {"Text4", "0.5"}};
        QTest::newRow("ring 24") << true << Boxes{{"Text1", "24"}, {"Text2", "2"}, {"Text3", "20"}, {"Text4", "0"}};
    }
    void measurementValuesApart()
    {
        QFETCH(bool, internal);
        using Boxes = QList<QPair<QString, QString>>;
        // The alias is needed: the comma inside QPair<QString, QString> would split the macro's
        // argument in two.
        QFETCH(Boxes, boxes);
        // Either branch fills the same drawing type, so everything after the branches serves both
        // kinds of gear.
        drawing::MeasurementDrawing d;
        if (internal) {
            BoxModel<Form5Box> sheet;
            // The result of boxNamed is dereferenced without a test, so every name in a row must
            // be spelled exactly as the form has it.
            for (const auto& [box, text] : boxes)
                sheet.setText(*boxNamed<Form5Box>(box.toStdString()), text.toStdString());
            (void)internal::knownProfileShift(sheet);
            // The profile shift run comes first and its return value is dropped; the same sheet is
            // then handed to the checks.
            d = drawing::internalDrawing(checks::internalChecks(sheet));
        } else {
            BoxModel<Form2Box> sheet;
            for (const auto& [box, text] : boxes)
                sheet.setText(*boxNamed<Form2Box>(box.toStdString()), text.toStdString());
            (void)external::knownProfileShift(sheet);
            d = drawing::externalDrawing(checks::externalChecks(sheet, {}));
        }
        QVERIFY(d.drawable);
        for (const Surface& surface : checkSurfaces) {
            const ui::MeasurementPanels layout =
                ui::measurementPanels(surface.area, d, metricsOn(surface), surface.dpi / 25.4);
            for (const ui::MeasurementPanel& panel : layout.panels) {
                std::vector<ui::PlacedLabel> texts = panel.values;
                texts.push_back(panel.caption);
                QVERIFY2(overlapOrOutside(texts, panel.rect).isEmpty(),
                         qPrintable(QStringLiteral("%1: %2").arg(surface.name, overlapOrOutside(texts, panel.rect))));
                // Values have a second bound, the drawn area of their panel. The caption is not
                // held to it, which is why this loop runs over the values and not the joined list.
                for (const ui::PlacedLabel& value : panel.values) QVERIFY(panel.drawn.contains(value.box));
            }
            // The whole gear gives every dimension its value.
            QVERIFY2(layout.panels[0].values.size() == d.dimensions.size(), surface.name);
            QCOMPARE(legendOverlap(layout.legendPlaces, surface.area), QString());
        }
    }
};

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    // Offscreen lets the test run without a display and replaces any platform set in the
    // environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts and their metrics need a living application object, so it is created before the tests
    // run and outlives them.
    QApplication app(argc, argv);
    DrawingLabelsTest test;
    // qExec returns the number of failed tests, so the exit code is 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "drawing_labels_test.moc"
