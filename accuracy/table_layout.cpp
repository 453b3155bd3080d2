#include "accuracy/table_layout.h"

#include <cstdint>

namespace gear::accuracy {

namespace {

// The code points of a UTF-8 text; a byte that starts no valid sequence counts as one point.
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
        each(point);
        i += length;
    }
}

bool fullWidth(std::uint32_t point)
{
    return (point >= 0x2E80 && point <= 0x9FFF) || (point >= 0xF900 && point <= 0xFAFF) ||
           (point >= 0xFF00 && point <= 0xFF60) || (point >= 0xFFE0 && point <= 0xFFE6);
}

}  // namespace

double textWidth(const std::string& text, double height, double widthFactor)
{
    double ems = 0;
    forEachCodePoint(text, [&](std::uint32_t point) { ems += fullWidth(point) ? 1.0 : 0.5; });
    return ems * height * widthFactor;
}

TableLayout tableLayout(const DataTable& table, const TableSizes& sizes)
{
    TableLayout layout;
    const double columns[] = {0, sizes.nameWidth, sizes.nameWidth + sizes.symbolWidth,
                              sizes.nameWidth + sizes.symbolWidth + sizes.valueWidth,
                              sizes.nameWidth + sizes.symbolWidth + sizes.valueWidth + sizes.unitWidth};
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

    const std::vector<std::string> notes = table.notes();
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const std::string head = notes.size() == 1 ? "注：" : "注 " + std::to_string(i + 1) + "：";
        put(0, h + sizes.noteSpacing * static_cast<double>(i + 1), big, TextAlign::Left, head + notes[i]);
    }
    return layout;
}

}  // namespace gear::accuracy
