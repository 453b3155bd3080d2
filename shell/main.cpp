// gearcalc: reads its command line, shows the launcher and runs the event loop.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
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
    // Before the help is written: its texts and Qt's own options are translated.
    gear::shell::setUpApplication(app);

    const auto text = [](const char* source) {
        return QCoreApplication::translate("gear::shell::CommandLine", source);
    };
    QCommandLineParser parser;
    parser.setApplicationDescription(text(QT_TRANSLATE_NOOP(
        "gear::shell::CommandLine",
        "渐开线变位齿轮的齿厚换算：变位系数、分度圆弧齿厚、公法线长度和跨棒距（棒间距），连同各自的偏差。")));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption exportOption(
        QStringLiteral("export"),
        text(QT_TRANSLATE_NOOP("gear::shell::CommandLine",
                               "不显示窗口，把齿轮文件 FILE 按 OUT 的扩展名（%1）写入 OUT：PDF 为记录，DXF 或 SVG 为"
                               "参数表；然后退出，写成时返回 0，无法写出该格式时返回 1，齿轮文件无法读取或 OUT "
                               "无法写入时返回 2。"))
            .arg(gear::shell::exportExtensions().join(QStringLiteral(", "))),
        QStringLiteral("OUT"));
    parser.addOption(exportOption);
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        text(QT_TRANSLATE_NOOP("gear::shell::CommandLine", "要打开的齿轮文件（.gearcalc），由“保存”写成。")),
        QStringLiteral("[FILE]"));
    parser.process(withFullHelp(QApplication::arguments()));
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1 || (parser.isSet(exportOption) && files.isEmpty())) {
        const QString problem =
            files.size() > 1 ? text(QT_TRANSLATE_NOOP("gear::shell::CommandLine", "最多只能打开一个齿轮文件"))
                             : text(QT_TRANSLATE_NOOP("gear::shell::CommandLine", "--export 的 OUT 之后须有齿轮文件"));
        std::fprintf(stderr, "gearcalc: %s\n%s\n", qPrintable(problem),
                     qPrintable(text(QT_TRANSLATE_NOOP("gear::shell::CommandLine", "用法见 'gearcalc --help'。"))));
        return 1;
    }

    gear::shell::Shell shell;
    if (parser.isSet(exportOption)) return gear::shell::exportJob(shell, parser.value(exportOption), files.first());
    shell.start();
    if (!files.isEmpty()) shell.session()->openFile(files.first());
    return QApplication::exec();
}
