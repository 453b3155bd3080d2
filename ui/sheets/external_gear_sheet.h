// The external gear sheet, the window named Form2: gear data and the known quantity, four modes,
// the results with their deviations, and the two re-checks.
#pragma once

#include <memory>

#include "ui/sheets/sheet_window.h"

namespace gear {
enum class Form2Box;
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

signals:
    void helpRequested();  // Command3, "帮助"

private:
    std::unique_ptr<SheetControls<Form2Box>> controls_;
    PairLink* pairLink_ = nullptr;
    std::unique_ptr<LineEditBoxes<Form2Box>> boxes_;
};

}  // namespace gear::ui
