// The pair's drawing in two panels: both gears to scale at the centre distance with the line of
// action, and the mesh zone enlarged, with the points named and a legend with the diameters and
// lengths. Pens in millimetres of the device, so that print and screen look alike. The window, the
// record and the screenshots all paint through here.
#pragma once

#include <QFontMetricsF>
#include <QLineF>
#include <QRectF>
#include <QTransform>
#include <QWidget>
#include <array>
#include <vector>

#ifndef Q_MOC_RUN
#include "pair/pair_drawing.h"
#endif
#include "ui/common/drawing_parts.h"

class QPainter;

namespace gear::ui {

// One panel of the drawing: where it stands, its caption in the band at its top, how the drawing's
// coordinates map into it, and the points' names placed in it.
struct PairPanel {
    QRectF rect, band;
    PlacedLabel caption;
    double scale = 0;  // painter units per millimetre of the gears; none where it cannot be drawn
    QTransform toPanel;
    std::vector<PlacedLabel> names;
};
// The drawing's layout in `area`, as paintPairPanels paints it: both panels, the legend's entries
// and their places, and the rule between the panels. `unitsPerMm`: painter units per millimetre of
// the device.
struct PairPanels {
    std::array<PairPanel, 2> panels;
    std::vector<LegendEntry> legend;
    QRectF legendRoom;
    std::vector<QRectF> legendPlaces;
    QLineF rule;
};
PairPanels pairPanels(const QRectF& area, const pair::PairDrawing& drawing, const pair::Value& lengthOfAction,
                      const QFontMetricsF& metrics, double unitsPerMm);

// `lengthOfAction`: gα, shown in the legend when known.
void paintPairPanels(QPainter& painter, const QRectF& area, const pair::PairDrawing& drawing,
                     const pair::Value& lengthOfAction);

class PairView : public QWidget {
public:
    explicit PairView(QWidget* parent = nullptr);
    void setDrawing(const pair::PairDrawing& drawing, const pair::Value& lengthOfAction);
    const pair::PairDrawing& drawing() const { return drawing_; }
    QSize sizeHint() const override { return {400, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    pair::PairDrawing drawing_;
    pair::Value lengthOfAction_;
};

}  // namespace gear::ui
