// Decodes arbitrary bytes as a sound (WAV or Ogg Vorbis): a clip within the limits, or an error.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "platform/engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Tovak::Engine::AudioClip;
    try {
        const auto clip = AudioClip::Decode("Fuzz", std::span<const std::uint8_t>(data, size));
        if (clip->Length() > AudioClip::MaxLengthSeconds ||
            clip->Data().size() * sizeof(std::int16_t) > AudioClip::MaxDecodedBytes ||
            clip->Data().size() != clip->Samples() * static_cast<std::size_t>(clip->Channels())) {
            __builtin_trap();
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
