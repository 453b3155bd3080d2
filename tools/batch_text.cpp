/*
 * Measures UTF-8 sequences and cuts message texts by them. The excerpt builder steps through its
 * input one measured sequence at a time, so a cut never falls inside a character; quoted names and
 * the JSON library's error texts both go through it.
 */
#include "tools/batch_text.h"

#include <string>

namespace gear::batch {

// The text must not be empty, as its first byte is read unchecked.
std::size_t wellFormedLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // below: overlong
        if (lead == 0xED) high = 0x9F;  // above: surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // below: overlong
        if (lead == 0xF4) high = 0x8F;  // above: past U+10FFFF
    } else {
        return 0;
    }
    // The size is tested first, so a sequence cut off by the end of the text gives 0 before
    // byte(1) could read past it.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if ((byte(k) >> 6) != 0x2) return 0;
    }
    return length;
}

std::string excerpt(std::string_view text, std::size_t limit)
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size() && out.size() < limit) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = wellFormedLength(text.substr(i));
        if (length > 0 && lead >= 0x20 && lead != 0x7F) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            static constexpr char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[lead >> 4];
            out += hex[lead & 0xF];
            // One byte is passed, so what follows a bad byte is judged afresh: E2 41 gives \xE2
            // and then A.
            ++i;
        }
    }
    if (i < text.size()) out += "...";
    return out;
}

std::string nameInQuotes(std::string_view name) { return "\"" + excerpt(name) + "\""; }

std::string parseReason(std::string what)
{
    if (const auto bracket = what.find("] "); bracket != std::string::npos) what.erase(0, bracket + 2);
    if (const auto column = what.find("column "); column != std::string::npos) {
        if (const auto colon = what.find(": ", column); colon != std::string::npos) what.erase(0, colon + 2);
    }
    if (const auto lastRead = what.find("; last read"); lastRead != std::string::npos) what.erase(lastRead);
    return excerpt(what, 120);
}

}  // namespace gear::batch
