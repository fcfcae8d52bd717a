/*
 * Loads SDL_mixer at run time and fills one table of function pointers that later calls share.
 */
#include "platform/engine/audio/MixerLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace Tovak::Engine::MixerLibrary {

namespace {

constexpr const char* LibraryName = "libSDL2_mixer-2.0.so.0";

}  // namespace

const Functions* Load(std::string& error) {
    // Static storage keeps the returned pointer valid for the rest of the run. loaded is set only
    // after the lookups have all succeeded, so a failed call leaves it false and the next call
    // tries again from the start.
    static Functions functions{};
    static bool loaded = false;
    if (loaded) {
        return &functions;
    }
    void* library = Core::SharedLibrary::Open(LibraryName, error);
    if (library == nullptr) {
        return nullptr;
    }
    // The lookups share this string, and text in it afterwards counts as failure, so a table with
    // gaps is not handed out.
    std::string missing;
    using Core::SharedLibrary::Find;
    Find(library, "Mix_OpenAudioDevice", functions.OpenAudioDevice, missing);
    Find(library, "Mix_QuerySpec", functions.QuerySpec, missing);
    Find(library, "Mix_CloseAudio", functions.CloseAudio, missing);
    Find(library, "Mix_AllocateChannels", functions.AllocateChannels, missing);
    Find(library, "Mix_QuickLoad_RAW", functions.QuickLoad_RAW, missing);
    Find(library, "Mix_FreeChunk", functions.FreeChunk, missing);
    Find(library, "Mix_Volume", functions.Volume, missing);
    Find(library, "Mix_PlayChannelTimed", functions.PlayChannelTimed, missing);
    Find(library, "Mix_HaltChannel", functions.HaltChannel, missing);
    Find(library, "Mix_HookMusic", functions.HookMusic, missing);
    if (!missing.empty()) {
        error = "SDL_mixer has no " + missing;
        return nullptr;
    }
    // Kept loaded for the rest of the run: a device may be opened again.
    loaded = true;
    return &functions;
}

}  // namespace Tovak::Engine::MixerLibrary
