// The internal gear sheet, the window named Form5: three modes, x and the space width with their
// deviations, and the pin measurement.
#pragma once

#include <memory>

#include "ui/sheets/sheet_window.h"

namespace gear {
enum class Form5Box;
template <class Box>
class BoxModel;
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
    // 采用建议 of the pair window: the space width deviations typed as a user types them, with the
    // space width the last run gave, in the known-e mode, and 计算 pressed. False where the sheet has
    // no space width yet.
    bool typeSpaceWidthDeviations(const QString& upper, const QString& lower);

private:
    std::unique_ptr<SheetControls<Form5Box>> controls_;
    PairLink* pairLink_ = nullptr;
    std::unique_ptr<LineEditBoxes<Form5Box>> boxes_;
    std::unique_ptr<BoxModel<Form5Box>> lastRun_;  // the boxes as the last run left them, for 参数表
};

}  // namespace gear::ui
