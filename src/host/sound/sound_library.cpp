/*
 * Each ST call is forwarded to the backend in the installed global slot, answering false or 0 when
 * the slot is empty. STInit first empties the slot through STEnd, then installs the backend the
 * installed device opens or, when there is none or it fails, a NullBackend. Loaders turn byte
 * spans into what the backend takes: music is copied into a MemorySource, and an effect is cut to
 * its RIFF length before loading.
 */
#include "host/sound/sound_library.h"

#include "host/sound/null_backend.h"
#include "host/sound/riff.h"

#include <iostream>
#include <string>

namespace host::sound {
namespace {

Backend* active() {
    return installedBackend.find();
}

} // namespace

bool STInit(const void*, std::int32_t) {
    STEnd();
    // Printed as the reason when no device is installed, since open() is then never called to fill
    // it in.
    std::string error = "none installed";
    std::unique_ptr<Backend> opened;
    if (AudioDevice* device = installedAudioDevice.find()) opened = device->open(error);
    if (opened) {
        installedBackend.install(std::move(opened));
        return true;
    }
    std::cerr << "sound: no audio device (" << error << "), playing silently\n";
    installedBackend.install(std::make_unique<NullBackend>());
    return false;
}

void STEnd() {
    installedBackend.install(nullptr);
}

bool STReadOggBytes(std::int32_t id, std::span<const std::uint8_t> stream, std::int32_t) {
    return active() != nullptr && active()->loadMusic(id, std::make_shared<MemorySource>(stream));
}

bool STReadOggSource(std::int32_t id, std::shared_ptr<const ByteSource> stream) {
    return active() != nullptr && stream != nullptr && active()->loadMusic(id, std::move(stream));
}

bool STReadBytes(std::int32_t id, std::span<const std::uint8_t> bytes, std::int32_t) {
    const auto length = riffLength(bytes);
    // An effect whose RIFF length cannot be found is refused before the backend sees it.
    return active() != nullptr && length && active()->loadEffect(id, bytes.first(*length));
}

bool STLoop(std::int32_t id) {
    return active() != nullptr && active()->loop(id);
}

bool STPlayEx(std::int32_t id, std::int32_t, std::int32_t volume, std::int32_t) {
    return active() != nullptr && active()->playOnce(id, volume);
}

bool STStop(std::int32_t id, std::int32_t) {
    return active() != nullptr && active()->stop(id);
}

std::int32_t STNumPlaying(std::int32_t id) {
    return active() != nullptr ? active()->numPlaying(id) : 0;
}

bool STSetVolume(std::int32_t id, std::int32_t volume) {
    return active() != nullptr && active()->setVolume(id, volume);
}

} // namespace host::sound
