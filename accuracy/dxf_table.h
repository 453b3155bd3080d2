// The data table as a DXF drawing (R2000, written with dxflib), to the sizes of
// accuracy/table_layout.h: lines and texts in mm on their own layers, every text in one style
// whose font a CAD program has for Chinese. An R2000 drawing holds its texts in the code page its
// header names: GBK (ANSI_936), which CAD programs and ezdxf read as Chinese on any system; a
// character GBK lacks is written \U+XXXX, as CAD programs write it.
#pragma once

#include <string>

#include "accuracy/table_layout.h"

namespace gear::accuracy {

// The text style's name and font (long FangSong, as GB/T 14691 asks).
inline constexpr const char* dxfTextStyle = "GEARCALC";
inline constexpr const char* dxfFontFile = "simfang.ttf";
inline constexpr const char* dxfFontFamily = "FangSong";
inline constexpr const char* dxfCodePage = "ANSI_936";

// Writes the layout to `path`, its top left corner at (0, 0) and y up; false when the file cannot
// be written.
bool writeTableDxf(const TableLayout& layout, const std::string& path, const TableSizes& sizes = {});

// A text as the DXF writes it: ASCII as it is, every other character in GBK, or \U+XXXX where GBK
// has none (a character beyond four hex digits: \U+ of each UTF-16 half); an invalid byte as "?".
std::string dxfText(const std::string& utf8);

}  // namespace gear::accuracy
