// The core's texts of the data table and the job file as the windows show them, in both languages:
// each translated under the context it was marked with (a wrong one shows Chinese in English), its
// template filled with the same numbers and names. A refused job file says in English what the
// batch tool says, word for word; in Chinese what the core writes.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_MOC_RUN  // moc does not read the sheets' Chinese box names
#include "accuracy/backlash.h"
#include "accuracy/data_table.h"
#include "job/job_file.h"
#include "kernel/run.h"
#endif
#include "shell/application.h"
#include "shell/job_session.h"
#include "ui/common/language.h"
#include "ui/table/table_content.h"

using namespace gear;

namespace {

bool hasChinese(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF)) return true;
    }
    return false;
}

// A helical gear at grade 7 without a face width (the helix row says why it is not given), over
// `span` where one is given.
accuracy::DataTable helicalTable(const char* module, const char* span)
{
    using enum Form2Box;
    BoxModel<Form2Box> sheet;
    for (const auto& [box, text] :
         {std::pair{齿数, "20"}, {模数, module}, {压力角, "20"}, {螺旋角, "15"}, {变项A, "0.1"}})
        sheet.setText(box, text);
    (void)external::knownProfileShift(sheet);
    if (span) {
        sheet.setText(Text11, span);
        (void)external::spanRecheck(sheet);
    }
    accuracy::DataTableInput input;
    input.grade = 7;
    return accuracy::externalDataTable(sheet, input);
}

const char* const refusedJobs[] = {
    R"({"format": "gearcalc-job", "version": 1, "requests": [], "extra": 1})",
    R"({"format": "gearcalc-job", "version": 1, "requests": [{"sheet": "Form2", "boxes": {"Text99": ""}}]})",
    R"({"format": "gearcalc-job", "version": 1, "requests": [{"sheet": "Form2", "oops": 1}]})",
    R"({"format": "gearcalc-job", "version": 1, "requests": [{"sheet": "Form2", "accuracy": {"oops": 1}}]})",
    R"({"format": "gearcalc-job", "version": 1, "requests": [{"pair": "external", "gear1": {"oops": 1}}]})",
    R"({"format": "gearcalc-job", "version": 1, "requests": [{"sheet": 2}]})",
    R"({"format": "gearcalc-job", "version": 1, "requests": [{"sheet": "Form2"}],
        "windows": {"Form2": {"data_table": {"oops": 1}}}})",
    R"({"format": "gearcalc-job", "version": 1, "requests": [], "windows": {"Form5": {}}})",
    R"({"format": "gearcalc-job", "version": 1, "requests": [{"sheet": "Form2"}, {"sheet": "Form2"}]})",
    R"({"format": "gearcalc-job", "version": 9})",
    R"({"format": "something else", "version": 1})",
    R"({"format": "gearcalc-job", "version": 1, "requests": [)",
    R"([1, 2])",
};

}  // namespace

class CoreTextsLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void refusedJobsSayWhatTheBatchToolSays()
    {
        for (const char* text : refusedJobs) {
            const job::ReadResult read = job::readJob(text);
            QVERIFY2(read.error, text);
            QVERIFY(ui::installLanguage(*qApp, ui::Language::English));
            const QString english = shell::JobSession::readErrorText(*read.error);
            QCOMPARE(english, QString::fromStdString(job::englishMessage(*read.error)));
            QVERIFY2(!hasChinese(english), qPrintable(english));
            QVERIFY(ui::installLanguage(*qApp, ui::Language::Chinese));
            QCOMPARE(shell::JobSession::readErrorText(*read.error),
                     QString::fromStdString(job::chineseMessage(*read.error)));
        }
    }

    // Every fault with every kind of value, as well as those the documents above meet.
    void everyFaultInEnglish()
    {
        QVERIFY(ui::installLanguage(*qApp, ui::Language::English));
        for (int f = 0; f <= static_cast<int>(job::Fault::NoMemory); ++f) {
            const job::ReadError error{
                static_cast<job::Fault>(f), 3, 7, {"\"a\"", "\"b\"", "\"c\""}, &job::aWholeNumber};
            const QString english = shell::JobSession::readErrorText(error);
            QCOMPARE(english, QString::fromStdString(job::englishMessage(error)));
            QVERIFY2(!hasChinese(english), qPrintable(english));
        }
    }

    void dataTableNotesFilledInEnglish()
    {
        QVERIFY(ui::installLanguage(*qApp, ui::Language::English));
        struct Case {
            const char* module;
            const char* span;
            QStringList notes;
        };
        const Case cases[] = {
            // 9 teeth: the anvils touch beyond the tip, the table takes the checks' span.
            {"2",
             "9",
             {QStringLiteral("Fβ needs the face width b"),
              QStringLiteral("Over k = 9 teeth the anvils do not touch on the involute; the table takes k = 3, which "
                             "the checks recommend")}},
            {"0.3",
             nullptr,
             {QStringLiteral("Fp: the normal module mn is outside 0.5 to 70 mm, the standard gives no value"),
              QStringLiteral("fpt: the normal module mn is outside 0.5 to 70 mm, the standard gives no value"),
              QStringLiteral("Fα: the normal module mn is outside 0.5 to 70 mm, the standard gives no value"),
              QStringLiteral("Fβ needs the face width b"),
              QStringLiteral("Fr: the normal module mn is outside 0.5 to 70 mm, the standard gives no value")}},
        };
        for (const Case& c : cases) {
            const accuracy::DataTable table = helicalTable(c.module, c.span);
            const QStringList notes = ui::shownNotes(table);
            QCOMPARE(notes, c.notes);
            QCOMPARE(ui::shownNoteLine(notes, 1), QStringLiteral("Note 2: ") + notes[1]);
            // The drawings: names, hand and notes translated, nothing Chinese left.
            for (const accuracy::TableText& text : ui::translatedTable(table).layout().texts)
                QVERIFY2(!hasChinese(QString::fromStdString(text.text)), text.text.c_str());
        }
        QCOMPARE(
            ui::accuracyText(accuracy::noToleranceText(accuracy::NoTolerance::GradeNotGiven)),
            QStringLiteral("No accuracy grade given: only the deviation that sets the least backlash is proposed"));

        // In Chinese the window shows what the core writes.
        QVERIFY(ui::installLanguage(*qApp, ui::Language::Chinese));
        const accuracy::DataTable table = helicalTable("2", "9");
        QStringList core;
        for (const std::string& note : table.notes()) core << QString::fromStdString(note);
        QCOMPARE(ui::shownNotes(table), core);
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    shell::setUpApplication(app, ui::Language::English);
    CoreTextsLanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "core_texts_language_test.moc"
