#include "accuracy/table_layout.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace gear::accuracy {

namespace {

// Each code point of a UTF-8 text with where it starts and its length in bytes; a byte that starts
// no valid sequence counts as one point.
template <class Each>
void forEachCodePoint(const std::string& text, Each each)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80         ? 1
                                   : byte >> 5 == 0x6  ? 2
                                   : byte >> 4 == 0xE  ? 3
                                   : byte >> 3 == 0x1E ? 4
                                                       : 1;
        std::uint32_t point = length == 1 ? byte : byte & (0x3Fu >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        each(point, i, std::min(length, text.size() - i));
        i += length;
    }
}

// A glyph's advance over the text's height, before the width factor: a CAD reader scales a
// TrueType text so that its capitals stand as high as the text, which leaves a Chinese glyph
// about 1.35 times as wide and a digit about 0.68 times (measured on the machine's Chinese font
// as ezdxf draws it; a little generous for FangSong).
constexpr double fullGlyph = 1.35, halfGlyph = 0.68;
// A text in Latin letters gets this much more room where it may take it (a name's column, a note's
// lines): where the drawing's FangSong is missing, a CAD program draws Latin letters in another
// font, wider (the machine's AR PL UMing as ezdxf draws it: 0.735 of the height, 8 % more).
constexpr double latinRoom = 1.12;

bool fullWidth(std::uint32_t point)
{
    // Greek letters are full glyphs in the Chinese fonts (GB 2312 has them so).
    return (point >= 0x0391 && point <= 0x03C9) || (point >= 0x2E80 && point <= 0x9FFF) ||
           (point >= 0xF900 && point <= 0xFAFF) || (point >= 0xFF00 && point <= 0xFF60) ||
           (point >= 0xFFE0 && point <= 0xFFE6);
}

// Chinese and Japanese characters, which a line may be broken between.
bool ideograph(std::uint32_t point)
{
    return (point >= 0x2E80 && point <= 0x9FFF) || (point >= 0xF900 && point <= 0xFAFF) ||
           (point >= 0xFF00 && point <= 0xFF60);
}

void replaceFirst(std::string& text, std::string_view what, const std::string& with)
{
    if (const std::size_t at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
}

}  // namespace

double textWidth(const std::string& text, double height, double widthFactor)
{
    double widths = 0;
    forEachCodePoint(text, [&](std::uint32_t point, std::size_t, std::size_t) {
        widths += fullWidth(point) ? fullGlyph : halfGlyph;
    });
    return widths * height * widthFactor;
}

namespace {

// Chinese runs on without spaces; any other text is broken between its words.
bool hasIdeographs(const std::string& text)
{
    bool any = false;
    forEachCodePoint(text, [&](std::uint32_t point, std::size_t, std::size_t) { any = any || ideograph(point); });
    return any;
}

// The words of a text between its spaces, an "=" kept with the words on both sides ("k = 3").
std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> all;
    bool glue = false;
    for (std::size_t from = 0; from <= text.size();) {
        std::size_t to = text.find(' ', from);
        if (to == std::string::npos) to = text.size();
        const std::string word = text.substr(from, to - from);
        const bool equals = word == "=";
        if (!all.empty() && (glue || equals)) {
            all.back() += ' ' + word;
        } else {
            all.push_back(word);
        }
        glue = equals;
        from = to + 1;
    }
    return all;
}

// The text in lines no wider than `width`: a Chinese text broken between characters, any other
// between words (a word wider than a line between its characters), a line's start never inside
// a UTF-8 sequence.
std::vector<std::string> brokenLines(const std::string& text, double width, double height, double factor)
{
    std::vector<std::string> lines(1);
    double used = 0;
    const auto byCharacters = [&](const std::string& part, double room) {
        forEachCodePoint(part, [&](std::uint32_t point, std::size_t at, std::size_t length) {
            const double advance = (fullWidth(point) ? fullGlyph : halfGlyph) * height * factor;
            if (used + advance > room && !lines.back().empty()) {
                lines.emplace_back();
                used = 0;
            }
            lines.back().append(part, at, length);
            used += advance;
        });
    };
    if (hasIdeographs(text)) {
        byCharacters(text, width);
        return lines;
    }
    const double room = width / latinRoom, space = halfGlyph * height * factor;
    for (const std::string& word : words(text)) {
        if (!lines.back().empty() && used + space + textWidth(word, height, factor) > room) {
            lines.emplace_back();
            used = 0;
        }
        if (!lines.back().empty()) {
            lines.back() += ' ';
            used += space;
        }
        byCharacters(word, room);
    }
    return lines;
}

// The width a name needs in its column: a name in Latin letters with room for a wider font.
double nameRoom(const std::string& name, const TableSizes& sizes)
{
    const double width = textWidth(name, sizes.textHeight, sizes.widthFactor);
    return (hasIdeographs(name) ? width : width * latinRoom) + 2 * sizes.padding;
}

}  // namespace

std::string noteLine(const NoteHeads& heads, std::size_t i, std::size_t count, const std::string& note)
{
    std::string head = count == 1 ? heads.single : heads.numbered;
    replaceFirst(head, "{1}", std::to_string(i + 1));
    return head + note;
}

TableLayout tableLayout(const DataTable& table, const TableSizes& sizes, const NoteHeads& heads)
{
    TableLayout layout;
    double nameWidth = sizes.nameWidth;
    for (const DataTableRow& row : table.rows) nameWidth = std::max(nameWidth, nameRoom(std::string(row.name), sizes));
    const double columns[] = {0, nameWidth, nameWidth + sizes.symbolWidth,
                              nameWidth + sizes.symbolWidth + sizes.valueWidth,
                              nameWidth + sizes.symbolWidth + sizes.valueWidth + sizes.unitWidth};
    layout.width = columns[4];
    layout.height = sizes.rowHeight * static_cast<double>(table.rows.size());
    const double w = layout.width, h = layout.height;
    // The frame, then the lines between the rows and between the columns.
    layout.lines.push_back({0, 0, w, 0, true});
    layout.lines.push_back({w, 0, w, h, true});
    layout.lines.push_back({w, h, 0, h, true});
    layout.lines.push_back({0, h, 0, 0, true});
    for (std::size_t i = 1; i < table.rows.size(); ++i) {
        const double y = sizes.rowHeight * static_cast<double>(i);
        layout.lines.push_back({0, y, w, y, false});
    }
    for (int c = 1; c < 4; ++c) layout.lines.push_back({columns[c], 0, columns[c], h, false});

    const double big = sizes.textHeight, small = sizes.smallTextHeight, factor = sizes.widthFactor;
    const auto put = [&](double x, double y, double height, TextAlign align, const std::string& text) {
        if (!text.empty()) layout.texts.push_back({x, y, height, align, text});
    };
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const DataTableRow& row = table.rows[i];
        const double top = sizes.rowHeight * static_cast<double>(i);
        // Each text centred in its row by the height of its capitals.
        const double baseline = top + (sizes.rowHeight + big) / 2;
        put(columns[0] + sizes.padding, baseline, big, TextAlign::Left, std::string(row.name));

        // The symbol in the middle of its column, its subscript lower and its mark higher.
        const Symbol& s = row.symbol;
        const double baseWidth = textWidth(s.base, big, factor), subWidth = textWidth(s.subscript, small, factor);
        const double symbolWidth = baseWidth + subWidth + textWidth(s.mark, small, factor);
        const double symbolFrom = (columns[1] + columns[2]) / 2 - symbolWidth / 2;
        put(symbolFrom, baseline, big, TextAlign::Left, s.base);
        put(symbolFrom + baseWidth, baseline + small * 0.4, small, TextAlign::Left, s.subscript);
        put(symbolFrom + baseWidth + subWidth, baseline - big * 0.5, small, TextAlign::Left, s.mark);

        // The value; its deviations after it, stacked, or one ± at the value's own size.
        const Limits& v = row.value;
        const double valueFrom = columns[2] + sizes.padding;
        put(valueFrom, baseline, big, TextAlign::Left, v.nominal);
        const double after =
            v.nominal.empty() ? valueFrom : valueFrom + textWidth(v.nominal, big, factor) + big * factor * 0.25;
        if (v.symmetric) {
            put(after, baseline, big, TextAlign::Left, v.upper);
        } else if (v.hasDeviations()) {
            put(after, top + sizes.rowHeight * 0.45, small, TextAlign::Left, v.upper);
            put(after, top + sizes.rowHeight * 0.45 + small * 1.3, small, TextAlign::Left, v.lower);
        }
        put((columns[3] + columns[4]) / 2, baseline, big, TextAlign::Centre, row.unit);
    }

    // The notes below the frame, each broken where it would pass the table's width.
    const std::vector<std::string> notes = table.notes();
    double y = h;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        for (const std::string& line : brokenLines(noteLine(heads, i, notes.size(), notes[i]), w, big, factor)) {
            y += sizes.noteSpacing;
            put(0, y, big, TextAlign::Left, line);
        }
    }
    return layout;
}

}  // namespace gear::accuracy
