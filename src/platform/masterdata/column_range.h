#pragma once

#include <cstdint>
#include <string_view>

// A master row's number that picks an entry of a fixed table (a character, a
// policy, a rank, a position): one outside first..last is refused while the
// data loads, naming the row, instead of failing or going astray in play.
// Raises the runtime's invalid-call error; `row` names the row as the loader
// names it in its other refusals.
void requireColumnIn(std::string_view row, std::string_view column, std::int64_t value, std::int64_t first,
                     std::int64_t last);
