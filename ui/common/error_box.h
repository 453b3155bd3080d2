// The error box, the window named Form3: shown at the end of a run in which a step failed; it names
// nothing.
#pragma once

#include <QWidget>

namespace gear::ui {

class ErrorBox : public QWidget {
    Q_OBJECT
public:
    explicit ErrorBox(QWidget* parent = nullptr);

signals:
    void dismissed();  // "确定": the box is hidden, not closed
};

}  // namespace gear::ui
