// A request line of the plain kind nearly every line is, read without the JSON library's lexer:
// objects, arrays, strings, numbers, true, false and null, with blanks between them. The handler
// gets the library's SAX events in the library's order, with the same texts and values, so that it
// cannot tell the two readers apart. A line holding anything else (a byte-order mark, deep nesting,
// a number beyond the range of a double or below its normal range, anything that is not well
// formed) is left to the library, which also words what is wrong with it.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "tools/batch_text.h"

namespace gear::batch {

enum class PlainScan {
    Read,      // the whole line, every event taken: as the library's sax_parse returning true
    Stopped,   // the handler refused an event: as sax_parse returning false, with no parse error
    NotPlain,  // left to the library; the handler may have had some events and must start again
};

namespace scan {

// What a byte is inside a string: taken as it is, its end, the lead of a UTF-8 sequence, an
// escape, or a control character, which the library refuses.
enum class StringByte : std::uint8_t { Plain, Quote, Lead, Escape, Control };
constexpr auto stringBytes = [] {
    std::array<StringByte, 256> kinds{};
    for (std::size_t byte = 0; byte < 256; ++byte) {
        kinds[byte] = byte < 0x20    ? StringByte::Control
                      : byte == '\\' ? StringByte::Escape
                      : byte == '"'  ? StringByte::Quote
                      : byte >= 0x80 ? StringByte::Lead
                                     : StringByte::Plain;
    }
    return kinds;
}();

// The four hex digits at `at` of a \u escape, or -1.
inline int hexDigits(const char*& at, const char* end)
{
    if (end - at < 4) return -1;
    int value = 0;
    for (int i = 0; i < 4; ++i, ++at) {
        const char c = *at;
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    return value;
}

// The escape at `at` (its backslash) appended to `into` as the library reads it: a surrogate pair
// as one code point in UTF-8, a lone surrogate refused. False where the library refuses it.
inline bool unescape(const char*& at, const char* end, std::string& into)
{
    if (end - at < 2) return false;
    const char escaped = at[1];
    at += 2;
    switch (escaped) {
    case '"':
    case '\\':
    case '/':
        into += escaped;
        return true;
    case 'b':
        into += '\b';
        return true;
    case 'f':
        into += '\f';
        return true;
    case 'n':
        into += '\n';
        return true;
    case 'r':
        into += '\r';
        return true;
    case 't':
        into += '\t';
        return true;
    case 'u':
        break;
    default:
        return false;
    }
    int code = hexDigits(at, end);
    if (code < 0 || (code >= 0xDC00 && code <= 0xDFFF)) return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
        if (end - at < 2 || at[0] != '\\' || at[1] != 'u') return false;
        at += 2;
        const int low = hexDigits(at, end);
        if (low < 0xDC00 || low > 0xDFFF) return false;
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    const auto byte = [&](int value) { into += static_cast<char>(value); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | code >> 6);
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | code >> 12);
        byte(0x80 | (code >> 6 & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | code >> 18);
        byte(0x80 | (code >> 12 & 0x3F));
        byte(0x80 | (code >> 6 & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
    return true;
}

// The length of the well-formed UTF-8 sequence at `at`, or 0. Most are three bytes (the sheet's
// box and button names): a lead other than E0 and ED, which narrow the second byte's range, and two
// continuation bytes.
inline std::size_t sequenceAt(const char* at, const char* end)
{
    const auto byte = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(at[i]); };
    if (end - at >= 3 && byte(0) >= 0xE1 && byte(0) <= 0xEF && byte(0) != 0xED && (byte(1) & 0xC0) == 0x80 &&
        (byte(2) & 0xC0) == 0x80)
        return 3;
    return wellFormedLength(std::string_view(at, static_cast<std::size_t>(end - at)));
}

// The rest of a string that begins at `from` from its first escape at `at`: `into` gets the whole
// text, unescaped, and `at` is left past its closing quote. False where the library refuses it.
inline bool readEscapedString(const char* from, const char*& at, const char* end, std::string& into)
{
    into.assign(from, at);
    while (at != end) {
        switch (stringBytes[static_cast<unsigned char>(*at)]) {
        case StringByte::Plain:
            into += *at++;
            break;
        case StringByte::Quote:
            ++at;
            return true;
        case StringByte::Lead: {
            const std::size_t length = sequenceAt(at, end);
            if (length == 0) return false;
            into.append(at, length);
            at += length;
            break;
        }
        case StringByte::Escape:
            if (!unescape(at, end, into)) return false;
            break;
        case StringByte::Control:
            return false;
        }
    }
    return false;
}

constexpr bool digit(char c) { return c >= '0' && c <= '9'; }

// A number's text at `at`, by JSON's grammar, and `at` left past it; false where it breaks the
// grammar. `integral` tells a number without a fraction or an exponent.
inline bool numberText(const char*& at, const char* end, std::string_view& text, bool& integral)
{
    const char* const from = at;
    const auto digits = [&] {
        if (at == end || !digit(*at)) return false;
        while (at != end && digit(*at)) ++at;
        return true;
    };
    if (*at == '-') ++at;
    if (at != end && *at == '0') {
        ++at;
    } else if (!digits()) {
        return false;
    }
    integral = true;
    if (at != end && *at == '.') {
        integral = false;
        ++at;
        if (!digits()) return false;
    }
    if (at != end && (*at == 'e' || *at == 'E')) {
        integral = false;
        ++at;
        if (at != end && (*at == '+' || *at == '-')) ++at;
        if (!digits()) return false;
    }
    text = std::string_view(from, static_cast<std::size_t>(at - from));
    return true;
}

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
    // The string after the quote at `at`, in the line where it has no escape, else in `unescaped`;
    // `at` is left past its closing quote. False where the library refuses it.
    std::string unescaped;
    const auto readString = [&](std::string_view& text) {
        const char* const from = ++at;
        while (at != end) {
            switch (scan::stringBytes[static_cast<unsigned char>(*at)]) {
            case scan::StringByte::Plain:
                do {
                    ++at;
                } while (at != end && scan::stringBytes[static_cast<unsigned char>(*at)] == scan::StringByte::Plain);
                break;
            case scan::StringByte::Quote:
                text = std::string_view(from, static_cast<std::size_t>(at - from));
                ++at;
                return true;
            case scan::StringByte::Lead: {
                const std::size_t length = scan::sequenceAt(at, end);
                if (length == 0) return false;
                at += length;
                break;
            }
            case scan::StringByte::Escape:
                if (!scan::readEscapedString(from, at, end, unescaped)) return false;
                text = unescaped;
                return true;
            case scan::StringByte::Control:
                return false;
            }
        }
        return false;
    };

    std::string_view text;
    std::string digits;  // of a number that is read as a double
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
        } else if (*at == '-' || scan::digit(*at)) {
            // As the library: a whole number that fits its type as that, else a double, which
            // from_chars rounds as strtod does; the double's event carries the number's text. A
            // double out of range (refused by the library, or taken as zero) or below the normal
            // range is left to the library.
            bool integral = false;
            if (!scan::numberText(at, end, text, integral)) return PlainScan::NotPlain;
            const char* const first = text.data();
            const char* const last = first + text.size();
            bool taken = false;
            if (integral && text[0] != '-') {
                std::uint64_t value = 0;
                if (std::from_chars(first, last, value).ec == std::errc{}) {
                    if (!handler.number_unsigned(value)) return PlainScan::Stopped;
                    taken = true;
                }
            } else if (integral) {
                std::int64_t value = 0;
                if (std::from_chars(first, last, value).ec == std::errc{}) {
                    if (!handler.number_integer(value)) return PlainScan::Stopped;
                    taken = true;
                }
            }
            if (!taken) {
                double value = 0;
                if (std::from_chars(first, last, value).ec != std::errc{} ||
                    (value != 0 && std::fabs(value) < std::numeric_limits<double>::min()))
                    return PlainScan::NotPlain;
                digits.assign(text);
                if (!handler.number_float(value, digits)) return PlainScan::Stopped;
            }
            next = Next::AfterValue;
        } else if (const std::string_view rest(at, static_cast<std::size_t>(end - at));
                   rest.starts_with("true") || rest.starts_with("false")) {
            const bool value = *at == 't';
            at += value ? 4 : 5;
            if (!handler.boolean(value)) return PlainScan::Stopped;
            next = Next::AfterValue;
        } else if (rest.starts_with("null")) {
            at += 4;
            if (!handler.null()) return PlainScan::Stopped;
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
