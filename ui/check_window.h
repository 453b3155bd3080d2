// 测量校核: the measurement checks of one sheet, drawn to scale above their list, with the inputs
// that belong to the gear beside the sheet: the tip, root and root form diameters and the generating
// rack. It follows its sheet: the sheet gives it new content after every run, and asks it for the
// typed inputs; when the content shows another gear (z, m, α or β changed), the typed inputs are
// cleared and the window says so. It opens beside its sheet, on the side with room.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#ifndef Q_MOC_RUN  // moc does not read the sheets' Chinese box names
#include "checks/measurement_checks.h"
#include "checks/measurement_drawing.h"
#endif

class QGridLayout;
class QLabel;
class QLineEdit;
class QPainter;
class QRectF;
class QTableWidget;

namespace gear::ui {

// One line of the list: what, its value and unit ("mm", "" for a coefficient or a word), the
// verdict and in a few words what to do. The window shows the value with its unit.
struct CheckRow {
    QString name, value, unit, verdict, advice;
    bool warns = false;
};

struct CheckContent {
    bool internal = false;
    drawing::MeasurementDrawing drawing;
    std::vector<CheckRow> rows;
    bool warns = false;
    bool pinWarns = false;   // draw the pins as bad
    bool spanWarns = false;  // draw the anvils as bad
    // The gear the checks were made for (z, m, α, β as read from the sheet): typed inputs belong to it.
    std::array<std::optional<double>, 4> gear{};
    // The tip and root the checks took, and whether each was assumed.
    std::optional<double> tip, root;
    bool tipAssumed = true, rootAssumed = true;
};

// The drawing's two panels in `area`: the whole gear with its legend, and the first pin's space
// close up. Pens in millimetres of the device, so that print and screen look alike.
void paintMeasurementPanels(QPainter& painter, const QRectF& area, const drawing::MeasurementDrawing& drawing,
                            bool pinWarns, bool spanWarns);

class MeasurementView : public QWidget {
public:
    explicit MeasurementView(QWidget* parent = nullptr);
    void setDrawing(const drawing::MeasurementDrawing& drawing, bool pinWarns, bool spanWarns);
    QSize sizeHint() const override { return {600, 380}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    drawing::MeasurementDrawing drawing_;
    bool pinWarns_ = false, spanWarns_ = false;
};

// The texts typed into the check window, owned, and as the checks read them.
struct TypedTexts {
    std::string tip, root, toolDedendum, toolTipRadius, formDiameter;
    checks::TypedInputs inputs() const { return {tip, root, toolDedendum, toolTipRadius, formDiameter}; }
};

class CheckWindow : public QWidget {
    Q_OBJECT
public:
    // `sheet`: the window it opens beside (not its parent: both stay top-level windows).
    explicit CheckWindow(QWidget* sheet = nullptr);

    void setContent(const CheckContent& content);
    // What the checks take from the window: a tip on the wrong side of the root is left out.
    TypedTexts typedTexts() const;
    QString typedTip() const;
    QString typedRoot() const;
    MeasurementView* view() const { return view_; }
    QTableWidget* table() const { return table_; }
    // The line that says what the window did with the typed inputs ("" when nothing).
    QString notice() const;

signals:
    void typedDiametersChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrangeInputs(bool twoColumns);
    void placeBesideSheet();
    void keepListInView();
    void typedEdited();
    bool refusesTip() const;
    void showNotice();

    QPointer<QWidget> sheet_;
    bool placed_ = false;
    MeasurementView* view_;
    QTableWidget* table_;
    QLineEdit* tip_;
    QLineEdit* root_;
    QLineEdit* form_;
    QLineEdit* toolDedendum_;
    QLineEdit* toolTipRadius_;
    QLabel* notice_;
    QGridLayout* inputs_;
    std::array<QLabel*, 5> captions_{};
    bool twoColumns_ = true;
    bool internal_ = false;
    bool haveGear_ = false;
    std::array<std::optional<double>, 4> gear_{};
    std::optional<double> assumedTip_, assumedRoot_;  // from the last content, where not typed
    QString cleared_;                                 // what a change of gear cleared
    bool refusedTip_ = false;                         // the typed tip and root are left out
    mutable bool lastRefused_ = false;                // ... from the checks last asked for
    int depth_ = 0;                                   // a content that asks for another: at most once
};

}  // namespace gear::ui
