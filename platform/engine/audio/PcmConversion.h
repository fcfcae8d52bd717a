#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Tovak::Engine::Detail {

// A layout of samples: an SDL audio format (AUDIO_S16SYS and the like), channels, frames per second.
struct PcmFormat {
    std::uint16_t format = 0;
    int channels = 0;
    int rate = 0;
};

// Converts samples between layouts (sample type, channels and rate) with SDL's resampler; needs no audio
// device. False, with SDL's error, for a layout SDL does not take.
bool ConvertPcm(const PcmFormat& from, std::span<const std::uint8_t> samples, const PcmFormat& to,
                std::vector<std::uint8_t>& converted, std::string& error);

}  // namespace Tovak::Engine::Detail
