// A sheet's controls, made from its tables in their designed places, colours and texts: the frames,
// each followed by the labels that stand in it, then the text boxes, then the buttons, in the tables'
// order, so that each control lies over the ones made before it. The window keeps them by the
// tables' enums.
#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <cstddef>

#include "kernel/sheet.h"
#include "ui/common/controls.h"
#include "ui/common/core_texts.h"

namespace gear::ui {

// How a sheet draws its run and help buttons: the internal sheet's tall narrow ones wrap their
// captions.
enum class ButtonLook { Plain, Wrapping };

template <class BoxEnum>
class SheetControls {
public:
    using Box = BoxEnum;
    using Layout = SheetLayout<Box>;
    using Button = typename Layout::Button;
    using Frame = typename Layout::Frame;

    // `sheet` is the designed sheet itself, the first entry of the frame enum.
    SheetControls(QWidget* sheet, ButtonLook look)
    {
        frames_[0] = sheet;
        addLabels(Frame{});
        for (const auto& spec : Layout::frames) {
            frames_[index(spec.frame)] = addFrame(frame(spec.parent), spec.name, spec.place);
            addLabels(spec.frame);
        }
        for (const auto& spec : Layout::boxes) {
            const QColor& background = spec.role == BoxRole::Input ? colour::input : colour::output;
            boxes_[index(spec.box)] =
                addTextBox(frame(spec.frame), spec.name, spec.place, background, qtText(spec.designedText));
        }
        for (const auto& spec : Layout::buttons) {
            QWidget* container = frame(spec.frame);
            const QString caption = sheetText(spec.caption);
            QAbstractButton*& button = buttons_[index(spec.button)];
            if (spec.kind == ButtonKind::Option) {
                button = addOption(container, spec.name, caption, spec.place);
            } else if (look == ButtonLook::Wrapping) {
                button = addWrappingButton(container, spec.name, caption, spec.place);
            } else {
                button = addButton(container, spec.name, caption, spec.place);
            }
        }
    }

    QWidget* frame(Frame frame) const { return frames_[index(frame)]; }
    QLineEdit* box(Box box) const { return boxes_[index(box)]; }
    QLabel* label(Box box) const { return labels_[index(box)]; }  // or none
    QAbstractButton* button(Button button) const { return buttons_[index(button)]; }
    const std::array<QLineEdit*, boxCount<Box>>& boxes() const { return boxes_; }

private:
    template <class Enum>
    static constexpr std::size_t index(Enum e)
    {
        return static_cast<std::size_t>(e);
    }

    // The labels of the boxes in that frame, with their captions as the sheet opens.
    void addLabels(Frame frame)
    {
        for (const auto& spec : Layout::boxes) {
            if (spec.frame != frame || spec.label.name.empty()) continue;
            labels_[index(spec.box)] = addLabel(frames_[index(frame)], spec.label.name,
                                                sheetText(spec.label.caption[Layout::openingMode]), spec.label.place);
        }
    }

    std::array<QWidget*, Layout::frames.size() + 1> frames_{};
    std::array<QLabel*, boxCount<Box>> labels_{};
    std::array<QLineEdit*, boxCount<Box>> boxes_{};
    std::array<QAbstractButton*, Layout::buttons.size()> buttons_{};
};

}  // namespace gear::ui
