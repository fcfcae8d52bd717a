#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Tovak::Engine {

// A sound held in memory as interleaved 16-bit samples: a clip read from a WAV or Ogg Vorbis file or made in
// code. Its length is its sample frames over its frequency. Immutable, shared by the sources that play it.
//
// Clips are an asset type of the engine from the start (AssetTypeRegistry): a built-in resource by name,
// its ".wav" file else its ".ogg" file, and an addressable asset from a catalogue's file.
//
//   std::shared_ptr<AudioClip> ball = resources.Load<AudioClip>("Audio/Voices/B7");
class AudioClip {
public:
    // samples holds channels values per sample frame. Throws std::invalid_argument for fewer than one
    // channel, a frequency below 1 Hz or a sample count that is not a whole number of frames.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                             std::vector<std::int16_t> samples);
    // The longest clip decoded, and the most memory its samples may take: a file that would decode to
    // more is refused (from its header where it says its length, else while decoding).
    static constexpr double MaxLengthSeconds = 600;
    static constexpr std::size_t MaxDecodedBytes = 128 << 20;
    // The largest file FromFile reads.
    static constexpr std::size_t MaxFileBytes = 64 << 20;

    // The clip in the bytes, told apart by their first bytes: WAV (every encoding SDL reads: integer and
    // float PCM, ADPCM, A-law and mu-law, one to eight channels) or Ogg Vorbis (libvorbisfile), decoded
    // to 16-bit samples at its own rate and channels. Needs no sound device, so clips know their length in
    // headless runs too. Made for bytes from outside and safe on any thread. Throws std::runtime_error,
    // naming the clip, for bytes that are neither, are damaged or exceed the limits above.
    static std::shared_ptr<AudioClip> Decode(std::string name, std::span<const std::uint8_t> bytes);
    // The clip in the file, named after the file without its extension: the loader of the asset type.
    // Throws IoException when the file cannot be read (or is not a regular file, or is larger than
    // MaxFileBytes), and as Decode does.
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file);

    const std::string& Name() const { return name_; }
    // In seconds.
    double Length() const { return static_cast<double>(samples_) / frequency_; }
    int Channels() const { return channels_; }
    // Sample frames per second.
    int Frequency() const { return frequency_; }
    // Sample frames (one value per channel each).
    std::size_t Samples() const { return samples_; }
    // Interleaved, Samples() x Channels() values.
    const std::vector<std::int16_t>& Data() const { return data_; }

private:
    AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples);

    std::string name_;
    int channels_;
    int frequency_;
    std::size_t samples_;
    std::vector<std::int16_t> data_;
};

}  // namespace Tovak::Engine
