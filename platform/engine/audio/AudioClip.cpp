/*
 * Turns sound bytes into clips of interleaved 16-bit samples and hands those samples out by frame.
 * Decode picks the WAV or Vorbis path from the first bytes, each path applies MaxSamples as its
 * limit, and the result goes through Create, which insists on whole frames. A streamed clip holds
 * a reader in place of samples, and Read chooses between the two by whether reader_ is set.
 * StreamedAudioClip::FromFile falls back to a whole decode when it gets no reader for the file.
 */
#include "platform/engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/engine/audio/AudioFileReader.h"
#include "platform/engine/audio/PcmConversion.h"
#include "platform/engine/audio/VorbisCodec.h"
#include "platform/engine/storage/Files.h"

namespace Tovak::Engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::vector<std::int16_t> samples) {
    // Both values are divisors later: channels just below and in Read, frequency in Length().
    if (channels < 1 || frequency < 1) {
        throw std::invalid_argument("The audio clip \"" + name + "\" needs a channel and a frequency, not " +
                                    std::to_string(channels) + " channels at " + std::to_string(frequency) +
                                    " Hz");
    }
    // Five values in stereo leave 5 % 2 = 1 and are refused, because Read finds a frame at from *
    // channels.
    if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        throw std::invalid_argument("The audio clip \"" + name + "\" has " + std::to_string(samples.size()) +
                                    " samples, not a whole number of frames of " + std::to_string(channels));
    }
    // std::make_shared cannot reach the protected constructor, so new is called here, inside the
    // class.
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), channels, frequency, std::move(samples)));
}

// samples_ is computed before data_ takes the vector because the class declares them in that
// order; reversed, it would measure a moved-from vector. 2000 stereo values make 1000 frames.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      samples_(samples.size() / static_cast<std::size_t>(channels)),
      data_(std::move(samples)) {}

// The counts are copied from the reader before reader_ takes it, again by declaration order; data_
// stays empty.
AudioClip::AudioClip(std::string name, std::unique_ptr<Detail::AudioFileReader> reader)
    : name_(std::move(name)),
      channels_(reader->Channels()),
      frequency_(reader->Rate()),
      samples_(reader->Frames()),
      reader_(std::move(reader)) {}

// The counts are copied while the samples and the reader move, so the source must not be read
// afterwards.
AudioClip::AudioClip(AudioClip&& other) noexcept
    : name_(std::move(other.name_)),
      channels_(other.channels_),
      frequency_(other.frequency_),
      samples_(other.samples_),
      data_(std::move(other.data_)),
      reader_(std::move(other.reader_)) {}

// Defined here because deleting the reader needs the complete AudioFileReader, which the class's
// header only declares.
AudioClip::~AudioClip() = default;

std::size_t AudioClip::Read(std::size_t from, std::span<std::int16_t> into) const {
    if (reader_ != nullptr) {
        return reader_->Read(from, into);
    }
    const auto channels = static_cast<std::size_t>(channels_);
    // from is compared first because the unsigned subtraction would wrap past the end. In a stereo
    // clip of 1000 frames, reading from 990 into 64 values gives min(32, 10) = 10 frames.
    const std::size_t frames = from >= samples_ ? 0 : std::min(into.size() / channels, samples_ - from);
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(from * channels), frames * channels,
                into.begin());
    return frames;
}

namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::size_t at, const char* text) {
    const std::size_t length = std::strlen(text);
    return bytes.size() >= at + length && std::memcmp(bytes.data() + at, text, length) == 0;
}

// SDL converts layouts of up to eight channels.
constexpr int MaxWavChannels = 8;

[[noreturn]] void Refuse(const std::string& name, const std::string& why) {
    throw std::runtime_error("The audio clip \"" + name + "\" cannot be decoded: " + why);
}

// The most sample values a clip of the layout may hold: no longer than MaxLengthSeconds, no larger than
// MaxDecodedBytes.
std::size_t MaxSamples(int channels, int rate) {
    // Stereo at 44100 Hz may hold 600 s, or 52,920,000 values. Eight channels at 48000 Hz would
    // reach 230,400,000, so the memory limit of 67,108,864 values applies instead. The product is
    // taken in double because it could overflow an int.
    const double byLength = AudioClip::MaxLengthSeconds * rate * channels;
    return static_cast<std::size_t>(
        std::min(byLength, static_cast<double>(AudioClip::MaxDecodedBytes / sizeof(std::int16_t))));
}

// The WAV with every chunk's stated length cut to the bytes that follow it: SDL allocates a chunk's
// stated length before it reads, so a 100-byte file saying its data is 4 GB would take 4 GB. A writer
// that never filled in its lengths (a stream) still reads.
std::vector<std::uint8_t> WithChunksInside(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> wav(bytes.begin(), bytes.end());
    constexpr std::size_t header = 8;
    // Starts after the 12 bytes of the RIFF header, which Decode has already matched, so the
    // subtraction cannot wrap on the first pass.
    for (std::size_t at = 12; wav.size() - at >= header;) {
        std::uint32_t length = 0;
        for (int i = 3; i >= 0; --i) {
            length = (length << 8) | wav[at + 4 + static_cast<std::size_t>(i)];
        }
        const std::size_t left = wav.size() - at - header;
        // In a 100-byte file with a chunk at 36, 56 bytes follow the chunk's header, so a stated 4
        // GB is rewritten as 56, low byte first.
        if (length > left) {
            length = static_cast<std::uint32_t>(left);
            for (std::size_t i = 0; i < 4; ++i) {
                wav[at + 4 + i] = static_cast<std::uint8_t>(length >> (8 * i));
            }
        }
        // Chunks of odd length are followed by a pad byte. When the file ends without it, at lands
        // one past the size, and the loop must stop before its unsigned subtraction wraps.
        at += header + length + (length & 1);
        if (at > wav.size()) {
            break;
        }
    }
    return wav;
}

std::shared_ptr<AudioClip> DecodeWav(std::string name, std::span<const std::uint8_t> bytes) {
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // SDL reads this copy in place, so it has to stay alive until the load is done.
    const std::vector<std::uint8_t> inside = WithChunksInside(bytes);
    SDL_RWops* file = SDL_RWFromConstMem(inside.data(), static_cast<int>(inside.size()));
    if (file == nullptr || SDL_LoadWAV_RW(file, 1, &wav, &buffer, &length) == nullptr) {
        Refuse(name, SDL_GetError());
    }
    // Owned from here on, so that the buffer is freed when a later Refuse throws.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(buffer, &SDL_FreeWAV);
    if (wav.channels < 1 || wav.channels > MaxWavChannels) {
        Refuse(name, "the WAV has " + std::to_string(wav.channels) + " channels, not 1 to " +
                         std::to_string(MaxWavChannels));
    }
    // The size of one frame as SDL delivered it: 32-bit float stereo takes 32 / 8 * 2 = 8 bytes.
    const std::size_t frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(wav.format) / 8) * wav.channels;
    if (wav.freq < 1 || frameBytes == 0) {
        Refuse(name, "the WAV's format is damaged");
    }
    // Converted to 16 bits a value, the samples must fit the clip's limits.
    const std::size_t values = length / frameBytes * wav.channels;
    // Checked before the conversion, so that an oversized clip is refused before memory is taken
    // for its 16-bit samples.
    if (values > MaxSamples(wav.channels, wav.freq)) {
        Refuse(name, "the WAV is longer than " +
                         std::to_string(static_cast<int>(AudioClip::MaxLengthSeconds)) +
                         " s or larger than " + std::to_string(AudioClip::MaxDecodedBytes) + " bytes");
    }
    std::vector<std::int16_t> samples;
    // A WAV without a whole frame skips the conversion and becomes an empty clip of length 0.
    if (values > 0) {
        const Detail::PcmFormat from{wav.format, wav.channels, wav.freq};
        const Detail::PcmFormat to{AUDIO_S16SYS, wav.channels, wav.freq};
        std::vector<std::uint8_t> converted;
        std::string error;
        // Only whole frames are passed on: with 8-byte frames, 803 bytes are cut to 800.
        if (!Detail::ConvertPcm(from, std::span<const std::uint8_t>(buffer, length / frameBytes * frameBytes),
                                to, converted, error)) {
            Refuse(name, error);
        }
        samples.resize(converted.size() / sizeof(std::int16_t));
        // Create throws for a partial frame, so any leftover values are dropped first.
        samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(wav.channels));
        if (!samples.empty()) {
            std::memcpy(samples.data(), converted.data(), samples.size() * sizeof(std::int16_t));
        }
    }
    return AudioClip::Create(std::move(name), wav.channels, wav.freq, std::move(samples));
}

std::shared_ptr<AudioClip> DecodeVorbis(std::string name, std::span<const std::uint8_t> bytes) {
    Detail::VorbisSound sound;
    std::string error;
    // The limit is passed as a function because it depends on the channels and rate, which are not
    // known here before decoding.
    if (!Detail::DecodeVorbis(bytes, &MaxSamples, sound, error)) {
        Refuse(name, error);
    }
    return AudioClip::Create(std::move(name), sound.channels, sound.rate, std::move(sound.samples));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::span<const std::uint8_t> bytes) {
    // DecodeWav hands the size to SDL as an int, so larger input is refused before any cast.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Refuse(name, "it is larger than 2 GB");
    }
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) {
        return DecodeWav(std::move(name), bytes);
    }
    if (StartsWith(bytes, 0, "OggS")) {
        return DecodeVorbis(std::move(name), bytes);
    }
    Refuse(name, "it is neither WAV nor Ogg Vorbis");
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    return Decode(file.stem().string(), Files::ReadAllBytes(file, MaxFileBytes));
}

// Leaves reader_ null, so the clip reports IsStreamed() as false and keeps its samples in Data().
StreamedAudioClip::StreamedAudioClip(AudioClip&& whole) : AudioClip(std::move(whole)) {}

StreamedAudioClip::StreamedAudioClip(std::string name, std::unique_ptr<Detail::AudioFileReader> reader)
    : AudioClip(std::move(name), std::move(reader)) {}

std::shared_ptr<StreamedAudioClip> StreamedAudioClip::FromFile(const std::filesystem::path& file) {
    std::string name = file.stem().string();
    std::unique_ptr<Detail::AudioFileReader> reader;
    try {
        // The reader's errors give only a reason; the catch throws them again with the clip's name
        // in front.
        reader = Detail::OpenAudioFileReader(file, &MaxSamples);
    } catch (const std::runtime_error& error) {
        Refuse(name, error.what());
    }
    if (reader == nullptr) {
        // No reader means an encoding that has to be decoded whole. The file is read again from
        // the start, and the temporary clip's contents move into the new one.
        std::shared_ptr<AudioClip> whole = AudioClip::FromFile(file);
        return std::shared_ptr<StreamedAudioClip>(new StreamedAudioClip(std::move(*whole)));
    }
    return std::shared_ptr<StreamedAudioClip>(new StreamedAudioClip(std::move(name), std::move(reader)));
}

}  // namespace Tovak::Engine
