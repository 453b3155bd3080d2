#include "shell/shell.h"

#include <QApplication>
#include <QWidget>

#include "ui/controls.h"

namespace gear::shell {
namespace {

// A sheet lives until its window is closed; the next one opened has the designed defaults.
template <class Sheet>
Sheet* newSheet(Shell* shell)
{
    auto* sheet = new Sheet;
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(sheet, &ui::SheetWindow::runFailed, shell, &Shell::showErrorBox);
    QObject::connect(sheet, &ui::SheetWindow::helpPageRequested, shell, &Shell::showHelpPage);
    return sheet;
}

}  // namespace

Shell::Shell()
{
    connect(&launcher_, &ui::LauncherWindow::externalSheetRequested, this, &Shell::showExternalSheet);
    connect(&launcher_, &ui::LauncherWindow::internalSheetRequested, this, &Shell::showInternalSheet);
}

Shell::~Shell()
{
    delete externalSheet_;
    delete internalSheet_;
    delete notice_;
    delete helpPage_;
    delete errorBox_;
}

void Shell::start() { launcher_.show(); }

void Shell::showExternalSheet()
{
    if (!externalSheet_) {
        externalSheet_ = newSheet<ui::ExternalGearSheet>(this);
        connect(externalSheet_, &ui::ExternalGearSheet::helpRequested, this, &Shell::showNotice);
    }
    ui::bringToFront(externalSheet_);
}

void Shell::showInternalSheet()
{
    if (!internalSheet_) internalSheet_ = newSheet<ui::InternalGearSheet>(this);
    ui::bringToFront(internalSheet_);
}

void Shell::showNotice()
{
    if (!notice_) {
        notice_ = new ui::NoticeWindow;
        notice_->setAttribute(Qt::WA_DeleteOnClose);
        connect(notice_, &ui::NoticeWindow::helpPageRequested, this, &Shell::showHelpPage);
    }
    ui::bringToFront(notice_);
}

void Shell::showHelpPage()
{
    if (!helpPage_) {
        helpPage_ = new ui::HelpWindow;
        helpPage_->setAttribute(Qt::WA_DeleteOnClose);
    }
    ui::bringToFront(helpPage_);
}

void Shell::showErrorBox()
{
    if (!errorBox_) {
        errorBox_ = new ui::ErrorBox;
        // Hiding is no close, so Qt's own rule for the last window does not see it.
        connect(errorBox_, &ui::ErrorBox::dismissed, this, &Shell::quitIfNothingIsShown);
    }
    // Also when it is already shown: another window, the sheet just clicked or one that the window
    // system placed over it, may cover it, and a failed run must never go unseen.
    ui::bringToFront(errorBox_);
}

void Shell::quitIfNothingIsShown()
{
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows) {
        if (window->isVisible()) return;
    }
    QCoreApplication::quit();
}

}  // namespace gear::shell
