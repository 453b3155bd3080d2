// The SAX events of a line as one text, from the batch tool's own scan of a plain line or from the
// JSON library's reader, to show that a handler cannot tell the two apart: the same events in the
// same order, and the same end when the handler refuses the event after `stopAfter` of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tools/batch_scan.h"

class SaxEvents {
public:
    explicit SaxEvents(std::size_t stopAfter = static_cast<std::size_t>(-1)) : stopAfter_(stopAfter) {}

    bool null() { return event("null"); }
    bool boolean(bool value) { return event(value ? "true" : "false"); }
    bool number_integer(nlohmann::json::number_integer_t value) { return event("integer", std::to_string(value)); }
    bool number_unsigned(nlohmann::json::number_unsigned_t value) { return event("unsigned", std::to_string(value)); }
    // The double's bits and the number's text.
    bool number_float(nlohmann::json::number_float_t value, const nlohmann::json::string_t& text)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return event("float", std::to_string(bits) + " " + text);
    }
    bool string(std::string_view text) { return event("string", text); }
    bool binary(nlohmann::json::binary_t&) { return event("binary"); }
    bool start_object(std::size_t size) { return event(size == static_cast<std::size_t>(-1) ? "{" : "{sized"); }
    bool end_object() { return event("}"); }
    bool start_array(std::size_t size) { return event(size == static_cast<std::size_t>(-1) ? "[" : "[sized"); }
    bool end_array() { return event("]"); }
    bool key(std::string_view name) { return event("key", name); }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception&)
    {
        text_ += "error";
        return false;
    }

    const std::string& text() const { return text_; }

private:
    bool event(std::string_view what, std::string_view value = {})
    {
        text_ += what;
        if (!value.empty() || what == "string" || what == "key") {
            text_ += '(';
            text_ += std::to_string(value.size());
            text_ += ')';
            text_ += value;
        }
        text_ += ' ';
        return count_++ < stopAfter_;
    }

    std::size_t stopAfter_;
    std::size_t count_ = 0;
    std::string text_;
};

// What the scan made of `line`; where it read the line or its handler stopped, the events and the
// end are the library's, else this says how they differ.
struct ScanBesideLibrary {
    gear::batch::PlainScan scan;
    std::string difference;  // empty when they agree
};

inline ScanBesideLibrary scanBesideLibrary(std::string_view line, std::size_t stopAfter = static_cast<std::size_t>(-1))
{
    SaxEvents scanned(stopAfter), library(stopAfter);
    const gear::batch::PlainScan scan = gear::batch::scanPlainJson(line, scanned);
    if (scan == gear::batch::PlainScan::NotPlain) return {scan, {}};
    const bool read = nlohmann::json::sax_parse(line.data(), line.data() + line.size(), &library);
    std::string difference;
    if (read != (scan == gear::batch::PlainScan::Read))
        difference = read ? "the library reads it all; " : "the library stops; ";
    if (scanned.text() != library.text()) difference += "scan: " + scanned.text() + "\nlibrary: " + library.text();
    return {scan, difference};
}
