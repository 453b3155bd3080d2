// The launcher's pictures and the program's icon, as drawn at build time.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace gear::pictures {

// The picture of an external spur gear and of an internal ring gear, each with its sheet's title
// lettered in; pixels of the mask colour are transparent.
QPixmap externalGearPicture();
QPixmap internalGearPicture();

QIcon programIcon();

}  // namespace gear::pictures
