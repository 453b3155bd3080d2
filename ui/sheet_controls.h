// A sheet's text boxes and buttons, made from the sheet's list in its designed places and colours,
// inside the frames that the window has already made. The window keeps them by the list's enums.
#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <cstddef>

#include "kernel/sheet.h"
#include "ui/controls.h"

namespace gear::ui {

// How a sheet draws its run and help buttons: Form5's tall narrow ones wrap their captions.
enum class ButtonLook { Plain, Wrapping };

template <class BoxEnum>
class SheetControls {
public:
    using Box = BoxEnum;
    using Layout = SheetLayout<Box>;
    using Button = typename Layout::Button;

    SheetControls(QWidget* window, ButtonLook look)
    {
        for (std::size_t i = 0; i < Layout::boxes.size(); ++i) {
            const auto& spec = Layout::boxes[i];
            const QColor& background = spec.role == BoxRole::Input ? colour::input : colour::output;
            boxes_[i] = addTextBox(requiredControl(window, controlName(spec.frame)), spec.name, spec.place, background,
                                   qtText(spec.designedText));
        }
        for (std::size_t i = 0; i < Layout::buttons.size(); ++i) {
            const auto& spec = Layout::buttons[i];
            QWidget* container = requiredControl(window, controlName(spec.frame));
            const QString caption = qtText(spec.caption);
            if (spec.kind == ButtonKind::Option) {
                buttons_[i] = addOption(container, spec.name, caption, spec.place);
            } else if (look == ButtonLook::Wrapping) {
                buttons_[i] = addWrappingButton(container, spec.name, caption, spec.place);
            } else {
                buttons_[i] = addButton(container, spec.name, caption, spec.place);
            }
        }
    }

    QLineEdit* box(Box box) const { return boxes_[static_cast<std::size_t>(box)]; }
    QAbstractButton* button(Button button) const { return buttons_[static_cast<std::size_t>(button)]; }
    const std::array<QLineEdit*, boxCount<Box>>& boxes() const { return boxes_; }
    static const ButtonSpec<Box>& spec(Button button) { return Layout::buttons[static_cast<std::size_t>(button)]; }
    static QString quantity(Box box) { return qtText(Layout::boxes[static_cast<std::size_t>(box)].quantity); }

private:
    std::array<QLineEdit*, boxCount<Box>> boxes_{};
    std::array<QAbstractButton*, Layout::buttons.size()> buttons_{};
};

}  // namespace gear::ui
