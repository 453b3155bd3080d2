// gearcalc-batch: drives the gear sheets from JSON Lines, one answer line per input line.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace gear::batch {

// The answer to one input line (1-based lineNumber), without the line feed: the sheet's boxes and
// the error box per click, or {"error": ...} for a line that cannot be taken. `ok` tells which.
// Never throws.
struct Answer {
    std::string json;
    bool ok;
};
// With `withChecks`, the answer also carries "checks": the measurement checks of the sheet as the
// clicks left it.
Answer answerLine(std::string_view line, long long lineNumber, bool withChecks = false);

inline constexpr int exitOk = 0;
inline constexpr int exitRefused = 1;  // some line was answered {"error": ...}
inline constexpr int exitUsage = 2;    // the command line was wrong
inline constexpr int exitIoError = 3;  // standard input or output failed; the tool stopped there

inline constexpr std::size_t defaultMaxLineBytes = 64 * 1024 * 1024;

struct Options {
    std::size_t maxLineBytes = defaultMaxLineBytes;
    bool checks = false;  // --checks
};

// Answers every line read from `inFd` on `outFd`; a read or write error ends it at once with a
// message on `errors`. Returns the exit status.
int run(int inFd, int outFd, std::ostream& errors, const Options& options = {});

// The usage text of --help, with both sheets' boxes and buttons.
std::string helpText();

}  // namespace gear::batch
