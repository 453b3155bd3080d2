// Form2, the external gear sheet: gear data and the known quantity, four modes, the results with
// their deviations, and the two re-checks.
#pragma once

#include "ui/sheet_window.h"
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gear {
enum class Form2Box;
template <class Box>
class TextBoxes;
}  // namespace gear

namespace gear::ui {

template <class Box>
class LineEditBoxes;

class Form2 : public SheetWindow {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);
    ~Form2() override;

signals:
    void helpRequested();   // Command3, "帮助"

private:
    enum class Mode { KnownShift = 1, KnownThickness, KnownBaseTangent, KnownDimensionOverPins };
    void setMode(Mode mode);

    QLabel* firstKnownLabel_;
    QLabel* secondKnownLabel_;
    QLineEdit* secondKnownBox_;
    QPushButton* knownShiftButton_;
    QPushButton* knownThicknessButton_;
    QPushButton* knownBaseTangentButton_;
    QPushButton* knownDimensionButton_;
    std::unique_ptr<LineEditBoxes<Form2Box>> boxes_;
};

}  // namespace gear::ui
