// What the two gear sheets share: their calculate and re-check buttons start runs on the window's
// own boxes, and a run that failed asks for the error box.
#pragma once

#include <QAbstractButton>
#include <QWidget>

namespace gear {
template <class Box>
class TextBoxes;
}  // namespace gear

namespace gear::ui {

class SheetWindow : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void runFailed();  // a run ended with its failure flag set: the error box is due

protected:
    template <class Box>
    void connectRun(QAbstractButton* button, bool (*run)(TextBoxes<Box>&), TextBoxes<Box>& boxes)
    {
        connect(button, &QAbstractButton::clicked, this, [this, run, &boxes] {
            if (run(boxes)) emit runFailed();
        });
    }
};

}  // namespace gear::ui
