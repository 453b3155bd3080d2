// One input line of gearcalc-batch, as arbitrary bytes: nothing crashes, hangs or reads out of
// bounds; the reader of the request's shape answers exactly as the JSON library does; and every
// answer is one valid JSON object, whatever the line held.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tools/batch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    // The last byte's low bit asks for the checks, the next one for a line after the first.
    const bool withChecks = size > 0 && (data[size - 1] & 1u) != 0;
    const long long lineNumber = size > 0 && (data[size - 1] & 2u) != 0 ? 2 : 1;
    const gear::batch::Answer shape = gear::batch::answerLine(line, lineNumber, withChecks);
    const gear::batch::Answer library = gear::batch::answerLine(line, lineNumber, withChecks, false);
    if (shape.json != library.json || shape.ok != library.ok) std::abort();
    const auto parsed = nlohmann::json::parse(shape.json, nullptr, false);
    if (!parsed.is_object() || parsed.contains("error") == shape.ok) std::abort();
    return 0;
}
