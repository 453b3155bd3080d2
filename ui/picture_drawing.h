// Drawing the launcher's pictures and the program's icon: gears with true involute flanks, the
// pictures with the sheets' titles lettered in on a background of the mask colour. Run at build
// time by tools/render_pictures.cpp, so the program only loads the results.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

namespace gear::pictures {

// The colour that the launcher's pictures draw transparent: &H008080FF&.
inline const QColor maskColour{255, 128, 128};

// `size` in logical pixels, drawn at `scale` device pixels each.
QImage drawExternalGearPicture(QSize size, int scale, const QString& title, const QFont& titleFont);
QImage drawInternalGearPicture(QSize size, int scale, const QString& title, const QFont& titleFont);
QImage drawProgramIcon(int side);

}  // namespace gear::pictures
