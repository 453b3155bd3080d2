#include "shell/shell.h"

#include <QApplication>
#include <QWidget>
#include <optional>
#include <type_traits>

#include "shell/job_session.h"
#include "ui/common/controls.h"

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
    QObject::connect(sheet->pairLink(), &ui::PairLink::requested, shell, [shell, sheet] { shell->showPair(sheet); });
    // The sheet's copy and record carry the pair its gear is in.
    sheet->setPairSource([shell, sheet]() -> std::optional<ui::PairInSheet> {
        ui::PairWindow* window = shell->pairWindow();
        if (!window) return std::nullopt;
        std::optional<ui::PairInSheet> pair = window->pairOfSheet(std::is_same_v<Sheet, ui::InternalGearSheet>);
        if (pair) pair->sheetGear = sheet->pairLink()->gear();
        return pair;
    });
    return sheet;
}

}  // namespace

Shell::Shell() : session_(std::make_unique<JobSession>(*this))
{
    connect(&launcher_, &ui::LauncherWindow::externalSheetRequested, this, &Shell::showExternalSheet);
    connect(&launcher_, &ui::LauncherWindow::internalSheetRequested, this, &Shell::showInternalSheet);
    session_->adopt(&launcher_);
}

Shell::~Shell()
{
    session_.reset();
    delete externalSheet_;
    delete internalSheet_;
    delete notice_;
    delete helpPage_;
    delete pairWindow_;
    delete errorBox_;
}

void Shell::start() { launcher_.show(); }

void Shell::showExternalSheet()
{
    if (!externalSheet_) {
        externalSheet_ = newSheet<ui::ExternalGearSheet>(this);
        connect(externalSheet_->pairLink(), &ui::PairLink::gearChanged, this, &Shell::passSheetsToPair);
        connect(externalSheet_, &QObject::destroyed, this, &Shell::passSheetsToPair, Qt::QueuedConnection);
        connect(externalSheet_, &ui::ExternalGearSheet::helpRequested, this, &Shell::showNotice);
        session_->adopt(externalSheet_);
        passSheetsToPair();
    }
    ui::bringToFront(externalSheet_);
}

void Shell::showInternalSheet()
{
    if (!internalSheet_) {
        internalSheet_ = newSheet<ui::InternalGearSheet>(this);
        connect(internalSheet_->pairLink(), &ui::PairLink::gearChanged, this, &Shell::passSheetsToPair);
        connect(internalSheet_, &QObject::destroyed, this, &Shell::passSheetsToPair, Qt::QueuedConnection);
        session_->adopt(internalSheet_);
        passSheetsToPair();
    }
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
    // The runs an opened job replays say what failed once the job is open.
    if (session_ && session_->replaying()) return;
    if (!errorBox_) {
        errorBox_ = new ui::ErrorBox;
        // Hiding is no close, so Qt's own rule for the last window does not see it.
        connect(errorBox_, &ui::ErrorBox::dismissed, this, &Shell::quitIfNothingIsShown);
    }
    // Also when it is already shown: another window, the sheet just clicked or one that the window
    // system placed over it, may cover it, and a failed run must never go unseen.
    ui::bringToFront(errorBox_);
}

void Shell::showPair(ui::SheetWindow* sheet)
{
    if (!pairWindow_) {
        pairWindow_ = new ui::PairWindow;
        connect(pairWindow_, &ui::PairWindow::helpPageRequested, this, &Shell::showHelpPage);
        session_->adopt(pairWindow_);
        // The sheets follow the pair their gear is in: the checks take its tip diameter, the data
        // tables state the mate and the centre distance from it.
        connect(pairWindow_, &ui::PairWindow::answerChanged, this, [this] {
            if (externalSheet_) externalSheet_->pairChanged();
            if (internalSheet_) internalSheet_->pairChanged();
        });
        // 采用建议: typed into the sheet each gear was taken from, and calculated there.
        connect(pairWindow_, &ui::PairWindow::deviationsAdopted, this,
                [this](bool ringSheet, const QString& upper, const QString& lower) {
                    if (ringSheet && internalSheet_) internalSheet_->typeSpaceWidthDeviations(upper, lower);
                    if (!ringSheet && externalSheet_) externalSheet_->typeThicknessDeviations(upper, lower);
                });
    }
    passSheetsToPair();
    pairWindow_->openFrom(sheet, sheet == internalSheet_);
    ui::bringToFront(pairWindow_);
}

// The open sheets' gears, after a run on either and when one closes: the pair window follows.
void Shell::passSheetsToPair()
{
    if (!pairWindow_) return;
    std::optional<ui::SheetGear> external, ring;
    if (externalSheet_) external = externalSheet_->pairLink()->gear();
    if (internalSheet_) ring = internalSheet_->pairLink()->gear();
    pairWindow_->setSheets(external, ring);
}

ui::ExternalGearSheet* Shell::openExternalSheet()
{
    showExternalSheet();
    return externalSheet_;
}

ui::InternalGearSheet* Shell::openInternalSheet()
{
    showInternalSheet();
    return internalSheet_;
}

ui::PairWindow* Shell::openPair(bool fromRing)
{
    ui::SheetWindow* sheet = fromRing ? static_cast<ui::SheetWindow*>(openInternalSheet())
                                      : static_cast<ui::SheetWindow*>(openExternalSheet());
    showPair(sheet);
    return pairWindow_;
}

void Shell::closeJobWindows()
{
    if (pairWindow_) pairWindow_->hide();
    delete externalSheet_;
    delete internalSheet_;
    passSheetsToPair();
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
