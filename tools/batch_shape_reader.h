// A reader of the one shape every answerable request has, faster than a general JSON reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tools/batch_text.h"

namespace gear::batch {

// The reader of the shape every answerable request has: one object whose values are strings, or
// objects and arrays of strings. It gives the same events as the JSON library's reader, with the
// same texts, and gives up on anything else (a number, a literal, deeper nesting, a malformed line)
// so that the library reads that line again and words its refusal.

enum class Read { Done, Stopped, GaveUp };

class ShapeReader {
public:
    explicit ShapeReader(std::string_view line, std::string& scratch) : line_(line), scratch_(scratch) {}

    template <class Handler>
    Read read(Handler& handler)
    {
        space();
        if (!at('{')) return Read::GaveUp;
        const Read got = container(handler, true);
        if (got != Read::Done) return got;
        space();
        return p_ == line_.size() ? Read::Done : Read::GaveUp;
    }

private:
    // An object or an array at p_ whose values are strings, or at the top of the line also
    // objects and arrays of strings.
    template <class Handler>
    Read container(Handler& handler, bool top)
    {
        const bool object = at('{');
        const char close = object ? '}' : ']';
        if (object) {
            handler.start_object(std::size_t(-1));
        } else {
            handler.start_array(std::size_t(-1));
        }
        ++p_;
        space();
        if (at(close)) {
            ++p_;
        } else {
            for (;;) {
                std::string_view text;
                if (object) {
                    if (!string(text)) return Read::GaveUp;
                    if (!handler.key(text)) return Read::Stopped;
                    space();
                    if (!at(':')) return Read::GaveUp;
                    ++p_;
                    space();
                }
                if (top && (at('{') || at('['))) {
                    const Read inner = container(handler, false);
                    if (inner != Read::Done) return inner;
                } else {
                    if (!string(text)) return Read::GaveUp;
                    if (!handler.string(text)) return Read::Stopped;
                }
                space();
                if (at(',')) {
                    ++p_;
                    space();
                    continue;
                }
                if (!at(close)) return Read::GaveUp;
                ++p_;
                break;
            }
        }
        if (object) {
            handler.end_object();
        } else {
            handler.end_array();
        }
        return Read::Done;
    }

    // A byte that stands for itself in a string: printable ASCII other than the quote and the
    // backslash.
    static bool plainByte(char c) { return plainBytes[static_cast<unsigned char>(c)]; }
    static constexpr auto plainBytes = [] {
        std::array<bool, 256> plain{};
        for (int byte = 0x20; byte < 0x80; ++byte) plain[static_cast<std::size_t>(byte)] = byte != '"' && byte != '\\';
        return plain;
    }();

    bool at(char c) const { return p_ < line_.size() && line_[p_] == c; }
    void space()
    {
        while (p_ < line_.size() && (line_[p_] == ' ' || line_[p_] == '\t' || line_[p_] == '\n' || line_[p_] == '\r'))
            ++p_;
    }

    // A string at p_, its text in `text` (in the line itself when it has no escapes).
    bool string(std::string_view& text)
    {
        if (!at('"')) return false;
        const std::size_t begin = ++p_;
        bool escaped = false;
        for (;;) {
            const char* data = line_.data();
            std::size_t p = p_;
            while (p < line_.size() && plainByte(data[p])) ++p;
            if (escaped) scratch_.append(data + p_, p - p_);
            p_ = p;
            if (p_ >= line_.size()) return false;
            const auto byte = static_cast<unsigned char>(line_[p_]);
            if (byte == '"') break;
            if (byte < 0x20) return false;
            if (byte == '\\') {
                if (!escaped) scratch_.assign(line_.substr(begin, p_ - begin));
                escaped = true;
                if (!escape()) return false;
                continue;
            }
            std::size_t length = 1;
            if (byte >= 0x80 && (length = wellFormedLength(line_.substr(p_))) == 0) return false;
            if (escaped) scratch_.append(line_.substr(p_, length));
            p_ += length;
        }
        text = escaped ? std::string_view(scratch_) : line_.substr(begin, p_ - begin);
        ++p_;
        return true;
    }

    // An escape at p_, decoded onto scratch_.
    bool escape()
    {
        if (p_ + 1 >= line_.size()) return false;
        const char c = line_[p_ + 1];
        p_ += 2;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            scratch_ += c;
            return true;
        case 'b':
            scratch_ += '\b';
            return true;
        case 'f':
            scratch_ += '\f';
            return true;
        case 'n':
            scratch_ += '\n';
            return true;
        case 'r':
            scratch_ += '\r';
            return true;
        case 't':
            scratch_ += '\t';
            return true;
        case 'u':
            break;
        default:
            return false;
        }
        std::uint32_t code = 0;
        if (!hex4(code)) return false;
        if (code >= 0xDC00 && code <= 0xDFFF) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (p_ + 1 >= line_.size() || line_[p_] != '\\' || line_[p_ + 1] != 'u') return false;
            p_ += 2;
            if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        const auto put = [&](std::uint32_t bits) { scratch_ += static_cast<char>(static_cast<unsigned char>(bits)); };
        if (code < 0x80) {
            put(code);
        } else if (code < 0x800) {
            put(0xC0 | code >> 6);
            put(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            put(0xE0 | code >> 12);
            put(0x80 | (code >> 6 & 0x3F));
            put(0x80 | (code & 0x3F));
        } else {
            put(0xF0 | code >> 18);
            put(0x80 | (code >> 12 & 0x3F));
            put(0x80 | (code >> 6 & 0x3F));
            put(0x80 | (code & 0x3F));
        }
        return true;
    }

    bool hex4(std::uint32_t& code)
    {
        if (p_ + 4 > line_.size()) return false;
        for (int i = 0; i < 4; ++i) {
            const char c = line_[p_++];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return false;
            code = code << 4 | static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    std::string_view line_;
    std::string& scratch_;
    std::size_t p_ = 0;
};

}  // namespace gear::batch
