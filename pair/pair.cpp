#include "pair/pair.h"

#include "pair/pair_fields.h"

namespace gear::pair {

PairAnswer computePair(const PairTexts& texts)
{
    PairResult result;
    result.kind = texts.kind;
    return result;
}

}  // namespace gear::pair
