// A window's text boxes as the runs see them: each box is the QLineEdit that the sheet's tables made
// for it. Every read and write is told to the sheet's freshness, which learns from it what each
// result was computed from (ui/common/result_freshness.h).
#pragma once

#include <QLineEdit>
#include <QString>
#include <array>
#include <string>

#include "kernel/sheet.h"
#include "ui/common/result_freshness.h"

namespace gear::ui {

template <class Box>
class LineEditBoxes final : public TextBoxes<Box> {
public:
    LineEditBoxes(const std::array<QLineEdit*, boxCount<Box>>& edits, ResultFreshness& freshness)
        : edits_(edits), freshness_(freshness)
    {
    }
    std::string text(Box box) const override
    {
        QLineEdit* edit = edits_[index(box)];
        freshness_.read(edit);
        return edit->text().toStdString();
    }
    void setText(Box box, std::string text) override
    {
        QLineEdit* edit = edits_[index(box)];
        edit->setText(QString::fromStdString(text));
        freshness_.written(edit);
    }

private:
    static std::size_t index(Box box) { return static_cast<std::size_t>(box); }
    std::array<QLineEdit*, boxCount<Box>> edits_;
    ResultFreshness& freshness_;
};

}  // namespace gear::ui
