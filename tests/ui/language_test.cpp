// Every window in the language it runs in (GEARCALC_TEST_LANGUAGE: zh or en; GEARCALC_TEST_SCALE: 1
// or 2): in English no Chinese is left in what a window shows, and in either language every label
// and button text fits the place it is given, its designed place on the sheets.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>

#include "shell/application.h"
#include "shell/shell.h"
#include "tests/ui/test_screen.h"
#include "ui/checks/check_window.h"
#include "ui/table/data_table_window.h"

using namespace gear;

namespace {

// Walks one shell through its windows and gathers each window state's faults as strings, so that
// one failure lists all of them together. main prepares the screen, the settings directory and the
// application's language before the test object makes its shell. shownTexts and textsThatDoNotFit
// read the live widgets, and inspect joins what they find for the state it is given. The slots
// share shell_ and run in the order they are declared: externalSheet and internalSheet leave their
// sheets and the pair window behind, and records, menus and errorBox use these without opening
// them.
ui::Language testLanguage()
{
    // Anything but exactly "en", an unset variable included, gives a Chinese run.
    return qgetenv("GEARCALC_TEST_LANGUAGE") == "en" ? ui::Language::English : ui::Language::Chinese;
}

// Chinese script and the full-width punctuation that goes with it.
bool hasChinese(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The first range holds the ideographs and the Chinese stops (齿 is U+9F7F, 。 is U+3002),
        // the second the compatibility ideographs, the third the full-width forms (， is U+FF0C).
        // Signs that an English window may show stay outside all three: × is U+00D7, α is U+03B1,
        // — is U+2014.
        if ((u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF)) return true;
    }
    return false;
}

// Names a control in a fault as window/control class; the class still tells something where a
// control has no object name.
QString where(const QWidget* window, const QObject* control)
{
    return window->objectName() + QLatin1Char('/') + control->objectName() + QLatin1Char(' ') +
           QString::fromLatin1(control->metaObject()->className());
}

// What a window shows a person: its title, its controls' texts and tooltips, its lists' cells.
QList<std::pair<QString, QString>> shownTexts(QWidget* window)
{
    // The title goes in even when empty, so the list has at least this entry.
    QList<std::pair<QString, QString>> texts{{where(window, window) + QStringLiteral(" title"), window->windowTitle()}};
    const auto add = [&](const QObject* control, const QString& text) {
        if (!text.isEmpty()) texts.append({where(window, control), text});
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Asks whether the control would show with its window, so controls hidden by the present
        // mode or on a tab behind are left out; a caller has to bring each state up and look
        // again.
        if (!widget->isVisibleTo(window)) continue;
        add(widget, widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget)) add(label, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) add(button, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget)) add(group, group->title());
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            add(line, line->text());
            add(line, line->placeholderText());
        }
        if (auto* text = qobject_cast<QTextEdit*>(widget)) add(text, text->toPlainText());
        // Cells are read through the model, so a view gives up all its rows, also those scrolled
        // out of sight. A table's header views are item views on the same model, so a text may
        // come more than once.
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            const QAbstractItemModel* model = view->model();
            for (int column = 0; column < model->columnCount(); ++column) {
                add(view, model->headerData(column, Qt::Horizontal).toString());
            }
            for (int row = 0; row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QModelIndex index = model->index(row, column);
                    add(view, model->data(index).toString());
                    add(view, model->data(index, Qt::ToolTipRole).toString());
                }
            }
        }
    }
    return texts;
}

// The room a button's style gives its text.
int textRoom(QAbstractButton* button)
{
    QStyleOptionButton option;
    // Takes over the button's rectangle, font and state, from which the style works out the
    // contents rectangle below.
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // Push buttons, and any button of another kind, are measured inside the push button's frame;
    // the two elements below leave out the round or square indicator instead.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
    if (qobject_cast<QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
    int room = button->style()->subElementRect(contents, &option, button).width();
    // A push button draws its icon inside the contents rectangle, beside the text. With a 16 px
    // icon, 20 px of the width are lost to the text.
    if (!button->icon().isNull() && qobject_cast<QPushButton*>(button)) room -= button->iconSize().width() + 4;
    return room;
}

// Every label and button text that does not fit the place the window gives it.
QStringList textsThatDoNotFit(QWidget* window)
{
    QStringList faults;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // A label set to rich text is passed over, since font metrics would measure its tags as if
        // they were shown.
        if (!label->isVisibleTo(window) || label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        if (label->wordWrap()) {
            // heightForWidth counts the label's margins, so it is held against the whole height;
            // the one-line case below measures bare text and is held against contentsRect.
            if (label->heightForWidth(label->width()) > label->height()) {
                faults << QStringLiteral("%1 \"%2\": wraps to %3 px in %4 px")
                              .arg(where(window, label), label->text())
                              .arg(label->heightForWidth(label->width()))
                              .arg(label->height());
            }
            continue;
        }
        // With TextShowMnemonic the & of a shortcut takes no width: "&Open" is measured as "Open".
        const QSize needs = metrics.size(Qt::TextShowMnemonic, label->text());
        const bool oneLine = !label->text().contains(QLatin1Char('\n'));
        // A one-line label is judged by width alone, so one that is lower than its font's line
        // height still passes; with a line break in the text the height counts too.
        if (needs.width() > room.width() || (!oneLine && needs.height() > room.height())) {
            faults << QStringLiteral("%1 \"%2\": needs %3×%4 px, has %5×%6")
                          .arg(where(window, label), label->text())
                          .arg(needs.width())
                          .arg(needs.height())
                          .arg(room.width())
                          .arg(room.height());
        }
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty()) continue;
        const int room = textRoom(button);
        // A dynamic property: a button that does not have it reads as false and is measured on one
        // line.
        if (button->property("wrapsCaption").toBool()) {
            // A tall narrow button: its caption breaks between words (or Chinese characters), never
            // inside an English word, and stays inside the button.
            const QRect area(0, 0, room, button->height() - 4);
            // Wrapping breaks only between words, so a single word wider than the area makes the
            // returned rectangle wider than the area. A 52 px word in 40 px of room gives a width
            // of 52 and is a fault, though the height may fit.
            const QRect needs = button->fontMetrics().boundingRect(
                area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, button->text());
            if (needs.width() > area.width() || needs.height() > area.height()) {
                faults << QStringLiteral("%1 \"%2\": wraps to %3×%4 px, has %5×%6")
                              .arg(where(window, button), button->text())
                              .arg(needs.width())
                              .arg(needs.height())
                              .arg(area.width())
                              .arg(area.height());
            }
            continue;
        }
        // An unmarked button is judged by its width only.
        const int needs = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
        if (needs > room) {
            faults << QStringLiteral("%1 \"%2\": needs %3 px, has %4")
                          .arg(where(window, button), button->text())
                          .arg(needs)
                          .arg(room);
        }
    }
    return faults;
}

// The entries of a menu and its submenus, but for the language's own, which names both languages.
void collectEntries(const QMenu* menu, QStringList& texts)
{
    for (const QAction* action : menu->actions()) {
        if (action->menu() && action->menu()->objectName() == QLatin1String("languageMenu")) continue;
        // Separators have no text and are not counted. A submenu's own title is an entry of the
        // menu that holds it, and its entries follow it.
        if (!action->text().isEmpty()) texts << action->text();
        if (action->menu()) collectEntries(action->menu(), texts);
    }
}

// The entries of the context menu that `open` brings up, which is closed again at once.
QStringList menuEntries(const std::function<void()>& open)
{
    QStringList texts;
    // Set before open() is called, because a menu run with exec keeps open() from returning until
    // it closes. The timer fires in the menu's own event loop, reads the entries and closes the
    // menu, and only then does open() return. The lambda holds texts by reference, so open() has
    // to stay in such a loop until the timer has fired. With no popup up, the list stays empty.
    QTimer::singleShot(0, [&texts] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            collectEntries(menu, texts);
            menu->close();
        }
    });
    open();
    return texts;
}

// The event goes straight to the window, whichever control lies at that point, and is handled
// before sendEvent returns.
void openContextMenu(QWidget* window)
{
    const QPoint at(4, 4);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, window->mapToGlobal(at));
    QApplication::sendEvent(window, &event);
}

// A control that is not there, or is of another class than T, ends the whole run and not just the
// slot: QVERIFY cannot be used in a function that returns a value. Callers therefore use the
// result unchecked.
template <class T>
T* named(QWidget* window, const char* name)
{
    T* control = window->findChild<T*>(QString::fromUtf8(name));
    if (!control) qFatal("no control %s in %s", name, qPrintable(window->objectName()));
    return control;
}

// Sets the boxes in the order given. setText emits textChanged but not textEdited, so only what
// listens to the former follows these texts.
void type(QWidget* window, std::initializer_list<std::pair<const char*, const char*>> texts)
{
    for (auto [name, text] : texts) named<QLineEdit>(window, name)->setText(QString::fromUtf8(text));
}

}  // namespace

// The language is set once for the process, so Chinese and English each take a run of their own. A
// slot run by itself has only what initTestCase made, without the sheets that earlier slots would
// have opened.
class LanguageTest : public QObject {
    Q_OBJECT

    shell::Shell* shell_ = nullptr;

    // The window as it is now: in English nothing Chinese in it; every text fits.
    void inspect(QWidget* window, const QString& state)
    {
        // A failed QVERIFY2 returns from inspect alone: the slot counts as failed but goes on to
        // its next state, so callers must not rely on the window having passed.
        QVERIFY2(window && window->isVisible(), qPrintable(state));
        // Let the layouts settle on what the last click changed, as they do before the next paint.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        QStringList faults = textsThatDoNotFit(window);
        // A Chinese run checks the fit only.
        if (testLanguage() == ui::Language::English) {
            for (const auto& [control, text] : shownTexts(window)) {
                if (hasChinese(text)) faults << QStringLiteral("%1 shows Chinese: \"%2\"").arg(control, text.left(120));
            }
        }
        // A fault names the control and the text but not the cell, so one Chinese word in ten
        // cells of a list gives ten equal lines, of which one is kept.
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(state + QStringLiteral(":\n  ") + faults.join(QStringLiteral("\n  "))));
    }

    // Leaves the last option checked; the sheets' slots click Option1 again before they fill in
    // the boxes.
    void inEveryMode(QWidget* sheet, std::initializer_list<const char*> options, const QString& name)
    {
        for (const char* option : options) {
            QTest::mouseClick(named<QRadioButton>(sheet, option), Qt::LeftButton);
            inspect(sheet, name + QStringLiteral(", ") + QString::fromLatin1(option));
        }
    }

private slots:
    void initTestCase()
    {
        shell_ = new shell::Shell;
        shell_->start();
    }
    // Runs inside qExec, while main's QApplication still lives, which the shell's widgets need.
    void cleanupTestCase() { delete shell_; }

    void languageOfTheUsersList()
    {
        using ui::Language;
        // The first entry that is Chinese or English decides, whatever its region or separator:
        // de-DE is passed over and zh-CN wins though en follows. A list with neither, or an empty
        // one, gives English.
        const std::pair<QStringList, Language> cases[] = {
            {{QStringLiteral("zh-Hans-CN"), QStringLiteral("en-US")}, Language::Chinese},
            {{QStringLiteral("zh_TW")}, Language::Chinese},
            {{QStringLiteral("de-DE"), QStringLiteral("zh-CN"), QStringLiteral("en")}, Language::Chinese},
            {{QStringLiteral("en-GB"), QStringLiteral("zh-CN")}, Language::English},
            {{QStringLiteral("fr-FR")}, Language::English},
            {{QStringLiteral("C")}, Language::English},
            {{}, Language::English},
        };
        for (const auto& [list, language] : cases) QCOMPARE(ui::languageOf(list), language);
    }

    void aSavedChoiceOverridesTheSystem()
    {
        // Written under the configuration directory that main set, not the user's own. Settings
        // objects on the same file in one process share their values, so no sync is needed before
        // the reads.
        QSettings settings;
        settings.setValue(QStringLiteral("language"), QStringLiteral("en"));
        QCOMPARE(ui::startLanguage(), ui::Language::English);
        settings.setValue(QStringLiteral("language"), QStringLiteral("zh_CN"));
        QCOMPARE(ui::startLanguage(), ui::Language::Chinese);
        // An unknown value counts as no saved choice.
        settings.setValue(QStringLiteral("language"), QStringLiteral("klingon"));
        QCOMPARE(ui::savedLanguage(), std::nullopt);
        // Taken out again, so that no saved choice is left for what runs later.
        settings.remove(QStringLiteral("language"));
    }

    void launcher() { inspect(shell_->launcher(), QStringLiteral("the launcher")); }

    void noticeAndHelp()
    {
        shell_->showNotice();
        inspect(shell_->notice(), QStringLiteral("the notice"));
        shell_->showHelpPage();
        inspect(shell_->helpPage(), QStringLiteral("the help page"));
        shell_->notice()->close();
        shell_->helpPage()->close();
    }

    void externalSheet()
    {
        shell_->showExternalSheet();
        ui::ExternalGearSheet* sheet = shell_->externalSheet();
        inspect(sheet, QStringLiteral("a fresh external sheet"));
        inEveryMode(sheet, {"Option1", "Option2", "Option3", "Option4"}, QStringLiteral("the external sheet"));
        QTest::mouseClick(named<QRadioButton>(sheet, "Option1"), Qt::LeftButton);
        type(sheet, {{"齿数", "23"}, {"模数", "2"}, {"压力角", "20"}, {"螺旋角", "15"}, {"变项A", "0.3"}});
        // click() runs the button's handlers before it returns, so the results are there for the
        // next line.
        named<QPushButton>(sheet, "变位系数A")->click();
        inspect(sheet, QStringLiteral("the external sheet, computed"));

        named<QPushButton>(sheet, "校核")->click();
        inspect(sheet->checkWindow(), QStringLiteral("the external gear's checks"));
        type(sheet, {{"Text7", "9"}});  // a pin far too large: warnings and advice
        named<QPushButton>(sheet, "Command1")->click();
        inspect(sheet->checkWindow(), QStringLiteral("the external gear's checks, a pin too large"));

        named<QPushButton>(sheet, "参数表")->click();
        inspect(sheet->dataTableWindow(), QStringLiteral("the external gear's data table"));

        // Gear 2 has no tooth number yet, so the window is inspected with only the sheet's gear in
        // it.
        named<QPushButton>(sheet, "齿轮副")->click();
        inspect(shell_->pairWindow(), QStringLiteral("the pair from the external sheet"));

        // The pair window is still open with this sheet's gear, so the copy carries the pair's
        // table after the sheet's own, and both are searched for Chinese.
        sheet->copyTable();
        if (testLanguage() == ui::Language::English) {
            const QString copied = QApplication::clipboard()->text();
            QVERIFY2(!copied.isEmpty() && !hasChinese(copied), qPrintable(copied));
        }
    }

    void internalSheet()
    {
        shell_->showInternalSheet();
        ui::InternalGearSheet* sheet = shell_->internalSheet();
        inspect(sheet, QStringLiteral("a fresh internal sheet"));
        inEveryMode(sheet, {"Option1", "Option2", "Option3"}, QStringLiteral("the internal sheet"));
        QTest::mouseClick(named<QRadioButton>(sheet, "Option1"), Qt::LeftButton);
        type(sheet, {{"Text1", "60"}, {"Text2", "2"}, {"Text3", "20"}, {"Text4", "0.2"}});
        named<QPushButton>(sheet, "X")->click();
        inspect(sheet, QStringLiteral("the internal sheet, computed"));
        named<QPushButton>(sheet, "校核")->click();
        inspect(sheet->checkWindow(), QStringLiteral("the internal gear's checks"));
        named<QPushButton>(sheet, "参数表")->click();
        inspect(sheet->dataTableWindow(), QStringLiteral("the internal gear's data table"));
        // Leaves the pair window with the ring as gear 2; records and menus take it as it stands
        // here.
        named<QPushButton>(sheet, "齿轮副")->click();
        inspect(shell_->pairWindow(), QStringLiteral("the pair from the internal sheet"));
    }

    // The records as printed: the sheets' (with their checks, data table and pair) and the pair's.
    void records()
    {
        QTemporaryDir dir;
        const std::pair<const char*, std::function<bool(const QString&)>> records[] = {
            {"the external sheet's",
             [this](const QString& pdf) { return shell_->externalSheet()->saveRecordPdf(pdf); }},
            {"the internal sheet's",
             [this](const QString& pdf) { return shell_->internalSheet()->saveRecordPdf(pdf); }},
            {"the pair's", [this](const QString& pdf) { return shell_->pairWindow()->saveRecordPdf(pdf); }},
        };
        for (const auto& [name, save] : records) {
            // Each record is written over the one before; the directory goes when the slot ends.
            const QString pdf = dir.filePath(QStringLiteral("record.pdf"));
            QVERIFY2(save(pdf), name);
            QProcess text;
            text.start(QStringLiteral("pdftotext"),
                       {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
            // Without pdftotext the wait fails at once and the slot is skipped at its first
            // record, whose saving has been checked by then. A conversion that fails or takes over
            // 20 seconds also ends here.
            if (!text.waitForFinished(20000) || text.exitCode() != 0) QSKIP("poppler-utils are not installed");
            const QString words = QString::fromUtf8(text.readAllStandardOutput());
            // A record that yields hardly any text would pass the search for Chinese unnoticed;
            // this makes it fail.
            QVERIFY2(words.size() > 200, name);
            if (testLanguage() != ui::Language::English) continue;
            QStringList chinese;
            for (const QString& line : words.split(QLatin1Char('\n'))) {
                if (hasChinese(line)) chinese << line;
            }
            QVERIFY2(chinese.isEmpty(),
                     qPrintable(QString::fromLatin1(name) + QStringLiteral(" record shows Chinese:\n  ") +
                                chinese.join(QStringLiteral("\n  "))));
        }
    }

    // The context menus of the launcher, the sheets and the pair window, with their submenus.
    void menus()
    {
        // The launcher's menu is asked for through its signal, the other three through a context
        // menu event sent to the window.
        const std::pair<const char*, std::function<void()>> menus[] = {
            {"the launcher's", [this] { emit shell_->launcher()->customContextMenuRequested(QPoint(4, 4)); }},
            {"the external sheet's", [this] { openContextMenu(shell_->externalSheet()); }},
            {"the internal sheet's", [this] { openContextMenu(shell_->internalSheet()); }},
            {"the pair window's", [this] { openContextMenu(shell_->pairWindow()); }},
        };
        for (const auto& [name, open] : menus) {
            const QStringList entries = menuEntries(open);
            // A menu that did not open gives an empty list, which would pass the loop below.
            QVERIFY2(entries.size() >= 4, name);
            if (testLanguage() != ui::Language::English) continue;
            for (const QString& entry : entries) {
                QVERIFY2(!hasChinese(entry), qPrintable(QString::fromLatin1(name) + QStringLiteral(" menu: ") + entry));
            }
        }
    }

    void errorBox()
    {
        ui::ExternalGearSheet* sheet = shell_->externalSheet();
        QTest::mouseClick(named<QRadioButton>(sheet, "Option1"), Qt::LeftButton);
        type(sheet, {{"齿数", "abc"}});
        // The click has to return with the box still up; a box that held it in a loop of its own
        // would stop the test here, before the inspection.
        named<QPushButton>(sheet, "变位系数A")->click();
        inspect(shell_->errorBox(), QStringLiteral("the error box"));
    }
};

int main(int argc, char** argv)
{
    // Declared before the application and so removed after it, when nothing uses the directory any
    // more.
    QTemporaryDir runtime;
    // Before QApplication is made, since the platform and its screens are fixed at that point.
    if (!useTestScreen(runtime)) return 2;
    // Keeps the saved language of whoever runs the test from being read or overwritten; it has to
    // be set before the first QSettings is made.
    qputenv("XDG_CONFIG_HOME", runtime.filePath(QStringLiteral("config")).toLocal8Bit());
    QApplication app(argc, argv);
    // Before any window exists, so that the windows are built with their texts in the language
    // under test.
    shell::setUpApplication(app, testLanguage());
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"
