// The measurement drawn to scale: the whole gear with its circles, pins or balls, anvils and
// dimensions, beside the first pin's space close up. One painter for the check window and the
// printed record, so that the two cannot disagree.
#pragma once

#include <QFontMetricsF>
#include <QLineF>
#include <QRectF>
#include <QTransform>
#include <QWidget>
#include <array>
#include <vector>

#include "checks/measurement_drawing.h"
#include "ui/common/drawing_parts.h"

class QPainter;

namespace gear::ui {

// One panel of the drawing: where it stands and where its drawing shows (below the caption), how
// the drawing's coordinates map into it, and the dimensions' values placed in it.
struct MeasurementPanel {
    QRectF rect, drawn;
    PlacedLabel caption;
    double scale = 0;  // painter units per millimetre of the gear; none where it cannot be drawn
    QTransform toPanel;
    std::vector<PlacedLabel> values;
};
// The drawing's layout in `area`, as paintMeasurementPanels paints it: both panels, the legend's
// entries and their places, the notes and the rule between the panels. `unitsPerMm`: painter
// units per millimetre of the device.
struct MeasurementPanels {
    std::array<MeasurementPanel, 2> panels;
    std::vector<LegendEntry> legend;
    QRectF legendRoom, notesRoom;
    std::vector<QRectF> legendPlaces;
    QString notes;
    QLineF rule;
};
MeasurementPanels measurementPanels(const QRectF& area, const drawing::MeasurementDrawing& drawing,
                                    const QFontMetricsF& metrics, double unitsPerMm);

// The drawing's two panels in `area`: the whole gear with its legend, and the first pin's space
// close up. Pens in millimetres of the device, so that print and screen look alike.
void paintMeasurementPanels(QPainter& painter, const QRectF& area, const drawing::MeasurementDrawing& drawing,
                            bool pinWarns, bool spanWarns);

// The drawing as a widget of the check window.
class MeasurementView : public QWidget {
public:
    explicit MeasurementView(QWidget* parent = nullptr);
    void setDrawing(const drawing::MeasurementDrawing& drawing, bool pinWarns, bool spanWarns);
    // Room for the whole gear at least 300 pixels across above its close-up.
    QSize sizeHint() const override { return {560, 760}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    drawing::MeasurementDrawing drawing_;
    bool pinWarns_ = false, spanWarns_ = false;
};

}  // namespace gear::ui
