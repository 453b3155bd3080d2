// gearcalc: reads its command line, shows the launcher and runs the event loop.
#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <cstring>

#include "kernel/version.h"
#include "shell/application.h"
#include "shell/job_export.h"
#include "shell/job_session.h"
#include "shell/shell.h"

namespace {

// --version, --help and --export show no window: they must answer without a display, so they get the offscreen
// platform (a -platform on the command line still wins). Qt takes its own options from argv first.
bool onlyPrints(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-v", "--version", "-h", "--help", "-?", "--help-all", "--export"}) {
            if (std::strcmp(argv[i], option) == 0) return true;
        }
    }
    return false;
}

// --help lists Qt's own options too (what QCommandLineParser calls --help-all), so that -platform,
// -reverse and the like are found where a user looks first.
QStringList withFullHelp(QStringList arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help") || argument == QLatin1String("-?")) {
            arguments[i] = QStringLiteral("--help-all");
        }
    }
    return arguments;
}

}  // namespace

int main(int argc, char** argv)
{
    if (onlyPrints(argc, argv)) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setApplicationName(QStringLiteral("gearcalc"));
    QApplication::setApplicationVersion(QString::fromLatin1(gear::projectVersion));
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tooth thickness conversions for involute gears with profile shift: the profile shift "
                       "coefficient, the arc tooth thickness, the base tangent length and the dimension over or "
                       "between pins, with their deviations."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption exportOption(
        QStringLiteral("export"),
        QStringLiteral("Write the record of the job FILE to OUT (%1) without showing a window, and exit: 0 when "
                       "written, 1 for a format it cannot write, 2 when the job cannot be read or OUT not written.")
            .arg(gear::shell::exportExtensions().join(QStringLiteral(", "))),
        QStringLiteral("OUT"));
    parser.addOption(exportOption);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A job file (.gearcalc) to open, as saved by 保存."),
                                 QStringLiteral("[FILE]"));
    parser.process(withFullHelp(QApplication::arguments()));
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1 || (parser.isSet(exportOption) && files.isEmpty())) {
        std::fprintf(stderr, "gearcalc: %s\nTry 'gearcalc --help'.\n",
                     files.size() > 1 ? "takes one job file at most" : "--export wants the job file after OUT");
        return 1;
    }

    gear::shell::setUpApplication(app);
    gear::shell::Shell shell;
    if (parser.isSet(exportOption)) return gear::shell::exportJob(shell, parser.value(exportOption), files.first());
    shell.start();
    if (!files.isEmpty()) shell.session()->openFile(files.first());
    return QApplication::exec();
}
