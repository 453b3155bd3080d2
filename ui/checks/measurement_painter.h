// The measurement drawn to scale: the whole gear with its circles, pins or balls, anvils and
// dimensions, beside the first pin's space close up. One painter for the check window and the
// printed record, so that the two cannot disagree.
#pragma once

#include <QWidget>

#include "checks/measurement_drawing.h"

class QPainter;
class QRectF;

namespace gear::ui {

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
