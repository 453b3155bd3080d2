// Form3, the error box: shown at the end of a run in which a step failed; it names nothing.
#pragma once

#include <QWidget>

namespace gear::ui {

class Form3 : public QWidget {
    Q_OBJECT
public:
    explicit Form3(QWidget* parent = nullptr);

signals:
    void dismissed();  // "确定": the box is hidden, not closed
};

}  // namespace gear::ui
