#include "ui/launcher/pictures.h"

#include <QBitmap>
#include <QDir>
#include <QString>

#include "ui/common/language.h"
#include "ui/launcher/picture_drawing.h"

namespace gear::pictures {
namespace {

// Drawn at two device pixels per logical pixel, so that high-dpi screens show them sharp.
QPixmap maskedPicture(const QString& resource)
{
    QPixmap pixmap(resource);
    pixmap.setMask(pixmap.createMaskFromColor(maskColour, Qt::MaskInColor));
    pixmap.setDevicePixelRatio(2);
    return pixmap;
}

// The titles in the language the windows speak.
bool english() { return ui::currentLanguage() == ui::Language::English; }

}  // namespace

QPixmap externalGearPicture() { return maskedPicture(QStringLiteral(":/pictures/") + externalPictureFile(english())); }
QPixmap internalGearPicture() { return maskedPicture(QStringLiteral(":/pictures/") + internalPictureFile(english())); }

QIcon programIcon()
{
    // Every size drawn at build time, so that each place the icon is shown gets a sharp one.
    QIcon icon;
    const QDir pictures(QStringLiteral(":/pictures"));
    const QStringList sizes = pictures.entryList({QStringLiteral("icon-*.png")});
    for (const QString& name : sizes) icon.addFile(pictures.filePath(name));
    return icon;
}

}  // namespace gear::pictures
