#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tovak::Engine {

// A sound held in memory as interleaved 16-bit samples: a clip loaded from a WAV or Ogg Vorbis file (see
// AudioClipFile.h) or made in code. Its length is its sample frames over its frequency. Immutable, shared by
// the sources that play it.
class AudioClip {
public:
    // samples holds channels values per sample frame. Throws std::invalid_argument for fewer than one
    // channel, a frequency below 1 Hz or a sample count that is not a whole number of frames.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                             std::vector<std::int16_t> samples);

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
