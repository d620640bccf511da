#pragma once

#include "support/eventually.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>

namespace testsupport {

// Waits until the music playing has begun: its position is past the start.
inline bool musicHasBegun() {
    return eventually([] { return Mix_GetMusicPosition(nullptr) > 0; });
}

// Waits until the music playing has started over: its position goes back
// while it plays (a music that ends instead has no position).
inline bool musicStartsOver(std::chrono::milliseconds deadline = std::chrono::seconds(5)) {
    double furthest = 0;
    return eventually(
        [&furthest] {
            const double position = Mix_GetMusicPosition(nullptr);
            if (position >= 0 && position < furthest) return true;
            furthest = std::max(furthest, position);
            return false;
        },
        deadline);
}

} // namespace testsupport
