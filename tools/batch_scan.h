// A request line of the plain kind nearly every line is, read without the JSON library's lexer:
// objects, arrays and strings without escapes, with blanks between them. The handler gets the
// library's SAX events in the library's order, so that it cannot tell the two readers apart. A line
// holding anything else (a number, true, false or null, an escape, a byte-order mark, deep nesting,
// anything that is not well formed) is left to the library, which also words what is wrong with it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tools/batch_text.h"

namespace gear::batch {

enum class PlainScan {
    Read,      // the whole line, every event taken: as the library's sax_parse returning true
    Stopped,   // the handler refused an event: as sax_parse returning false, with no parse error
    NotPlain,  // left to the library; the handler may have had some events and must start again
};

namespace scan {

// What a byte is inside a string: taken as it is, its end, the lead of a UTF-8 sequence, or
// something only the library reads (a control character, which it refuses, or an escape).
enum class StringByte : std::uint8_t { Plain, Quote, Lead, Other };
constexpr auto stringBytes = [] {
    std::array<StringByte, 256> kinds{};
    for (std::size_t byte = 0; byte < 256; ++byte) {
        kinds[byte] = byte < 0x20 || byte == '\\' ? StringByte::Other
                      : byte == '"'               ? StringByte::Quote
                      : byte >= 0x80              ? StringByte::Lead
                                                  : StringByte::Plain;
    }
    return kinds;
}();

// The blanks JSON allows between tokens.
constexpr bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Deeper lines are left to the library: requests are two levels deep.
constexpr std::size_t maxDepth = 16;

}  // namespace scan

template <class Handler>
PlainScan scanPlainJson(std::string_view line, Handler& handler)
{
    const char* at = line.data();
    const char* const end = at + line.size();
    std::array<bool, scan::maxDepth> inObject{};  // of each container open
    std::size_t depth = 0;

    const auto skipBlanks = [&] {
        while (at != end && scan::blank(*at)) ++at;
    };
    // The string after the quote at `at`, well-formed UTF-8 without escapes; `at` is left past its
    // closing quote.
    const auto readString = [&](std::string_view& text) {
        const char* const from = ++at;
        while (at != end) {
            switch (scan::stringBytes[static_cast<unsigned char>(*at)]) {
            case scan::StringByte::Plain:
                ++at;
                break;
            case scan::StringByte::Quote:
                text = std::string_view(from, static_cast<std::size_t>(at - from));
                ++at;
                return true;
            case scan::StringByte::Lead: {
                const std::size_t length = wellFormedLength(std::string_view(at, static_cast<std::size_t>(end - at)));
                if (length == 0) return false;
                at += length;
                break;
            }
            case scan::StringByte::Other:
                return false;
            }
        }
        return false;
    };

    std::string_view text;
    enum class Next { Value, Key, AfterValue } next = Next::Value;
    for (;;) {
        skipBlanks();
        if (next == Next::AfterValue && depth == 0) return at == end ? PlainScan::Read : PlainScan::NotPlain;
        if (at == end) return PlainScan::NotPlain;
        if (next == Next::Key) {  // a key of the innermost object and its colon; its value comes next
            if (*at != '"' || !readString(text)) return PlainScan::NotPlain;
            if (!handler.key(text)) return PlainScan::Stopped;
            skipBlanks();
            if (at == end || *at != ':') return PlainScan::NotPlain;
            ++at;
            next = Next::Value;
        } else if (next == Next::AfterValue) {  // the next value in the container, or its end
            const bool object = inObject[depth - 1];
            if (*at == ',') {
                ++at;
                next = object ? Next::Key : Next::Value;
            } else if (*at == (object ? '}' : ']')) {
                ++at;
                --depth;
                if (!(object ? handler.end_object() : handler.end_array())) return PlainScan::Stopped;
            } else {
                return PlainScan::NotPlain;
            }
        } else if (*at == '"') {
            if (!readString(text)) return PlainScan::NotPlain;
            if (!handler.string(text)) return PlainScan::Stopped;
            next = Next::AfterValue;
        } else if (*at == '{' || *at == '[') {
            const bool object = *at == '{';
            ++at;
            if (depth == scan::maxDepth) return PlainScan::NotPlain;
            if (!(object ? handler.start_object(static_cast<std::size_t>(-1))
                         : handler.start_array(static_cast<std::size_t>(-1))))
                return PlainScan::Stopped;
            inObject[depth++] = object;
            skipBlanks();
            if (at != end && *at == (object ? '}' : ']')) {  // empty
                ++at;
                --depth;
                if (!(object ? handler.end_object() : handler.end_array())) return PlainScan::Stopped;
                next = Next::AfterValue;
            } else {
                next = object ? Next::Key : Next::Value;
            }
        } else {
            return PlainScan::NotPlain;
        }
    }
}

}  // namespace gear::batch
