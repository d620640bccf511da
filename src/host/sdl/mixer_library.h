#pragma once

#include <SDL_mixer.h>

#include <string>

namespace host::sdl {

// The SDL2_mixer calls the audio device makes, looked up in the library at
// run time. The library is opened rather than linked because it brings some
// forty libraries (decoders, sound servers) that the window does not need:
// loading them on a thread of their own keeps them off the way to the title.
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

// Starts opening SDL2_mixer on a thread of its own; later calls do nothing.
void startLoadingMixer();
// SDL2_mixer's calls once it is open (waiting for the thread if it is still
// at work, opening it here if nothing started it); null when it cannot be
// opened, with the reason in error.
const MixerCalls* mixer(std::string& error);

} // namespace host::sdl
