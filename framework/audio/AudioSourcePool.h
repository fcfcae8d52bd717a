#pragma once

#include "platform/di/MemoryPool.h"
#include "platform/engine/audio/AudioSource.h"

namespace Tovak::Framework {

// The audio service's sources for effects and voices: copies of a template source, inactive while idle.
class AudioSourcePool : public Di::MemoryPool<Engine::AudioSource()> {};

}  // namespace Tovak::Framework
