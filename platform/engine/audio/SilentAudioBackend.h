#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/audio/IAudioBackend.h"

namespace Tovak::Engine {

// Plays nothing: for tests and headless runs, where the sources' time runs all the same. It keeps the voices
// of the last frame, so a test can read what would be heard and how loud.
class SilentAudioBackend final : public IAudioBackend {
public:
    std::string_view Name() const override { return "silent"; }
    void Mirror(std::span<const AudioVoice> voices) override { voices_.assign(voices.begin(), voices.end()); }

    const std::vector<AudioVoice>& Voices() const { return voices_; }

private:
    std::vector<AudioVoice> voices_;
};

}  // namespace Tovak::Engine
