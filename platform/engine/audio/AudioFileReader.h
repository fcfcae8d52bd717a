#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace Tovak::Engine::Detail {

// A sound file read in pieces: its samples decoded to interleaved 16-bit values from any sample frame on,
// the file kept open meanwhile. The values are those that decoding the whole file gives. Main thread only.
class AudioFileReader {
public:
    virtual ~AudioFileReader() = default;

    int Channels() const { return channels_; }
    int Rate() const { return rate_; }
    std::size_t Frames() const { return frames_; }

    // Up to into.size() / Channels() frames from the frame on, into the start of into: the frames given,
    // fewer at the end of the file or when it cannot be read further.
    virtual std::size_t Read(std::size_t from, std::span<std::int16_t> into) = 0;

protected:
    int channels_ = 0;
    int rate_ = 0;
    std::size_t frames_ = 0;
};

// The file's reader when it can be read in pieces: 16-bit PCM WAV and Ogg Vorbis of one stream. Null when
// the file holds another encoding (the caller decodes it whole).
// Throws std::runtime_error, with the reason, for a file that cannot be opened, is damaged or would decode
// to more than maxSamples(channels, rate) values.
std::unique_ptr<AudioFileReader> OpenAudioFileReader(const std::filesystem::path& file,
                                                     std::size_t (*maxSamples)(int channels, int rate));

}  // namespace Tovak::Engine::Detail
