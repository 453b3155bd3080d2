// The screen a window test runs on, offscreen: 1366×768 at 1×, or 3840×2160 at 2× where
// GEARCALC_TEST_SCALE is 2, described in a file in `runtime` for Qt's offscreen platform. Call
// before the QApplication is made.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

inline bool useTestScreen(const QTemporaryDir& runtime)
{
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    const bool twice = qgetenv("GEARCALC_TEST_SCALE") == "2";
    const QString config = runtime.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(
        twice ? R"({"screens": [{"name": "uhd", "x": 0, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96}]})"
              : R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96}]})");
    file.close();
    if (twice) qputenv("QT_SCALE_FACTOR", "2");
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    return true;
}
