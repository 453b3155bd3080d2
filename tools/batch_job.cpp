/*
 * Answers a job file's requests in file order. The file is read whole first, so one that cannot be
 * read yields no answers, while a refused request only changes the exit status and the rest still
 * follow.
 */
#include "tools/batch_job.h"

#include <ostream>

#include "job/job_file.h"
#include "tools/batch.h"

namespace gear::batch {

int runJob(const std::string& path, std::ostream& out, std::ostream& errors, bool withChecks)
{
    const job::ReadResult read = job::readJobFile(path);
    if (!read.job) {
        errors << "gearcalc-batch: " << path << ": " << job::englishMessage(*read.error) << '\n';
        return exitIoError;
    }
    int status = exitOk;
    long long number = 0;
    for (const job::Request& request : read.job->requests) {
        const Answer answer = answerLine(job::requestLine(request), ++number, withChecks);
        if (!answer.ok) status = exitRefused;
        out << answer.json << '\n';
    }
    // Flushed before the test, since a buffered write may fail only here.
    out.flush();
    if (!out) {
        errors << "gearcalc-batch: cannot write the answers\n";
        return exitIoError;
    }
    return status;
}

}  // namespace gear::batch
