// A job file, as arbitrary bytes: nothing crashes, hangs or reads out of bounds; a file the JSON
// library does not accept is refused, with a place inside the file; a job that is read is written
// and read back to the same text; and every request of it is one the batch tool answers as
// a JSON object.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "job/job_file.h"
#include "tools/batch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const gear::job::ReadResult read = gear::job::readJob(text);
    if (!nlohmann::json::accept(text) && read.job) std::abort();
    if (!read.job) {
        if (!read.error) std::abort();
        if (read.error->line > 0 &&
            read.error->line > static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1)
            std::abort();
        return 0;
    }
    // Written once, a job reads back to what writes the same text again (the library may spell a
    // number of "accuracy" its own way the first time).
    const std::string written = gear::job::writeJob(*read.job);
    const gear::job::ReadResult again = gear::job::readJob(written);
    if (!again.job || gear::job::writeJob(*again.job) != written) std::abort();
    for (const gear::job::Request& request : read.job->requests) {
        const gear::batch::Answer answer = gear::batch::answerLine(gear::job::requestLine(request), 1);
        if (!nlohmann::json::accept(answer.json)) std::abort();
    }
    return 0;
}
