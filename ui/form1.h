// Form1, the launcher: one picture button per gear sheet.
#pragma once

#include <QWidget>

namespace gear::ui {

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

signals:
    void externalSheetRequested();  // Command1
    void internalSheetRequested();  // Command2
};

}  // namespace gear::ui
