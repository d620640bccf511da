/*
 * Loaded sounds live in a map by id, a later load under the same id replacing the earlier sound.
 * loop and playOnce share start, which stacks effect instances but lets one music play at a time.
 * loop, playOnce, stop and setVolume log their call before looking the id up, so calls on unloaded
 * ids are recorded too; finish clears a count without logging.
 */
#include "host/sound/null_backend.h"

namespace host::sound {

std::vector<std::uint8_t> NullBackend::Sound::bytes() const {
    std::vector<std::uint8_t> all(source->size());
    // A source that reads short yields an empty vector rather than partial bytes.
    if (!source->read(0, all)) all.clear();
    return all;
}

bool NullBackend::loadMusic(std::int32_t id, std::shared_ptr<const ByteSource> ogg) {
    // Missing or empty music is refused and leaves any sound already under this id as it was.
    if (ogg == nullptr || ogg->size() == 0) return false;
    sounds_[id] = Sound{Kind::Music, std::move(ogg)};
    return true;
}

bool NullBackend::loadEffect(std::int32_t id, std::span<const std::uint8_t> wav) {
    if (wav.empty()) return false;
    sounds_[id] = Sound{Kind::Effect, std::make_shared<MemorySource>(wav)};
    return true;
}

bool NullBackend::start(std::int32_t id) {
    const auto it = sounds_.find(id);
    if (it == sounds_.end()) return false;
    if (it->second.kind == Kind::Effect) {
        ++it->second.playing;
        return true;
    }
    // Starting music silences every other music, and restarting the same music keeps its count at
    // 1 rather than adding up.
    for (auto& [otherId, other] : sounds_) {
        if (other.kind == Kind::Music) other.playing = 0;
    }
    it->second.playing = 1;
    return true;
}

bool NullBackend::loop(std::int32_t id) {
    calls_.push_back({Action::Loop, id});
    return start(id);
}

bool NullBackend::playOnce(std::int32_t id, std::int32_t volume) {
    calls_.push_back({Action::PlayOnce, id, volume});
    return start(id);
}

bool NullBackend::stop(std::int32_t id) {
    calls_.push_back({Action::Stop, id});
    const auto it = sounds_.find(id);
    if (it == sounds_.end()) return false;
    it->second.playing = 0;
    return true;
}

std::int32_t NullBackend::numPlaying(std::int32_t id) {
    const auto it = sounds_.find(id);
    return it == sounds_.end() ? 0 : it->second.playing;
}

bool NullBackend::setVolume(std::int32_t id, std::int32_t volume) {
    calls_.push_back({Action::SetVolume, id, volume});
    const auto it = sounds_.find(id);
    if (it == sounds_.end()) return false;
    it->second.volume = volume;
    return true;
}

const NullBackend::Sound* NullBackend::sound(std::int32_t id) const {
    const auto it = sounds_.find(id);
    return it == sounds_.end() ? nullptr : &it->second;
}

void NullBackend::finish(std::int32_t id) {
    const auto it = sounds_.find(id);
    if (it != sounds_.end()) it->second.playing = 0;
}

} // namespace host::sound
