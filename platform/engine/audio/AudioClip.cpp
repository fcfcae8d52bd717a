#include "platform/engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "platform/engine/audio/PcmConversion.h"
#include "platform/engine/storage/Files.h"

namespace Tovak::Engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::vector<std::int16_t> samples) {
    if (channels < 1 || frequency < 1) {
        throw std::invalid_argument("The audio clip \"" + name + "\" needs a channel and a frequency, not " +
                                    std::to_string(channels) + " channels at " + std::to_string(frequency) +
                                    " Hz");
    }
    if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        throw std::invalid_argument("The audio clip \"" + name + "\" has " + std::to_string(samples.size()) +
                                    " samples, not a whole number of frames of " + std::to_string(channels));
    }
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), channels, frequency, std::move(samples)));
}

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      samples_(samples.size() / static_cast<std::size_t>(channels)),
      data_(std::move(samples)) {}

namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::size_t at, const char* text) {
    const std::size_t length = std::strlen(text);
    return bytes.size() >= at + length && std::memcmp(bytes.data() + at, text, length) == 0;
}

[[noreturn]] void Refuse(const std::string& name, const std::string& why) {
    throw std::runtime_error("The audio clip \"" + name + "\" cannot be decoded: " + why);
}

std::shared_ptr<AudioClip> DecodeWav(std::string name, std::span<const std::uint8_t> bytes) {
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (file == nullptr || SDL_LoadWAV_RW(file, 1, &wav, &buffer, &length) == nullptr) {
        Refuse(name, SDL_GetError());
    }
    const Detail::PcmFormat from{wav.format, wav.channels, wav.freq};
    const Detail::PcmFormat to{AUDIO_S16SYS, wav.channels, wav.freq};
    std::vector<std::uint8_t> converted;
    std::string error;
    const bool ok =
        Detail::ConvertPcm(from, std::span<const std::uint8_t>(buffer, length), to, converted, error);
    SDL_FreeWAV(buffer);
    if (!ok) {
        Refuse(name, error);
    }
    std::vector<std::int16_t> samples(converted.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), converted.data(), samples.size() * sizeof(std::int16_t));
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(wav.channels));
    return AudioClip::Create(std::move(name), wav.channels, wav.freq, std::move(samples));
}

std::shared_ptr<AudioClip> DecodeVorbis(std::string name, std::span<const std::uint8_t> bytes) {
    int channels = 0;
    int rate = 0;
    short* output = nullptr;
    const int frames =
        stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &output);
    if (frames < 0 || channels < 1 || rate < 1) {
        std::free(output);
        Refuse(name, "the Ogg Vorbis stream is damaged");
    }
    std::vector<std::int16_t> samples(output, output + static_cast<std::size_t>(frames) * channels);
    std::free(output);
    return AudioClip::Create(std::move(name), channels, rate, std::move(samples));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) {
        return DecodeWav(std::move(name), bytes);
    }
    if (StartsWith(bytes, 0, "OggS")) {
        return DecodeVorbis(std::move(name), bytes);
    }
    Refuse(name, "it is neither WAV nor Ogg Vorbis");
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    return Decode(file.stem().string(), Files::ReadAllBytes(file));
}

}  // namespace Tovak::Engine
