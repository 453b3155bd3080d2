// 齿轮副 on a gear sheet: its button, and what the pair window takes from the sheet, one gear as the
// sheet shows it. The link tells whoever listens when the button is clicked and after every run of
// the sheet, so that the pair window follows the sheet; the sheet's data are handed over, never
// looked for.
#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QString>
#include <functional>

#include "kernel/sheet.h"
#include "ui/common/controls.h"

namespace gear {
enum class Form2Box;
enum class Form5Box;
}  // namespace gear

namespace gear::ui {

// One gear of a sheet, as its boxes read: the gear data, its shift and its thickness deviations
// (the internal sheet's: its space width deviations, for the ring).
struct SheetGear {
    bool ring = false;
    QString title;  // the sheet's
    QString z, module, pressureAngle, helixAngle, shift, upper, lower;
    bool operator==(const SheetGear&) const = default;
};

SheetGear externalSheetGear(const TextBoxes<Form2Box>& boxes);
SheetGear internalSheetGear(const TextBoxes<Form5Box>& boxes);

class PairLink : public QObject {
    Q_OBJECT
public:
    PairLink(QWidget* sheet, QAbstractButton* button, std::function<SheetGear()> gear);
    QWidget* sheet() const { return sheet_; }
    QAbstractButton* button() const { return button_; }
    SheetGear gear() const { return gear_(); }

signals:
    void requested();    // 齿轮副 clicked
    void gearChanged();  // a run ended: the sheet's boxes may hold another gear

private:
    QWidget* sheet_;
    QAbstractButton* button_;
    std::function<SheetGear()> gear_;
};

// The link of the sheet's button 齿轮副; every run button of the sheet tells the link after its run
// (the run's own slot was connected first).
template <class Controls>
PairLink* addPairLink(QWidget* sheet, const Controls& controls, QAbstractButton* button,
                      std::function<SheetGear()> gear)
{
    using Layout = typename Controls::Layout;
    auto* link = new PairLink(sheet, button, std::move(gear));
    for (std::size_t i = 0; i < Layout::buttons.size(); ++i) {
        if (Layout::buttons[i].kind != ButtonKind::Run) continue;
        QObject::connect(controls.button(static_cast<typename Controls::Button>(i)), &QAbstractButton::clicked, link,
                         &PairLink::gearChanged);
    }
    return link;
}

}  // namespace gear::ui
