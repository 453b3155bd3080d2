#include "ui/pictures.h"

#include <QBitmap>
#include <QString>

#include "ui/picture_drawing.h"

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

}  // namespace

QPixmap externalGearPicture() { return maskedPicture(QStringLiteral(":/pictures/external-gear.png")); }
QPixmap internalGearPicture() { return maskedPicture(QStringLiteral(":/pictures/internal-gear.png")); }

QIcon programIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/icon-32.png"));
    icon.addFile(QStringLiteral(":/pictures/icon-128.png"));
    return icon;
}

}  // namespace gear::pictures
