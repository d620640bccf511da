/*
 * Opens SDL2_mixer at run time and fills a table of its function pointers. mixer() loads the
 * library once through a function-local static and keeps either the table or the reason it failed.
 * loadMixerCalls does the opening and looks each symbol up through lookUp.
 */
#include "host/sdl/mixer_library.h"

#include <dlfcn.h>

#include <optional>

namespace host::sdl {
namespace {

constexpr const char* kMixerSoname = "libSDL2_mixer-2.0.so.0";

struct Loaded {
    std::optional<MixerCalls> calls;
    std::string error;
};

// The symbol's address is cast to the pointer type the table field declares.
template <class Call> bool lookUp(void* library, const char* name, Call& call, std::string& error) {
    void* symbol = ::dlsym(library, name);
    if (symbol == nullptr) {
        error = std::string("SDL2_mixer has no ") + name;
        return false;
    }
    call = reinterpret_cast<Call>(symbol);
    return true;
}

bool lookUpAll(void* library, MixerCalls& calls, std::string& error) {
    // The && chain stops at the first missing call, so error names that one and later fields keep
    // the zeros that loadMixer gave them.
    return lookUp(library, "Mix_Init", calls.Init, error) && lookUp(library, "Mix_Quit", calls.Quit, error) &&
           lookUp(library, "Mix_OpenAudio", calls.OpenAudio, error) &&
           lookUp(library, "Mix_CloseAudio", calls.CloseAudio, error) &&
           lookUp(library, "Mix_AllocateChannels", calls.AllocateChannels, error) &&
           lookUp(library, "Mix_LoadMUSType_RW", calls.LoadMUSType_RW, error) &&
           lookUp(library, "Mix_FreeMusic", calls.FreeMusic, error) &&
           lookUp(library, "Mix_LoadWAV_RW", calls.LoadWAV_RW, error) &&
           lookUp(library, "Mix_FreeChunk", calls.FreeChunk, error) &&
           lookUp(library, "Mix_PlayMusic", calls.PlayMusic, error) &&
           lookUp(library, "Mix_HaltMusic", calls.HaltMusic, error) &&
           lookUp(library, "Mix_PlayingMusic", calls.PlayingMusic, error) &&
           lookUp(library, "Mix_VolumeMusic", calls.VolumeMusic, error) &&
           lookUp(library, "Mix_PlayChannelTimed", calls.PlayChannelTimed, error) &&
           lookUp(library, "Mix_HaltChannel", calls.HaltChannel, error) &&
           lookUp(library, "Mix_Playing", calls.Playing, error) &&
           lookUp(library, "Mix_GroupAvailable", calls.GroupAvailable, error) &&
           lookUp(library, "Mix_Volume", calls.Volume, error);
}

Loaded loadMixer() {
    Loaded loaded;
    MixerCalls calls{};
    // The table is kept only when every lookup succeeded.
    if (loadMixerCalls(kMixerSoname, calls, loaded.error)) loaded.calls = calls;
    return loaded;
}

} // namespace

bool loadMixerCalls(const char* soname, MixerCalls& calls, std::string& error) {
    // The library stays open for the rest of the run: SDL's audio thread may
    // still be in it while the program ends.
    void* library = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    // With RTLD_NOW, unresolved references fail the open itself rather than a later call.
    // dlerror's text is used when there is one.
    if (library == nullptr) {
        const char* reason = ::dlerror();
        error = reason != nullptr ? reason : std::string("cannot open ") + soname;
        return false;
    }
    // A failed lookup closes the library again, so only a complete table leaves it open.
    if (lookUpAll(library, calls, error)) return true;
    ::dlclose(library);
    return false;
}

const MixerCalls* mixer(std::string& error) {
    // Initialised once, thread-safely, on the first call. A failure is kept too, so later calls
    // return the same error without trying again.
    static const Loaded loaded = loadMixer();
    if (!loaded.calls) {
        error = loaded.error;
        return nullptr;
    }
    return &*loaded.calls;
}

} // namespace host::sdl
