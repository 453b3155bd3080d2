// The look of every window, drawing and record in one place: the designed twips turned into pixels,
// the fonts, and the colours by what they mean. Windows and drawings take their colours from here
// and name none of their own.
#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QRect>

#include "geometry/drawn_circle.h"
#include "geometry/point.h"
#include "kernel/sheet.h"

namespace gear::ui {

// Places and sizes are designed in twips (1440 per inch); at Qt's 96 logical dots per inch that is
// 15 twips per logical pixel, so high-dpi screens scale them.
inline constexpr int twipsPerPixel = 15;
int pixels(int twips);
QRect pixels(Twips place);

// 宋体 by an explicit family list, the same whatever the locale and whichever CJK fonts are
// installed: a Latin serif face for digits and letters, a Song-style face for the Chinese.
QFont songFont(double points, bool bold = false);

namespace colour {

// The sheets' two designed box colours.
inline const QColor input{128, 255, 255};   // &H00FFFF80&, boxes the user types into
inline const QColor output{255, 255, 128};  // &H0080FFFF&, boxes the runs fill

inline const QColor text{0, 0, 0};
// A result whose inputs have changed since it was computed: its text muted on its own background.
inline const QColor staleText{140, 140, 140};
// Something the user should look at: a button's face, and text that warns.
inline const QColor warning{255, 170, 60};
inline const QColor warningText{200, 30, 30};
inline const QColor quietText{110, 110, 110};  // notes, captions, "cannot be drawn"
// An input box that the chosen mode's calculation does not read, with its text in quietText.
inline const QColor notReadBox{224, 224, 224};

// The gear drawings: the body and its edge, the circles, the measuring elements.
inline const QColor paper{255, 255, 255};
inline const QColor steel{150, 165, 182};
inline const QColor steelDark{70, 86, 104};
inline const QColor steelEdge{60, 72, 88};
inline const QColor referenceCircle{30, 90, 200};  // d, dash-dot
inline const QColor baseCircle{20, 140, 60};       // db, dotted
inline const QColor tipCircle{90, 90, 90};         // da, solid
inline const QColor rootCircle{90, 90, 90};        // df, dashed
inline const QColor formCircle{150, 60, 160};      // root form circle
inline const QColor pin{255, 170, 60, 170};
inline const QColor pinEdge{140, 80, 0};
inline const QColor pinBad{255, 120, 120, 170};
inline const QColor bad{220, 40, 40};  // a pin or anvil that fails its check
inline const QColor contact{200, 30, 30};
inline const QColor anvil{30, 30, 30};
inline const QColor dimension{30, 30, 160};
inline const QColor rule{200, 200, 200};       // a line between panels
inline const QColor tableRule{128, 128, 128};  // the lines of the record's tables

// The pair drawing: the second gear beside the first, and the line of action from T1 to T2.
inline const QColor mateSteel{190, 200, 212};
inline const QColor lineOfAction{0, 120, 140};

}  // namespace colour

// Line widths of the drawings, in millimetres of screen or paper, so that a line, its dashes and
// its dots keep their size at any resolution (a one-pixel line at 1200 dpi is 0.02 mm).
namespace line {
inline constexpr double thinMm = 0.18;
inline constexpr double mediumMm = 0.25;
inline constexpr double thickMm = 0.5;
}  // namespace line

// How a drawing shows a circle of the gear: its line style and colour by what the circle is.
Qt::PenStyle circleStyle(geometry::CircleRole role);
QColor circleColour(geometry::CircleRole role);

// A drawing's point in the painter's coordinates, whose y runs down.
inline QPointF painterPoint(const geometry::Point& p) { return {p.x, -p.y}; }

// Device pixels per millimetre of the paint device: 96 / 25.4 for a window at 1x, 1200 / 25.4 for
// a 1200 dpi printer.
double pixelsPerMm(const QPaintDevice& device);

// A pen `widthMm` wide for a painter that draws `unitsPerMm` of its own units in a millimetre of
// the device. Dashes and dots are measured in pen widths, so they scale with it.
QPen pen(const QColor& colour, double widthMm, double unitsPerMm, Qt::PenStyle style = Qt::SolidLine);

}  // namespace gear::ui
