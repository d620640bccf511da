#pragma once

#include <SDL_mixer.h>

#include <string>

namespace host::sdl {

// The SDL2_mixer calls the audio device makes, looked up in the library at
// run time. The library is opened rather than linked so that a missing or
// broken one leaves the game silent, with its reason, instead of keeping it
// from starting; it is opened when the audio device opens, once the window
// is up.
struct MixerCalls {
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadMUSType_RW) LoadMUSType_RW;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_HaltMusic) HaltMusic;
    decltype(&Mix_PlayingMusic) PlayingMusic;
    decltype(&Mix_VolumeMusic) VolumeMusic;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_GroupAvailable) GroupAvailable;
    decltype(&Mix_Volume) Volume;
};

// Opens the library named soname and looks up every call into calls; false
// when either fails, with the reason in error. The library stays open.
bool loadMixerCalls(const char* soname, MixerCalls& calls, std::string& error);

// SDL2_mixer's calls, the library opened by the first call, whichever
// thread makes it; null when it cannot be opened, with the reason in error.
const MixerCalls* mixer(std::string& error);

} // namespace host::sdl
