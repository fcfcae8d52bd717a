#pragma once

#include "platform/di/IInstaller.h"
#include "platform/engine/scene/Component.h"

namespace Tovak::Framework {

// Builds the audio object on its own scene object and binds it: the mixer with the groups "Sounds", "Taps",
// "Voices" and "Music" and their exposed levels "soundVolume", "tapVolume", "voiceVolume" and
// "musicVolume"; the looping music source and the single-voice source; a template source whose copies,
// under the child "Sources", fill the pool of 15 sources that grows when all are out; and AudioService as
// a single instance under its interfaces and its own class, injected (the key-value storage, the
// resources, the preferences when bound) and initialised when the context starts.
class AudioManagerMonoInstaller : public Engine::Component, public Di::IInstaller {
public:
    static constexpr int PoolSize = 15;

    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::Framework
