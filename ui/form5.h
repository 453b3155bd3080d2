// Form5, the internal gear sheet: three modes, x and the space width with their deviations, and the
// pin measurement.
#pragma once

#include "ui/sheet_window.h"
#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gear {
enum class Form5Box;
template <class Box>
class TextBoxes;
}  // namespace gear

namespace gear::ui {

template <class Box>
class LineEditBoxes;

class Form5 : public SheetWindow {
    Q_OBJECT
public:
    explicit Form5(QWidget* parent = nullptr);
    ~Form5() override;

private:
    enum class Mode { KnownShift = 1, KnownSpaceWidth, KnownDimensionBetweenPins };
    void load();
    void setMode(Mode mode);

    std::array<QLabel*, 4> variableLabels_{};   // Label4 .. Label7
    std::array<QLineEdit*, 4> variableBoxes_{};  // Text4 .. Text7
    QPushButton* knownShiftButton_;
    QPushButton* knownSpaceWidthButton_;
    QPushButton* knownDimensionButton_;
    std::unique_ptr<LineEditBoxes<Form5Box>> boxes_;
};

}  // namespace gear::ui
