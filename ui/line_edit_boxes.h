// A window's text boxes as the runs see them: each box is the QLineEdit whose objectName is its
// control name.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <array>
#include <string>

#include "kernel/run.h"

namespace gear::ui {

template <class Box>
class LineEditBoxes final : public TextBoxes<Box> {
public:
    explicit LineEditBoxes(QWidget* window)
    {
        const auto& names = SheetLayout<Box>::names;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const QString name = QString::fromUtf8(names[i].data(), static_cast<qsizetype>(names[i].size()));
            edits_[i] = window->findChild<QLineEdit*>(name);
            Q_ASSERT(edits_[i]);
        }
    }
    std::string text(Box box) const override { return edits_[index(box)]->text().toStdString(); }
    void setText(Box box, std::string text) override { edits_[index(box)]->setText(QString::fromStdString(text)); }

private:
    static std::size_t index(Box box) { return static_cast<std::size_t>(box); }
    std::array<QLineEdit*, boxCount<Box>> edits_{};
};

}  // namespace gear::ui
