// A window's text boxes as the runs see them: each box is the QLineEdit that the sheet's list made
// for it.
#pragma once

#include <QLineEdit>
#include <QString>
#include <array>
#include <string>

#include "kernel/sheet.h"

namespace gear::ui {

template <class Box>
class LineEditBoxes final : public TextBoxes<Box> {
public:
    explicit LineEditBoxes(const std::array<QLineEdit*, boxCount<Box>>& edits) : edits_(edits) {}
    std::string text(Box box) const override { return edits_[index(box)]->text().toStdString(); }
    void setText(Box box, std::string text) override { edits_[index(box)]->setText(QString::fromStdString(text)); }

private:
    static std::size_t index(Box box) { return static_cast<std::size_t>(box); }
    std::array<QLineEdit*, boxCount<Box>> edits_;
};

}  // namespace gear::ui
