// The launcher's two picture buttons and the program's icon, drawn at start-up.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace gear::shell {

// The colour that the launcher's pictures draw transparent: &H008080FF&.
inline const QColor maskColour{255, 128, 128};

// A picture of an external spur gear or an internal ring gear with the sheet's title lettered in,
// its mask-coloured pixels transparent.
QPixmap externalGearPicture(QSize size, const QString& title);
QPixmap internalGearPicture(QSize size, const QString& title);

QIcon programIcon();

}  // namespace gear::shell
