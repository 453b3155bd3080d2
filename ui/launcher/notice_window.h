// The notice window, the window named Form4: labels only, closed with the window's own close
// control. Below its designed labels a link to the help page.
#pragma once

#include <QWidget>

namespace gear::ui {

class NoticeWindow : public QWidget {
    Q_OBJECT
public:
    explicit NoticeWindow(QWidget* parent = nullptr);

signals:
    void helpPageRequested();
};

}  // namespace gear::ui
