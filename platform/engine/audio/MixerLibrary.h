#pragma once

#include <SDL_mixer.h>

#include <string>

namespace Tovak::Engine::MixerLibrary {

// The SDL_mixer functions the SDL backend calls, looked up in the library once it is loaded.
struct Functions {
    decltype(&::Mix_OpenAudioDevice) OpenAudioDevice;
    decltype(&::Mix_QuerySpec) QuerySpec;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_Volume) Volume;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_HookMusic) HookMusic;
};

// SDL_mixer and the codec libraries under it are loaded only when a sound device is opened, so a program
// that never plays sound (headless runs, tests) does not pay for loading them. The functions of the loaded
// library; null, with the reason in error, when it cannot be loaded. Main thread only.
const Functions* Load(std::string& error);

}  // namespace Tovak::Engine::MixerLibrary
