// 测量校核: the measurement checks of one sheet, drawn to scale above their list. It follows its
// sheet: the sheet gives it new content after every run, and it asks for new content when the
// user types a tip or root diameter into its own two boxes.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#ifndef Q_MOC_RUN  // moc does not read the sheets' Chinese box names
#include "checks/measurement_drawing.h"
#endif

class QLineEdit;
class QPainter;
class QRectF;
class QTableWidget;

namespace gear::ui {

// One line of the list: what, its value, the verdict and in a few words what to do.
struct CheckRow {
    QString name, value, verdict, advice;
    bool warns = false;
};

struct CheckContent {
    drawing::MeasurementDrawing drawing;
    std::vector<CheckRow> rows;
    bool warns = false;
    bool pinWarns = false;   // draw the pins as bad
    bool spanWarns = false;  // draw the anvils as bad
};

// The drawing's two panels in `area`: the whole gear, and the first pin's space close up.
void paintMeasurementPanels(QPainter& painter, const QRectF& area, const drawing::MeasurementDrawing& drawing,
                            bool pinWarns, bool spanWarns);

// The drawing: the whole gear to the left, the first pin's space close up to the right.
class MeasurementView : public QWidget {
public:
    explicit MeasurementView(QWidget* parent = nullptr);
    void setDrawing(const drawing::MeasurementDrawing& drawing, bool pinWarns, bool spanWarns);
    QSize sizeHint() const override { return {560, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    drawing::MeasurementDrawing drawing_;
    bool pinWarns_ = false, spanWarns_ = false;
};

class CheckWindow : public QWidget {
    Q_OBJECT
public:
    CheckWindow();

    void setContent(const CheckContent& content);
    QString typedTip() const;
    QString typedRoot() const;
    MeasurementView* view() const { return view_; }
    QTableWidget* table() const { return table_; }

signals:
    void typedDiametersChanged();

private:
    MeasurementView* view_;
    QTableWidget* table_;
    QLineEdit* tip_;
    QLineEdit* root_;
};

}  // namespace gear::ui
