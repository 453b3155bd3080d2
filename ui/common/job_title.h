// A window's title with the job it belongs to: the title the window sets itself, then the job
// file's name and Qt's mark [*], shown while the window is marked modified. The window may set its
// own title at any time; the job's part follows it. The copy and the record read the plain title.
#pragma once

#include <QString>

class QWidget;

namespace gear::ui {

// `jobPart` e.g. " — 齿轮1.gearcalc[*]"; empty takes the job's part away.
void setJobTitle(QWidget* window, const QString& jobPart);
// The title as the window set it, without the job's part.
QString plainTitle(const QWidget* window);

}  // namespace gear::ui
