/*
 * Each open makes a new silent backend, leaves `error` untouched, and remembers it while the
 * caller owns it.
 */
#include "host/sound/null_audio_device.h"

namespace host::sound {

std::unique_ptr<Backend> NullAudioDevice::open(std::string&) {
    auto backend = std::make_unique<NullBackend>();
    opened_ = backend.get();
    return backend;
}

} // namespace host::sound
