// A box's placeholder that says what its default is ("1.25（默认）") where the box has the room for
// it, and the default alone ("1.25") where the box is narrower: beside a sheet on a small screen
// the pair window's boxes stand at their narrowest. The box's tooltip says the whole.
#pragma once

#include <QString>

class QLineEdit;

namespace gear::ui {

// Sets the two and keeps choosing between them as the box is resized.
void fitPlaceholder(QLineEdit& box, const QString& whole, const QString& least);

}  // namespace gear::ui
