#pragma once

#include "host/sound/byte_source.h"

#include <cstddef>
#include <optional>

namespace host::sound {

// Length of the Ogg stream that starts the source, from its own pages: the
// run of whole pages up to the one marked last (anything after it, such as
// an archive's zero padding, is not part of it). The run also ends before
// bytes that are not a whole page. Empty when the source does not start with
// a whole page or cannot be read.
std::optional<std::size_t> oggLength(const ByteSource& source);

} // namespace host::sound
