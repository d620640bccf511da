/*
 * Records a sound's name, id and type and registers its bytes with the sound library as an
 * in-memory Ogg range, an in-memory effect, or a streamed Ogg source. SoundPlay then starts the
 * sound by its id.
 */
#include "platform/sound/cls_sound.h"

#include "host/sound/sound_library.h"

#include <algorithm>
#include <limits>

namespace st = host::sound;

void clsSound::AddSound(const std::string& SoundName, std::int32_t SoundID,
                        std::span<const std::uint8_t> arrByt, std::int32_t SoundType, std::int32_t Low,
                        std::int32_t BGMSize) {
    soundName_ = SoundName;
    soundID_ = SoundID;
    soundType_ = SoundType;
    low_ = Low;
    bgmSize_ = BGMSize;

    if (soundType_ == MusicType) {
        // The check is done in 64 bits so Low + BGMSize cannot overflow. Low 4 with BGMSize 10
        // over a 12-byte array lies outside, so an empty span is registered.
        const bool inside = low_ >= 0 && bgmSize_ >= 0 &&
                            std::int64_t{low_} + bgmSize_ <= static_cast<std::int64_t>(arrByt.size());
        st::STReadOggBytes(soundID_, inside ? arrByt.subspan(low_, bgmSize_) : arrByt.first(0), 0);
    } else if (soundType_ == EffectType) {
        st::STReadBytes(soundID_, arrByt, 2);
    }
}

void clsSound::AddSound(const std::string& SoundName, std::int32_t SoundID,
                        std::shared_ptr<const host::sound::ByteSource> music) {
    soundName_ = SoundName;
    soundID_ = SoundID;
    soundType_ = MusicType;
    low_ = 0;
    // The size is capped at the 32-bit maximum. A null source counts as 0 bytes and is still
    // passed on to the library.
    bgmSize_ = music ? static_cast<std::int32_t>(
                           std::min<std::size_t>(music->size(), std::numeric_limits<std::int32_t>::max()))
                     : 0;
    st::STReadOggSource(soundID_, std::move(music));
}

void clsSound::SoundPlay(std::int32_t SEVolume) {
    if (soundType_ == MusicType) {
        st::STLoop(soundID_);
    } else if (soundType_ == EffectType) {
        st::STPlayEx(soundID_, 0, SEVolume, 2);
    }
}
