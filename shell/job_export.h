// gearcalc --export OUT FILE: what a job gives as a file, without showing a window (the offscreen
// platform). The format follows OUT's extension, one row per format: the record as a PDF, the data
// table (参数表) as DXF or SVG.
#pragma once

#include <QString>
#include <QStringList>

namespace gear::shell {

class Shell;

// The exit statuses of an export.
inline constexpr int exportWritten = 0;
inline constexpr int exportFailed = 2;  // the job could not be read, or OUT not written
inline constexpr int exportUsage = 1;   // OUT of no format it writes, as a wrong command line

// The extensions OUT may have, ".pdf" first.
QStringList exportExtensions();

// Opens `jobPath` in `shell`'s windows and writes `out`; messages go to standard error.
int exportJob(Shell& shell, const QString& out, const QString& jobPath);

}  // namespace gear::shell
