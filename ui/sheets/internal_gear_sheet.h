// The internal gear sheet, the window named Form5: three modes, x and the space width with their
// deviations, and the pin measurement.
#pragma once

#include <memory>

#include "ui/sheets/sheet_window.h"

namespace gear {
enum class Form5Box;
}  // namespace gear

namespace gear::ui {

class PairLink;
template <class Box>
class LineEditBoxes;
template <class Box>
class SheetControls;

class InternalGearSheet : public SheetWindow {
    Q_OBJECT
public:
    explicit InternalGearSheet(QWidget* parent = nullptr);
    ~InternalGearSheet() override;
    PairLink* pairLink() const { return pairLink_; }  // 齿轮副

private:
    std::unique_ptr<SheetControls<Form5Box>> controls_;
    PairLink* pairLink_ = nullptr;
    std::unique_ptr<LineEditBoxes<Form5Box>> boxes_;
};

}  // namespace gear::ui
