// The pair's drawing in two panels: both gears to scale at the centre distance with the line of
// action, and the mesh zone enlarged, with the points named and a legend with the diameters and
// lengths. Pens in millimetres of the device, so that print and screen look alike. The window, the
// record and the screenshots all paint through here.
#pragma once

#include <QRectF>
#include <QWidget>

#ifndef Q_MOC_RUN
#include "pair/pair_drawing.h"
#endif

class QPainter;

namespace gear::ui {

// `lengthOfAction`: gα, shown in the legend when known.
void paintPairPanels(QPainter& painter, const QRectF& area, const pair::PairDrawing& drawing,
                     const pair::Value& lengthOfAction);

class PairView : public QWidget {
public:
    explicit PairView(QWidget* parent = nullptr);
    void setDrawing(const pair::PairDrawing& drawing, const pair::Value& lengthOfAction);
    const pair::PairDrawing& drawing() const { return drawing_; }
    QSize sizeHint() const override { return {500, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    pair::PairDrawing drawing_;
    pair::Value lengthOfAction_;
};

}  // namespace gear::ui
