#include "platform/engine/audio/AudioClip.h"

#include <stdexcept>
#include <utility>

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

}  // namespace Tovak::Engine
