// Form2, the external gear sheet: gear data and the known quantity, four modes, the results with
// their deviations, and the two re-checks.
#pragma once

#include <memory>

#include "ui/sheet_window.h"

class QLabel;

namespace gear {
enum class Form2Box;
}  // namespace gear

namespace gear::ui {

class PairLink;
template <class Box>
class LineEditBoxes;
template <class Box>
class SheetControls;

class Form2 : public SheetWindow {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);
    ~Form2() override;
    PairLink* pairLink() const { return pairLink_; }  // 齿轮副

signals:
    void helpRequested();  // Command3, "帮助"

private:
    enum class Mode { KnownShift = 1, KnownThickness, KnownBaseTangent, KnownDimensionOverPins };
    void setMode(Mode mode);

    QLabel* firstKnownLabel_;
    QLabel* secondKnownLabel_;
    std::unique_ptr<SheetControls<Form2Box>> controls_;
    PairLink* pairLink_ = nullptr;
    std::unique_ptr<LineEditBoxes<Form2Box>> boxes_;
};

}  // namespace gear::ui
