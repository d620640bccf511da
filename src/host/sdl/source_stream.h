#pragma once

#include "host/sound/byte_source.h"

#include <SDL.h>

#include <memory>

namespace host::sdl {

// A read-only SDL stream over the first `length` bytes of the source (at
// most its size), which it keeps until closed. A failed read answers 0 with
// SDL's error and errno set; null when SDL cannot make the stream.
SDL_RWops* openSourceStream(std::shared_ptr<const sound::ByteSource> source, std::size_t length);

} // namespace host::sdl
