/*
 * Turns the command line into options, then runs either the named job file or standard input.
 * Arguments are taken left to right, and the first bad one ends the program with the usage status
 * before any input is read.
 */
#include <charconv>
#include <iostream>
#include <string_view>

#include "tools/batch.h"
#include "tools/batch_job.h"

namespace {

int usage(std::string_view what)
{
    std::cerr << "gearcalc-batch: " << what << "\nTry 'gearcalc-batch --help'.\n";
    return gear::batch::exitUsage;
}

int print(const std::string& text)
{
    std::cout << text;
    std::cout.flush();
    return std::cout ? gear::batch::exitOk : gear::batch::exitIoError;
}

}  // namespace

int main(int argc, char** argv)
{
    gear::batch::Options options;
    const char* job = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Acts at once: arguments after it are not looked at, but a bad one before it is refused
        // first.
        if (arg == "--help" || arg == "-h") return print(gear::batch::helpText());
        if (arg == "--version") return print(gear::batch::versionText());
        if (arg == "--checks") {
            options.checks = true;
            continue;
        }
        if (arg == "--job") {
            if (i + 1 >= argc) return usage("--job wants the job file");
            job = argv[++i];
            continue;
        }
        std::string_view value;
        if (arg.starts_with("--max-line-bytes=")) {
            value = arg.substr(arg.find('=') + 1);
        } else if (arg == "--max-line-bytes" && i + 1 < argc) {
            value = argv[++i];
        } else {
            return usage("unknown argument '" + std::string(arg) + "'");
        }
        std::size_t bytes = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), bytes);
        // The number must use up the whole value: 64k stops at the k and is refused, as are an
        // empty value, 0 and one too large for size_t.
        if (error != std::errc{} || end != value.data() + value.size() || bytes == 0) {
            return usage("--max-line-bytes wants a whole number of bytes above 0, not '" + std::string(value) + "'");
        }
        options.maxLineBytes = bytes;
    }
    if (job) return gear::batch::runJob(job, std::cout, std::cerr, options.checks);
    return gear::batch::run(0, 1, std::cerr, options);
}
