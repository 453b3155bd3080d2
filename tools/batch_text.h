// Texts in the batch tool's messages: well-formed UTF-8, and short excerpts of what a message
// names, always valid UTF-8 themselves.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tools/batch_contract.h"

namespace gear::batch {

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0: overlong forms,
// surrogates, code points past U+10FFFF and cut sequences are not well formed.
std::size_t wellFormedLength(std::string_view text);

// At most `limit` bytes of `text` for a message, as valid UTF-8: a byte that does not begin a
// well-formed sequence and a control character are shown as \xHH, and a cut text ends in "...".
std::string excerpt(std::string_view text, std::size_t limit = excerptBytes);

// An excerpt of a name in double quotes.
std::string nameInQuotes(std::string_view name);

// What the JSON library says is wrong, without its own prefix and without the token it last
// read, which may be the whole line.
std::string parseReason(std::string what);

}  // namespace gear::batch
