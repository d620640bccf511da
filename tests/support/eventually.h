#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

// Polls until the condition holds or a generous deadline passes (sound
// plays on SDL's own thread, in real time).
inline bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace testsupport
