#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Tovak::Engine::Detail {

// The samples of an Ogg Vorbis stream, decoded with libvorbisfile to interleaved 16-bit values.
struct VorbisSound {
    int channels = 0;
    int rate = 0;
    std::vector<std::int16_t> samples;
};

// False, with the reason, for bytes that are not a whole Ogg Vorbis stream or that would decode to more
// than maxSamples(channels, rate) values (checked from the stream's stated length first, and again while
// decoding). A chained stream must keep its first link's channels and rate. Safe on any thread.
bool DecodeVorbis(std::span<const std::uint8_t> bytes, std::size_t (*maxSamples)(int channels, int rate),
                  VorbisSound& sound, std::string& error);

}  // namespace Tovak::Engine::Detail
