// A box that takes an angle in degrees, minutes and seconds as well as in decimal degrees: when it
// loses the focus, 20°30′ becomes 20.5, and the box shows the start of its text, not its tail.
#pragma once

class QLineEdit;

namespace gear::ui {

void makeAngleBox(QLineEdit* box);

// Rewrites a degrees-minutes-seconds text into decimal degrees; any other text stays as typed.
void normaliseAngle(QLineEdit* box);

}  // namespace gear::ui
