// The launcher, the window named Form1: one picture button per gear sheet.
#pragma once

#include <QWidget>

namespace gear::ui {

class LauncherWindow : public QWidget {
    Q_OBJECT
public:
    explicit LauncherWindow(QWidget* parent = nullptr);

signals:
    void externalSheetRequested();  // Command1
    void internalSheetRequested();  // Command2
};

}  // namespace gear::ui
