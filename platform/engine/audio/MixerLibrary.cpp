#include "platform/engine/audio/MixerLibrary.h"

#include <SDL.h>

namespace Tovak::Engine::MixerLibrary {

namespace {

constexpr const char* LibraryName = "libSDL2_mixer-2.0.so.0";

template <class Function>
bool Find(void* library, const char* name, Function& function, std::string& missing) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (function == nullptr && missing.empty()) {
        missing = name;
    }
    return function != nullptr;
}

}  // namespace

const Functions* Load(std::string& error) {
    static Functions functions{};
    static bool loaded = false;
    if (loaded) {
        return &functions;
    }
    void* library = SDL_LoadObject(LibraryName);
    if (library == nullptr) {
        error = std::string("SDL_mixer cannot be loaded: ") + SDL_GetError();
        return nullptr;
    }
    std::string missing;
    Find(library, "Mix_OpenAudioDevice", functions.OpenAudioDevice, missing);
    Find(library, "Mix_QuerySpec", functions.QuerySpec, missing);
    Find(library, "Mix_CloseAudio", functions.CloseAudio, missing);
    Find(library, "Mix_AllocateChannels", functions.AllocateChannels, missing);
    Find(library, "Mix_QuickLoad_RAW", functions.QuickLoad_RAW, missing);
    Find(library, "Mix_FreeChunk", functions.FreeChunk, missing);
    Find(library, "Mix_Volume", functions.Volume, missing);
    Find(library, "Mix_PlayChannelTimed", functions.PlayChannelTimed, missing);
    Find(library, "Mix_HaltChannel", functions.HaltChannel, missing);
    if (!missing.empty()) {
        error = "SDL_mixer has no " + missing;
        SDL_UnloadObject(library);
        return nullptr;
    }
    // Kept loaded for the rest of the run: a device may be opened again.
    loaded = true;
    return &functions;
}

}  // namespace Tovak::Engine::MixerLibrary
