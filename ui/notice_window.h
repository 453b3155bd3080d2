// The notice window, the window named Form4: labels only, closed with the window's own close
// control.
#pragma once

#include <QWidget>

namespace gear::ui {

class NoticeWindow : public QWidget {
    Q_OBJECT
public:
    explicit NoticeWindow(QWidget* parent = nullptr);
};

}  // namespace gear::ui
