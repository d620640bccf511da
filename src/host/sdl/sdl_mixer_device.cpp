/*
 * Plays the game's music and sound effects through SDL2_mixer behind the sound Backend interface.
 * open() brings up SDL audio and the mixer and sets the channel count; only then does it make the
 * backend, whose methods all reach the mixer through mix(). Loading clears an id from both maps
 * first, so each id is either music streamed from a byte source or an effect kept as WAV bytes.
 * owner_ and playingMusic_ record what was last started, and stop, volume and count requests reach
 * playing sounds through them.
 */
#include "host/sdl/sdl_mixer_device.h"

#include "host/sdl/mixer_library.h"
#include "host/sdl/source_stream.h"
#include "host/sound/ogg_length.h"
#include "host/sound/volume.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace host::sdl {
namespace {

using sound::Backend;
using sound::ByteSource;
using sound::mixerVolume;

constexpr int channelCount = 16;

// SDL2_mixer's calls; a backend is made only once they are there.
const MixerCalls& mix() {
    // The error text is dropped because open() has already checked that the library loaded.
    std::string unused;
    return *mixer(unused);
}

struct MusicDeleter {
    void operator()(Mix_Music* music) const { mix().FreeMusic(music); }
};
struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { mix().FreeChunk(chunk); }
};

// Music streams from its source while it plays; the stream keeps the source.
struct Music {
    std::unique_ptr<Mix_Music, MusicDeleter> stream;
    std::int32_t volume = 100;
};

// An effect keeps its WAV file until it first plays, when it is converted
// to the mixer's format once.
struct Effect {
    std::vector<std::uint8_t> wav;
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    std::int32_t volume = 100;
};

// SDL reads memory through an int-sized length.
bool fitsMemoryRead(std::span<const std::uint8_t> bytes) {
    // SDL_RWFromConstMem takes an int length, so larger buffers are refused, as is an empty one.
    return !bytes.empty() && bytes.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max());
}

// Whether SDL reads the bytes as a WAV file it can play.
bool isPlayableWav(std::span<const std::uint8_t> wav) {
    SDL_RWops* source = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (source == nullptr) return false;
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // With freesrc 1, SDL closes the memory stream. The decoded samples serve only as a check and
    // are freed at once; the kept conversion waits for the first play.
    if (SDL_LoadWAV_RW(source, 1, &format, &samples, &length) == nullptr) return false;
    SDL_FreeWAV(samples);
    return true;
}

class SdlMixerBackend final : public Backend {
  public:
    // Asking for -1 channels returns the current count unchanged, which is the one open() just
    // set, so owner_ gets one empty slot per channel.
    SdlMixerBackend() : owner_(static_cast<std::size_t>(mix().AllocateChannels(-1))) {}

    ~SdlMixerBackend() override {
        // Sounds are halted before the maps free their chunks and music, and those are freed
        // before the audio closes, since the deleters call into the mixer.
        mix().HaltChannel(-1);
        mix().HaltMusic();
        effects_.clear();
        music_.clear();
        mix().CloseAudio();
        mix().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // The stream's headers are read now, so a damaged one is refused here.
    // The mixer gets the stream without what follows it: it searches for
    // the last page back from the end, over all of an archive's padding.
    bool loadMusic(std::int32_t id, std::shared_ptr<const ByteSource> ogg) override {
        // The old sound under this id goes first, so a failed load leaves the id with no sound.
        unload(id);
        if (ogg == nullptr || ogg->size() == 0) return false;
        const std::size_t length = oggLength(*ogg).value_or(ogg->size());
        SDL_RWops* source = openSourceStream(std::move(ogg), length);
        if (source == nullptr) return false;
        Music music{std::unique_ptr<Mix_Music, MusicDeleter>(mix().LoadMUSType_RW(source, MUS_OGG, 1))};
        if (!music.stream) return false;
        music_.emplace(id, std::move(music));
        return true;
    }

    bool loadEffect(std::int32_t id, std::span<const std::uint8_t> wav) override {
        unload(id);
        if (!fitsMemoryRead(wav) || !isPlayableWav(wav)) return false;
        effects_.emplace(id, Effect{{wav.begin(), wav.end()}, nullptr});
        return true;
    }

    bool loop(std::int32_t id) override {
        // Looping uses the stored volume, which is 100 until setVolume changes it. A loop count of
        // -1 repeats forever for music and channels alike.
        if (auto* music = findMusic(id)) return playMusic(id, *music, -1, music->volume);
        if (auto* effect = findEffect(id)) return playEffect(id, *effect, -1, effect->volume);
        return false;
    }

    bool playOnce(std::int32_t id, std::int32_t volume) override {
        // The mixer counts music in plays but channels in repeats, so one play is 1 for music and
        // 0 for a channel. This volume is used for this play but not stored.
        if (auto* music = findMusic(id)) return playMusic(id, *music, 1, volume);
        if (auto* effect = findEffect(id)) return playEffect(id, *effect, 0, volume);
        return false;
    }

    bool stop(std::int32_t id) override {
        if (findMusic(id) != nullptr) {
            // Loaded music that is not the one last started is left alone, yet the call still
            // succeeds.
            if (playingMusic_ == id) {
                mix().HaltMusic();
                playingMusic_.reset();
            }
            return true;
        }
        if (findEffect(id) == nullptr) return false;
        forPlayingChannels(id, [](int channel) { mix().HaltChannel(channel); });
        return true;
    }

    std::int32_t numPlaying(std::int32_t id) override {
        if (findMusic(id) != nullptr) return musicPlaying(id) ? 1 : 0;
        std::int32_t count = 0;
        forPlayingChannels(id, [&count](int) { ++count; });
        return count;
    }

    bool setVolume(std::int32_t id, std::int32_t volume) override {
        if (auto* music = findMusic(id)) {
            music->volume = volume;
            // The mixer has one music volume, so it changes now only while this id's music is
            // playing. Otherwise the next loop uses the stored value.
            if (musicPlaying(id)) mix().VolumeMusic(mixerVolume(volume));
            return true;
        }
        auto* effect = findEffect(id);
        if (effect == nullptr) return false;
        effect->volume = volume;
        forPlayingChannels(id, [volume](int channel) { mix().Volume(channel, mixerVolume(volume)); });
        return true;
    }

  private:
    Music* findMusic(std::int32_t id) {
        const auto it = music_.find(id);
        return it == music_.end() ? nullptr : &it->second;
    }

    Effect* findEffect(std::int32_t id) {
        const auto it = effects_.find(id);
        return it == effects_.end() ? nullptr : &it->second;
    }

    // playingMusic_ is not cleared when music ends by itself, so the mixer is also asked whether
    // anything still plays.
    bool musicPlaying(std::int32_t id) const { return playingMusic_ == id && mix().PlayingMusic() != 0; }

    bool playMusic(std::int32_t id, Music& music, int loops, std::int32_t volume) {
        mix().VolumeMusic(mixerVolume(volume));
        if (mix().PlayMusic(music.stream.get(), loops) != 0) return false;
        playingMusic_ = id;
        return true;
    }

    // The converted chunk, made on the effect's first play.
    static Mix_Chunk* converted(Effect& effect) {
        if (!effect.chunk) {
            SDL_RWops* source = SDL_RWFromConstMem(effect.wav.data(), static_cast<int>(effect.wav.size()));
            if (source == nullptr) return nullptr;
            effect.chunk.reset(mix().LoadWAV_RW(source, 1));
            if (!effect.chunk) return nullptr;
            // On success the WAV bytes are released. On failure they stay, so a later play can try
            // again.
            effect.wav = {};
        }
        return effect.chunk.get();
    }

    // The channel gets its volume before it starts, so no sample plays louder.
    bool playEffect(std::int32_t id, Effect& effect, int loops, std::int32_t volume) {
        Mix_Chunk* chunk = converted(effect);
        if (chunk == nullptr) return false;
        // -1 asks for a free channel in any group. When all channels are busy, none is taken from
        // another sound and the play fails.
        const int channel = mix().GroupAvailable(-1);
        if (channel < 0 || static_cast<std::size_t>(channel) >= owner_.size()) return false;
        mix().Volume(channel, mixerVolume(volume));
        if (mix().PlayChannelTimed(channel, chunk, loops, -1) < 0) return false;
        // owner_ is not cleared when a channel finishes, which is why forPlayingChannels also
        // checks whether the channel is playing.
        owner_[static_cast<std::size_t>(channel)] = id;
        return true;
    }

    template <typename F> void forPlayingChannels(std::int32_t id, F each) {
        for (std::size_t channel = 0; channel < owner_.size(); ++channel) {
            if (owner_[channel] == id && mix().Playing(static_cast<int>(channel)) != 0) {
                each(static_cast<int>(channel));
            }
        }
    }

    // A sound loaded again under an id replaces the old one.
    void unload(std::int32_t id) {
        // Playback halts before the stream or chunk is freed. Stale owner_ entries are cleared, so
        // a later sound under this id is not tied to old channels.
        if (findMusic(id) != nullptr) {
            stop(id);
            music_.erase(id);
        }
        if (findEffect(id) != nullptr) {
            stop(id);
            for (auto& owner : owner_) {
                if (owner == id) owner.reset();
            }
            effects_.erase(id);
        }
    }

    std::map<std::int32_t, Music> music_;
    std::map<std::int32_t, Effect> effects_;
    std::vector<std::optional<std::int32_t>> owner_; // sound last started on each channel
    std::optional<std::int32_t> playingMusic_;
};

} // namespace

std::unique_ptr<Backend> SdlMixerDevice::open(std::string& error) {
    if (mixer(error) == nullptr) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    mix().Init(MIX_INIT_OGG);
    // Default rate and format, 2 output channels and a chunk size of 2048. A failure undoes Init
    // and the audio subsystem in reverse order.
    if (mix().OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        error = SDL_GetError();
        mix().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Set before the backend is made, because its constructor reads this count.
    mix().AllocateChannels(channelCount);
    return std::make_unique<SdlMixerBackend>();
}

} // namespace host::sdl
