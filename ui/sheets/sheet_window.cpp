#include "ui/sheets/sheet_window.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QShortcut>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <charconv>
#include <cmath>

#include "ui/common/angle_box.h"
#include "ui/common/job_title.h"
#include "ui/common/look.h"
#include "ui/common/screen_fit.h"
#include "ui/pair/pair_record.h"
#include "ui/record/record_document.h"
#include "ui/record/record_pages.h"
#include "ui/record/sheet_table_copy.h"
#include "ui/table/table_part.h"

namespace gear::ui {
namespace {
const QKeySequence copyTableKeys(QStringLiteral("Ctrl+Shift+C"));

// Whether the checks take a typed diameter: they do where it holds a positive number.
bool holdsDiameter(const std::string& typed)
{
    const checks::Length value = checks::readNumber(typed);
    return value && std::isfinite(*value) && *value > 0;
}

// Whether a caption stands on one line in the button's room for its text.
bool standsOnOneLine(const QAbstractButton* button, const QString& caption)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = caption;
    const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    return button->fontMetrics().size(Qt::TextShowMnemonic, caption).width() <= room;
}

// A number as a text that the number reader reads back as the same double.
std::string exactText(double value)
{
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    return {text.data(), written.ptr};
}
}  // namespace

SheetWindow::SheetWindow(QWidget* parent) : QWidget(parent), content_(new QWidget), freshness_(this)
{
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("sheetScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(content_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

SheetWindow::~SheetWindow() = default;

void SheetWindow::setDesignedSize(int widthTwips, int heightTwips)
{
    content_->setFixedSize(pixels(widthTwips), pixels(heightTwips));
    setClientSize(this, widthTwips, heightTwips);
}

void SheetWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (fitted_) return;
    fitted_ = true;
    fitSheet();
    // Once the window manager has framed the window, with the frame it really has.
    QTimer::singleShot(200, this, &SheetWindow::fitSheet);
}

// On the screen; where it had to be made lower than the sheet, wider by the scroll bar it now shows,
// so that only the height scrolls where the width allows.
void SheetWindow::fitSheet()
{
    fitOnScreen(this, Fit::MoveAndShrink);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (height() < content_->height() && width() < content_->width() + bar) {
        resize(content_->width() + bar, height());
        fitOnScreen(this, Fit::MoveAndShrink);
    }
}

void SheetWindow::finishSetUp(std::vector<BoxView> views, std::vector<ModeLook> looks,
                              std::vector<std::pair<QLineEdit*, std::set<QLineEdit*>>> sources,
                              std::vector<RunButton> runs, SheetSetup setup)
{
    views_ = std::move(views);
    looks_ = std::move(looks);
    runs_ = std::move(runs);
    setup_ = std::move(setup);
    for (const BoxView& view : views_) {
        auto* box = view.box;
        freshness_.watch(box);
        connect(box, &QLineEdit::returnPressed, this, [this, box] { enterPressed(box); });
        // A box the runs read changes what the checks may say; the runs' own writes refresh after.
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!inRun_) refreshStanding();
        });
    }
    for (auto& [result, from] : sources) freshness_.mayComputeFrom(result, std::move(from));
    for (QLineEdit* angle : setup_.angleBoxes) makeAngleBox(angle);
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        connect(runs_[i].button, &QAbstractButton::clicked, this, [this, i] { runClicked(runs_[i]); });
    }

    auto* copy = new QShortcut(copyTableKeys, this);
    connect(copy, &QShortcut::activated, this, &SheetWindow::copyTable);
    auto* print = new QShortcut(QKeySequence::Print, this);
    connect(print, &QShortcut::activated, this, &SheetWindow::print);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &SheetWindow::helpPageRequested);

    // The boxes shown as the sheet opens; the calculate buttons all stay as they are made.
    for (const ModeLook& look : looks_) {
        if (!look.shownIn.contains(setup_.openingMode)) look.box->hide();
        drawReadOrNot(look, setup_.openingMode);
    }
}

void SheetWindow::setMode(int mode)
{
    for (const ModeLook& look : looks_) {
        if (look.label && !look.caption.constant()) look.label->setText(sheetText(look.caption[mode]));
        if (look.shownIn != Modes::every()) look.box->setVisible(look.shownIn.contains(mode));
        drawReadOrNot(look, mode);
    }
    for (const RunButton& run : runs_) {
        if (run.mode != noModeChosen) run.button->setVisible(run.mode == mode);
    }
}

void SheetWindow::drawReadOrNot(const ModeLook& look, int mode)
{
    if (!look.known) return;
    // Before a mode is chosen, 计算 runs the one on top, which reads every known box it shows.
    const bool read = mode == noModeChosen || !look.shownIn.contains(mode) || look.typedIn.contains(mode);
    QPalette palette = look.box->palette();
    palette.setColor(QPalette::Base, read ? colour::input : colour::notReadBox);
    palette.setColor(QPalette::Text, read ? colour::text : colour::quietText);
    look.box->setPalette(palette);
    // Only the deviations of the known size are shown where a mode does not read them: with a
    // known x, which carries no tolerance.
    look.box->setToolTip(read ? look.quantity
                              : look.quantity + QLatin1Char('\n') +
                                    tr("已知变位系数时计算不读此框：变位系数不带公差，算出的偏差均为 0。\n"
                                       "齿厚的上、下偏差请选「已知弧齿厚」，随弧齿厚填在此处。"));
}

// A run on the window's boxes; the freshness learns what it read and wrote, the record what it did.
void SheetWindow::runClicked(const RunButton& button)
{
    measured_ = button.measuredAfter(measured_);
    if (button.mode > 0) {
        freshness_.startCalculation();
        // A calculation starts the runs a job file keeps: the mode's option, where one is chosen, then it.
        clicks_.clear();
        typedBeforeClicks_.clear();
        if (QAbstractButton* option = optionOf(button.mode); option && option->isChecked()) {
            clicks_.push_back(option->objectName().toStdString());
            typedBeforeClicks_.emplace_back();
        }
        clicks_.push_back(button.button->objectName().toStdString());
        typedBeforeClicks_.emplace_back();
    } else {
        clicks_.push_back(button.button->objectName().toStdString());
        typedBeforeClicks_.push_back(typedSinceLastClick());
    }
    freshness_.beginRun();
    inRun_ = true;
    const bool failed = button.run();
    inRun_ = false;
    freshness_.endRun();
    if (button.mode > 0) {
        runMode_ = button.mode;
        runDescriptions_.clear();
        runReads_.clear();
        failedRuns_.clear();
    }
    if (!runDescriptions_.contains(button.description)) runDescriptions_ << button.description;
    // The same run again, without its failure, wrote what the failed one could not.
    failedRuns_.removeAll(button.description);
    if (failed) failedRuns_ << button.description;
    runReads_.insert(freshness_.lastReads().begin(), freshness_.lastReads().end());
    if (keepTableBoxes_) keepTableBoxes_();
    textsAtLastClick_ = boxTexts();
    refreshChecks();
    refreshDataTable();
    if (failed) emit runFailed();
}

std::map<std::string, std::string> SheetWindow::boxTexts() const
{
    std::map<std::string, std::string> texts;
    for (const BoxView& view : views_) texts[std::string(view.spec->name)] = view.box->text().toStdString();
    return texts;
}

std::map<std::string, std::string> SheetWindow::typedSinceLastClick() const
{
    std::map<std::string, std::string> typed;
    for (const auto& [name, text] : boxTexts()) {
        const auto before = textsAtLastClick_.find(name);
        if (before != textsAtLastClick_.end() && before->second != text) typed[name] = text;
    }
    return typed;
}

void SheetWindow::setUpChecks(QAbstractButton* button, ChecksOf checksOf)
{
    checksButton_ = button;
    checksCaption_ = button->text();
    checksOf_ = std::move(checksOf);
    button->setAutoFillBackground(true);
    connect(button, &QAbstractButton::clicked, this, &SheetWindow::showChecks);
}

CheckContent SheetWindow::checkContent(bool withDrawing) const
{
    if (lastJudged_ && !freshness_.changedSinceRead().empty()) {
        const QStringList standing = checksStandingLines(state());
        return withoutVerdicts(*lastJudged_, standing.value(0));
    }
    TypedTexts typed = checkWindow_ ? checkWindow_->typedTexts() : TypedTexts{};
    // While the sheet's gear is in the pair, the checks take the pair's tip (with its tip shortening)
    // where none is typed beside them, so that the record holds one tip circle for the gear.
    std::optional<PairTip> pairTip;
    if (const std::optional<SheetPairPart> pair = pairPart(); pair && pair->tipDiameter) {
        pairTip = PairTip{*pair->tipDiameter, !holdsDiameter(typed.tip)};
        if (pairTip->taken) typed.tip = exactText(*pair->tipDiameter);
    }
    return checksOf_(typed.inputs(), measured_, withDrawing, pairTip);
}

// After a run, after a typed diameter and after an edit of a box that a run read: the window's
// list and drawing, and the button's mark.
void SheetWindow::refreshChecks()
{
    if (!checksOf_) return;
    // After a run with the window closed only the button's mark is due: no drawing.
    const CheckContent content = checkContent(checkWindow_ != nullptr);
    shownStale_ = !freshness_.changedSinceRead().empty();
    if (!shownStale_) {
        lastJudged_ = content;
        lastJudged_->drawing = {};  // not shown again
    }
    if (checkWindow_) checkWindow_->setContent(content, checksStandingLines(state()));
    // A check that warns marks the caption, where the mark leaves it on one line in the button; the
    // button's colour marks it in any case.
    const QString marked = tr("%1 !").arg(checksCaption_);
    checksButton_->setText(content.warns && standsOnOneLine(checksButton_, marked) ? marked : checksCaption_);
    QPalette palette = checksButton_->palette();
    palette.setColor(QPalette::Button,
                     content.warns ? colour::warning : QApplication::palette().color(QPalette::Button));
    checksButton_->setPalette(palette);
    QStringList warnings = checksStandingLines(state());
    for (const CheckRow& row : content.rows) {
        if (row.warns) warnings << tr("%1：%2").arg(row.name, row.verdict);
    }
    checksButton_->setToolTip(warnings.isEmpty() ? tr("测量校核") : warnings.join(QLatin1Char('\n')));
}

// An edit of a sheet box: the checks go stale, or fresh again, or name another changed box.
void SheetWindow::refreshStanding()
{
    if (!checksOf_) return;
    if (shownStale_ || !freshness_.changedSinceRead().empty()) refreshChecks();
}

void SheetWindow::showChecks()
{
    if (!checkWindow_) {
        checkWindow_ = std::make_unique<CheckWindow>(this);
        connect(checkWindow_.get(), &CheckWindow::typedDiametersChanged, this, &SheetWindow::refreshChecks);
        connect(checkWindow_.get(), &CheckWindow::helpPageRequested, this, &SheetWindow::helpPageRequested);
    }
    refreshChecks();
    bringToFront(checkWindow_.get());
}

void SheetWindow::setUpDataTable(QAbstractButton* button, bool internal, std::function<void()> keepBoxes,
                                 DataTableOf tableOf)
{
    tableInternal_ = internal;
    keepTableBoxes_ = std::move(keepBoxes);
    dataTableOf_ = std::move(tableOf);
    keepTableBoxes_();
    button->setToolTip(tr("参数表：图样上的齿轮参数表，含精度等级、检验项目和公差，可导出 DXF、SVG"));
    connect(button, &QAbstractButton::clicked, this, &SheetWindow::showDataTable);
}

void SheetWindow::showDataTable()
{
    if (!tableWindow_) {
        tableWindow_ =
            std::make_unique<DataTableWindow>(this, tableInternal_, [this](const accuracy::DataTableInput& input) {
                // The mate and the centre distance from the pair, where it holds this sheet's gear as it stands.
                accuracy::DataTableInput in = input;
                QString mateLine;
                const std::optional<SheetPairPart> pair = pairPart();
                if (!pair) {
                    mateLine = tr("齿轮副窗口开着、其中有本页的齿轮时，表中列出配对齿轮齿数和中心距");
                } else if (!pair->standing.isEmpty()) {
                    mateLine = tr("齿轮副中的齿轮与本页现在的齿轮不符：不列配对齿轮齿数和中心距");
                } else if (!pair->mate) {
                    mateLine = tr("齿轮副未算出中心距：不列配对齿轮齿数和中心距");
                } else {
                    in.mate = pair->mate;
                    mateLine = tr("配对齿轮齿数和中心距取自%1").arg(pair->record.title);
                }
                SheetTable table = dataTableOf_(in);
                if (runDescriptions_.isEmpty()) table.standing << tr("本页尚未计算：表中为各框现在的内容");
                if (const QString changed = changedSinceRunLine(state(), tr("参数表")); !changed.isEmpty())
                    table.standing << changed;
                table.mateLine = mateLine;
                table.filePath = recordFilePath();
                return table;
            });
        connect(tableWindow_.get(), &DataTableWindow::helpPageRequested, this, &SheetWindow::helpPageRequested);
    }
    tableWindow_->refresh();
    bringToFront(tableWindow_.get());
}

void SheetWindow::refreshDataTable()
{
    if (tableWindow_) tableWindow_->refresh();
}

std::optional<DataTablePart> SheetWindow::dataTablePart() const
{
    if (!tableWindow_ || !tableWindow_->isVisible()) return std::nullopt;
    return tableWindow_->part();
}

void SheetWindow::enterPressed(QLineEdit* box)
{
    for (QLineEdit* angle : setup_.angleBoxes) {
        if (angle == box) normaliseAngle(box);
    }
    for (const auto& [reCheckBox, button] : setup_.enterButtons) {
        if (reCheckBox == box) {
            button->click();
            return;
        }
    }
    // The stacked calculate buttons: the one a mouse click on their spot would hit in this mode.
    if (auto* button = qobject_cast<QAbstractButton*>(setup_.calculateFrame->childAt(setup_.calculateSpot))) {
        button->click();
    }
}

int SheetWindow::shownMode() const
{
    const QWidget* top = setup_.calculateFrame->childAt(setup_.calculateSpot);
    for (const RunButton& run : runs_) {
        if (run.button == top) return run.mode;
    }
    return 0;
}

SheetState SheetWindow::state() const
{
    SheetState sheet;
    sheet.title = plainTitle(this);
    sheet.gearName = setup_.gearName;
    sheet.boxes = views_;
    sheet.shownMode = shownMode();
    sheet.runMode = runMode_;
    sheet.runs = runDescriptions_;
    sheet.read = runReads_;
    sheet.changedSinceRun = freshness_.changedSinceRead();
    sheet.failedRuns = failedRuns_;
    return sheet;
}

std::optional<SheetPairPart> SheetWindow::pairPart() const
{
    if (!pairSource_) return std::nullopt;
    const std::optional<PairInSheet> pair = pairSource_();
    if (!pair) return std::nullopt;
    return sheetPairPart(*pair, state());
}

QString SheetWindow::tableText() const
{
    const std::vector<CheckRow> checks = checksOf_ ? checkContent(false).rows : std::vector<CheckRow>{};
    QString text = ui::tableText(plainTitle(this), tableRows(state(), checks));
    if (const std::optional<SheetPairPart> pair = pairPart()) text = tableTextWithPair(text, *pair);
    if (const std::optional<DataTablePart> table = dataTablePart()) text = tableTextWithDataTable(text, *table);
    return text;
}

QString SheetWindow::tableHtml() const
{
    const std::vector<CheckRow> checks = checksOf_ ? checkContent(false).rows : std::vector<CheckRow>{};
    QString html = ui::tableHtml(plainTitle(this), tableRows(state(), checks));
    if (const std::optional<SheetPairPart> pair = pairPart()) html = tableHtmlWithPair(html, *pair);
    if (const std::optional<DataTablePart> table = dataTablePart()) html = tableHtmlWithDataTable(html, *table);
    return html;
}

void SheetWindow::copyTable() const
{
    auto* mime = new QMimeData;
    mime->setText(tableText());
    mime->setHtml(tableHtml());
    QApplication::clipboard()->setMimeData(mime);
}

void SheetWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // A text box keeps its own edit menu; it takes the event before the window sees it.
    QMenu menu(this);
    if (menuExtension_) menuExtension_(menu);
    QAction* copy = menu.addAction(tr("复制表格"), this, &SheetWindow::copyTable);
    copy->setShortcut(copyTableKeys);
    QAction* print = menu.addAction(tr("打印测量记录…"), this, &SheetWindow::print);
    print->setShortcut(QKeySequence::Print);
    menu.addAction(tr("保存测量记录为 PDF…"), this, &SheetWindow::savePdf);
    menu.addSeparator();
    QAction* help = menu.addAction(tr("使用说明"), this, &SheetWindow::helpPageRequested);
    help->setShortcut(QKeySequence::HelpContents);
    menu.exec(event->globalPos());
}

QString SheetWindow::recordFilePath() const { return ui::recordFilePath(state()); }

void SheetWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, state());
    // Without a printer the dialog can only print to a file: it proposes the record's own name.
    if (QPrinterInfo::availablePrinters().isEmpty()) printer.setOutputFileName(recordFilePath());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("打印测量记录"));
    if (dialog.exec() == QDialog::Accepted) printRecord(printer);
}

void SheetWindow::savePdf()
{
    const QString path =
        QFileDialog::getSaveFileName(this, tr("保存测量记录为 PDF"), recordFilePath(), QStringLiteral("PDF (*.pdf)"));
    if (!path.isEmpty()) saveRecordPdf(path);
}

bool SheetWindow::saveRecordPdf(const QString& path) const
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, state());
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printRecord(printer);
    return QFileInfo::exists(path);
}

std::vector<std::unique_ptr<QTextDocument>> SheetWindow::recordDocuments(QPrinter& printer) const
{
    const std::optional<CheckContent> content = checksOf_ ? std::optional(checkContent()) : std::nullopt;
    std::vector<std::unique_ptr<QTextDocument>> documents;
    documents.push_back(recordDocument(state(), content ? &*content : nullptr, printer));
    // The pair's part and the data table's after the sheet's pages, numbered on from them.
    if (const std::optional<SheetPairPart> pair = pairPart())
        documents.push_back(pairPartDocument(pair->record, pair->standing, printer));
    if (const std::optional<DataTablePart> table = dataTablePart())
        documents.push_back(dataTablePartDocument(*table, printer));
    return documents;
}

void SheetWindow::printRecord(QPrinter& printer) const
{
    const auto documents = recordDocuments(printer);
    std::vector<QTextDocument*> pages;
    for (const auto& document : documents) pages.push_back(document.get());
    printRecordPages(printer, pages);
}

}  // namespace gear::ui
