/*
 * Keeps the open windows and one job file in step. currentJob gathers the windows' texts, clicks
 * and visibility into a job, and restore rebuilds the windows from one by typing and clicking
 * again, so what one of them stores the other has to put back. Whether the job is modified is
 * judged by writing the current job as text and comparing it with savedText_, which is renewed at
 * each save and open. An event filter on the application schedules that check, and replaying_
 * holds it off while restore works. Closing the last window or opening another file first goes
 * through mayDiscard.
 */
#include "shell/job_session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QSaveFile>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "job/job_replay.h"
#include "shell/shell.h"
#include "ui/checks/check_window.h"
#include "ui/common/core_texts.h"
#include "ui/common/job_title.h"
#include "ui/common/language.h"
#include "ui/table/data_table_window.h"

namespace gear::shell {
namespace {

// The same sequences serve the shortcuts made in adopt and the keys shown in the menu, so the two
// cannot drift apart.
const QKeySequence openKeys(QStringLiteral("Ctrl+O"));
const QKeySequence saveKeys(QStringLiteral("Ctrl+S"));
const QKeySequence saveAsKeys(QStringLiteral("Ctrl+Shift+S"));
// Applied both when the list is stored and when it is read.
constexpr int recentCount = 5;
const QString recentKey = QStringLiteral("job/recentFiles");

QString qt(const std::string& text) { return QString::fromStdString(text); }
std::string plain(const QString& text) { return text.toStdString(); }

// The pair window's boxes by the batch tool's keys: the shared ones, then each gear's.
struct PairBox {
    // The name under which the value stands in the job. If it is changed here, restore no longer
    // finds the value in files written before and leaves the box empty.
    const char* key;
    // The widget's object name, used with findChild; in the per-gear table the gear's number is
    // appended to it.
    const char* objectName;
};
// pairRequest writes the "split" entry when it reaches the centre_distance_lower row, so removing
// or renaming that row would lose the choice of the sliding split.
constexpr PairBox pairShared[] = {
    {"normal_module", "normalModule"},
    {"pressure_angle", "pressureAngle"},
    {"helix_angle", "helixAngle"},
    {"face_width", "faceWidth"},
    {"centre_distance", "centreDistance"},
    {"centre_distance_upper", "centreDistanceUpper"},
    {"centre_distance_lower", "centreDistanceLower"},
    {"tool_dedendum", "toolDedendum"},
    {"tool_tip_radius", "toolTipRadius"},
    {"minimum_backlash", "minimumBacklash"},
};
// Each row stands for two boxes: "tipDiameter" becomes "tipDiameter1" and "tipDiameter2".
constexpr PairBox pairGear[] = {
    {"z", "z"},
    {"x", "x"},
    {"thickness_upper", "thicknessUpper"},
    {"thickness_lower", "thicknessLower"},
    {"tip_diameter", "tipDiameter"},
    {"root_diameter", "rootDiameter"},
    {"form_diameter", "formDiameter"},
    {"accuracy_grade", "accuracyGrade"},
};
// The choice of what is known, by the job's name and the window's option button.
constexpr PairBox pairKnown[] = {
    {"shifts", "knownShifts"},
    {"centre_distance_and_x1", "knownCentreDistanceAndShift1"},
    {"centre_distance_split", "knownCentreDistance"},
};
// The boxes a choice may leave out, whose texts the window keeps.
constexpr PairBox pairHeld[] = {{"centre_distance", "centreDistance"}, {"x1", "x1"}, {"x2", "x2"}};

// The check window's typed inputs by the batch tool's keys.
struct CheckInput {
    const char* key;
    // Names the input by the member of TypedTexts it fills; checkInputBox compares this pointer
    // with the window's own table to find the box.
    std::string ui::TypedTexts::*sets;
};
constexpr CheckInput checkInputs[] = {
    {"tip_diameter", &ui::TypedTexts::tip},           {"root_diameter", &ui::TypedTexts::root},
    {"tool_dedendum", &ui::TypedTexts::toolDedendum}, {"tool_tip_radius", &ui::TypedTexts::toolTipRadius},
    {"form_diameter", &ui::TypedTexts::formDiameter},
};
// Gives null where no typed input fills that member or the window has no box of that name, so
// callers test the result.
QLineEdit* checkInputBox(const ui::CheckWindow* window, std::string ui::TypedTexts::*sets)
{
    for (const ui::TypedInput& input : ui::typedInputs) {
        if (input.sets == sets) return window->findChild<QLineEdit*>(QString::fromUtf8(input.name));
    }
    return nullptr;
}

// The documents folder where there is one, else home.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

// A text as if the user had typed it: the sheet greys what was computed from it.
void typeAsUser(QLineEdit* box, const QString& text)
{
    // QLineEdit sends textEdited only for the user's own typing, not for setText, so the signal is
    // sent by hand for whatever listens to it.
    box->setText(text);
    emit box->textEdited(text);
}

// Returns the first match, pointing into `texts`, so it must not outlive them. Null means the name
// is absent, which is not the same as a text that is present but empty.
const std::string* find(const job::Texts& texts, std::string_view name)
{
    for (const auto& [key, text] : texts) {
        if (key == name) return &text;
    }
    return nullptr;
}

// The data table window's controls by name, and what the batch tool takes of them: the grade and
// the face width where their texts hold numbers, the hand.
void takeDataTable(const ui::DataTableWindow& table, job::SheetRequest& request, job::SheetWindow& window)
{
    job::DataTableWindow kept;
    kept.shown = table.isVisible();
    for (const QLineEdit* box : table.findChildren<QLineEdit*>()) {
        // Unnamed boxes could not be found again by restore, and names starting with "qt_" belong
        // to the parts Qt builds inside its own widgets.
        if (!box->objectName().isEmpty() && !box->objectName().startsWith(QLatin1String("qt_")))
            kept.texts.emplace_back(plain(box->objectName()), plain(box->text()));
    }
    for (const QAbstractButton* button : table.findChildren<QAbstractButton*>()) {
        // Only buttons with an on or off state are kept; a plain push button has nothing to
        // restore.
        if (button->isCheckable() && !button->objectName().isEmpty())
            kept.checked.emplace_back(plain(button->objectName()), button->isChecked());
    }
    job::Texts accuracy;
    const auto number = [&](const char* box) -> std::optional<double> {
        const auto* edit = table.findChild<QLineEdit*>(QString::fromUtf8(box));
        if (!edit) return std::nullopt;
        bool ok = false;
        const double value = edit->text().trimmed().toDouble(&ok);
        return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
    };
    // The grade has to be whole: "7" and "7.0" both give "7", while "7.5" is left out. The bound
    // keeps the cast to an integer within range.
    if (const auto grade = number("accuracyGrade"); grade && *grade == std::floor(*grade) && std::abs(*grade) < 1e6)
        accuracy.emplace_back("grade", std::to_string(static_cast<long long>(*grade)));
    // Seventeen significant digits bring a double back exactly when read again; 0.1 is written as
    // 0.10000000000000001.
    if (const auto width = number("faceWidth"))
        accuracy.emplace_back("face_width", plain(QString::number(*width, 'g', 17)));
    // The quotes are part of the value, so the hand reads as a string where the grade and width
    // read as numbers.
    if (const auto* left = table.findChild<QAbstractButton*>(QStringLiteral("leftHand")); left && left->isChecked())
        accuracy.emplace_back("hand", "\"left\"");
    // The grade is added first, so looking at the front entry is enough to tell whether there is
    // one. Without it the width and hand are not passed on as accuracy, though the window's own
    // texts and buttons are still kept.
    if (!accuracy.empty() && accuracy.front().first == "grade") request.accuracy = std::move(accuracy);
    if (kept.shown) request.drawingTable = true;
    // Kept even when the window is hidden, so that its texts survive; `shown` remembers which it
    // was.
    window.dataTable = std::move(kept);
}

// Splits a sheet into two parts: the request, with the inputs and clicks that lead to the results,
// and the window record, with what those inputs cannot reproduce.
job::SheetRequest sheetRequest(const ui::SheetWindow& sheet, job::SheetWindow& window)
{
    const ui::SheetState state = sheet.state();
    job::SheetRequest request;
    request.sheet = plain(sheet.objectName());
    window.sheet = request.sheet;
    // The runs read the texts they read; what was typed over them since is the window's.
    for (const ui::BoxView& view : state.boxes) {
        // For a box typed over since the run, the stored earlier text is used. A box that was run
        // with 20 and now shows 21 goes into the request as 20; the 21 is picked up by the
        // comparison with the replay below.
        const auto changed = state.changedSinceRun.find(view.box);
        const QString text = changed != state.changedSinceRun.end() ? changed->second : view.box->text();
        request.boxes.emplace_back(std::string(view.spec->name), plain(text));
    }
    request.clicks = sheet.clicksSinceCalculation();
    if (const ui::CheckWindow* checks = sheet.checkWindow()) {
        for (const CheckInput& input : checkInputs) {
            const QLineEdit* box = checkInputBox(checks, input.sets);
            // An empty input is left out, so restore does not type into that box.
            if (box && !box->text().isEmpty()) request.checkInputs.emplace_back(input.key, plain(box->text()));
        }
        window.checksShown = checks->isVisible();
    }
    if (const ui::DataTableWindow* table = sheet.dataTableWindow()) takeDataTable(*table, request, window);
    // Typed between the clicks, and whatever the replay does not give: typed after the runs.
    for (const auto& typed : sheet.typedBeforeClicks()) {
        window.typedBeforeClicks.emplace_back(typed.begin(), typed.end());
    }
    // The replay needs the boxes, the clicks and the typing between them, so it comes after all
    // three are gathered. It runs for each open sheet whenever currentJob is called, and so on
    // each check for changes.
    const job::ReplayedSheet replayed = job::replaySheet(request, window.typedBeforeClicks);
    for (const ui::BoxView& view : state.boxes) {
        const std::string name(view.spec->name), text = plain(view.box->text());
        for (const auto& [replayedName, replayedText] : replayed.boxes) {
            // Only boxes whose present text differs from the replayed one are recorded; the rest
            // will come out of the runs by themselves.
            if (replayedName == name && replayedText != text) window.typedAfterRuns.emplace_back(name, text);
        }
    }
    return request;
}

job::PairRequest pairRequest(const ui::PairWindow& pair, job::PairWindow& window)
{
    job::PairRequest request;
    const auto box = [&](const QString& name) { return pair.findChild<QLineEdit*>(name); };
    // A missing button counts as not checked, so without "internalPair" the kind falls back to
    // external.
    const auto checked = [&](const char* name) {
        const auto* button = pair.findChild<QRadioButton*>(QString::fromUtf8(name));
        return button && button->isChecked();
    };
    request.kind = checked("internalPair") ? "internal" : "external";
    // The texts the pair computes from: an empty box and one the choice leaves out are not given.
    for (const PairBox& shared : pairShared) {
        const QLineEdit* b = box(QString::fromUtf8(shared.objectName));
        // A disabled box is skipped here even when it has text; the three that a choice may leave
        // out are saved through `held` further down.
        if (b && b->isEnabled() && !b->text().isEmpty()) request.values.emplace_back(shared.key, plain(b->text()));
        // Stands outside the test of the box, so the split is written even when the lower
        // allowance is empty.
        if (std::string_view(shared.key) == "centre_distance_lower" && checked("knownCentreDistance"))
            request.values.emplace_back("split", "sliding");
    }
    // gears[0] belongs to gear 1, whose boxes end in "1".
    for (int g = 0; g < 2; ++g) {
        for (const PairBox& gear : pairGear) {
            const QLineEdit* b = box(QString::fromUtf8(gear.objectName) + QString::number(g + 1));
            if (b && b->isEnabled() && !b->text().isEmpty())
                request.gears[static_cast<std::size_t>(g)].emplace_back(gear.key, plain(b->text()));
        }
    }
    for (const PairBox& known : pairKnown) {
        if (checked(known.objectName)) window.known = known.key;
    }
    for (const PairBox& held : pairHeld) {
        const QLineEdit* b = box(QString::fromUtf8(held.objectName));
        // Takes a box only while it is disabled, the reverse of the test for the values above, so
        // a text goes to one place or the other and never to both.
        if (b && !b->isEnabled() && !b->text().isEmpty()) window.held.emplace_back(held.key, plain(b->text()));
    }
    window.openedFrom = pair.fromRing() ? "Form5" : "Form2";
    window.mateTaken = pair.mateTaken();
    return request;
}

}  // namespace

// The shell has to be able to answer for its sheets and pair window already, since the starting
// state is gathered here. That state is the first one that later checks compare with.
JobSession::JobSession(Shell& shell) : shell_(shell)
{
    savedText_ = job::writeJob(currentJob());
    // Every key and click may change the job: look again once it has been handled.
    qApp->installEventFilter(this);
}

// The application object has to be still alive here.
JobSession::~JobSession() { qApp->removeEventFilter(this); }

void JobSession::adopt(QWidget* window)
{
    // A second adoption would add the shortcuts and menu connections twice.
    if (std::find(windows_.begin(), windows_.end(), window) != windows_.end()) return;
    windows_.append(window);
    // The window owns its shortcuts, so they go with it. By default a QShortcut works while its
    // window is the active one, which is why each window gets its own set.
    auto* open = new QShortcut(openKeys, window);
    connect(open, &QShortcut::activated, this, &JobSession::open);
    auto* save = new QShortcut(saveKeys, window);
    connect(save, &QShortcut::activated, this, &JobSession::save);
    auto* saveAs = new QShortcut(saveAsKeys, window);
    connect(saveAs, &QShortcut::activated, this, &JobSession::saveAs);
    if (auto* sheet = qobject_cast<ui::SheetWindow*>(window)) {
        sheet->setMenuExtension([this](QMenu& menu) { addMenuEntries(menu); });
    } else if (auto* pair = qobject_cast<ui::PairWindow*>(window)) {
        pair->setMenuExtension([this](QMenu& menu) { addMenuEntries(menu); });
    } else {
        // The launcher: its pictures fill it, and a right-click on them reaches it.
        window->setContextMenuPolicy(Qt::CustomContextMenu);
        // With `window` as context the connection ends when the window is destroyed.
        connect(window, &QWidget::customContextMenuRequested, window, [this, window](const QPoint& at) {
            QMenu menu(window);
            addMenuEntries(menu);
            menu.exec(window->mapToGlobal(at));
        });
        // Covers the buttons present now; one added later would not get the menu. The position
        // arrives in the button's coordinates, so the button maps it to the screen.
        for (auto* button : window->findChildren<QAbstractButton*>()) {
            button->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(button, &QWidget::customContextMenuRequested, window, [this, window, button](const QPoint& at) {
                QMenu menu(window);
                addMenuEntries(menu);
                menu.exec(button->mapToGlobal(at));
            });
        }
    }
    window->installEventFilter(this);
    // Gives a window opened after the file the same title part as the others.
    showTitles();
    scheduleCheck();
}

void JobSession::addMenuEntries(QMenu& menu)
{
    QAction* open = menu.addAction(tr("打开齿轮文件…"), this, &JobSession::open);
    open->setShortcut(openKeys);
    QAction* save = menu.addAction(tr("保存"), this, &JobSession::save);
    save->setShortcut(saveKeys);
    QAction* saveAs = menu.addAction(tr("另存为…"), this, &JobSession::saveAs);
    saveAs->setShortcut(saveAsKeys);
    // Always there, so that the entries after it keep their places for the keyboard.
    QMenu* recent = menu.addMenu(tr("最近打开的文件"));
    const QStringList files = recentFiles();
    // The disabled entry keeps the submenu from being empty.
    if (files.isEmpty()) recent->addAction(tr("（无）"))->setEnabled(false);
    for (const QString& file : files) {
        // The path is captured by value because the list is gone by the time the entry is chosen.
        recent->addAction(QDir::toNativeSeparators(file), this, [this, file] { openFile(file); });
    }
    ui::addLanguageMenu(menu, menu.parentWidget());
    menu.addSeparator();
}

job::Job JobSession::currentJob() const
{
    job::Job job;
    // The order is fixed, external before internal: the written text is compared as a whole, so a
    // changing order would look like a modification.
    for (ui::SheetWindow* sheet : {static_cast<ui::SheetWindow*>(shell_.externalSheet()),
                                   static_cast<ui::SheetWindow*>(shell_.internalSheet())}) {
        if (!sheet) continue;
        job::SheetWindow window;
        job.requests.emplace_back(sheetRequest(*sheet, window));
        job.sheetWindows.push_back(std::move(window));
    }
    // A hidden pair window is not part of the job. Hiding it therefore changes the job, and the
    // Hide event brings on a new check.
    if (ui::PairWindow* pair = shell_.pairWindow(); pair && pair->isVisible()) {
        job::PairWindow window;
        job.requests.emplace_back(pairRequest(*pair, window));
        job.pairWindow = std::move(window);
    }
    return job;
}

// The result of the last check. After an event it may lag until the scheduled check has run.
bool JobSession::isModified() const { return modified_; }

void JobSession::scheduleCheck()
{
    // A burst of events leads to one check. The zero timer fires once control is back in the event
    // loop, so the key or click has taken effect before the windows are read.
    if (checkPending_) return;
    checkPending_ = true;
    QTimer::singleShot(0, this, &JobSession::checkModified);
}

void JobSession::checkModified()
{
    checkPending_ = false;
    // Comparing the written texts means that a change taken back can leave the job unmodified
    // again, with no record of single edits.
    const bool modified = job::writeJob(currentJob()) != savedText_;
    // Titles and listeners hear only of a flip of the flag, not of each edit.
    if (modified == modified_) return;
    modified_ = modified;
    showTitles();
    emit changed();
}

void JobSession::showTitles()
{
    // A job not kept in a file yet keeps the designed titles.
    const QString part =
        path_.isEmpty() ? QString() : QStringLiteral(" — ") + QFileInfo(path_).fileName() + QStringLiteral("[*]");
    for (const QPointer<QWidget>& window : windows_) {
        // A QPointer turns null when its window is destroyed, while its entry stays in the list;
        // the other loops over windows_ skip it in the same way.
        if (!window) continue;
        ui::setJobTitle(window, part);
        // Qt shows the modified mark in place of "[*]", which is in the title part only when there
        // is a file, so the flag is held to the same condition.
        window->setWindowModified(modified_ && !path_.isEmpty());
    }
}

bool JobSession::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::FocusOut:
    case QEvent::Show:
    case QEvent::Hide:
        // During restore the windows are half filled, and each check would gather and replay them
        // in that state.
        if (!replaying_) scheduleCheck();
        break;
    case QEvent::Close: {
        auto* window = qobject_cast<QWidget*>(watched);
        // Message boxes, dialogs and closes made by restore pass through without a question.
        if (!window || !windows_.contains(window) || replaying_) break;
        // A change made just before may still be waiting for its timer.
        checkModified();
        if (isLastJobWindow(window) && !mayDiscard(window)) {
            // An ignored close event leaves the window open, and returning true keeps the event
            // from reaching the window's own handler.
            event->ignore();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// True when no other adopted window is visible; the closing one is not counted, although it is
// still shown at this point.
bool JobSession::isLastJobWindow(const QWidget* closing) const
{
    for (const QPointer<QWidget>& window : windows_) {
        if (window && window != closing && window->isVisible()) return false;
    }
    return true;
}

// True means the caller may go on and drop the present state.
bool JobSession::mayDiscard(QWidget* parent)
{
    checkModified();
    // A job of no sheet and no pair has nothing to lose; one never saved asks nothing, as before
    // there were job files.
    if (!modified_ || path_.isEmpty() || currentJob().requests.empty()) return true;
    const QString name = path_.isEmpty() ? tr("未保存的齿轮文件") : QFileInfo(path_).fileName();
    QMessageBox box(QMessageBox::Question, tr("齿轮计算"), tr("“%1”有未保存的修改。要保存吗？").arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("saveChangesBox"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        // If saving fails the answer is false, so the window stays open and the changes are not
        // lost.
        return save();
    case QMessageBox::Discard:
        return true;
    // Cancel, and closing the box without an answer, both stop the caller.
    default:
        return false;
    }
}

// Gives dialogs their parent: the active window if it was adopted, else the launcher.
QWidget* JobSession::activeJobWindow() const
{
    QWidget* active = QApplication::activeWindow();
    for (const QPointer<QWidget>& window : windows_) {
        if (window && window == active) return window;
    }
    return shell_.launcher();
}

void JobSession::warn(QWidget* parent, const QString& title, const QString& text) const
{
    // In quiet mode neither the log line nor the box appears; callers hand the message back
    // through their `error` pointer instead.
    if (quiet_) return;
    qWarning("%s", qPrintable(text));
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("jobMessageBox"));
    box.exec();
}

QString JobSession::readErrorText(const job::ReadError& error)
{
    const job::FaultText& text = job::faultText(error.fault);
    std::vector<std::string> arguments = error.arguments;
    // The type's name comes after the error's own arguments, so a fault text has to number it
    // last.
    if (error.type) arguments.push_back(plain(ui::jobText(error.type->chinese)));
    QString where;
    // The place is put in front only when the error has a line number above 0.
    if (error.line > 0)
        where = qt(job::filled(plain(ui::jobText(job::whereChinese)),
                               {std::to_string(error.line), std::to_string(error.column)}));
    return where + qt(job::filled(plain(ui::jobText(text.chinese)), arguments));
}

bool JobSession::saveTo(const QString& path, QString* error)
{
    const std::string text = job::writeJob(currentJob());
    // QSaveFile writes to a temporary file and replaces the real one only in commit, which is what
    // lets the message below say that the old file is unchanged.
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        // A write that stores fewer bytes than asked counts as failed and is not committed.
        written = file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
        written = written && file.commit();
    }
    if (!written) {
        const QString message =
            tr("无法保存“%1”：%2。原有文件未改动。").arg(QDir::toNativeSeparators(path), file.errorString());
        // Set before the warning, which does nothing in quiet mode.
        if (error) *error = message;
        warn(activeJobWindow(), tr("保存齿轮文件"), message);
        file.cancelWriting();
        return false;
    }
    path_ = QFileInfo(path).absoluteFilePath();
    // Takes the very text that went into the file, so the next check compares with what is on
    // disk.
    savedText_ = text;
    modified_ = false;
    remember(path_);
    showTitles();
    emit changed();
    return true;
}

bool JobSession::save()
{
    // A job without a file is asked for a name first.
    if (path_.isEmpty()) return saveAs();
    return saveTo(path_);
}

bool JobSession::saveAs()
{
    const QString proposed =
        path_.isEmpty() ? QDir(documentsFolder()).filePath(tr("齿轮") + QString::fromUtf8(job::fileExtension.data()))
                        : path_;
    QFileDialog dialog(activeJobWindow(), tr("保存齿轮文件"), proposed, tr("齿轮文件 (*.gearcalc)"));
    dialog.setObjectName(QStringLiteral("saveJobDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added to a name typed without an extension.
    dialog.setDefaultSuffix(QStringLiteral("gearcalc"));
    dialog.selectFile(proposed);
    // A cancelled dialog counts as not saved.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    return saveTo(dialog.selectedFiles().constFirst());
}

void JobSession::open()
{
    QFileDialog dialog(activeJobWindow(), tr("打开齿轮文件"),
                       path_.isEmpty() ? documentsFolder() : QFileInfo(path_).absolutePath(),
                       tr("齿轮文件 (*.gearcalc);;所有文件 (*)"));
    dialog.setObjectName(QStringLiteral("openJobDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    openFile(dialog.selectedFiles().constFirst());
}

bool JobSession::openFile(const QString& path, QString* error) { return openJob(path, error, false, true); }

bool JobSession::openWithoutAsking(const QString& path, QString* error, bool quiet)
{
    return openJob(path, error, quiet, false);
}

// The file is read whole before anything is asked or any window changes.
bool JobSession::openJob(const QString& path, QString* error, bool quiet, bool ask)
{
    // Held in a member because warn reads it too; each way out of this function has to set it
    // back, or later warnings would stay silent.
    quiet_ = quiet;
    const job::ReadResult read = job::readJobFile(plain(QFileInfo(path).absoluteFilePath()));
    if (!read.job) {
        const QString message = tr("无法打开“%1”：%2").arg(QDir::toNativeSeparators(path), readErrorText(*read.error));
        if (error) *error = message;
        warn(activeJobWindow(), tr("打开齿轮文件"), message);
        quiet_ = false;
        return false;
    }
    // Asked only after the file has proved readable, so a bad file does not make the user decide
    // about changes that stay in place anyway.
    if (ask && !mayDiscard(activeJobWindow())) {
        quiet_ = false;
        return false;
    }
    restore(*read.job);
    path_ = QFileInfo(path).absoluteFilePath();
    // Taken from the windows after the replay and not from the file. A file laid out differently,
    // or one whose results now differ, would otherwise count as modified at once.
    savedText_ = job::writeJob(currentJob());
    modified_ = false;
    remember(path_);
    showTitles();
    // The job is open by now; the box only informs and does not undo anything.
    if (!differing_.isEmpty() && !quiet_) {
        QMessageBox box(QMessageBox::Information, tr("打开齿轮文件"),
                        tr("已打开“%1”。重新计算后，以下文本框与文件中的不同：").arg(QFileInfo(path).fileName()),
                        QMessageBox::Ok, activeJobWindow());
        box.setObjectName(QStringLiteral("differingBox"));
        box.setInformativeText(differing_.join(QLatin1Char('\n')));
        box.exec();
    }
    quiet_ = false;
    emit changed();
    return true;
}

// The windows as the job has them: the sheets it names with their texts and runs, the others
// closed; the pair window where it has a pair.
void JobSession::restore(const job::Job& job)
{
    replaying_ = true;
    differing_.clear();
    // Closed first, so no text or run of the former job is mixed into the new one; replaying_ is
    // already set, so these closes ask nothing.
    shell_.closeJobWindows();
    for (const job::Request& request : job.requests) {
        const auto* sheetRequest = std::get_if<job::SheetRequest>(&request);
        // Sheets are rebuilt in this loop; the pair follows after it.
        if (!sheetRequest) continue;
        // "Form5" means the internal sheet; any other name opens the external one.
        ui::SheetWindow* sheet = sheetRequest->sheet == "Form5"
                                     ? static_cast<ui::SheetWindow*>(shell_.openInternalSheet())
                                     : static_cast<ui::SheetWindow*>(shell_.openExternalSheet());
        for (const auto& [name, text] : sheetRequest->boxes) {
            // Plain setText here, as these are the texts the runs start from and not edits made
            // after a run. A name the sheet does not have is skipped.
            if (auto* box = sheet->findChild<QLineEdit*>(qt(name))) box->setText(qt(text));
        }
        const job::SheetWindow* window = job.sheetWindow(sheetRequest->sheet);
        for (std::size_t i = 0; i < sheetRequest->clicks.size(); ++i) {
            // Batch i belongs before click i: with two clicks the order is batch 0, click 0, batch
            // 1, click 1. Typing it all first would feed later texts to the earlier run. There may
            // be fewer batches than clicks.
            if (window && i < window->typedBeforeClicks.size()) {
                for (const auto& [name, text] : window->typedBeforeClicks[i]) {
                    if (auto* box = sheet->findChild<QLineEdit*>(qt(name))) typeAsUser(box, qt(text));
                }
            }
            if (auto* button = sheet->findChild<QAbstractButton*>(qt(sheetRequest->clicks[i]))) button->click();
        }
        // The check window is also needed for inputs alone; it is then opened, filled and hidden
        // again, so that its texts are kept.
        if (!sheetRequest->checkInputs.empty() || (window && window->checksShown)) {
            sheet->showChecks();
            for (const CheckInput& input : checkInputs) {
                if (const std::string* text = find(sheetRequest->checkInputs, input.key))
                    if (QLineEdit* box = checkInputBox(sheet->checkWindow(), input.sets)) typeAsUser(box, qt(*text));
            }
            if (!(window && window->checksShown)) sheet->checkWindow()->hide();
        }
        if (window && window->dataTable) {
            sheet->showDataTable();
            ui::DataTableWindow* table = sheet->dataTableWindow();
            // The buttons come before the texts, so the stored texts stand whatever a button's
            // change does to the boxes.
            for (const auto& [name, on] : window->dataTable->checked) {
                if (auto* button = table->findChild<QAbstractButton*>(qt(name))) button->setChecked(on);
            }
            for (const auto& [name, text] : window->dataTable->texts) {
                if (auto* box = table->findChild<QLineEdit*>(qt(name))) typeAsUser(box, qt(text));
            }
            if (!window->dataTable->shown) table->hide();
        }
        if (window) {
            // Has to follow the clicks: typed sooner, these texts would be read by the runs.
            for (const auto& [name, text] : window->typedAfterRuns) {
                if (auto* box = sheet->findChild<QLineEdit*>(qt(name))) typeAsUser(box, qt(text));
            }
        }
        // What the file holds for a box: typed after the runs, or else as the runs left it.
        QStringList differs;
        const ui::SheetState state = sheet->state();
        for (const ui::BoxView& view : state.boxes) {
            const std::string name(view.spec->name);
            // A text typed after the runs takes precedence over the one the runs began with. A box
            // found in neither is not compared.
            const std::string* held = window ? find(window->typedAfterRuns, name) : nullptr;
            if (!held) held = find(sheetRequest->boxes, name);
            // Texts are compared and not numbers, so "20" and "20.0" count as different.
            if (held && plain(view.box->text()) != *held) {
                const QString row = ui::rowName(view, state.shownMode);
                differs << tr("%1 %2：文件中为“%3”，现为“%4”")
                               .arg(row.isEmpty() ? qt(name) : row, qt(name), qt(*held), view.box->text());
            }
        }
        // {1}: the sheet's title, {2}: its boxes that differ.
        if (!differs.isEmpty()) differing_ << tr("%1：%2").arg(ui::plainTitle(sheet), differs.join(tr("；")));
    }
    if (const job::PairRequest* pairRequest = job.pair()) {
        // A job may have a pair without a window record; the defaults then stand, and no mate is
        // taken.
        const job::PairWindow window = job.pairWindow.value_or(job::PairWindow{});
        ui::PairWindow* pair = shell_.openPair(window.openedFrom == "Form5");
        const auto click = [&](const char* name) {
            if (auto* button = pair->findChild<QAbstractButton*>(QString::fromUtf8(name))) button->click();
        };
        // Comes before the boxes are filled, so the file's texts replace whatever this click puts
        // there.
        if (window.mateTaken) click("takeMate");
        click(pairRequest->kind == "internal" ? "internalPair" : "externalPair");
        for (const PairBox& known : pairKnown) {
            // The choice is made before the texts are set, and the loops below fill disabled boxes
            // as well.
            if (window.known == known.key) click(known.objectName);
        }
        // Every box as the file holds it, the boxes it does not name empty.
        for (const PairBox& shared : pairShared) {
            const std::string* text = find(pairRequest->values, shared.key);
            // Looks among the values first, then among the texts that the choice had left out.
            if (!text) text = find(window.held, shared.key);
            if (auto* box = pair->findChild<QLineEdit*>(QString::fromUtf8(shared.objectName)))
                box->setText(text ? qt(*text) : QString());
        }
        for (int g = 0; g < 2; ++g) {
            for (const PairBox& gear : pairGear) {
                const std::string* text = find(pairRequest->gears[static_cast<std::size_t>(g)], gear.key);
                // Among the gears' boxes only x can be held back, and it is stored under x1 or x2,
                // not under the plain key used in the gear's own list.
                if (!text && std::string_view(gear.key) == "x") text = find(window.held, g == 0 ? "x1" : "x2");
                if (auto* box =
                        pair->findChild<QLineEdit*>(QString::fromUtf8(gear.objectName) + QString::number(g + 1)))
                    box->setText(text ? qt(*text) : QString());
            }
        }
    }
    // The data tables state the mate and the centre distance from the pair, restored after them.
    for (ui::SheetWindow* sheet : {static_cast<ui::SheetWindow*>(shell_.externalSheet()),
                                   static_cast<ui::SheetWindow*>(shell_.internalSheet())}) {
        if (sheet) sheet->refreshDataTable();
    }
    // Checks are allowed again from here; openJob then records the new saved state itself.
    replaying_ = false;
}

void JobSession::remember(const QString& path)
{
    // A QSettings made without arguments finds its store by the organization and application
    // names, so these have to be set before.
    QSettings settings;
    QStringList files = settings.value(recentKey).toStringList();
    // Removing the path before putting it in front moves a known file up without listing it twice:
    // a, b, c becomes c, a, b when c is opened.
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > recentCount) files.removeLast();
    settings.setValue(recentKey, files);
}

QStringList JobSession::recentFiles() const
{
    QSettings settings;
    // The stored list is cut again here, as it may hold more entries than are shown.
    QStringList files = settings.value(recentKey).toStringList();
    while (files.size() > recentCount) files.removeLast();
    return files;
}

}  // namespace gear::shell
