// Drawing the launcher's pictures and the program's icon: gears with true involute flanks, the
// pictures with the sheets' titles lettered in on a background of the mask colour. Run at build
// time by ui/launcher/render_pictures.cpp, so the program only loads the results.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

namespace gear::pictures {

// The colour that the launcher's pictures draw transparent: &H008080FF&.
inline const QColor maskColour{255, 128, 128};
// What shows through the mask: the face of the launcher's buttons, Qt's default button colour. The
// pictures' smooth edges are blended with it, never with the mask colour, which stays exact.
inline const QColor buttonFace{239, 239, 239};

// The pictures' files, with the sheets' titles in Chinese or in English.
inline QString externalPictureFile(bool english)
{
    return english ? QStringLiteral("external-gear-en.png") : QStringLiteral("external-gear.png");
}
inline QString internalPictureFile(bool english)
{
    return english ? QStringLiteral("internal-gear-en.png") : QStringLiteral("internal-gear.png");
}

// `size` in logical pixels, drawn at `scale` device pixels each.
QImage drawExternalGearPicture(QSize size, int scale, const QString& title, const QFont& titleFont);
QImage drawInternalGearPicture(QSize size, int scale, const QString& title, const QFont& titleFont);

// The icon at `side` pixels square, and the same drawing as a scalable SVG document.
QImage drawProgramIcon(int side);
QByteArray programIconSvg();

}  // namespace gear::pictures
