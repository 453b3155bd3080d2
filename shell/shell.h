// The application shell: the launcher, at most one of each gear sheet, the error box and the notice
// window. Every window is modeless and has no owner.
#pragma once

#include <QObject>
#include <QPointer>

#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form3.h"
#include "ui/form4.h"
#include "ui/form5.h"
#include "ui/pair_window.h"

namespace gear::shell {

class Shell : public QObject {
    Q_OBJECT
public:
    Shell();
    ~Shell() override;

    void start();  // shows the launcher

    // Showing an open window brings it to the front with its contents; a closed sheet comes back
    // with its designed defaults.
    void showExternalSheet();
    void showInternalSheet();
    void showNotice();
    // The end of a failed run: the one error box, in its place, shown in front and active, also
    // when it was already shown under another window.
    void showErrorBox();
    // 齿轮副 on a sheet: the one pair window, given both sheets' gears, following `sheet`.
    void showPair(ui::SheetWindow* sheet);

    ui::Form1* launcher() { return &launcher_; }
    ui::Form2* externalSheet() { return externalSheet_; }
    ui::Form5* internalSheet() { return internalSheet_; }
    ui::Form3* errorBox() { return errorBox_; }
    ui::Form4* notice() { return notice_; }
    ui::PairWindow* pairWindow() { return pairWindow_; }

private:
    void quitIfNothingIsShown();
    void passSheetsToPair();

    ui::Form1 launcher_;
    QPointer<ui::Form3> errorBox_;  // made at the first failed run, then only hidden and shown
    QPointer<ui::Form2> externalSheet_;
    QPointer<ui::Form5> internalSheet_;
    QPointer<ui::Form4> notice_;
    QPointer<ui::PairWindow> pairWindow_;  // made at the first 齿轮副, then only hidden and shown
};

}  // namespace gear::shell
