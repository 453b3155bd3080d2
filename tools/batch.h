// gearcalc-batch: drives the gear sheets from JSON Lines, one answer line per input line.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace gear::batch {

// The answer to one input line (1-based lineNumber), without the line feed: the sheet's boxes and
// the error box per click, or {"error": ...} for a line that cannot be taken. `ok` tells which.
struct Answer {
    std::string json;
    bool ok;
};
Answer answerLine(std::string_view line, long long lineNumber);

// Answers every line of `in` on `out`; returns the exit status: 0, or 1 when any line was refused.
int run(std::istream& in, std::ostream& out);

// The usage text of --help, with both sheets' boxes and buttons.
std::string helpText();

}  // namespace gear::batch
