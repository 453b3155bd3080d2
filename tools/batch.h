// gearcalc-batch: drives the gear sheets from JSON Lines, one answer line per input line.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "tools/batch_contract.h"

namespace gear::batch {

// The answer to one input line (1-based lineNumber), without the line feed: the sheet's boxes and
// the error box per click, or {"error": ...} for a line that cannot be taken. `ok` tells which.
// With `withChecks`, the answer also carries "checks": the measurement checks of the sheet as the
// clicks left it. Never throws; only the first line may begin with a byte-order mark.
struct Answer {
    std::string json;
    bool ok;
};
Answer answerLine(std::string_view line, long long lineNumber, bool withChecks = false);

struct Options {
    std::size_t maxLineBytes = defaultMaxLineBytes;
    bool checks = false;  // --checks
};

// Answers every line read from `inFd` on `outFd` with the `given` options; a read or write error ends it at once with a
// message on `errors`. Either may be non-blocking. Returns the exit status.
int run(int inFd, int outFd, std::ostream& errors, const Options& given = {});

// The text of --help: the contract, with both sheets' boxes and buttons and the check fields.
std::string helpText();

// The usage line: the program with each option that takes part in a run.
std::string synopsis();

// The text of --version.
std::string versionText();

}  // namespace gear::batch
