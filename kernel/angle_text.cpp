/*
 * Turns an angle written in degrees, minutes and seconds into decimal degrees by consuming the
 * text from the left, number then mark. Any part that does not fit, or text left at the end, gives
 * no result. For example, 8°06′34″ becomes 8 + 6/60 + 34/3600, about 8.10944.
 */
#include "kernel/angle_text.h"

#include <charconv>
#include <cmath>

#include "kernel/number_text.h"

namespace gear {
namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    void skipBlanks()
    {
        while (!text_.empty() && (text_.front() == ' ' || text_.front() == '\t')) text_.remove_prefix(1);
    }
    bool done() const { return text_.empty(); }

    // Leading blanks are dropped even when the mark is absent; otherwise a failed take consumes
    // nothing, so alternatives can be tried in turn.
    bool take(std::string_view mark)
    {
        skipBlanks();
        if (!text_.starts_with(mark)) return false;
        text_.remove_prefix(mark.size());
        return true;
    }

    // Digits with at most one point among them: the form a drawing writes 34 or 34.5 in.
    std::optional<double> number()
    {
        skipBlanks();
        std::size_t end = 0;
        bool point = false, digits = false;
        for (; end < text_.size(); ++end) {
            const char c = text_[end];
            if (c >= '0' && c <= '9') {
                digits = true;
            } else if (c == '.' && !point) {
                point = true;
            } else {
                break;
            }
        }
        // A lone point is refused, while "34." and ".5" pass.
        if (!digits) return std::nullopt;
        double value = 0;
        const auto [ptr, error] = std::from_chars(text_.data(), text_.data() + end, value);
        if (error != std::errc{} || ptr != text_.data() + end) return std::nullopt;
        text_.remove_prefix(end);
        return value;
    }

private:
    std::string_view text_;
};

}  // namespace

std::optional<std::string> decimalDegreesText(std::string_view text)
{
    Reader in(text);
    in.skipBlanks();
    // The sign is held back until the parts are summed, so -8°30′ gives -8.5 and not -7.5.
    bool negative = false;
    if (in.take("-")) {
        negative = true;
    } else {
        in.take("+");
    }
    const auto degrees = in.number();
    if (!degrees || !in.take("°")) return std::nullopt;
    double minutes = 0, seconds = 0;
    // Saved so that a number which proves not to be minutes can be read again as seconds, as in
    // 20°30″.
    const Reader afterDegrees = in;
    if (const auto m = in.number()) {
        // Seconds written as two primes are seconds, not minutes.
        if (!in.take("′′") && !in.take("''") && (in.take("′") || in.take("'"))) {
            minutes = *m;
        } else {
            in = afterDegrees;
        }
    }
    if (const auto s = in.number()) {
        // A number without a mark ends here: 20°30 is rejected, not taken as minutes.
        if (!(in.take("″") || in.take("\"") || in.take("′′") || in.take("''"))) return std::nullopt;
        seconds = *s;
    }
    in.skipBlanks();
    if (!in.done() || minutes >= 60 || seconds >= 60) return std::nullopt;
    const double value = (*degrees + minutes / 60) + seconds / 3600;
    if (!std::isfinite(value)) return std::nullopt;
    return numberToText(negative ? -value : value);
}

}  // namespace gear
