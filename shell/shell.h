// The application shell: the launcher, at most one of each gear sheet, the error box and the notice
// window. Every window is modeless and has no owner.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "ui/common/error_box.h"
#include "ui/common/help_window.h"
#include "ui/launcher/launcher_window.h"
#include "ui/launcher/notice_window.h"
#include "ui/pair/pair_window.h"
#include "ui/sheets/external_gear_sheet.h"
#include "ui/sheets/internal_gear_sheet.h"

namespace gear::shell {

class JobSession;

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
    void showHelpPage();
    // The end of a failed run: the one error box, in its place, shown in front and active, also
    // when it was already shown under another window.
    void showErrorBox();
    // 齿轮副 on a sheet: the one pair window, given both sheets' gears, following `sheet`.
    void showPair(ui::SheetWindow* sheet);

    ui::LauncherWindow* launcher() { return &launcher_; }
    ui::ExternalGearSheet* externalSheet() { return externalSheet_; }
    ui::InternalGearSheet* internalSheet() { return internalSheet_; }
    ui::ErrorBox* errorBox() { return errorBox_; }
    ui::NoticeWindow* notice() { return notice_; }
    ui::HelpWindow* helpPage() { return helpPage_; }
    ui::PairWindow* pairWindow() { return pairWindow_; }

    // The job the windows hold, and what opening one does to the windows: the sheets shown (made
    // afresh where closed), the pair window opened from one of them, every job window closed.
    JobSession* session() { return session_.get(); }
    ui::ExternalGearSheet* openExternalSheet();
    ui::InternalGearSheet* openInternalSheet();
    ui::PairWindow* openPair(bool fromRing);
    void closeJobWindows();

private:
    void quitIfNothingIsShown();
    void passSheetsToPair();

    ui::LauncherWindow launcher_;
    QPointer<ui::ErrorBox> errorBox_;  // made at the first failed run, then only hidden and shown
    QPointer<ui::ExternalGearSheet> externalSheet_;
    QPointer<ui::InternalGearSheet> internalSheet_;
    QPointer<ui::NoticeWindow> notice_;
    QPointer<ui::HelpWindow> helpPage_;
    QPointer<ui::PairWindow> pairWindow_;  // made at the first 齿轮副, then only hidden and shown
    std::unique_ptr<JobSession> session_;
};

}  // namespace gear::shell
