// Form5, the internal gear sheet: three modes, x and the space width with their deviations, and the
// pin measurement.
#pragma once

#include <array>
#include <memory>

#include "ui/sheet_window.h"

class QLabel;

namespace gear {
enum class Form5Box;
}  // namespace gear

namespace gear::ui {

class PairLink;
template <class Box>
class LineEditBoxes;
template <class Box>
class SheetControls;

class Form5 : public SheetWindow {
    Q_OBJECT
public:
    explicit Form5(QWidget* parent = nullptr);
    ~Form5() override;
    PairLink* pairLink() const { return pairLink_; }  // 齿轮副

private:
    enum class Mode { KnownShift = 1, KnownSpaceWidth, KnownDimensionBetweenPins };
    void load();
    void setMode(Mode mode);

    std::array<QLabel*, 4> variableLabels_{};  // Label4 .. Label7, beside Text4 .. Text7
    std::unique_ptr<SheetControls<Form5Box>> controls_;
    PairLink* pairLink_ = nullptr;
    std::unique_ptr<LineEditBoxes<Form5Box>> boxes_;
};

}  // namespace gear::ui
