// Writes the program's icon as SVG: an external spur gear drawn with the core's involute.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "shell/gear_outline.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: gear-icon OUTPUT.svg\n";
        return 2;
    }
    std::ofstream svg(argv[1]);
    const int teeth = 12;
    // The picture's 128 units span 14.2 units of the outline, about 9.01 each: a point at x = 7
    // lands at 64 + 63.1 = 127.1.
    const double scale = 128.0 / (teeth + 2.2);
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" viewBox=\"0 0 128 128\">\n"
        << "<polygon fill=\"#465668\" points=\"";
    for (const auto& p : gear::drawing::externalGearOutline(teeth, 20)) {
        char point[64];
        // SVG's y axis points down, so y is subtracted from the centre.
        std::snprintf(point, sizeof point, "%.2f,%.2f ", 64 + p.x * scale, 64 - p.y * scale);
        svg << point;
    }
    svg << "\"/>\n<circle cx=\"64\" cy=\"64\" r=\"20.5\" fill=\"#ffff80\"/>\n</svg>\n";
    // A file that did not open leaves the stream failed, which gives 1.
    return svg ? 0 : 1;
}
