#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Tovak::Engine {

namespace Detail {
class AudioFileReader;
}  // namespace Detail

// A sound held in memory as interleaved 16-bit samples: a clip read from a WAV or Ogg Vorbis file or made in
// code. Its length is its sample frames over its frequency. Immutable, shared by the sources that play it.
//
// Clips are an asset type of the engine from the start (AssetTypeRegistry): a built-in resource by name,
// its ".wav" file else its ".ogg" file, and an addressable asset from a catalogue's file.
//
//   std::shared_ptr<AudioClip> ball = resources.Load<AudioClip>("Audio/Voices/B7");
//
// A long clip (music) may instead be streamed: read from its file in pieces as it plays (the asset type
// StreamedAudioClip), so that only its header is read when it loads and its samples are never
// held whole. Such a clip has no Data(); Read gives its samples, the same values a whole decode holds.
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

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    virtual ~AudioClip();

    const std::string& Name() const { return name_; }
    // In seconds.
    double Length() const { return static_cast<double>(samples_) / frequency_; }
    int Channels() const { return channels_; }
    // Sample frames per second.
    int Frequency() const { return frequency_; }
    // Sample frames (one value per channel each).
    std::size_t Samples() const { return samples_; }
    // Interleaved, Samples() x Channels() values; none for a streamed clip.
    const std::vector<std::int16_t>& Data() const { return data_; }
    bool IsStreamed() const { return reader_ != nullptr; }
    // Up to into.size() / Channels() sample frames from the frame on, into the start of into: the frames
    // given, fewer at the clip's end (or where a streamed clip's file can no longer be read). Main thread
    // only for a streamed clip.
    std::size_t Read(std::size_t from, std::span<std::int16_t> into) const;

protected:
    AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples);
    AudioClip(std::string name, std::unique_ptr<Detail::AudioFileReader> reader);
    // Takes the other's samples or reader.
    AudioClip(AudioClip&& other) noexcept;

private:
    std::string name_;
    int channels_;
    int frequency_;
    std::size_t samples_;
    std::vector<std::int16_t> data_;
    std::unique_ptr<Detail::AudioFileReader> reader_;
};

// The asset type of streamed clips: the same ".wav" else ".ogg" file as an AudioClip of the name, loaded
// streamed.
//
//   std::shared_ptr<AudioClip> music = resources.Load<StreamedAudioClip>("Audio/Music/Background_1");
class StreamedAudioClip final : public AudioClip {
public:
    // The clip in the file, its header read now and its samples as they are read: a 16-bit PCM WAV or an
    // Ogg Vorbis stream. Other WAV encodings and a chained Ogg Vorbis stream are decoded whole instead.
    // Throws std::runtime_error, naming the clip, for a file that cannot be read, is damaged or exceeds the
    // limits of AudioClip.
    static std::shared_ptr<StreamedAudioClip> FromFile(const std::filesystem::path& file);

private:
    explicit StreamedAudioClip(AudioClip&& whole);
    StreamedAudioClip(std::string name, std::unique_ptr<Detail::AudioFileReader> reader);
};

}  // namespace Tovak::Engine
