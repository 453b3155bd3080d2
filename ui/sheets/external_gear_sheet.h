// The external gear sheet, the window named Form2: gear data and the known quantity, four modes,
// the results with their deviations, and the two re-checks.
#pragma once

#include <memory>

#include "ui/sheets/sheet_window.h"

namespace gear {
enum class Form2Box;
template <class Box>
class BoxModel;
}  // namespace gear

namespace gear::ui {

class PairLink;
template <class Box>
class LineEditBoxes;
template <class Box>
class SheetControls;

class ExternalGearSheet : public SheetWindow {
    Q_OBJECT
public:
    explicit ExternalGearSheet(QWidget* parent = nullptr);
    ~ExternalGearSheet() override;
    PairLink* pairLink() const { return pairLink_; }  // 齿轮副
    // 采用建议 of the pair window: the normal thickness deviations typed as a user types them, with
    // the thickness the last run gave, in the known-s mode, and 计算 pressed. False where the sheet
    // has no thickness yet.
    bool typeThicknessDeviations(const QString& upper, const QString& lower);

signals:
    void helpRequested();  // Command3, "帮助"

private:
    std::unique_ptr<SheetControls<Form2Box>> controls_;
    PairLink* pairLink_ = nullptr;
    std::unique_ptr<LineEditBoxes<Form2Box>> boxes_;
    std::unique_ptr<BoxModel<Form2Box>> lastRun_;  // the boxes as the last run left them, for 参数表
};

}  // namespace gear::ui
