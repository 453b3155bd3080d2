// gearcalc-batch --job FILE: every request of a job file answered in order, as if each were a line
// of standard input.
#pragma once

#include <iosfwd>
#include <string>

namespace gear::batch {

// Writes one answer line per request on `out`; a file that cannot be read is named with what is
// wrong and where on `errors`. Returns the exit status.
int runJob(const std::string& path, std::ostream& out, std::ostream& errors, bool withChecks);

}  // namespace gear::batch
