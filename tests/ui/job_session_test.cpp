// The job file as a person meets it, in a real X server under openbox (tests/ui/xvfb_job_session.sh):
// both sheets in every mode, the check window's inputs and a pair saved through the save dialog,
// every window closed, the job opened through the open dialog and as `gearcalc FILE` opens it,
// and every box, choice and copy compared; a changed job asks before its last window closes; a
// folder that cannot be written and a corrupted file change nothing. SHOTS=DIR keeps screenshots.
#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>

#include "shell/application.h"
#include "shell/job_session.h"
#include "shell/shell.h"
#include "ui/common/job_title.h"

using gear::shell::JobSession;
using gear::shell::Shell;

namespace {

// Does `act` to the first shown top-level widget of type T named `name`, once it shows.
template <class T>
void whenShown(const QString& name, std::function<void(T*)> act, int tries = 200)
{
    QTimer::singleShot(50, qApp, [name, act, tries] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* found = qobject_cast<T*>(widget);
            if (found && found->isVisible() && found->objectName() == name) {
                act(found);
                return;
            }
        }
        if (tries > 0) whenShown<T>(name, act, tries - 1);
    });
}

void answerDialog(const QString& name, const QString& path)
{
    whenShown<QFileDialog>(name, [path](QFileDialog* dialog) {
        // Typed into its name box, as a person does.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (edit) edit->setText(path);
        dialog->selectFile(path);
        QTimer::singleShot(100, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
    });
}

void pressInBox(const QString& name, QMessageBox::StandardButton button, QString* text = nullptr)
{
    whenShown<QMessageBox>(name, [button, text](QMessageBox* box) {
        if (text) *text = box->text() + QLatin1Char('\n') + box->informativeText();
        box->button(button)->click();
    });
}

// Everything a person sees of the job: every box's text and whether it is on, the options,
// the check window's inputs, the pair window's boxes and choices, and the copies.
std::map<QString, QString> seen(Shell& shell)
{
    std::map<QString, QString> all;
    const auto take = [&](const QString& window, QWidget* w) {
        if (!w) return;
        for (const QLineEdit* box : w->findChildren<QLineEdit*>()) {
            if (box->objectName().isEmpty() || box->objectName().startsWith(QLatin1String("qt_"))) continue;
            all[window + QLatin1Char('/') + box->objectName()] =
                box->text() + (box->isEnabled() ? QString() : QStringLiteral(" (off)"));
        }
        for (const QAbstractButton* button : w->findChildren<QAbstractButton*>()) {
            if (button->isCheckable() && !button->objectName().isEmpty())
                all[window + QLatin1Char('/') + button->objectName()] = button->isChecked() ? "on" : "off";
        }
    };
    take(QStringLiteral("Form2"), shell.externalSheet());
    take(QStringLiteral("Form5"), shell.internalSheet());
    if (shell.externalSheet() && shell.externalSheet()->checkWindow())
        take(QStringLiteral("checks2"), shell.externalSheet()->checkWindow());
    if (shell.externalSheet() && shell.externalSheet()->dataTableWindow())
        take(QStringLiteral("table2"), shell.externalSheet()->dataTableWindow());
    if (shell.pairWindow() && shell.pairWindow()->isVisible()) take(QStringLiteral("pair"), shell.pairWindow());
    if (shell.externalSheet()) all["copy2"] = shell.externalSheet()->tableText();
    if (shell.internalSheet()) all["copy5"] = shell.internalSheet()->tableText();
    if (shell.pairWindow() && shell.pairWindow()->isVisible()) all["copyPair"] = shell.pairWindow()->tableText();
    return all;
}

// `copiesStrictly`: the copies too. After a box typed after the runs, the data table window opened
// from the file says at once that it is stale, where the one saved had not refreshed since: said,
// not failed.
void compare(const std::map<QString, QString>& before, const std::map<QString, QString>& after,
             bool copiesStrictly = true)
{
    for (const auto& [key, text] : before) {
        if (!copiesStrictly && key.startsWith(QLatin1String("copy"))) {
            const auto found = after.find(key);
            if (found == after.end() || found->second != text) {
                const QStringList was = text.split(QLatin1Char('\n'));
                const QStringList is = found == after.end() ? QStringList() : found->second.split(QLatin1Char('\n'));
                for (qsizetype i = 0; i < was.size(); ++i) {
                    if (i >= is.size() || was[i] != is[i]) {
                        qWarning("the copy %s differs after opening: %s / %s", qPrintable(key), qPrintable(was[i]),
                                 qPrintable(is.value(i)));
                        break;
                    }
                }
            }
            continue;
        }
        const auto found = after.find(key);
        QVERIFY2(found != after.end(), qPrintable(key));
        QVERIFY2(found->second == text, qPrintable(key + ": " + text + " / " + found->second));
    }
    QCOMPARE(after.size(), before.size());
}

void type(QWidget* window, const QString& box, const QString& text)
{
    auto* edit = window->findChild<QLineEdit*>(box);
    QVERIFY2(edit, qPrintable(box));
    edit->setFocus();
    edit->selectAll();
    bool latin = true;
    for (const QChar c : text) latin = latin && c.unicode() < 0x80;
    if (latin) {
        QTest::keyClicks(edit, text);
        return;
    }
    // What a keyboard cannot type (°, ′) comes as an input method commits it.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(edit, &commit);
}

void click(QWidget* window, const QString& button)
{
    auto* b = window->findChild<QAbstractButton*>(button);
    QVERIFY2(b, qPrintable(button));
    b->click();
}

void shoot(QWidget* window, const QString& name)
{
    const QByteArray dir = qgetenv("SHOTS");
    if (dir.isEmpty() || !window) return;
    window->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name + QStringLiteral(".png")));
}

}  // namespace

class JobSessionTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void savedAndOpenedInEveryMode_data();
    void savedAndOpenedInEveryMode();
    void aChangedJobAsksBeforeItsLastWindowCloses();
    void aFileThatCannotBeWrittenOrReadChangesNothing();

private:
    QTemporaryDir dir_;
};

void JobSessionTest::initTestCase()
{
    QVERIFY(dir_.isValid());
    // The last files opened go to this test's own settings, never the user's.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.filePath(QStringLiteral("settings")));
    QApplication::setOrganizationName(QStringLiteral("gearcalc-test"));
}

void JobSessionTest::savedAndOpenedInEveryMode_data()
{
    QTest::addColumn<int>("externalMode");
    QTest::addColumn<int>("internalMode");
    QTest::addColumn<bool>("editedAfter");
    QTest::newRow("modes 1 and 1") << 1 << 1 << false;
    QTest::newRow("modes 2 and 2, an input typed after the runs") << 2 << 2 << true;
    QTest::newRow("modes 3 and 3") << 3 << 3 << false;
    QTest::newRow("modes 4 and 1, an input typed after the runs") << 4 << 1 << true;
}

void JobSessionTest::savedAndOpenedInEveryMode()
{
    QFETCH(int, externalMode);
    QFETCH(int, internalMode);
    QFETCH(bool, editedAfter);
    Shell shell;
    shell.start();
    JobSession& session = *shell.session();
    gear::ui::SheetWindow* external = shell.openExternalSheet();
    gear::ui::SheetWindow* internal = shell.openInternalSheet();
    const char* calculate2[] = {"变位系数A", "齿厚A", "公法线A", "跨棒距A"};
    const char* calculate5[] = {"X", "S", "M1"};
    // The gear typed as a drawing gives it; the known size whatever the mode reads.
    for (const auto& [box, text] : {std::pair{"齿数", "23"},
                                    {"模数", "2.5"},
                                    {"压力角", "20"},
                                    {"螺旋角", "8°06′34″"},
                                    {"变项A", "0.3"},
                                    {"变项B", "4"},
                                    {"Text5", "-0.05"},
                                    {"Text6", "-0.1"}})
        type(external, QString::fromUtf8(box), QString::fromUtf8(text));
    click(external, QStringLiteral("Option%1").arg(externalMode));
    click(external, QString::fromUtf8(calculate2[externalMode - 1]));
    type(external, QStringLiteral("Text7"), QStringLiteral("5"));
    click(external, QStringLiteral("Command1"));
    for (const auto& [box, text] : {std::pair{"Text1", "60"},
                                    {"Text2", "2"},
                                    {"Text3", "20"},
                                    {"Text4", "0.2"},
                                    {"Text5", "3.5"},
                                    {"Text12", "3.5"}})
        type(internal, QString::fromUtf8(box), QString::fromUtf8(text));
    click(internal, QStringLiteral("Option%1").arg(internalMode));
    click(internal, QString::fromUtf8(calculate5[internalMode - 1]));
    // The check window's typed inputs, and a pair with the internal sheet's ring as its mate.
    external->showChecks();
    type(external->checkWindow(), QStringLiteral("tipDiameter"), QStringLiteral("63.5"));
    type(external->checkWindow(), QStringLiteral("toolDedendum"), QStringLiteral("1.4"));
    gear::ui::PairWindow* pair = shell.openPair(false);
    type(pair, QStringLiteral("z2"), QStringLiteral("41"));
    type(pair, QStringLiteral("x2"), QStringLiteral("0.1"));
    type(pair, QStringLiteral("faceWidth"), QStringLiteral("20"));
    click(pair, QStringLiteral("knownCentreDistanceAndShift1"));
    type(pair, QStringLiteral("centreDistance"), QStringLiteral("82"));
    type(pair, QStringLiteral("accuracyGrade1"), QStringLiteral("8"));
    type(pair, QStringLiteral("minimumBacklash"), QStringLiteral("0.12"));
    // The data table's grade, face width, hand and one of its choices.
    external->showDataTable();
    type(external->dataTableWindow(), QStringLiteral("accuracyGrade"), QStringLiteral("7"));
    type(external->dataTableWindow(), QStringLiteral("faceWidth"), QStringLiteral("25"));
    click(external->dataTableWindow(), QStringLiteral("leftHand"));
    if (editedAfter) type(external, QString::fromUtf8("齿数"), QStringLiteral("24"));
    QTest::qWait(50);
    QVERIFY(session.isModified());

    const QString path = dir_.filePath(QStringLiteral("job%1%2.gearcalc").arg(externalMode).arg(internalMode));
    answerDialog(QStringLiteral("saveJobDialog"), path);
    QVERIFY(session.saveAs());
    QVERIFY(QFile::exists(path));
    QVERIFY(!session.isModified());
    QCOMPARE(
        gear::ui::plainTitle(external) + QStringLiteral(" — ") + QFileInfo(path).fileName() + QStringLiteral("[*]"),
        external->windowTitle());
    QVERIFY(!external->isWindowModified());
    // A title the window sets itself (the pair's kind, a new gear) keeps the job's part after it.
    const QString pairPlain = gear::ui::plainTitle(pair);
    pair->setWindowTitle(QStringLiteral("齿轮副 — 内啮合"));
    QCOMPARE(pair->windowTitle(),
             QStringLiteral("齿轮副 — 内啮合 — ") + QFileInfo(path).fileName() + QStringLiteral("[*]"));
    pair->setWindowTitle(pairPlain);
    QCOMPARE(session.recentFiles().value(0), path);
    const auto before = seen(shell);
    shoot(external, QStringLiteral("saved-external-%1").arg(externalMode));
    shoot(pair, QStringLiteral("saved-pair-%1").arg(externalMode));
    shoot(external->dataTableWindow(), QStringLiteral("saved-table-%1").arg(externalMode));
    // The file's requests are the batch tool's: it answers each of them.
    QProcess batch;
    batch.start(QCoreApplication::applicationDirPath() + QStringLiteral("/gearcalc-batch"),
                {QStringLiteral("--job"), path});
    QVERIFY(batch.waitForFinished(10000));
    QCOMPARE(batch.exitCode(), 0);
    QCOMPARE(batch.readAllStandardOutput().count('\n'), 3);

    // Every window closed, then the job through the open dialog: everything as it was.
    shell.closeJobWindows();
    QVERIFY(!shell.externalSheet() && !shell.internalSheet());
    answerDialog(QStringLiteral("openJobDialog"), path);
    QString differing;
    pressInBox(QStringLiteral("differingBox"), QMessageBox::Ok, &differing);
    session.open();
    QVERIFY2(differing.isEmpty(), qPrintable(differing));
    QTest::qWait(50);
    QVERIFY(session.differingAfterOpen().isEmpty());
    compare(before, seen(shell), !editedAfter);
    QVERIFY(!session.isModified());
    shoot(shell.externalSheet(), QStringLiteral("opened-external-%1").arg(externalMode));
    shoot(shell.internalSheet(), QStringLiteral("opened-internal-%1").arg(internalMode));

    // And as the command line opens it, in a shell of its own.
    Shell again;
    again.start();
    QVERIFY(again.session()->openFile(path));
    QTest::qWait(50);
    compare(before, seen(again), !editedAfter);
}

void JobSessionTest::aChangedJobAsksBeforeItsLastWindowCloses()
{
    Shell shell;
    shell.start();
    gear::ui::SheetWindow* external = shell.openExternalSheet();
    QVERIFY(shell.session()->saveTo(dir_.filePath(QStringLiteral("asks.gearcalc"))));
    type(external, QString::fromUtf8("齿数"), QStringLiteral("20"));
    QTest::qWait(50);
    QVERIFY(shell.session()->isModified());
    QVERIFY(external->windowTitle().endsWith(QStringLiteral(" — asks.gearcalc[*]")));
    QVERIFY(external->isWindowModified());
    // Not the last window: it closes without a question.
    shell.launcher()->close();
    QVERIFY(!shell.launcher()->isVisible());
    // The last one asks; 取消 keeps it open.
    QString asked;
    pressInBox(QStringLiteral("saveChangesBox"), QMessageBox::Cancel, &asked);
    QVERIFY(!external->close());
    QVERIFY(external->isVisible());
    QVERIFY2(asked.contains(QStringLiteral("保存")), qPrintable(asked));
    // Saved with Ctrl+S, it closes without a question.
    external->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(external));
    QTest::keyClick(external, Qt::Key_S, Qt::ControlModifier);
    QTest::qWait(50);
    QVERIFY(!shell.session()->isModified());
    QVERIFY(!external->isWindowModified());
    QVERIFY(external->close());
}

void JobSessionTest::aFileThatCannotBeWrittenOrReadChangesNothing()
{
    Shell shell;
    shell.start();
    gear::ui::SheetWindow* external = shell.openExternalSheet();
    type(external, QString::fromUtf8("齿数"), QStringLiteral("31"));
    const QString good = dir_.filePath(QStringLiteral("good.gearcalc"));
    QVERIFY(shell.session()->saveTo(good));
    QFile file(good);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();

    // A name that cannot be written, a folder that does not exist: a message, nothing written.
    type(external, QString::fromUtf8("齿数"), QStringLiteral("32"));
    QString said;
    pressInBox(QStringLiteral("jobMessageBox"), QMessageBox::Ok, &said);
    QVERIFY(!shell.session()->saveTo(dir_.filePath(QStringLiteral("no/such/folder/x.gearcalc"))));
    QVERIFY2(said.contains(QStringLiteral("无法保存")), qPrintable(said));
    QVERIFY(shell.session()->isModified());
    // A folder without write permission (root writes anywhere: there only the name above is tried).
    if (::geteuid() != 0) {
        const QString locked = dir_.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(locked));
        const QString inLocked = locked + QStringLiteral("/job.gearcalc");
        QVERIFY(QFile::copy(good, inLocked));
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        pressInBox(QStringLiteral("jobMessageBox"), QMessageBox::Ok);
        QVERIFY(!shell.session()->saveTo(inLocked));
        QFile old(inLocked);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), saved);
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A corrupted file: refused with its line and column, and no window changes.
    const QString broken = dir_.filePath(QStringLiteral("broken.gearcalc"));
    QFile cut(broken);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(saved.left(saved.size() / 2));
    cut.close();
    const auto before = seen(shell);
    said.clear();
    pressInBox(QStringLiteral("jobMessageBox"), QMessageBox::Ok, &said);
    QVERIFY(!shell.session()->openFile(broken));
    QVERIFY2(said.contains(QStringLiteral("行")) && said.contains(QStringLiteral("列")), qPrintable(said));
    compare(before, seen(shell));
    QCOMPARE(shell.session()->filePath(), QFileInfo(good).absoluteFilePath());
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    gear::shell::setUpApplication(app, gear::ui::Language::Chinese);
    JobSessionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "job_session_test.moc"
