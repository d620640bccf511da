/*
 * Keeps the registered sounds in insertion order and gives each a rising id. Play requests are
 * routed by type: effects go straight to the library, while music first stops whatever music is
 * playing and then loops. Names are looked up by exact comparison, and an unknown name raises the
 * invalid-call error. bgmName_ holds the music last started and is cleared when BGMStop stops one.
 */
#include "platform/sound/cls_mng_sound.h"

#include "host/runtime/runtime_error.h"
#include "host/sound/sound_library.h"
#include "platform/sound/sound_names.h"

#include <limits>

using host::runtime::ErrorNumber;
using host::runtime::RuntimeError;
namespace st = host::sound;

clsMngSound::clsMngSound() {
    // Both volumes start at 50. No sound is registered yet, so BGMVolume has nothing to push.
    SEVolume(50);
    BGMVolume(50);
}

void clsMngSound::GControlPlay(std::int32_t SoundType) {
    // The mute covers only these control sounds; SoundPlay itself ignores it. Type 3 and any other
    // value play nothing.
    if (forceMute_) return;
    switch (SoundType) {
    case 0:
        SoundPlay(sound_name::kClick);
        break;
    case 1:
        SoundPlay(sound_name::kMouseMove);
        break;
    case 2:
        SoundPlay(sound_name::kScroll);
        break;
    case 4:
        SoundPlay(sound_name::kSort);
        break;
    default:
        break;
    }
}

void clsMngSound::BGMStop() {
    for (const auto& sound : sounds_) {
        if (sound->SoundType() == clsSound::MusicType && st::STNumPlaying(sound->SoundID()) == 1) {
            st::STStop(sound->SoundID(), 0);
            // When no music is found playing, bgmName_ stays as it was.
            bgmName_.clear();
            return;
        }
    }
}

bool clsMngSound::ISPlay(const std::string& SoundName) {
    return st::STNumPlaying(find(SoundName).SoundID()) == 1;
}

void clsMngSound::SoundPlay(const std::string& SoundName) {
    clsSound& sound = find(SoundName);
    if (sound.SoundType() == clsSound::EffectType) {
        if (seVolume_ > 0) sound.SoundPlay(seVolume_);
    } else if (sound.SoundType() == clsSound::MusicType) {
        // A silent music volume returns before BGMStop, so music that is already playing keeps on.
        if (bgmVolume_ <= 0) return;
        BGMStop();
        st::STSetVolume(sound.SoundID(), bgmVolume_);
        sound.SoundPlay(seVolume_);
        bgmName_ = SoundName;
    }
}

bool clsMngSound::taken(const std::string& SoundName) const {
    for (const auto& sound : sounds_) {
        if (sound->SoundName() == SoundName) return true;
    }
    return false;
}

std::int32_t clsMngSound::nextID(const std::string& SoundName) const {
    // lastID_ starts at 0, so the first sound gets id 1. The error comes before any sound is kept.
    if (lastID_ == std::numeric_limits<std::int32_t>::max())
        throw RuntimeError(ErrorNumber::Overflow, "sound \"" + SoundName + "\"");
    return lastID_ + 1;
}

void clsMngSound::keep(std::unique_ptr<clsSound> sound) {
    // lastID_ follows the id of the sound just kept, which nextID handed out.
    lastID_ = sound->SoundID();
    sounds_.push_back(std::move(sound));
}

bool clsMngSound::AddSound(const std::string& SoundName, std::span<const std::uint8_t> arrByt,
                           std::int32_t SoundType, std::int32_t Low, std::int32_t High) {
    if (taken(SoundName)) return false;
    constexpr std::int64_t longMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t longMin = std::numeric_limits<std::int32_t>::min();
    // The size is computed in 64 bits. Low 10 and High 19 give 10. Low 0 and High 2147483647 give
    // 2147483648, which is over the 32-bit range, so the overflow error is raised.
    const std::int64_t size = std::int64_t{High} - Low + 1;
    if (size > longMax || size < longMin) {
        throw RuntimeError(ErrorNumber::Overflow, "sound \"" + SoundName + "\"");
    }
    auto sound = std::make_unique<clsSound>();
    sound->AddSound(SoundName, nextID(SoundName), arrByt, SoundType, Low, static_cast<std::int32_t>(size));
    keep(std::move(sound));
    return true;
}

bool clsMngSound::AddSound(const std::string& SoundName,
                           std::shared_ptr<const host::sound::ByteSource> music) {
    if (taken(SoundName)) return false;
    auto sound = std::make_unique<clsSound>();
    sound->AddSound(SoundName, nextID(SoundName), std::move(music));
    keep(std::move(sound));
    return true;
}

void clsMngSound::BGMVolume(std::int32_t value) {
    bgmVolume_ = value;
    for (const auto& sound : sounds_) {
        if (sound->SoundType() == clsSound::MusicType) st::STSetVolume(sound->SoundID(), value);
    }
}

clsSound& clsMngSound::find(const std::string& SoundName) {
    for (const auto& sound : sounds_) {
        if (sound->SoundName() == SoundName) return *sound;
    }
    throw RuntimeError(ErrorNumber::InvalidCall, "no sound named \"" + SoundName + "\"");
}
