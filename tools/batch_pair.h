// Pair lines of gearcalc-batch: a request with the key "pair" computes a gear pair instead of
// driving a sheet. The keys are those of the contract's pairRequestKeys and pairGearKeys; the
// answer is {"pair": {every field of pair/pair_fields.h}}.
#pragma once

#include <string>
#include <string_view>

namespace gear::batch {

struct PairLine {
    bool ok = false;
    std::string text;  // the answer's JSON, without the line feed, or the refusal's message
};

// False when the line is no JSON object with the key "pair": the sheets' reader takes it then.
// Else `into` holds the answer or the refusal; its text keeps its room from one line to the next.
bool pairLine(std::string_view line, PairLine& into);

}  // namespace gear::batch
