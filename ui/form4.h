// Form4, the notice window: labels only, closed with the window's own close control. Below its
// designed labels a link to the help page.
#pragma once

#include <QWidget>

namespace gear::ui {

class Form4 : public QWidget {
    Q_OBJECT
public:
    explicit Form4(QWidget* parent = nullptr);

signals:
    void helpPageRequested();
};

}  // namespace gear::ui
