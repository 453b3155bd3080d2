/*
 * Writes a table that is already laid out to a DXF file through dxflib. writeTableDxf sends out
 * the header, the tables of line types, layers and text styles, the blocks, and then the layout's
 * lines and texts as entities; the sections must follow in this order, and names used by the
 * entities are defined before them. Each text passes through dxfText, which turns UTF-8 into the
 * GBK bytes of the file. The layout is taken as millimetres and is not changed.
 */
#include "accuracy/dxf_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include <iconv.h>

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

namespace gear::accuracy {

namespace {

constexpr const char* lineLayer = "TABLE";
constexpr const char* textLayer = "TABLE_TEXT";
constexpr const char* continuous = "CONTINUOUS";
// Line weights in 1/100 mm: the frame a wide line, the lines inside it narrow (GB/T 4457.4).
constexpr int frameWeight = 50, innerWeight = 25;
// Colour number 256 tells a DXF reader to take the colour of the entity's layer.
constexpr int byLayer = 256;

void appendHex(std::string& out, std::uint32_t unit)
{
    constexpr std::string_view hex = "0123456789ABCDEF";
    out += "\\U+";
    // Four hex digits, highest first, so `unit` must fit 16 bits: 0x2033 is written as \U+2033.
    for (int shift = 12; shift >= 0; shift -= 4) out += hex[(unit >> shift) & 0xFu];
}

}  // namespace

std::string dxfText(const std::string& utf8)
{
    // One character at a time into GBK (the C library's converter); where it has none, \U+.
    const iconv_t toGbk = iconv_open("GBK", "UTF-8");
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++i;
            continue;
        }
        // The high bits of the first byte give the length of the sequence; 0 marks a stray
        // continuation byte or one that cannot start a character.
        const std::size_t length = byte >> 5 == 0x6 ? 2 : byte >> 4 == 0xE ? 3 : byte >> 3 == 0x1E ? 4 : 0;
        bool valid = length != 0 && i + length <= utf8.size();
        // The mask keeps the payload bits of the first byte. For α, bytes CE B1, it leaves 0x0E,
        // and the next byte's six bits make it 0x3B1.
        std::uint32_t point = valid ? byte & (0x3Fu >> (length - 1)) : 0;
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = (next & 0xC0u) == 0x80u;
            point = point << 6 | (next & 0x3Fu);
        }
        // Just one byte is skipped, so reading picks up again at the next valid start; a broken
        // sequence can give several question marks.
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        std::array<char, 8> gbk{};
        std::array<char, 4> from{};
        // iconv wants a pointer to non-const input and moves both pointers along, so it gets a
        // copy of the character; afterwards `to` marks the end of the GBK bytes.
        std::copy_n(utf8.data() + i, length, from.data());
        char* in = from.data();
        char* to = gbk.data();
        std::size_t inLeft = length, outLeft = gbk.size();
        if (toGbk != reinterpret_cast<iconv_t>(-1) &&
            iconv(toGbk, &in, &inLeft, &to, &outLeft) != static_cast<std::size_t>(-1) && inLeft == 0) {
            out.append(gbk.data(), to);
        } else if (point >= 0x10000) {
            // Above 0xFFFF the character is split into a surrogate pair: 0x1F600 becomes
            // \U+D83D\U+DE00.
            appendHex(out, 0xD800 + ((point - 0x10000) >> 10));
            appendHex(out, 0xDC00 + ((point - 0x10000) & 0x3FFu));
        } else {
            appendHex(out, point);
        }
        i += length;
    }
    if (toGbk != reinterpret_cast<iconv_t>(-1)) iconv_close(toGbk);
    return out;
}

bool writeTableDxf(const TableLayout& layout, const std::string& path, const TableSizes& sizes)
{
    DL_Dxf dxf;
    const std::unique_ptr<DL_WriterA> writer(dxf.out(path.c_str(), DL_Codes::AC1015));
    // Nothing has been written yet at this point, and the unique_ptr frees the writer on every
    // return.
    if (!writer || writer->openFailed()) return false;
    DL_WriterA& dw = *writer;

    dxf.writeHeader(dw);
    // The declared code page has to agree with the GBK bytes dxfText produces, or readers show the
    // wrong characters.
    dw.dxfString(9, "$DWGCODEPAGE");
    dw.dxfString(3, dxfCodePage);
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 4);  // millimetres
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, 1);  // metric
    dw.dxfString(9, "$TEXTSTYLE");
    dw.dxfString(7, dxfTextStyle);
    // Turns on the display of line weights, so the wide frame stands out from the inner lines on
    // screen.
    dw.dxfString(9, "$LWDISPLAY");
    dw.dxfInt(290, 1);
    dw.sectionEnd();

    dw.sectionTables();
    dxf.writeVPort(dw);
    // The count given to each table call is the number of records that follow, so adding a line
    // type, layer or style means raising it.
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "BYBLOCK", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "BYLAYER", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData(continuous, "Continuous", 0, 0, 0.0));
    dw.tableEnd();
    dw.tableLayers(3);
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", DL_Codes::black, innerWeight, continuous, 1.0));
    dxf.writeLayer(dw, DL_LayerData(lineLayer, 0), DL_Attributes("", DL_Codes::black, innerWeight, continuous, 1.0));
    dxf.writeLayer(dw, DL_LayerData(textLayer, 0), DL_Attributes("", DL_Codes::black, innerWeight, continuous, 1.0));
    dw.tableEnd();
    // The styles by hand: dxflib's own leaves the font file out and names it only as the family.
    dw.tableStyle(2);
    const auto style = [&](const char* name, double widthFactor, const char* file, const char* family) {
        dw.dxfString(0, "STYLE");
        dw.handle();
        dw.dxfString(100, "AcDbSymbolTableRecord");
        dw.dxfString(100, "AcDbTextStyleTableRecord");
        dw.dxfString(2, name);
        dw.dxfInt(70, 0);
        dw.dxfReal(40, 0.0);  // no fixed height
        dw.dxfReal(41, widthFactor);
        dw.dxfReal(50, 0.0);
        dw.dxfInt(71, 0);
        dw.dxfReal(42, sizes.textHeight);
        dw.dxfString(3, file);
        dw.dxfString(4, "");
        if (family) {
            // Group 1001 opens extended data under the application name ACAD, which is why that
            // name is registered in the APPID table below.
            dw.dxfString(1001, "ACAD");
            dw.dxfString(1000, family);
            dw.dxfInt(1071, 0);
        }
    };
    style("Standard", 1.0, "txt", nullptr);
    style(dxfTextStyle, sizes.widthFactor, dxfFontFile, dxfFontFamily);
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 2.5, 1.25, 0.625, 0.625, sizes.textHeight);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionBlocks();
    dxf.writeBlock(dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Model_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space0");
    dw.sectionEnd();

    // The layout's y runs down the page; the drawing's runs up.
    dw.sectionEntities();
    // The weight is set on each line, 0.50 mm for the outline and 0.25 mm inside, because the
    // layer itself is narrow.
    for (const TableLine& line : layout.lines) {
        dxf.writeLine(dw, DL_LineData(line.x1, -line.y1, 0.0, line.x2, -line.y2, 0.0),
                      DL_Attributes(lineLayer, byLayer, line.outline ? frameWeight : innerWeight, "BYLAYER", 1.0));
    }
    for (const TableText& text : layout.texts) {
        // The same point is passed as insertion and alignment point, so the horizontal code, 1 for
        // centred and 0 for left, is all that differs.
        const bool centre = text.align == TextAlign::Centre;
        // A centred text is placed by its alignment point, a left one by its insertion point.
        dxf.writeText(dw,
                      DL_TextData(text.x, -text.y, 0.0, text.x, -text.y, 0.0, text.height, sizes.widthFactor, 0,
                                  centre ? 1 : 0, 0, dxfText(text.text), dxfTextStyle, 0.0),
                      DL_Attributes(textLayer, byLayer, innerWeight, "BYLAYER", 1.0));
    }
    dw.sectionEnd();

    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
    dw.close();
    // The stream's failure state is read after closing, so a write that failed on the way, such as
    // on a full disk, also gives false.
    return !dw.openFailed();
}

}  // namespace gear::accuracy
