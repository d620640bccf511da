#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

// Polls until the condition holds or the deadline passes (sound plays on
// SDL's own thread, in real time); the default deadline is generous.
inline bool eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds deadline = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace testsupport
