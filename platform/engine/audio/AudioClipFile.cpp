/*
 * Decodes WAV and Ogg Vorbis bytes into clips and reports failure by a null pointer and a console
 * error instead of an exception of its own. LoadAudioClipResource tries file names,
 * LoadAudioClipFile reads the bytes, and DecodeAudioClip picks the decoder by the first bytes.
 * Both decoders end in AudioClip::Create, so they must deliver whole frames.
 */
#include "platform/engine/audio/AudioClipFile.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "platform/core/Console.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/PcmConversion.h"

namespace Tovak::Engine {

namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::size_t at, const char* text) {
    const std::size_t length = std::strlen(text);
    // The size is tested first, so that short input is never compared beyond its end.
    return bytes.size() >= at + length && std::memcmp(bytes.data() + at, text, length) == 0;
}

// Returns the null clip itself, so that a caller can log and leave in one return statement.
std::shared_ptr<AudioClip> Refuse(const std::string& name, const std::string& why) {
    Core::Console::Error("The audio clip \"" + name + "\" cannot be decoded: " + why);
    return nullptr;
}

std::shared_ptr<AudioClip> DecodeWav(std::string name, std::span<const std::uint8_t> bytes) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL close the stream, also when loading fails.
    if (file == nullptr || SDL_LoadWAV_RW(file, 1, &spec, &buffer, &length) == nullptr) {
        return Refuse(name, SDL_GetError());
    }
    const Detail::PcmFormat from{spec.format, spec.channels, spec.freq};
    const Detail::PcmFormat to{AUDIO_S16SYS, spec.channels, spec.freq};
    std::vector<std::uint8_t> converted;
    std::string error;
    const bool ok =
        Detail::ConvertPcm(from, std::span<const std::uint8_t>(buffer, length), to, converted, error);
    // Freed before the result is looked at, so that both outcomes release it; converted holds its
    // own bytes.
    SDL_FreeWAV(buffer);
    if (!ok) {
        return Refuse(name, error);
    }
    std::vector<std::int16_t> samples(converted.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), converted.data(), samples.size() * sizeof(std::int16_t));
    // Cuts a trailing partial frame, for which Create would throw: 2001 stereo values become 2000.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(spec.channels));
    return AudioClip::Create(std::move(name), spec.channels, spec.freq, std::move(samples));
}

std::shared_ptr<AudioClip> DecodeVorbis(std::string name, std::span<const std::uint8_t> bytes) {
    int channels = 0;
    int rate = 0;
    short* output = nullptr;
    const int frames =
        stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &output);
    // The decoder returns a negative count on failure. free accepts null, so this path need not
    // know whether output was allocated.
    if (frames < 0 || channels < 1 || rate < 1) {
        std::free(output);
        return Refuse(name, "the Ogg Vorbis stream is damaged");
    }
    // frames counts per channel, so 1000 stereo frames are 2000 values. They are copied because
    // the decoder's buffer has to be released with free.
    std::vector<std::int16_t> samples(output, output + static_cast<std::size_t>(frames) * channels);
    std::free(output);
    return AudioClip::Create(std::move(name), channels, rate, std::move(samples));
}

}  // namespace

std::shared_ptr<AudioClip> DecodeAudioClip(std::string name, std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) {
        return DecodeWav(std::move(name), bytes);
    }
    if (StartsWith(bytes, 0, "OggS")) {
        return DecodeVorbis(std::move(name), bytes);
    }
    return Refuse(name, "it is neither WAV nor Ogg Vorbis");
}

std::shared_ptr<AudioClip> LoadAudioClipFile(const std::filesystem::path& file) {
    std::error_code missing;
    // The error_code overload does not throw; a missing path or a folder ends here without a
    // message, which lets LoadAudioClipResource try names.
    if (!std::filesystem::is_regular_file(file, missing)) {
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Core::Console::Error("The audio clip file " + file.string() + " cannot be read");
        return nullptr;
    }
    return DecodeAudioClip(file.stem().string(), bytes);
}

std::shared_ptr<AudioClip> LoadAudioClipResource(const std::filesystem::path& assetsFolder,
                                                 std::string_view resourceName) {
    const std::filesystem::path base = assetsFolder / std::filesystem::path(resourceName);
    for (const char* extension : {".wav", ".ogg"}) {
        std::filesystem::path file = base;
        // Appends to the name rather than replacing an extension, so "Hit.2" becomes "Hit.2.wav"
        // and not "Hit.wav".
        file += extension;
        // A ".wav" that exists but cannot be decoded gives null too, so the ".ogg" is tried after
        // the error is logged.
        if (auto clip = LoadAudioClipFile(file)) {
            return clip;
        }
    }
    return nullptr;
}

}  // namespace Tovak::Engine
